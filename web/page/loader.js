// Loads the game with a progress bar, keeps its storage, and offers the page's JavaScript the
// automation driver (window.cityBuilder). The game's own files: citybuilder.{js,wasm,data}.
"use strict";
(function () {
  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const status = document.getElementById("status");
  const files = { wasm: "citybuilder.wasm", data: "citybuilder.data" };

  function showProgress(fraction, text) {
    const percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    if (text) status.textContent = text;
  }

  // Fetches every file at once, reporting the bytes that arrived of all of them together.
  async function fetchAll(urls) {
    const responses = await Promise.all(urls.map((u) => fetch(u)));
    for (const r of responses) if (!r.ok) throw new Error(r.url + ": HTTP " + r.status);
    const total = responses.reduce((sum, r) => sum + Number(r.headers.get("Content-Length") || 0), 0);
    let received = 0;
    return Promise.all(responses.map(async (r) => {
      if (!r.body || !total) return r.arrayBuffer();
      const reader = r.body.getReader();
      const chunks = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        received += value.length;
        showProgress(received / total, "正在下载… Downloading… " + Math.round(received / 1024) + " / " + Math.round(total / 1024) + " KiB");
      }
      const bytes = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
      let at = 0;
      for (const c of chunks) { bytes.set(c, at); at += c.length; }
      return bytes.buffer;
    }));
  }

  // The game's log: errors reach the console as errors, so a test that watches it sees them.
  function logLine(text) {
    if (text.startsWith("[error]")) console.error(text);
    else if (text.startsWith("[warning]")) console.warn(text);
    else console.log(text);
  }

  // The game's storage: the files of /persistent (the preference store's SQLite file and its
  // journal) kept in IndexedDB, read back before the game starts. A copy is one IndexedDB transaction
  // made at once, in the same call as the flush: started even from a closing page's last handler, the
  // browser finishes it.
  const folder = "/persistent";
  let storage = null;
  const pending = new Set();
  const storedNames = new Set();

  function openStorage() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open("citybuilder", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("files");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function readStorage(db) {
    return new Promise((resolve, reject) => {
      const files = db.transaction("files", "readonly").objectStore("files");
      const names = files.getAllKeys(), contents = files.getAll();
      contents.onsuccess = () => {
        names.result.forEach((name, i) => {
          FS.writeFile(folder + "/" + name, contents.result[i]);
          storedNames.add(name);
        });
        resolve();
      };
      contents.onerror = () => reject(contents.error);
    });
  }

  function persistStorage() {
    if (!storage) return;
    const transaction = storage.transaction("files", "readwrite");
    const files = transaction.objectStore("files");
    const present = FS.readdir(folder).filter((n) => n !== "." && n !== "..");
    for (const name of present) {
      files.put(FS.readFile(folder + "/" + name), name);
      storedNames.add(name);
    }
    for (const name of [...storedNames]) {
      if (present.includes(name)) continue;
      files.delete(name);
      storedNames.delete(name);
    }
    const done = new Promise((resolve) => {
      transaction.oncomplete = resolve;
      transaction.onerror = transaction.onabort = () => {
        console.warn("[warning] web: storage not saved: " + transaction.error);
        resolve();
      };
    });
    if (transaction.commit) transaction.commit();
    pending.add(done);
    done.then(() => pending.delete(done));
  }

  let started;
  const ready = new Promise((resolve) => { started = resolve; });

  function flush() {
    if (typeof Module._cb_flush === "function" && Module.calledRun) Module._cb_flush();
  }

  // Browsers start audio only after a gesture: resume SDL's audio context on the first one.
  function resumeAudio() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  }
  for (const type of ["pointerup", "touchend", "keydown", "click"])
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });

  // Upright on a phone, the canvas keeps its sideways size and is shown turned a quarter, so the
  // sideways interface fills the screen (web_screen_turn.cpp turns the touches to match).
  const canvas = document.getElementById("canvas");
  const coarse = window.matchMedia("(pointer: coarse)");
  function followOrientation() {
    const turned = window.innerHeight > window.innerWidth && coarse.matches;
    window.Module.screenTurned = turned;
    canvas.classList.toggle("turned", turned);
    canvas.style.width = turned ? window.innerHeight + "px" : "";
    canvas.style.height = turned ? window.innerWidth + "px" : "";
    canvas.style.transform = turned ? "translateX(" + window.innerWidth + "px) rotate(90deg)" : "";
  }
  window.addEventListener("resize", followOrientation);
  window.addEventListener("orientationchange", followOrientation);

  // While turned, a point of the upright screen is handed on as the point whose fractions of the
  // screen are its fractions of the turned canvas: SDL measures against the canvas's on-screen box
  // (the whole upright screen), so it then reads canvas positions, for the game and the overlay alike.
  function turnedPoint(x, y) {
    const u = y / window.innerHeight, v = (window.innerWidth - x) / window.innerWidth;
    return { x: u * window.innerWidth, y: v * window.innerHeight };
  }
  function turnTouch(e) {
    if (!window.Module.screenTurned || e.cbTurned) return;
    e.stopImmediatePropagation();
    e.preventDefault();
    const touch = (t) => {
      const p = turnedPoint(t.clientX, t.clientY);
      return new Touch({ identifier: t.identifier, target: canvas, clientX: p.x, clientY: p.y, pageX: p.x, pageY: p.y,
                         screenX: p.x, screenY: p.y });
    };
    const turned = new TouchEvent(e.type, { bubbles: true, cancelable: true, touches: [...e.touches].map(touch),
                                            targetTouches: [...e.targetTouches].map(touch),
                                            changedTouches: [...e.changedTouches].map(touch) });
    turned.cbTurned = true;
    canvas.dispatchEvent(turned);
  }
  function turnMouse(e) {
    if (!window.Module.screenTurned || e.cbTurned || e.target !== canvas) return;
    e.stopImmediatePropagation();
    const p = turnedPoint(e.clientX, e.clientY);
    const turned = new MouseEvent(e.type, { bubbles: true, cancelable: true, clientX: p.x, clientY: p.y,
                                            screenX: p.x, screenY: p.y, button: e.button, buttons: e.buttons });
    turned.cbTurned = true;
    canvas.dispatchEvent(turned);
  }
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
    window.addEventListener(type, turnTouch, { capture: true, passive: false });
  for (const type of ["mousedown", "mousemove", "mouseup"]) window.addEventListener(type, turnMouse, { capture: true });

  // A hidden page may never come back: commit and copy the storage now.
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") flush(); });
  window.addEventListener("pagehide", flush);

  window.cityBuilder = {
    ready,
    // One automation command (docs/automation.md), an object in and an object out.
    command(cmd) {
      const text = Module.ccall("cb_automation", "string", ["string"], [JSON.stringify(cmd)]);
      return JSON.parse(text);
    },
    // What is where on the last frame, in canvas pixels.
    probe() { return JSON.parse(Module.ccall("cb_probe", "string", [], [])); },
    flush,
    // Resolves once every storage copy asked for so far has finished.
    async persisted() { await Promise.all([...pending]); },
    benchStart(elements, settleFrames) { Module._cb_bench_start(elements, settleFrames); },
    benchResult() { return JSON.parse(Module.ccall("cb_bench_result", "string", [], [])); },
  };

  window.Module = {
    canvas: document.getElementById("canvas"),
    print: logLine,
    printErr: logLine,
    persistStorage,
    preRun: [function () {
      FS.mkdir(folder);
      Module.addRunDependency("persistent-storage");
      openStorage()
        .then((db) => { storage = db; return readStorage(db); })
        .catch((e) => console.warn("[warning] web: no lasting storage, this game is not kept: " + e))
        .finally(() => Module.removeRunDependency("persistent-storage"));
    }],
    gameStarted() {
      loading.classList.add("done");
      started();
    },
    showFailure(reason) {
      showProgress(0, "无法启动：此浏览器不支持 WebGL2。 This browser cannot run the game (WebGL2: " + reason + ").");
    },
  };

  async function start() {
    followOrientation();
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    if ("serviceWorker" in navigator && location.protocol !== "file:")
      navigator.serviceWorker.register("service-worker.js").catch((e) => console.warn("[warning] web: no offline copy: " + e));
    if (!document.createElement("canvas").getContext("webgl2")) {
      Module.showFailure("no context");
      console.warn("[warning] web: WebGL2 is not available");
      return;
    }
    const [wasm, data] = await fetchAll([files.wasm, files.data]);
    Module.wasmBinary = wasm;
    Module.getPreloadedPackage = () => data;
    showProgress(1, "正在启动… Starting…");
    const script = document.createElement("script");
    script.src = "citybuilder.js";
    document.body.appendChild(script);
  }
  start().catch((e) => {
    showProgress(0, "下载失败 Download failed: " + e.message);
    console.error("[error] web: " + e.message);
  });
})();
