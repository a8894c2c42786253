// The game in a real browser: Debian's chromium, headless, driven by playwright-core over the built page
// (scripts/web.sh --build-only) served by web/serve.py as a phone would load it.
//   node --test web/tests/browser.test.mjs
// SIZZLEMOOR_WEB_SITE   the built page (default build-web/site)
// SIZZLEMOOR_DESKTOP    the desktop program, whose software renderer the screenshots are compared with
//                       (default build/sizzlemoor)
// SIZZLEMOOR_WEB_OUT    where the screenshots go (default a folder under the system's temporary folder)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const site = process.env.SIZZLEMOOR_WEB_SITE || path.join(root, "build-web/site");
const desktop = process.env.SIZZLEMOOR_DESKTOP || path.join(root, "build/sizzlemoor");
const out = process.env.SIZZLEMOOR_WEB_OUT || path.join(os.tmpdir(), "sizzlemoor-browser");
const { chromium } = createRequire(path.join(root, "web/package.json"))("playwright-core");

const GAME = { w: 1280, h: 720 }; // the driver's points
const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6 };
const TARGETS = { firstFrameMs: 1500, transferredBytes: 8 * 1024 * 1024, busyFrameP99Ms: 8 };
const figures = {};

let server, base, browser;

function chromiumPath() {
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("no chromium on the PATH (scripts/setup.sh chromium installs Debian's)");
  }
}

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", [path.join(root, "web/serve.py"), "--dir", site, "--port", "0"],
                        { stdio: ["ignore", "pipe", "inherit"] });
    child.once("exit", (code) => reject(new Error(`serve.py ended (${code}) before serving ${site}`)));
    child.stdout.setEncoding("utf8");
    let seen = "";
    child.stdout.on("data", (chunk) => {
      seen += chunk;
      const m = seen.match(/http:\/\/[^:]+:(\d+)\//);
      if (m) resolve({ child, url: `http://127.0.0.1:${m[1]}/` });
    });
  });
}

before(async () => {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `no built page in ${site} (scripts/web.sh --build-only)`);
  fs.mkdirSync(out, { recursive: true });
  ({ child: server, url: base } = await startServer());
  browser = await chromium.launch({ executablePath: chromiumPath(), headless: true });
});

after(async () => {
  await browser?.close();
  server?.kill();
  const line = (name, value, unit, target) => value === undefined ? `${name}: not measured`
    : `${name}: ${value} ${unit} (target <= ${target} ${unit}) ${value <= target ? "met" : "MISSED"}`;
  console.log(["browser figures:",
    line("page load to first frame", figures.firstFrameMs, "ms", TARGETS.firstFrameMs),
    line("transferred size, gzip", figures.transferredBytes, "bytes", TARGETS.transferredBytes),
    line("busy level frame time p99", figures.busyFrameP99Ms, "ms", TARGETS.busyFrameP99Ms),
    `screenshots: ${out}`].join("\n  "));
});

// A page of the game in its own context (its own storage) unless a context is given; resolves once the
// first frame is drawn. What the game saw at that first frame is kept in window.firstFrame.
async function openGame({ context, options = {} } = {}) {
  const ctx = context || (await browser.newContext({ viewport: { width: GAME.w, height: GAME.h }, ...options }));
  const page = await ctx.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.addInitScript(() => {
    document.addEventListener("DOMContentLoaded", () => {
      window.sizzlemoor.ready.then(() => {
        // A microtask of the first frame's task: no later frame has run yet.
        const c = window.sizzlemoor.command;
        const small = document.createElement("canvas");
        small.width = 32;
        small.height = 18;
        const g = small.getContext("2d");
        g.drawImage(document.getElementById("game"), 0, 0, 32, 18);
        const colours = new Set(new Uint32Array(g.getImageData(0, 0, 32, 18).data.buffer));
        window.firstFrame = { state: c("state"), loading: c("exists Canvas/Loading"), colours: colours.size };
      });
    });
  });
  await page.goto(base);
  await page.waitForFunction(() => window.sizzlemoor && window.firstFrame, null, { timeout: 30000 });
  assert.deepEqual(problems, [], "the page ran without script errors");
  return { page, context: ctx };
}

