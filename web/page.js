// The page's side of the game: starts the WebAssembly module and offers window.sizzlemoor to scripts:
//   ready         a Promise resolved once the first frame is on the canvas
//   command(line) runs one headless-driver command and returns its JSON answer (before the game has
//                 started it returns a Promise of that answer)
//   firstFrameMs  milliseconds from the start of navigation to the first frame
//   frameTimes    the last minute's frame times in milliseconds, oldest first
(function () {
  "use strict";
  const canvas = document.getElementById("game");
  let resolveReady, rejectReady, started = false;
  const ready = new Promise((resolve, reject) => { resolveReady = resolve; rejectReady = reject; });

  function runCommand(line) {
    return Module.ccall("sizzlemoor_command", "string", ["string"], [String(line)]);
  }

  function fail(message) {
    document.getElementById("failed").textContent = "The game could not start: " + message;
    document.body.classList.add("failed");
    rejectReady(new Error(message));
  }

  // The last frames' times in milliseconds (update and drawing, as the module spends them).
  const frameTimes = [];
  let frameStart = 0;

  window.sizzlemoor = {
    ready,
    firstFrameMs: null,
    frameTimes,
    command(line) {
      if (started) return runCommand(line);
      return ready.then(() => runCommand(line));
    },
  };

  // Texts are measured as soon as the game starts, so its font must be there first; it loads while
  // the module does.
  const fonts = Promise.all(["normal", "bold"].map((weight) => document.fonts.load(weight + " 20px GameSans")));

  // The address's query as the game's options: "?demo&restaurant=2" runs --demo --restaurant 2.
  const options = [];
  for (const [key, value] of new URLSearchParams(location.search)) {
    options.push("--" + key);
    if (value !== "") options.push(value);
  }

  window.Module = {
    canvas,
    arguments: options,
    preMainLoop() { frameStart = performance.now(); },
    postMainLoop() {
      frameTimes.push(performance.now() - frameStart);
      if (frameTimes.length > 3600) frameTimes.splice(0, frameTimes.length - 3600);
    },
    preRun: [() => {
      Module.addRunDependency("fonts");
      fonts.catch((e) => console.warn("the game's font did not load: " + e))
        .finally(() => Module.removeRunDependency("fonts"));
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // Called by the module once its first frame is drawn.
    sizzlemoorFirstFrame() {
      if (started) return;
      started = true;
      window.sizzlemoor.firstFrameMs = performance.now();
      resolveReady();
    },
    onAbort: (what) => fail(String(what)),
  };
  window.addEventListener("error", (e) => { if (!started) fail(e.message || "a script failed"); });
})();
