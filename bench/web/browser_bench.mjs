// The browser benchmark: the desktop benchmarks' board of 1,000 pieces in the page, in headless
// Chromium (SwiftShader draws WebGL2 in software, as llvmpipe does for the desktop benchmark),
// at 1280x720. Prints one JSON line: the mean frame, its game step and its drawing, in ms, over
// the frames after the pile settled. scripts/bench-web.sh sets it against the native build.
import * as h from "../../tests/web/harness.mjs";

const elements = Number(process.env.CB_BENCH_ELEMENTS || 1000);
const settle = Number(process.env.CB_BENCH_SETTLE || 600);
const frames = Number(process.env.CB_BENCH_FRAMES || 300);

const server = await h.serve(process.env.CB_WEB_BUILD);
const browser = await h.launch();
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await h.openGame(page, server.url + "?bench");
  await page.evaluate(([n, s]) => window.cityBuilder.benchStart(n, s), [elements, settle]);
  const started = Date.now();
  let result;
  do {
    await new Promise((r) => setTimeout(r, 1000));
    result = await page.evaluate(() => window.cityBuilder.benchResult());
  } while (result.frames < frames);
  // Wall time per frame as the page saw it, settling included: what a player's frame rate is.
  result.wallMsPerFrame = (Date.now() - started) / (settle + result.frames);
  console.log(JSON.stringify({ elements, ...result }));
} finally {
  await browser.close();
  await server.close();
}