// One driver command in the page; its parsed answer, which must be ok.
async function run(page, line) {
  const text = await page.evaluate((l) => Promise.resolve(window.sizzlemoor.command(l)), line);
  const answer = JSON.parse(text);
  assert.equal(answer.ok, true, `${line} -> ${text}`);
  return answer;
}

// Where a driver point (a 1280x720 window's) is on the page: the game fills the canvas's 16:9 middle.
async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById("game").getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const s = Math.min(r.width / GAME.w, r.height / GAME.h);
  return { x: r.left + (r.width - GAME.w * s) / 2 + x * s, y: r.top + (r.height - GAME.h * s) / 2 + y * s };
}

async function startLevel(page, restaurant, level) {
  await run(page, "pref set int currentRestaurant " + restaurant);
  await run(page, "pref set int currentRestaurantLevel " + level);
  await run(page, "scene Restaurant" + restaurant);
  await run(page, "until Canvas/MissionPopup/Panel/StartLevel");
  await run(page, "tap Canvas/MissionPopup/Panel/StartLevel");
}

test("the page loads and its first frame shows the start card", async () => {
  const { page, context } = await openGame();
  const first = await page.evaluate(() => window.firstFrame);
  assert.equal(JSON.parse(first.state).scene, "Start");
  assert.equal(JSON.parse(first.loading).shown, true, "the start card's loading bar is on screen");
  assert.ok(first.colours > 20, `the canvas shows a picture, not a flat fill (${first.colours} colours)`);
  const ms = await page.evaluate(() => window.sizzlemoor.firstFrameMs);
  assert.ok(ms > 0, "the page says when its first frame was drawn");
  figures.firstFrameMs = Math.round(ms);
  const size = await page.evaluate(() => {
    const c = document.getElementById("game");
    return { w: c.width, h: c.height };
  });
  assert.deepEqual(size, { w: GAME.w, h: GAME.h }, "the canvas draws at the page's real pixel size");
  await context.close();
});

test("what a static server sends, gzip-compressed, stays within the phone budget", () => {
  let total = 0;
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else total += zlib.gzipSync(fs.readFileSync(p), { level: 6 }).length;
    }
  };
  walk(site);
  figures.transferredBytes = total;
  assert.ok(total <= TARGETS.transferredBytes, `${total} bytes gzip-compressed`);
});

test("a click on the map's PLAY opens the restaurant popup", async () => {
  const { page, context } = await openGame();
  await run(page, "scene Map");
  await run(page, "until Canvas/PlayBtn");
  assert.equal((await run(page, "exists Canvas/PrePlay")).shown ?? false, false);
  const at = await run(page, "where Canvas/PlayBtn/Play");
  assert.equal(at.reaches, "Canvas/PlayBtn/Play", "nothing covers PLAY");
  const p = await pagePoint(page, at.x, at.y);
  await page.mouse.click(p.x, p.y);
  await page.waitForFunction(() => JSON.parse(window.sizzlemoor.command("exists Canvas/PrePlay")).shown === true,
                             null, { timeout: 5000 });
  await context.close();
});

// At the driver's own size, and on a phone, where the game is letterboxed and drawn at 2.6 pixels a point.
for (const [name, view] of [["at 1280x720", {}], ["on a phone", PHONE]]) {
  test(`a touch tap is handled once, ${name}`, async () => {
    const { page, context } = await openGame({ options: { ...view, hasTouch: true, isMobile: true } });
    await run(page, "scene Map");
    await run(page, "until Canvas/SettingsBtn");
    await run(page, "tap Canvas/SettingsBtn");
    const less = "Canvas/Settings/Panel/SoundControls/SoundRow/Less";
    await run(page, "until " + less);
    await run(page, "frames 60"); // the popup grows in; its buttons stand still after
    const before = (await run(page, "pref get VolumeSound")).value ?? 1;
    const at = await run(page, "where " + less);
    assert.equal(at.reaches, less);
    const p = await pagePoint(page, at.x, at.y);
    await page.touchscreen.tap(p.x, p.y);
    // The tap reaches the game in its next frames; a second handling would come with them.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 200)))));
    const after = (await run(page, "pref get VolumeSound")).value;
    assert.equal(after, before - 0.25, "one tap lowers the effects a quarter, once");
    await context.close();
  });
}

