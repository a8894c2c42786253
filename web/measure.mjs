// The browser build's figures beside their targets: what a visit transfers (gzip-compressed, as the
// static server sends it), the time from navigation to the first frame in headless chromium, with
// --shots DIR phone-sized screenshots of the start card, the map and a level,
// and the frame times of a level the bot plays.
//   node web/measure.mjs [--site build-web/site] [--loads 5] [--shots DIR] [--chromium PATH]
//                        [--restaurant R] [--seconds S]
import { spawn } from "node:child_process";
import { readdirSync, readFileSync, statSync, mkdirSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const site = option("--site", join(here, "..", "build-web", "site"));
const loads = Number(option("--loads", "5"));
const shots = option("--shots", "");
const browserPath = option("--chromium", "/usr/bin/chromium");
const demoRestaurant = Number(option("--restaurant", "1"));
const demoSeconds = Number(option("--seconds", "20"));
const sizeTarget = 8 * 1024 * 1024, firstFrameTarget = 1500, frameTarget = 8;

function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

// Every file of the page, compressed as the server compresses it (level 6).
function siteSize() {
  let raw = 0, gz = 0;
  const byKind = {};
  for (const path of filesUnder(site)) {
    const bytes = readFileSync(path);
    const packed = gzipSync(bytes, { level: 6 }).length;
    raw += bytes.length;
    gz += packed;
    const kind = path.endsWith(".wasm") ? "wasm" : path.endsWith(".js") ? "script" : path.endsWith(".data") ? "content"
      : path.includes("/assets/") ? (path.endsWith(".wav") ? "sounds" : "pictures") : path.includes("/fonts/") ? "fonts" : "page";
    byKind[kind] = (byKind[kind] || 0) + packed;
  }
  return { raw, gz, byKind };
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [join(here, "serve.py"), "--dir", site, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", (chunk) => {
      const m = /http:\/\/[^:]+:(\d+)\//.exec(chunk.toString());
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on("exit", (code) => reject(new Error("the server stopped: " + code)));
  });
}

const mb = (n) => (n / 1024 / 1024).toFixed(2) + " MB";
const size = siteSize();
console.log(`transferred size (gzip): ${mb(size.gz)} (target at most ${mb(sizeTarget)}; ${mb(size.raw)} uncompressed)`);
console.log("  " + Object.entries(size.byKind).map(([k, v]) => `${k} ${mb(v)}`).join(", "));

const { server, url } = await serve();
const browser = await chromium.launch({ executablePath: browserPath, args: ["--no-sandbox"], headless: true });
try {
  const context = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true });
  const times = [];
  let fetched = 0;
  for (let i = 0; i < loads; i++) {
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(e.message));
    let bytes = 0;
    page.on("response", async (r) => {
      const length = Number((await r.allHeaders())["content-length"] || 0);
      bytes += length;
    });
    await page.goto(url);
    await page.evaluate(() => window.sizzlemoor.ready);
    times.push(await page.evaluate(() => window.sizzlemoor.firstFrameMs));
    if (problems.length) console.log("page errors: " + problems.join("; "));
    fetched = bytes;
    if (i < loads - 1) await page.close();
    else if (shots) {
      mkdirSync(shots, { recursive: true });
      const shot = async (name) => {
        await page.waitForTimeout(1500); // pictures the new screen asked for are fetched and decoded
        await page.screenshot({ path: join(shots, name) });
        console.log("screenshot " + join(shots, name));
      };
      const run = (line) => page.evaluate((l) => window.sizzlemoor.command(l), line);
      await shot("web-start.png");
      console.log(await run("scene Map"));
      await shot("web-map.png");
      console.log(await run("scene Restaurant1"));
      console.log(await run("tap Canvas/MissionPopup/Panel/StartLevel"));
      await run("wait 12");
      await shot("web-level.png");
    }
  }
  // A level with the bot at work (the page's demo), its frames timed by the page.
  const demo = await context.newPage();
  await demo.goto(url + "?demo&restaurant=" + demoRestaurant + "&seed=1");
  await demo.evaluate(() => window.sizzlemoor.ready);
  await demo.waitForTimeout(3000); // the level's start, its pictures and sounds being fetched
  await demo.evaluate(() => window.sizzlemoor.frameTimes.splice(0));
  await demo.waitForTimeout(demoSeconds * 1000);
  const frames = (await demo.evaluate(() => window.sizzlemoor.frameTimes.slice())).sort((a, b) => a - b);
  const at = (q) => frames[Math.min(frames.length - 1, Math.floor(q * frames.length))];
  console.log(`frame time of the bot's level (restaurant ${demoRestaurant}, ${frames.length} frames in ${demoSeconds} s): ` +
    `median ${at(0.5).toFixed(2)} ms, p99 ${at(0.99).toFixed(2)} ms (target p99 at most ${frameTarget} ms)`);
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`load to first frame: median ${median.toFixed(0)} ms of ${loads} loads, worst ${times[times.length - 1].toFixed(0)} ms (target at most ${firstFrameTarget} ms)`);
  console.log(`fetched before the first frame: ${mb(fetched)} (as sent, compressed; the rest loads after it)`);
} finally {
  await browser.close();
  server.kill();
}
