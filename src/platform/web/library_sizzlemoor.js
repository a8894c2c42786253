// The browser's side of platform/web, linked into the module with --js-library: drawing on canvas 2D
// contexts, texts in the page's web font, sounds through Web Audio, and the page's pointer events and
// size. The C++ side (WebRenderer, WebAudioOutput, WebPage) calls the sm_* functions below.
mergeInto(LibraryManager.library, {
  $SM: {
    targets: [],        // drawing targets by id: 0 the page's canvas, others off-screen (screenshots)
    pictures: {},       // file under assets/ -> { img, state: "loading" | "ready" | "failed" }
    loading: 0,         // pictures asked for and not yet decoded
    rasters: {},        // "file|w|h|tint" -> { canvas, bytes, used }
    rasterBytes: 0,
    rasterLimit: 160 * 1024 * 1024,
    lastRaster: {},     // "file|tint" -> { key, w, h }: the raster a moving size is scaled from
    askedNow: {},
    askedBefore: {},
    frame: 0,
    idleJobs: [],       // work kept out of the frames: exact rasters to make, files to preload
    idleAsked: false,
    rasterQueued: {},   // raster keys waiting in idleJobs
    textMetrics: null,  // a Map "bold|size|text" -> metrics, for texts drawn frame after frame
    pageSize: null,     // [w, h, portrait] until the page's size or pixel ratio changes
    fontFamily: '"GameSans", "DejaVu Sans", sans-serif',
    events: [],         // [kind, x, y, key] since the last poll
    listening: false,
    audio: null,        // the AudioContext, made on the first pointer event
    clips: {},          // file -> { buffer, state, waiting: [voices] }
    voices: {},         // id -> { file, volume, loop, gain, source, startedAt, offset, paused, ended }
    nextVoice: 1,

    target: function (id) {
      const t = SM.targets[id];
      if (t) return t;
      if (id !== 0) return null;
      const canvas = Module.canvas || document.getElementById("game");
      SM.targets[0] = { canvas: canvas, ctx: canvas.getContext("2d", { alpha: false }) };
      return SM.targets[0];
    },

    picture: function (file) {
      let p = SM.pictures[file];
      if (p) return p;
      const img = new Image();
      p = SM.pictures[file] = { img: img, state: "loading", wanted: null };
      SM.loading++;
      img.onload = function () {
        // decode() makes the first draw cheap; an SVG that cannot be decoded ahead still draws.
        const done = function () {
          p.state = "ready";
          SM.loading--;
          // A picture the page's canvas already asked for is made at that size now, between frames.
          const want = p.wanted;
          p.wanted = null;
          if (want) SM.makeRaster(p, file, want[0], want[1], want[2]);
          else SM.later(function () { SM.rasterAhead(file, p); }, true);
        };
        if (img.decode) img.decode().then(done, done); else done();
      };
      img.onerror = function () {
        p.state = "failed";
        SM.loading--;
        console.warn("cannot load picture assets/" + file);
      };
      img.src = "assets/" + file;
      return p;
    },

    newCanvas: function (w, h) {
      const c = document.createElement("canvas");
      c.width = w;
      c.height = h;
      return c;
    },

    tintKey: function (r, g, b) {
      return r >= 1 && g >= 1 && b >= 1 ? "" : Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255);
    },

    // Runs job in the page's idle time between frames (before the jobs waiting when first): each idle
    // period runs one job, and more while it has time left.
    later: function (job, first) {
      if (first) SM.idleJobs.unshift(job);
      else SM.idleJobs.push(job);
      if (SM.idleAsked) return;
      SM.idleAsked = true;
      const run = function (deadline) {
        do {
          try { SM.idleJobs.shift()(); } catch (err) { console.warn("a job between frames failed: " + err); }
        } while (SM.idleJobs.length && deadline.timeRemaining() > 4);
        if (SM.idleJobs.length) ask();
        else SM.idleAsked = false;
      };
      const ask = function () {
        if (window.requestIdleCallback) requestIdleCallback(run, { timeout: 100 });
        else setTimeout(function () { run({ timeRemaining: function () { return 0; } }); }, 0);
      };
      ask();
    },

    // A small picture is rasterised between frames at the size it is drawn at on a 720-point-high
    // screen, before any frame asks for it: its first draw is then a scaled copy of that raster, not an
    // SVG rasterised in the frame (the exact size follows between frames). Large ones (backgrounds) are
    // drawn as their screen opens.
    rasterAhead: function (file, p) {
      const img = p.img, scale = SM.target(0).canvas.height / 720;
      if (SM.lastRaster[file + "|"] || !img.naturalWidth || img.naturalWidth * img.naturalHeight > 300 * 300) return;
      const w = Math.max(1, Math.round(img.naturalWidth * scale)), h = Math.max(1, Math.round(img.naturalHeight * scale));
      SM.makeRaster(p, file, w, h, "");
    },

    rasterKey: function (file, w, h, tint) {
      return file + "|" + w + "|" + h + "|" + tint;
    },

    makeRaster: function (p, file, w, h, tint) {
      const key = SM.rasterKey(file, w, h, tint);
      const c = SM.newCanvas(w, h);
      const g2 = c.getContext("2d");
      g2.drawImage(p.img, 0, 0, w, h);
      if (tint) {
        // Multiplying the colours keeps the picture's own alpha once its outline is cut out again.
        g2.globalCompositeOperation = "multiply";
        g2.fillStyle = "rgb(" + tint + ")";
        g2.fillRect(0, 0, w, h);
        g2.globalCompositeOperation = "destination-in";
        g2.drawImage(p.img, 0, 0, w, h);
      }
      const bytes = w * h * 4;
      SM.rasters[key] = { canvas: c, bytes: bytes, used: SM.frame };
      SM.rasterBytes += bytes;
      SM.lastRaster[file + "|" + tint] = { key: key, w: w, h: h };
      if (SM.rasterBytes > SM.rasterLimit) SM.evict();
      return c;
    },

    // The picture rasterised at exactly w x h pixels (tinted when asked), kept for the frames after.
    // Rasterising an SVG takes milliseconds, so on the page's canvas (soon) a picture that has a raster
    // at another size is drawn from it, scaled, while the exact one is made between frames: at once when
    // the size is far from the one drawn, otherwise once the same size is asked on two frames in a row
    // (a size that moves every frame is not worth a raster each). Only a picture never rasterised is made
    // in the frame. Screenshots (soon false) get the exact raster at once.
    raster: function (file, w, h, r, g, b, soon) {
      const p = SM.picture(file);
      const tint = SM.tintKey(r, g, b);
      if (p.state !== "ready") {
        if (soon && !p.wanted) p.wanted = [w, h, tint];
        return null;
      }
      const key = SM.rasterKey(file, w, h, tint);
      const kept = SM.rasters[key];
      if (kept) {
        kept.used = SM.frame;
        return kept.canvas;
      }
      const last = soon && SM.lastRaster[file + "|" + tint];
      if (last && SM.rasters[last.key]) {
        const settled = SM.askedBefore[key];
        SM.askedNow[key] = 1;
        const near = last.w >= 0.7 * w && last.h >= 0.7 * h && last.w <= 2 * w && last.h <= 2 * h;
        if ((settled || !near) && !SM.rasterQueued[key]) {
          SM.rasterQueued[key] = 1;
          SM.later(function () {
            delete SM.rasterQueued[key];
            if (!SM.rasters[key]) SM.makeRaster(p, file, w, h, tint);
          }, true);
        }
        SM.rasters[last.key].used = SM.frame;
        return SM.rasters[last.key].canvas;
      }
      return SM.makeRaster(p, file, w, h, tint);
    },

    // Drops the rasters used longest ago until a quarter of the room is free again; this frame's stay.
    evict: function () {
      const keys = Object.keys(SM.rasters).sort(function (a, b) { return SM.rasters[a].used - SM.rasters[b].used; });
      for (let i = 0; i < keys.length && SM.rasterBytes > 0.75 * SM.rasterLimit; i++) {
        const k = keys[i];
        if (SM.rasters[k].used >= SM.frame) break;
        SM.rasterBytes -= SM.rasters[k].bytes;
        delete SM.rasters[k];
      }
    },

    // The fan of a radial fill in a w x h box centred on 0,0: the centre, then border points from
    // 12 o'clock clockwise (counter-clockwise when mirrored), every corner passed on the way.
    radialFan: function (w, h, amount, counterClockwise) {
      const hw = w / 2, hh = h / 2, end = amount * 2 * Math.PI, side = counterClockwise ? -1 : 1;
      const border = function (a) {
        const dx = side * Math.sin(a), dy = -Math.cos(a);
        const t = Math.min(Math.abs(dx) > 1e-6 ? hw / Math.abs(dx) : Infinity, Math.abs(dy) > 1e-6 ? hh / Math.abs(dy) : Infinity);
        return [dx * t, dy * t];
      };
      const corner = Math.atan2(hw, hh);
      const fan = [[0, 0], border(0)];
      [corner, Math.PI - corner, Math.PI + corner, 2 * Math.PI - corner].forEach(function (c) {
        if (c < end) fan.push(border(c));
      });
      fan.push(border(end));
      return fan;
    },

    font: function (size, bold) {
      return (bold ? "bold " : "") + size + "px " + SM.fontFamily;
    },

    // Line metrics as the desktop's font library gives them: the font's ascent and descent, and the ink
    // of the glyphs actually drawn.
    metrics: function (ctx, text, size, bold) {
      const key = (bold ? "b" : "") + size + "|" + text;
      if (!SM.textMetrics) SM.textMetrics = new Map(); // a library's object literal cannot hold one
      let m = SM.textMetrics.get(key);
      if (m) return m;
      ctx.font = SM.font(size, bold);
      const lines = text.split("\n");
      let widest = 0, inkAscent = 0, inkDescent = 0, ascent = 0, descent = 0;
      for (let i = 0; i < lines.length; i++) {
        const m = ctx.measureText(lines[i]);
        if (lines[i].length) {
          widest = Math.max(widest, m.width);
          inkAscent = Math.max(inkAscent, m.actualBoundingBoxAscent);
          inkDescent = Math.max(inkDescent, m.actualBoundingBoxDescent);
        }
        ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : 0.928 * size;
        descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : 0.236 * size;
      }
      const height = Math.round(ascent) + Math.round(descent);
      m = { lines: lines, widest: Math.ceil(widest), ascent: Math.round(ascent), height: height,
            inkAscent: inkAscent, inkDescent: inkDescent, font: SM.font(size, bold) };
      // Counters and clocks make new texts all the time; the table starts again rather than grow.
      if (SM.textMetrics.size >= 4000) SM.textMetrics.clear();
      SM.textMetrics.set(key, m);
      return m;
    },

    rgba: function (r, g, b, a) {
      const c = function (v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); };
      return "rgba(" + c(r) + "," + c(g) + "," + c(b) + "," + Math.min(1, Math.max(0, a)) + ")";
    },

    // Pointer coordinates in the canvas's own pixels.
    pointerAt: function (e) {
      const canvas = SM.target(0).canvas, box = canvas.getBoundingClientRect();
      return [(e.clientX - box.left) * canvas.width / Math.max(1, box.width),
              (e.clientY - box.top) * canvas.height / Math.max(1, box.height)];
    },

    listen: function () {
      if (SM.listening) return;
      SM.listening = true;
      const canvas = SM.target(0).canvas;
      // Pointer events cover mouse, pen and touch alike, one event per press: the mouse events a
      // browser makes up after a touch are never listened to, so a tap is handled once.
      const push = function (kind) {
        return function (e) {
          if (kind === 1) {
            SM.unlockAudio();
            if (canvas.setPointerCapture) try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
          }
          const at = SM.pointerAt(e);
          SM.events.push([kind, at[0], at[1], 0]);
          e.preventDefault();
        };
      };
      canvas.addEventListener("pointerdown", push(1), { passive: false });
      canvas.addEventListener("pointermove", function (e) {
        if (e.buttons || e.pointerType === "touch") push(3)(e);
      }, { passive: false });
      // A touch counts as the player's gesture only once the finger lifts, so sound is started there too.
      canvas.addEventListener("pointerup", function (e) { SM.unlockAudio(); push(2)(e); }, { passive: false });
      canvas.addEventListener("pointercancel", push(2), { passive: false });
      canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
      // A phone's back key (or the browser's back button) is the game's back key: it steps into an
      // entry of the page's own history, which is put back at once.
      if (window.history && history.pushState) {
        history.pushState({ sizzlemoor: true }, "");
        window.addEventListener("popstate", function () {
          SM.events.push([4, 0, 0, 1]);
          history.pushState({ sizzlemoor: true }, "");
        });
      }
      // A hidden page draws no frames, and its sounds stop with it.
      document.addEventListener("visibilitychange", function () {
        if (!SM.audio) return;
        if (document.hidden) SM.audio.suspend();
        else SM.audio.resume();
      });
      window.addEventListener("keydown", function (e) {
        const key = e.key === "Escape" ? 1 : e.key === "F11" ? 2 : e.key === " " ? 3 : 0;
        if (key === 0) return;
        SM.unlockAudio();
        SM.events.push([4, 0, 0, key]);
        e.preventDefault();
      });
    },

    // Browsers start sound only from a user's gesture: the context is made or resumed by the first one.
    unlockAudio: function () {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      if (!SM.audio) {
        SM.audio = new Ctx();
        Object.keys(SM.voices).forEach(function (id) { SM.startVoice(SM.voices[id]); });
      }
      if (SM.audio.state === "suspended") SM.audio.resume();
    },

    clip: function (file) {
      let c = SM.clips[file];
      if (c) return c;
      c = SM.clips[file] = { buffer: null, state: "loading", bytes: null };
      fetch("assets/" + file).then(function (r) {
        if (!r.ok) throw new Error(r.status + " " + r.statusText);
        return r.arrayBuffer();
      }).then(function (bytes) {
        c.bytes = bytes;
        c.state = "fetched";
        Object.keys(SM.voices).forEach(function (id) { if (SM.voices[id].file === file) SM.startVoice(SM.voices[id]); });
      }).catch(function (err) {
        c.state = "failed";
        console.warn("cannot load sound assets/" + file + ": " + err);
        Object.keys(SM.voices).forEach(function (id) { if (SM.voices[id].file === file) SM.endVoice(SM.voices[id]); });
      });
      return c;
    },

    // Starts (or resumes) a voice once its clip is decoded and the context exists; until then it waits.
    startVoice: function (v) {
      if (v.ended || v.paused || v.source || !SM.audio) return;
      // A short sound that waited for the first touch (or its clip) too long belongs to a moment gone.
      if (!v.loop && performance.now() - v.askedAt > 1000) {
        SM.endVoice(v);
        return;
      }
      const c = SM.clip(v.file);
      if (c.state === "fetched") {
        c.state = "decoding";
        SM.audio.decodeAudioData(c.bytes.slice(0)).then(function (buffer) {
          c.buffer = buffer;
          c.state = "ready";
          Object.keys(SM.voices).forEach(function (id) { if (SM.voices[id].file === v.file) SM.startVoice(SM.voices[id]); });
        }, function () {
          c.state = "failed";
          console.warn("cannot decode sound assets/" + v.file);
          Object.keys(SM.voices).forEach(function (id) { if (SM.voices[id].file === v.file) SM.endVoice(SM.voices[id]); });
        });
        return;
      }
      if (c.state !== "ready") return;
      if (!v.gain) {
        v.gain = SM.audio.createGain();
        v.gain.connect(SM.audio.destination);
      }
      v.gain.gain.value = v.volume;
      const s = SM.audio.createBufferSource();
      s.buffer = c.buffer;
      s.loop = v.loop;
      s.connect(v.gain);
      s.onended = function () {
        if (v.source !== s) return;
        v.source = null;
        if (!v.paused) SM.endVoice(v);
      };
      v.source = s;
      v.startedAt = SM.audio.currentTime - v.offset;
      s.start(0, v.offset % c.buffer.duration);
    },

    endVoice: function (v) {
      v.ended = true;
      if (v.gain) v.gain.disconnect();
      delete SM.voices[v.id];
    },
  },

  sm_target_create__deps: ["$SM"],
  sm_target_create: function (w, h) {
    const canvas = SM.newCanvas(w, h);
    SM.targets.push({ canvas: canvas, ctx: canvas.getContext("2d", { alpha: false }) });
    return SM.targets.length - 1;
  },

  sm_target_destroy__deps: ["$SM"],
  sm_target_destroy: function (id) {
    if (id > 0) SM.targets[id] = null;
  },

  // Sets the page's canvas to its shown size in device pixels and says whether the page is portrait;
  // writes the size into out[0], out[1].
  sm_page_sync__deps: ["$SM"],
  sm_page_sync: function (out) {
    SM.listen();
    const canvas = SM.target(0).canvas;
    // Reading the page's layout every frame costs a style and layout pass; it only changes on a resize
    // (a turned phone, a zoom, another pixel ratio), which the listeners below note.
    if (!SM.pageSize) {
      if (!SM.watchingSize) {
        SM.watchingSize = true;
        const changed = function () { SM.pageSize = null; };
        window.addEventListener("resize", changed);
        window.addEventListener("orientationchange", changed);
        if (window.ResizeObserver) new ResizeObserver(changed).observe(canvas);
        // A pixel ratio of its own (a window moved to another screen) need not resize anything.
        const watchRatio = function () {
          if (!window.matchMedia) return;
          matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)")
            .addEventListener("change", function () { changed(); watchRatio(); }, { once: true });
        };
        watchRatio();
      }
      const ratio = window.devicePixelRatio || 1;
      const w = Math.max(1, Math.round(canvas.clientWidth * ratio)), h = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== w) canvas.width = w;
      if (canvas.height !== h) canvas.height = h;
      const portrait = window.innerHeight > window.innerWidth * 1.1;
      document.body.classList.toggle("portrait", portrait);
      SM.pageSize = [w, h, portrait];
    }
    HEAP32[out >> 2] = SM.pageSize[0];
    HEAP32[(out >> 2) + 1] = SM.pageSize[1];
    return SM.pageSize[2] ? 1 : 0;
  },

  // The next waiting event into out[0..3] (kind, x, y, key): false when none waits.
  sm_page_next_event__deps: ["$SM"],
  sm_page_next_event: function (out) {
    const e = SM.events.shift();
    if (!e) return 0;
    HEAP32[out >> 2] = e[0];
    HEAPF32[(out >> 2) + 1] = e[1];
    HEAPF32[(out >> 2) + 2] = e[2];
    HEAP32[(out >> 2) + 3] = e[3];
    return 1;
  },

  sm_page_first_frame: function () {
    if (Module.sizzlemoorFirstFrame) Module.sizzlemoorFirstFrame();
  },

  // The game was left (quit on the map): the page says so instead of showing a frozen frame.
  sm_page_closed: function () {
    const note = document.getElementById("failed");
    if (note) note.textContent = "See you soon! Reload the page to play again.";
    document.body.classList.add("failed");
  },

  // A frame follows the tap that asked for it closely enough to count as the player's gesture.
  sm_open_address: function (url) {
    const address = UTF8ToString(url);
    if (address.indexOf("mailto:") === 0) {
      window.location.href = address;
      return 1;
    }
    // With noopener the browser hands back no window, so a blocked one cannot be told from an opened one.
    window.open(address, "_blank", "noopener");
    return 1;
  },

  sm_toggle_fullscreen: function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(function () {});
  },

  sm_pictures_loading__deps: ["$SM"],
  sm_pictures_loading: function () {
    return SM.loading;
  },

  sm_picture_preload__deps: ["$SM"],
  sm_picture_preload: function (file) {
    SM.picture(UTF8ToString(file));
  },

  // A picture no screen has asked for yet: its request starts between frames.
  sm_picture_preload_idle__deps: ["$SM"],
  sm_picture_preload_idle: function (file) {
    const name = UTF8ToString(file);
    SM.later(function () { SM.picture(name); });
  },

  sm_begin_frame__deps: ["$SM"],
  sm_begin_frame: function (id, r, g, b, a) {
    const t = SM.target(id);
    if (id === 0) {
      SM.frame++;
      SM.askedBefore = SM.askedNow;
      SM.askedNow = {};
    }
    const ctx = t.ctx;
    if (t.clipped) {
      ctx.restore();
      t.clipped = false;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = "source-over";
    ctx.imageSmoothingEnabled = true;
    ctx.fillStyle = SM.rgba(r, g, b, a);
    ctx.fillRect(0, 0, t.canvas.width, t.canvas.height);
  },

  // Until the next frame begins, nothing is drawn outside the rectangle.
  sm_clip__deps: ["$SM"],
  sm_clip: function (id, x, y, w, h) {
    const t = SM.target(id);
    const ctx = t.ctx;
    if (t.clipped) ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    t.clipped = true;
  },

  // fill: 0 none, 1 horizontal, 2 vertical, 3 radial. Draws nothing while the picture loads; a missing
  // one shows as magenta, as on the desktop.
  sm_draw_picture__deps: ["$SM"],
  sm_draw_picture: function (id, file, x, y, w, h, rotation, r, g, b, a, fill, amount, fromEnd, flipX) {
    const ctx = SM.target(id).ctx;
    const name = UTF8ToString(file);
    if (!name) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = "#ff00ff";
      ctx.fillRect(x, y, w, h);
      return;
    }
    const image = SM.raster(name, w, h, r, g, b, id === 0);
    if (!image) {
      if (SM.pictures[name].state === "failed") {
        ctx.globalAlpha = 1;
        ctx.fillStyle = "#ff00ff";
        ctx.fillRect(x, y, w, h);
      }
      return;
    }
    amount = Math.min(amount, 1);
    const iw = image.width, ih = image.height;
    ctx.globalAlpha = Math.min(1, Math.max(0, a));
    if (!rotation && !flipX && (fill === 0 || amount >= 1)) {
      // Most pictures: straight, whole, unmirrored; no transform to set up and put back.
      ctx.drawImage(image, 0, 0, iw, ih, x, y, w, h);
      return;
    }
    ctx.save();
    ctx.translate(x + w / 2, y + h / 2);
    if (rotation) ctx.rotate(rotation * Math.PI / 180);
    if (fill === 3 && amount < 1) {
      // The fan turns with the picture but, as on the desktop, a flip mirrors the picture alone.
      const fan = SM.radialFan(w, h, amount, fromEnd);
      ctx.beginPath();
      ctx.moveTo(fan[0][0], fan[0][1]);
      for (let i = 1; i < fan.length; i++) ctx.lineTo(fan[i][0], fan[i][1]);
      ctx.closePath();
      ctx.clip();
      if (flipX) ctx.scale(-1, 1);
      ctx.drawImage(image, 0, 0, iw, ih, -w / 2, -h / 2, w, h);
      ctx.restore();
      return;
    }
    if (flipX) ctx.scale(-1, 1);
    if (fill === 1 || fill === 2) {
      let sx = 0, sy = 0, sw = iw, sh = ih, dx = -w / 2, dy = -h / 2, dw = w, dh = h;
      if (fill === 1) {
        sw = Math.round(iw * amount);
        dw = Math.round(w * amount);
        if (fromEnd) { sx = iw - sw; dx = w / 2 - dw; }
      } else {
        sh = Math.round(ih * amount);
        dh = Math.round(h * amount);
        if (!fromEnd) { sy = ih - sh; dy = h / 2 - dh; }
      }
      if (sw > 0 && sh > 0 && dw > 0 && dh > 0) ctx.drawImage(image, sx, sy, sw, sh, dx, dy, dw, dh);
    } else {
      ctx.drawImage(image, 0, 0, iw, ih, -w / 2, -h / 2, w, h);
    }
    ctx.restore();
  },

  sm_draw_rect__deps: ["$SM"],
  sm_draw_rect: function (id, x, y, w, h, r, g, b, a) {
    const ctx = SM.target(id).ctx;
    ctx.globalAlpha = 1;
    ctx.fillStyle = SM.rgba(r, g, b, a);
    ctx.fillRect(x, y, w, h);
  },

  // The text's lines stacked from the top of a block centred in the box, each aligned within the widest;
  // the outline is a stroke of twice its width under the fill.
  sm_draw_text__deps: ["$SM"],
  sm_draw_text: function (id, text, x, y, w, h, size, r, g, b, a, or, og, ob, oa, outline, align, bold) {
    const ctx = SM.target(id).ctx;
    const m = SM.metrics(ctx, UTF8ToString(text), size, bold);
    ctx.font = m.font;
    const skip = m.height;
    const blockH = (m.lines.length - 1) * skip + m.height;
    const left = align === 0 ? x : align === 2 ? x + w - m.widest : x + (w - m.widest) / 2;
    const top = Math.round(y + (h - blockH) / 2);
    ctx.globalAlpha = 1;
    ctx.textBaseline = "alphabetic";
    ctx.textAlign = align === 0 ? "left" : align === 2 ? "right" : "center";
    const anchor = align === 0 ? left : align === 2 ? left + m.widest : left + m.widest / 2;
    for (let i = 0; i < m.lines.length; i++) {
      if (!m.lines[i].length) continue;
      const baseline = top + i * skip + m.ascent;
      if (outline > 0 && oa > 0) {
        ctx.lineJoin = "round";
        ctx.lineWidth = 2 * outline;
        ctx.strokeStyle = SM.rgba(or, og, ob, oa);
        ctx.strokeText(m.lines[i], anchor, baseline);
      }
      if (a > 0) {
        ctx.fillStyle = SM.rgba(r, g, b, a);
        ctx.fillText(m.lines[i], anchor, baseline);
      }
    }
  },

  // out[0..3]: width, height, ink top and ink bottom, in the desktop renderer's terms.
  sm_measure_text__deps: ["$SM"],
  sm_measure_text: function (text, size, bold, out) {
    const m = SM.metrics(SM.target(0).ctx, UTF8ToString(text), size, bold);
    const n = m.lines.length;
    HEAPF32[out >> 2] = m.widest;
    HEAPF32[(out >> 2) + 1] = (n - 1) * m.height + m.height;
    HEAPF32[(out >> 2) + 2] = m.ascent - Math.ceil(m.inkAscent);
    HEAPF32[(out >> 2) + 3] = (n - 1) * m.height + m.ascent + Math.ceil(m.inkDescent);
  },

  // The target's picture as PNG into the module's file system at path; false when it cannot be written.
  sm_save_png__deps: ["$SM"],
  sm_save_png: function (id, path) {
    try {
      const url = SM.target(id).canvas.toDataURL("image/png");
      const bin = atob(url.substring(url.indexOf(",") + 1));
      const bytes = new Uint8Array(bin.length);
      for (let i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
      FS.writeFile(UTF8ToString(path), bytes);
      return 1;
    } catch (err) {
      console.warn("cannot save the frame: " + err);
      return 0;
    }
  },

  sm_audio_play__deps: ["$SM"],
  sm_audio_play: function (file, volume, loop) {
    const id = SM.nextVoice++;
    const v = { id: id, file: UTF8ToString(file), volume: volume, loop: !!loop, gain: null, source: null,
                startedAt: 0, offset: 0, paused: false, ended: false, askedAt: performance.now() };
    SM.voices[id] = v;
    SM.clip(v.file);
    SM.startVoice(v);
    return id;
  },

  sm_audio_stop__deps: ["$SM"],
  sm_audio_stop: function (id) {
    const v = SM.voices[id];
    if (!v) return;
    const s = v.source;
    v.source = null;
    if (s) try { s.stop(); } catch (err) {}
    SM.endVoice(v);
  },

  // A paused voice remembers where it was and starts again from there.
  sm_audio_pause__deps: ["$SM"],
  sm_audio_pause: function (id) {
    const v = SM.voices[id];
    if (!v || v.paused) return;
    v.paused = true;
    if (v.source && SM.audio) {
      v.offset = SM.audio.currentTime - v.startedAt;
      const s = v.source;
      v.source = null;
      try { s.stop(); } catch (err) {}
    }
  },

  sm_audio_resume__deps: ["$SM"],
  sm_audio_resume: function (id) {
    const v = SM.voices[id];
    if (!v || !v.paused) return;
    v.paused = false;
    SM.startVoice(v);
  },

  sm_audio_volume__deps: ["$SM"],
  sm_audio_volume: function (id, volume) {
    const v = SM.voices[id];
    if (!v) return;
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
  },

  sm_audio_preload__deps: ["$SM"],
  sm_audio_preload: function (file) {
    // Only sounds not yet played come here: their requests start between frames.
    const name = UTF8ToString(file);
    SM.later(function () { SM.clip(name); });
  },

  // Playing: started (or waiting for its clip or for the first touch) and neither paused nor ended.
  sm_audio_playing__deps: ["$SM"],
  sm_audio_playing: function (id) {
    const v = SM.voices[id];
    return v && !v.paused && !v.ended ? 1 : 0;
  },
});
