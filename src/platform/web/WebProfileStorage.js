// The profile's folder in IndexedDB (see WebProfileStorage.h): loaded before main() runs, written back
// after each commit. Linked into the module with --pre-js; needs -lidbfs.js.
(function () {
  "use strict";
  const folder = "/profile"; // as in WebProfileStorage.cpp
  // A failed write is tried again after this long, twice as long after each further failure.
  const firstRetryMs = 1000, longestRetryMs = 10000;
  let scheduled = false, running = false, again = false, saves = 0, lastStamp = 0;
  let failing = false, lastSaved = true, retryTimer = null, retryMs = firstRetryMs;
  // The folder could not be loaded: the game plays on a fresh profile, which must never overwrite the
  // one the browser may still hold.
  let unread = false;
  let waiters = [], lastProblem = null;
  // For the game to show (takeProfileStorageProblems), one a line: the kind, a tab, what the browser said.
  Module["sizzlemoorProfileProblems"] = [];

  function tell(kind, err) {
    lastProblem = kind;
    Module["sizzlemoorProfileProblems"].push(kind + "\t" + String(err));
    console.warn("profile storage: " + kind + ": " + err);
  }

  Module["preRun"] = [].concat(Module["preRun"] || []);
  Module["preRun"].push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("sizzlemoor-profile");
    FS.syncfs(true, function (err) {
      if (err) {
        unread = true;
        tell("unread", err);
      }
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

  // The folder's entries as IDBFS keeps them: path -> { timestamp, mode, contents }.
  function folderEntries() {
    const entries = {}, check = [folder];
    while (check.length) {
      const dir = check.pop();
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const path = dir + "/" + name, stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          check.push(path);
          entries[path] = { timestamp: stat.mtime, mode: stat.mode };
        } else if (FS.isFile(stat.mode)) {
          entries[path] = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
        }
      }
    }
    return entries;
  }

  // Writes the whole folder in one readwrite transaction, in the layout IDBFS loads from, and calls
  // done once with null only when that transaction committed. IDBFS's own write path is not used: it
  // never answers when a transaction aborts (a full disk), lets one failed put commit the others, and
  // can call a failed request a success.
  function writeFolder(done) {
    let answered = false;
    const answer = function (err) {
      if (answered) return;
      answered = true;
      done(err);
    };
    IDBFS.getDB(folder, function (err, db) {
      if (err || !db) return answer(err || new Error("IndexedDB did not open"));
      try {
        const tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        // A failed request aborts the transaction (its default, left alone), so nothing of it lands.
        tx.oncomplete = function () { answer(null); };
        tx.onabort = function () { answer(tx.error || new Error("the write was aborted")); };
        const store = tx.objectStore(IDBFS.DB_STORE_NAME);
        const entries = folderEntries();
        for (const path of Object.keys(entries).sort()) store.put(entries[path], path);
        const keys = store.getAllKeys();
        keys.onsuccess = function () {
          try {
            for (const key of keys.result) if (!(key in entries)) store.delete(key);
          } catch (e) {
            answer(e);
            try { tx.abort(); } catch (ignored) {}
          }
        };
      } catch (e) {
        // A connection the browser closed stays broken: the next try opens a new one.
        delete IDBFS.dbs[folder];
        answer(e);
      }
    });
  }

  function settle() {
    const now = waiters;
    waiters = [];
    const state = { saves, saved: lastSaved, problem: lastProblem };
    for (const resolve of now) resolve(state);
    if (typeof window !== "undefined")
      window.dispatchEvent(new CustomEvent("sizzlemoor-profile-saved", { detail: state }));
  }

  function retryLater() {
    if (retryTimer !== null) return;
    retryTimer = setTimeout(function () {
      retryTimer = null;
      if (!scheduled) { scheduled = true; sync(); }
    }, retryMs);
    retryMs = Math.min(2 * retryMs, longestRetryMs);
  }

  function sync() {
    scheduled = false;
    if (unread) { lastSaved = false; settle(); return; }
    if (running) { again = true; return; }
    running = true;
    if (retryTimer !== null) { clearTimeout(retryTimer); retryTimer = null; }
    let wrote;
    try {
      stampFiles();
      wrote = writeFolder;
    } catch (e) {
      wrote = function (done) { done(e); };
    }
    wrote(function (err) {
      running = false;
      lastSaved = !err;
      if (err) {
        // Told once for a run of failures; every commit meanwhile and the retries try again.
        if (!failing) tell("unsaved", err);
        failing = true;
        retryLater();
      } else {
        failing = false;
        retryMs = firstRetryMs;
        saves++;
      }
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

  // A tab being hidden may be closed next: what failed to save gets one more try at once.
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.hidden && retryTimer !== null) {
        clearTimeout(retryTimer);
        retryTimer = null;
        Module["sizzlemoorProfileChanged"]();
      }
    });
  }

  // Resolves once the latest state is stored or its write has failed (with a retry waiting):
  // { saves: writes so far, saved: whether the last one landed, problem: the last kind told }.
  const profileSaved = function () {
    if (!scheduled && !running && retryTimer === null)
      return Promise.resolve({ saves, saved: lastSaved, problem: lastProblem });
    return new Promise((resolve) => waiters.push(resolve));
  };
  Module["sizzlemoorProfileSaved"] = profileSaved;
  if (typeof window !== "undefined" && window.sizzlemoor) window.sizzlemoor.profileSaved = profileSaved;
})();