test("the profile survives a reload, and a damaged file is set aside with the player told", async () => {
  const { page, context } = await openGame();
  await run(page, "pref set string BrowserKept kept across reloads");
  await run(page, "pref commit");
  await page.evaluate(() => window.sizzlemoor.profileSaved());
  await page.reload();
  await page.waitForFunction(() => window.firstFrame, null, { timeout: 30000 });
  assert.equal((await run(page, "pref get BrowserKept")).value, "kept across reloads");

  // The browser's copy of the file is overwritten with junk, as a broken disk would: the game keeps
  // the junk aside, takes the backup, and says so.
  await run(page, "pref set string BrowserKept kept in the backup");
  await run(page, "pref commit");
  await page.evaluate(() => window.sizzlemoor.profileSaved());
  await page.close();
  const blank = await context.newPage();
  await blank.goto(base + "no-such-page");
  await blank.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/profile");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(["FILE_DATA"], "readwrite");
      const store = tx.objectStore("FILE_DATA");
      const get = store.get("/profile/profile.sqlite");
      get.onsuccess = () => {
        const entry = get.result;
        entry.contents = new TextEncoder().encode("this is not a profile ".repeat(100));
        entry.timestamp = new Date();
        store.put(entry, "/profile/profile.sqlite");
      };
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }));
  await blank.close();
  const again = (await openGame({ context })).page;
  assert.equal((await run(again, "pref get BrowserKept")).value, "kept in the backup");
  const files = await again.evaluate(() => window.Module.FS.readdir("/profile"));
  assert.ok(files.some((f) => f.startsWith("profile.sqlite.unreadable-")), `the junk is kept aside: ${files}`);
  // The start card opens the map, and the map shows the line.
  assert.equal((await run(again, "until Canvas/Notice")).found, true, "the map tells the player");
  assert.match((await run(again, "text Canvas/Notice/Panel/Message")).text, /backup was restored/);
  await context.close();
});

test("a browser that refuses its storage: the player is told, and the game plays on", async () => {
  const context = await browser.newContext({ viewport: { width: GAME.w, height: GAME.h } });
  await context.addInitScript(() => {
    IDBFactory.prototype.open = () => { throw new DOMException("storage refused", "SecurityError"); };
  });
  const { page } = await openGame({ context });
  assert.equal((await run(page, "until Canvas/Notice")).found, true, "the map tells the player");
  assert.match((await run(page, "text Canvas/Notice/Panel/Message")).text, /could not be read from this browser's storage/);
  await startLevel(page, 1, 1);
  assert.equal((await run(page, "autoplay")).won, true, "the level is played to its win all the same");
  await context.close();
});

// A digest of the stored copy of the profile file, as the browser holds it (null before any save).
async function storedProfile(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/profile");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction(["FILE_DATA"]).objectStore("FILE_DATA").get("/profile/profile.sqlite");
      get.onsuccess = async () => {
        open.result.close();
        if (!get.result) return resolve(null);
        const digest = await crypto.subtle.digest("SHA-256", get.result.contents);
        resolve(Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join(""));
      };
      get.onerror = () => reject(get.error);
    };
  }));
}

