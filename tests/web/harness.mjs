// Shared by the browser tests and the browser benchmark: serves the built page on localhost,
// starts Debian's Chromium headless through playwright-core, and sends real touches through the
// DevTools protocol (Input.dispatchTouchEvent), which the page receives as the browser's own
// touch events.
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, statSync } from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";

// playwright-core is installed outside the clone (scripts/test-web.sh) and found through NODE_PATH.
const { chromium } = createRequire(import.meta.url)("playwright-core");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
  ".ttf": "font/ttf",
};

// Serves `folder` on 127.0.0.1 at a free port; resolves to { url, close }.
export function serve(folder) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    let file = path.join(folder, path.normalize(name).replace(/^([/\\])+/, ""));
    if (!file.startsWith(folder)) { res.writeHead(403).end(); return; }
    if (existsSync(file) && statSync(file).isDirectory()) file = path.join(file, "index.html");
    if (!existsSync(file)) { res.writeHead(404).end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                         "Content-Length": statSync(file).size, "Cache-Control": "no-cache" });
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) });
  }));
}

// The Chromium on PATH (or $CHROMIUM), as users' browsers may live elsewhere than Debian's.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try { return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (apt-get install chromium)");
}

export async function launch() {
  // This machine has no network: Chromium's own background connections would only fail.
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
                "--disable-quic", "--disable-default-apps", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                "--ignore-gpu-blocklist"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// Collects the page's console errors and uncaught exceptions.
function watch(page) {
  const problems = [];
  page.on("console", (m) => { if (m.type() === "error") problems.push(m.text()); });
  page.on("pageerror", (e) => problems.push(String(e)));
  return problems;
}

// A desktop browser's page: a mouse, no touch.
export async function desktopPage(browser, viewport = { width: 1280, height: 720 }) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1 });
  const page = await context.newPage();
  return { context, page, problems: watch(page) };
}

// A phone held sideways, or upright with `upright`.
export async function phonePage(browser, { upright = false, scale = 2, storageFrom = null } = {}) {
  const viewport = upright ? { width: 390, height: 844 } : { width: 844, height: 390 };
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
                                             storageState: storageFrom ?? undefined });
  const page = await context.newPage();
  return { context, page, problems: watch(page), cdp: await context.newCDPSession(page) };
}

export async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.cityBuilder !== undefined);
  await page.evaluate(() => window.cityBuilder.ready);
  await animationFrames(page, 3);
}

// Lets the page draw `n` frames (each one a game frame).
export function animationFrames(page, n = 1) {
  return page.evaluate((count) => new Promise((resolve) => {
    let left = count;
    const tick = () => (--left <= 0 ? resolve() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }), n);
}

export function command(page, cmd) { return page.evaluate((c) => window.cityBuilder.command(c), cmd); }

// Canvas pixels (what the game's screen coordinates are) to the page's CSS pixels. Upright on a
// phone the canvas is shown turned a quarter clockwise (loader.js).
export function toCss(page, p) {
  return page.evaluate(({ x, y }) => {
    const c = document.getElementById("canvas");
    const turned = window.Module.screenTurned;
    const ratio = c.width / (turned ? window.innerHeight : c.getBoundingClientRect().width);
    const cx = x / ratio, cy = y / ratio;
    return turned ? { x: window.innerWidth - cy, y: cx } : { x: cx, y: cy };
  }, p);
}

// One finger (or more) down, moved in `steps` frames along straight lines, lifted.
export async function touchGesture(page, cdp, fingers, { steps = 12 } = {}) {
  const at = (t) => fingers.map((f, id) => ({ x: f.from.x + (f.to.x - f.from.x) * t, y: f.from.y + (f.to.y - f.from.y) * t, id }));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(0) });
  await animationFrames(page, 2);
  for (let i = 1; i <= steps; ++i) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(i / steps) });
    await animationFrames(page, 1);
  }
  await animationFrames(page, 2);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await animationFrames(page, 2);
}

export async function tap(page, cdp, p) {
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y, id: 0 }] });
  await animationFrames(page, 2);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await animationFrames(page, 3);
}

// The RGBA pixels of a PNG (8-bit RGB or RGBA, not interlaced, as Chromium writes them).
export function decodePng(buffer) {
  let at = 8, width = 0, height = 0, channels = 4;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString("ascii", at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, out = Buffer.alloc(width * height * 4);
  const prev = Buffer.alloc(stride), line = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? line[x - channels] : 0, b = prev[x], c = x >= channels ? prev[x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[x] = (v + predictor) & 0xff;
    }
    for (let x = 0; x < width; ++x)
      for (let k = 0; k < 4; ++k) out[(y * width + x) * 4 + k] = k < channels ? line[x * channels + k] : 255;
    line.copy(prev);
  }
  return { width, height, pixels: out };
}
