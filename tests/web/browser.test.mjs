// The game's page in headless Chromium on a phone-sized screen, driven the way a player drives it:
// real touches from the browser (DevTools' Input.dispatchTouchEvent), the automation driver only
// to look at the state and to hurry time along. Run by scripts/test-web.sh after the build.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

const buildDir = process.env.CB_WEB_BUILD;
const shots = process.env.CB_WEB_SCREENSHOTS || path.join(buildDir, "screenshots");
const kVillager = 0, kTree = 1, kWood = 3, kTreeRecipe = 0;

let server, browser, game;

before(async () => {
  assert.ok(buildDir, "CB_WEB_BUILD names the built page's folder");
  mkdirSync(shots, { recursive: true });
  server = await h.serve(buildDir);
  browser = await h.launch();
  game = await h.phonePage(browser);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const state = async () => (await h.command(game.page, { cmd: "state" })).state;
const ofKind = (s, index) => s.elements.filter((e) => e.index === index);

async function screenPointOf(id) {
  const reply = await h.command(game.page, { cmd: "screenPoint", id });
  assert.ok(reply.ok, JSON.stringify(reply));
  return h.toCss(game.page, reply);
}

// The centre of the visible label with this text, in CSS pixels.
async function labelCentre(text) {
  const probe = await game.page.evaluate(() => window.cityBuilder.probe());
  const label = probe.labels.find((l) => l.text === text);
  assert.ok(label, `a label "${text}" among ${probe.labels.map((l) => l.text).join(", ")}`);
  return h.toCss(game.page, { x: label.x + label.width / 2, y: label.y + label.height / 2 });
}

async function waitFor(what, check, frames = 240) {
  for (let i = 0; i < frames; i += 10) {
    const value = await check();
    if (value) return value;
    await h.animationFrames(game.page, 10);
  }
  assert.fail(`timed out waiting for ${what}`);
}

function buttonText(s, name) {
  const button = s.interface.find((o) => o.name === name);
  assert.ok(button?.visible, `${name} is shown`);
  const label = s.interface.find((o) => o.path.startsWith(button.path + "/") && o.text);
  assert.ok(label, `${name} has a label`);
  return label.text;
}

test("the page loads with no console error and draws the menu", async () => {
  await h.openGame(game.page, server.url);
  assert.equal((await state()).scene, "Menu");
  const shot = h.decodePng(await game.page.screenshot({ path: path.join(shots, "menu-sideways.png") }));
  const colours = new Set();
  for (let i = 0; i < shot.pixels.length; i += 4 * 97) colours.add(shot.pixels.readUInt32BE(i));
  assert.ok(colours.size > 20, `the canvas shows a picture, not one colour (${colours.size} colours)`);
  assert.deepEqual(game.problems, []);
});

const audioState = () => game.page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? "none");

test("a tap on New Game starts the game, and the sound with it", async () => {
  const s = await state();
  // Headless Chromium lets sound start without a gesture, so this sees the sound run, not the
  // first gesture's part in it.
  await h.tap(game.page, game.cdp, await labelCentre(buttonText(s, "New Game Button")));
  await waitFor("the sound", async () => (await audioState()) === "running");
  await waitFor("the game scene", async () => (await state()).scene === "CityBuilder");
  await h.animationFrames(game.page, 30);
  await game.page.screenshot({ path: path.join(shots, "game-sideways.png") });
});

test("a touch drag of a villager onto a tree starts the tree recipe", async () => {
  const s = await state();
  const villager = ofKind(s, kVillager)[0], tree = ofKind(s, kTree)[0];
  assert.ok(villager && tree);
  await h.touchGesture(game.page, game.cdp, [{ from: await screenPointOf(villager.id), to: await screenPointOf(tree.id) }]);
  const running = await waitFor("the tree recipe", async () =>
    (await state()).combinations.find((c) => c.recipe === kTreeRecipe && c.ingredients.includes(villager.id)));
  // The drop goes to the tree under the finger, which may stand in front of the one aimed at.
  const trees = ofKind(s, kTree).map((t) => t.id);
  assert.ok(running.ingredients.some((id) => trees.includes(id)), JSON.stringify(running));
});

test("one finger on the empty board pans and two fingers pinch to zoom", async () => {
  const probe = await game.page.evaluate(() => window.cityBuilder.probe());
  assert.ok(probe.floor, "a bare spot of the board");
  const floor = await h.toCss(game.page, probe.floor);
  const before = (await state()).camera;
  await h.touchGesture(game.page, game.cdp, [{ from: floor, to: { x: floor.x + 60, y: floor.y + 30 } }]);
  const panned = (await state()).camera;
  assert.notDeepEqual(panned.position, before.position, "the camera moved");
  assert.equal(panned.size, before.size, "a one-finger pan does not zoom");

  const spot = await h.toCss(game.page, (await game.page.evaluate(() => window.cityBuilder.probe())).floor);
  await h.touchGesture(game.page, game.cdp, [
    { from: { x: spot.x - 20, y: spot.y }, to: { x: spot.x - 110, y: spot.y } },
    { from: { x: spot.x + 20, y: spot.y }, to: { x: spot.x + 110, y: spot.y } },
  ]);
  const pinched = (await state()).camera;
  assert.ok(pinched.size < panned.size, `spreading two fingers zooms in (${panned.size} -> ${pinched.size})`);
});

test("coins earned before a reload are there after it, and Load Game restores the board", async () => {
  // Let the tree recipe started above finish, then throw a piece that sells (what the tree gave,
  // else anything but a villager) into the volcano to earn coins.
  await h.command(game.page, { cmd: "advance", seconds: 8 });
  let s = await state();
  const catalogue = (await h.command(game.page, { cmd: "catalogue" })).catalogue.elements;
  const sells = (e) => e.index !== kVillager && !catalogue[e.index].unsellable && catalogue[e.index].price >= 1 && !e.combining;
  const piece = ofKind(s, kWood)[0] ?? s.elements.find(sells);
  assert.ok(piece && sells(piece), "a piece that sells");
  const volcano = s.landmarks.Volcano;
  assert.ok((await h.command(game.page, { cmd: "drag", id: piece.id, x: volcano[0], z: volcano[2] })).ok);
  await h.command(game.page, { cmd: "advance", seconds: 2 });
  s = await state();
  const coins = s.settlement.coins;
  assert.ok(coins >= 1, `the sale earned a coin (${coins})`);
  // The board as the game saved it (animals wander, so they are left out).
  const animals = new Set(s.elements.filter((e) => e.maxHealth !== undefined).map((e) => e.index));
  const prefs = (await h.command(game.page, { cmd: "prefs" })).prefs;
  const saved = JSON.parse(prefs.find((p) => p.key === "SaveGameData").value).objects
    .filter((o) => !animals.has(o.elementIndex)).map((o) => ({ index: o.elementIndex, x: o.position.x, z: o.position.z }));
  assert.ok(saved.length > 0, "the board was saved");

  await game.page.evaluate(async () => { window.cityBuilder.flush(); await window.cityBuilder.persisted(); });
  await game.page.reload();
  await h.openGame(game.page, server.url);
  s = await state();
  assert.equal(s.scene, "Menu");
  await h.tap(game.page, game.cdp, await labelCentre(buttonText(s, "Load Game Button")));
  s = await waitFor("the loaded game", async () => { const t = await state(); return t.scene === "CityBuilder" && t; });
  await h.animationFrames(game.page, 10);
  s = await state();
  assert.equal(s.settlement.coins, coins);
  const loaded = s.elements.filter((e) => !animals.has(e.index));
  assert.deepEqual(loaded.map((e) => e.index).sort(), saved.map((o) => o.index).sort(), "the same pieces");
  for (const o of saved) {
    const near = loaded.find((e) => e.index === o.index && Math.hypot(e.position[0] - o.x, e.position[2] - o.z) < 0.6);
    assert.ok(near, `piece ${o.index} back where it was saved, at ${o.x.toFixed(2)}, ${o.z.toFixed(2)}`);
    loaded.splice(loaded.indexOf(near), 1);
  }
  assert.deepEqual(game.problems, []);
});

test("a setting changed just before the page closes is there when it opens again", async () => {
  // The settings panel stores its values without a flush of its own: closing the page flushes.
  await h.command(game.page, { cmd: "scene", name: "Menu" });
  assert.ok((await h.command(game.page, { cmd: "click", name: "Settings Button" })).ok);
  const toggle = (await state()).interface.find((o) => o.name === "Pan Direction Toggle");
  assert.ok((await h.command(game.page, { cmd: "click", name: "Pan Direction Toggle" })).ok);
  const stored = async (page) => (await h.command(page, { cmd: "prefs" })).prefs.find((p) => p.key === "PanDirToggleValue");
  const value = (await stored(game.page)).value;
  assert.equal(value, toggle.value ? 0 : 1);
  await game.page.close({ runBeforeUnload: true });
  game.page = await game.context.newPage();
  game.cdp = await game.context.newCDPSession(game.page);
  game.page.on("pageerror", (e) => game.problems.push(String(e)));
  await h.openGame(game.page, server.url);
  assert.equal((await stored(game.page))?.value, value);
});

test("after the first visit the page starts without a network", async () => {
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.context.setOffline(true);
  try {
    await game.page.reload();
    await h.openGame(game.page, server.url);
    assert.equal((await state()).scene, "Menu");
  } finally {
    await game.context.setOffline(false);
  }
});

test("upright, the sideways interface is shown turned and answers touches where they land", async () => {
  const upright = await h.phonePage(browser, { upright: true });
  const was = game;
  game = upright;
  try {
    await h.openGame(upright.page, server.url);
    const canvas = await upright.page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height]; });
    assert.deepEqual(canvas, [844 * 2, 390 * 2], "the canvas keeps the sideways size at the device pixel ratio");
    await upright.page.screenshot({ path: path.join(shots, "menu-upright.png") });
    await h.tap(upright.page, upright.cdp, await labelCentre(buttonText(await state(), "New Game Button")));
    await waitFor("the game scene", async () => (await state()).scene === "CityBuilder");
    await h.animationFrames(upright.page, 30);
    await upright.page.screenshot({ path: path.join(shots, "game-upright.png") });
    const s = await state();
    const villager = ofKind(s, kVillager)[0], tree = ofKind(s, kTree)[0];
    await h.touchGesture(upright.page, upright.cdp, [{ from: await screenPointOf(villager.id), to: await screenPointOf(tree.id) }]);
    await waitFor("the tree recipe", async () =>
      (await state()).combinations.find((c) => c.recipe === kTreeRecipe && c.ingredients.includes(villager.id)));
    assert.deepEqual(upright.problems, []);
  } finally {
    game = was;
    await upright.context.close();
  }
});

test("with a mouse, a click presses a button, the wheel zooms, and the canvas follows the window", async () => {
  const desk = await h.desktopPage(browser);
  const was = game;
  game = desk;
  try {
    await h.openGame(desk.page, server.url);
    const centre = await labelCentre(buttonText(await state(), "New Game Button"));
    await desk.page.mouse.click(centre.x, centre.y);
    await waitFor("the game scene", async () => (await state()).scene === "CityBuilder");
    await h.animationFrames(desk.page, 10);
    const floor = await h.toCss(desk.page, (await desk.page.evaluate(() => window.cityBuilder.probe())).floor);
    const before = (await state()).camera.size;
    await desk.page.mouse.move(floor.x, floor.y);
    await desk.page.mouse.wheel(0, -200);
    await h.animationFrames(desk.page, 5);
    assert.ok((await state()).camera.size < before, "the wheel zoomed in");
    await desk.page.setViewportSize({ width: 1000, height: 640 });
    await h.animationFrames(desk.page, 5);
    const canvas = await desk.page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height]; });
    assert.deepEqual(canvas, [1000, 640]);
    assert.deepEqual(desk.problems, []);
  } finally {
    game = was;
    await desk.context.close();
  }
});