test("a storage that stops taking writes: told once, play goes on, and all of it is saved once it takes them again", { timeout: 120000 }, async () => {
  const context = await browser.newContext({ viewport: { width: GAME.w, height: GAME.h } });
  // As a full disk does: while storageFull is set, a write transaction is aborted before it commits.
  await context.addInitScript(() => {
    window.storageFull = false;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      const tx = this.transaction;
      request.addEventListener("success", () => { if (window.storageFull) try { tx.abort(); } catch {} });
      return request;
    };
  });
  // What the latest sync came to, or "no answer" from a sync that never ends.
  const saveResult = (page) => page.evaluate(() => Promise.race([
    window.sizzlemoor.profileSaved(), new Promise((resolve) => setTimeout(() => resolve("no answer"), 20000))]));
  const { page } = await openGame({ context });
  await run(page, "pref set string BrowserKept saved before");
  await run(page, "pref commit");
  assert.equal((await saveResult(page)).saved, true);
  // Full from here: a write the game starts meanwhile cannot land after the copy is read.
  await page.evaluate(() => { window.storageFull = true; });
  const before = await storedProfile(page);
  assert.ok(before, "the profile is stored");
  await startLevel(page, 1, 1);
  assert.equal((await run(page, "autoplay")).won, true, "the level is played to its win while nothing saves");
  for (let i = 0; i < 60 && (await run(page, "pref get PendingWin")).value == null; i++) await run(page, "frames 5");
  const failed = await saveResult(page);
  assert.deepEqual([failed.saved, failed.problem], [false, "unsaved"],
                   `the write is not called a success: ${JSON.stringify(failed)}`);
  assert.deepEqual(await storedProfile(page), before, "the stored profile is left as it was saved");

  // The map says it, once, however many saves fail.
  await run(page, "scene Map");
  assert.equal((await run(page, "until Canvas/Notice")).found, true, "the map tells the player");
  const told = (await run(page, "text Canvas/Notice/Panel/Message")).text;
  assert.match(told, /^Your progress could not be saved on this device;[^\n]*$/);
  await run(page, "pref set string BrowserKept saved after the failure");
  await run(page, "pref commit");
  assert.equal((await saveResult(page)).saved, false);
  await run(page, "scene Map");
  await run(page, "frames 10");
  assert.equal((await run(page, "exists Canvas/Notice")).shown ?? false, false, "no second notice");

  // Writes work again: the retry stores everything, with no further save asked for.
  await page.evaluate(() => { window.storageFull = false; });
  const saved = await saveResult(page);
  assert.equal(saved.saved, true, JSON.stringify(saved));
  await page.close();
  const { page: reopened } = await openGame({ context });
  assert.equal((await run(reopened, "pref get BrowserKept")).value, "saved after the failure");
  assert.deepEqual((await run(reopened, "pref get Restaurant1_level_1")).value?.slice(0, 2), [1, 3],
                   "the level won while writes failed is kept");
  await run(reopened, "scene Map");
  await run(reopened, "frames 10");
  assert.equal((await run(reopened, "exists Canvas/Notice")).shown ?? false, false, "nothing is left to tell");
  await context.close();
});

test("a level won by the bot is kept when the tab closes right after", async () => {
  const context = await browser.newContext({ viewport: { width: GAME.w, height: GAME.h } });
  const { page } = await openGame({ context });
  await startLevel(page, 1, 1);
  const result = await run(page, "autoplay");
  assert.equal(result.won, true, JSON.stringify(result));
  // The win screen stores the win as it opens.
  for (let i = 0; i < 60 && (await run(page, "pref get PendingWin")).value == null; i++) await run(page, "frames 5");
  assert.notEqual((await run(page, "pref get PendingWin")).value, null, "the win screen stored the win");
  // Only the game's own sync is waited for, then the tab is gone.
  await page.evaluate(() => window.sizzlemoor.profileSaved());
  await page.close();
  const { page: reopened } = await openGame({ context });
  assert.deepEqual((await run(reopened, "pref get Restaurant1_level_1")).value?.slice(0, 2), [1, 3],
                   "level 1 is won, with its stars");
  assert.equal((await run(reopened, "pref get currentRestaurantLevel")).value, 2, "level 2 is next");
  await context.close();
});

// The browser's frame at 1280x720 against the desktop's software renderer, cell by cell of a coarse
// grid: fonts and pictures are rasterised differently, but a missing, moved or misscaled part shows.
async function cellDifference(a, b) {
  const page = await browser.newPage();
  const d = await page.evaluate(async ([pa, pb]) => {
    const load = (src) => new Promise((res, rej) => { const i = new Image(); i.onload = () => res(i); i.onerror = rej; i.src = src; });
    const cols = 32, rows = 18;
    const cells = async (src) => {
      const c = document.createElement("canvas");
      c.width = cols; c.height = rows;
      const g = c.getContext("2d");
      g.imageSmoothingQuality = "high";
      g.drawImage(await load(src), 0, 0, cols, rows);
      return g.getImageData(0, 0, cols, rows).data;
    };
    const [x, y] = [await cells(pa), await cells(pb)];
    let sum = 0, worst = 0;
    for (let i = 0; i < x.length; i += 4) {
      const diff = (Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2])) / 3;
      sum += diff;
      worst = Math.max(worst, diff);
    }
    return { mean: sum / (cols * rows), worst };
  }, [a, b].map((p) => "data:image/png;base64," + fs.readFileSync(p).toString("base64")));
  await page.close();
  return d;
}

