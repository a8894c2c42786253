// The profile's folder in IndexedDB (see WebProfileStorage.h): loaded before main() runs, written back
// after each commit. Linked into the module with --pre-js; needs -lidbfs.js.
(function () {
  "use strict";
  const folder = "/profile"; // as in WebProfileStorage.cpp
  let scheduled = false, running = false, again = false, saves = 0, lastStamp = 0, failing = false;
  let waiters = [], lastProblem = null;
  // For the game to show (takeProfileStorageProblems), one line each.
  Module["sizzlemoorProfileProblems"] = [];

  function tell(problem) {
    lastProblem = problem;
    Module["sizzlemoorProfileProblems"].push(problem);
    console.warn(problem);
  }

  Module["preRun"] = [].concat(Module["preRun"] || []);
  Module["preRun"].push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("sizzlemoor-profile");
    FS.syncfs(true, function (err) {
      if (err) tell("The saved profile could not be read from this browser's storage (" + err + "); this game's progress lasts until the page closes.");
      removeRunDependency("sizzlemoor-profile");
    });
  });

  // IndexedDB keeps a file only when its time differs from the stored one; two saves within one
  // millisecond would look alike, so every sync stamps the files with a time that only goes up.
  function stampFiles() {
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    for (const name of FS.readdir(folder)) {
      const path = folder + "/" + name;
      if (FS.isFile(FS.stat(path).mode)) FS.utime(path, lastStamp, lastStamp);
    }
  }

  function settle() {
    const now = waiters;
    waiters = [];
    for (const resolve of now) resolve({ saves, problem: lastProblem });
    if (typeof window !== "undefined")
      window.dispatchEvent(new CustomEvent("sizzlemoor-profile-saved", { detail: { saves } }));
  }

  function sync() {
    scheduled = false;
    if (running) { again = true; return; }
    running = true;
    stampFiles();
    FS.syncfs(false, function (err) {
      running = false;
      if (err && !failing) tell("The profile could not be saved in this browser's storage (" + err + "); your progress is kept and saving will be retried.");
      failing = !!err;
      if (!err) saves++;
      if (again) { again = false; sync(); }
      else settle();
    });
  }

  // Called by the commit hook, inside the commit: the sync waits until the committing call returned.
  Module["sizzlemoorProfileChanged"] = function () {
    if (scheduled) return;
    scheduled = true;
    setTimeout(sync, 0);
  };

  const profileSaved = function () {
    if (!scheduled && !running) return Promise.resolve({ saves, problem: lastProblem });
    return new Promise((resolve) => waiters.push(resolve));
  };
  Module["sizzlemoorProfileSaved"] = profileSaved;
  if (typeof window !== "undefined" && window.sizzlemoor) window.sizzlemoor.profileSaved = profileSaved;
})();