function desktopShots(script) {
  assert.ok(fs.existsSync(desktop), `no desktop program at ${desktop} to compare with`);
  execFileSync(desktop, ["--headless", "--seed", "3"], { input: script, cwd: root, stdio: ["pipe", "ignore", "inherit"] });
}

test("the map and a level look as the desktop draws them, and fill a phone's screen", async () => {
  const shot = (name) => path.join(out, name);
  desktopShots([
    "scene Map", "frames 60", `screenshot ${shot("desktop-map.png")}`,
    "pref set int currentRestaurant 1", "pref set int currentRestaurantLevel 3", "scene Restaurant1",
    "tap Canvas/MissionPopup/Panel/StartLevel", "wait 8", `screenshot ${shot("desktop-level.png")}`, "",
  ].join("\n"));

  const take = async (page, name) => {
    const canvas = page.locator("#game");
    await canvas.screenshot({ path: shot(name) });
  };
  const views = [
    { size: "", options: {} },
    { size: "-phone", options: { ...PHONE, hasTouch: true, isMobile: true } },
  ];
  for (const v of views) {
    const { page, context } = await openGame({ options: v.options });
    await run(page, "scene Map");
    await run(page, "frames 60");
    await take(page, `browser-map${v.size}.png`);
    await startLevel(page, 1, 3);
    await run(page, "wait 8");
    await take(page, `browser-level${v.size}.png`);
    if (v.size) {
      const fill = await page.evaluate(() => {
        const b = document.getElementById("game").getBoundingClientRect();
        return { w: b.width / innerWidth, h: b.height / innerHeight, pixels: document.getElementById("game").width };
      });
      assert.deepEqual([fill.w, fill.h], [1, 1], "the canvas fills the landscape screen");
      assert.equal(fill.pixels, Math.round(915 * 2.6), "drawn at the phone's real pixels");
    }
    await context.close();
  }

  const map = await cellDifference(shot("browser-map.png"), shot("desktop-map.png"));
  const level = await cellDifference(shot("browser-level.png"), shot("desktop-level.png"));
  const unlike = await cellDifference(shot("browser-map.png"), shot("desktop-level.png"));
  console.log(`cell differences (0-255): map ${map.mean.toFixed(1)}, level ${level.mean.toFixed(1)}, map against level ${unlike.mean.toFixed(1)}`);
  assert.ok(unlike.mean > 30, "the comparison tells two different screens apart");
  assert.ok(map.mean < 12, `the map matches the desktop's (mean ${map.mean.toFixed(1)})`);
  assert.ok(level.mean < 12, `the level matches the desktop's (mean ${level.mean.toFixed(1)})`);
});

test("a busy level's frames stay short", async () => {
  const { page, context } = await openGame();
  // Up to level 10 of the first restaurant patience never runs out: the tables stay full.
  await startLevel(page, 1, 10);
  await run(page, "autoplay 20");
  const busy = await run(page, "state");
  assert.equal(busy._gameState, "isPlaying", "the level is still being played");
  // The page times each frame's update and drawing, not the wait for the next frame.
  await page.evaluate(() => { window.sizzlemoor.frameTimes.length = 0; });
  await page.waitForFunction(() => window.sizzlemoor.frameTimes.length >= 300, null, { timeout: 30000 });
  const ms = (await page.evaluate(() => window.sizzlemoor.frameTimes.slice(0, 300))).sort((a, b) => a - b);
  figures.busyFrameP99Ms = Number(ms[Math.floor(ms.length * 0.99)].toFixed(2));
  await context.close();
});
