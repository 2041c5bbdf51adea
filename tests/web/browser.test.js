"use strict";
// The browser build in headless Chromium (Debian's), through puppeteer-core,
// on a phone's screen: 540 x 960 CSS pixels with touch, at a pixel ratio of
// 1 (software drawing pays for every pixel) and, in landscape, of 2.
// Run by scripts/web-test, which builds the site and passes its folder in
// ZORVEX_SITE_DIR; the tests serve it on 127.0.0.1 themselves, so that one
// of them can take the network away. Chromium draws WebGL2 in software (SwiftShader),
// a few frames a second: every wait is on the game's own state (the page's
// window.zorvexState and the game's probe), never on a count of frames.

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const SITE_DIR = process.env.ZORVEX_SITE_DIR || path.join(__dirname, "..", "..", "build-web", "site");
const SHOTS = process.env.ZORVEX_SHOTS || path.join(__dirname, "..", "..", "build-web", "shots");
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const PHONE = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const LANDSCAPE = { width: 960, height: 540, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
// The canvas's reference size; the game scales it to fit the screen's height
// in portrait (1080 x 1920 onto 540 x 960: a half).
const CANVAS_SCALE = PHONE.height / 1920;
// Where the scenes put their buttons, in canvas units from the centre, y up.
const PUSHER_BUTTON = { x: 0, y: -410 };
const MENU_CLOSE_BUTTON = { x: 400, y: 590 };  // on the panel's upper right
const SHARE_BUTTON = { x: 200, y: -300 };       // on the panel, right of the title button
// A point of the play area over the table, clear of every button.
const TABLE_POINT = { x: 0, y: -300 };

let browser;
let server;
let SITE;

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
                ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png" };

// The site's folder over HTTP on a free port of 127.0.0.1; its address.
function serve(folder) {
  const http = require("node:http");
  const site = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(folder, name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => site.listen(0, "127.0.0.1", () =>
    resolve({ site, address: `http://127.0.0.1:${site.address().port}/` })));
}

function onScreen(point) {
  return { x: PHONE.width / 2 + point.x * CANVAS_SCALE, y: PHONE.height / 2 - point.y * CANVAS_SCALE };
}

before(async () => {
  assert.ok(fs.existsSync(path.join(SITE_DIR, "index.html")), `no site in ${SITE_DIR}: run scripts/web first`);
  server = await serve(path.resolve(SITE_DIR));
  SITE = server.address;
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--autoplay-policy=no-user-gesture-required",
  ];
  // Chromium refuses to start as root with its sandbox; a user keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, protocolTimeout: 240000 });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.site.close();
});

// A page in a fresh profile of its own (its own IndexedDB and service worker),
// with every console error and page error kept.
async function openPage(viewport = PHONE, prepare = null) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  page.on("pageerror", (error) => errors.push(String(error)));
  if (prepare) await prepare(page);
  return { context, page, errors };
}

async function visit(page, query = "", site = SITE) {
  await page.goto(site + "index.html" + query, { waitUntil: "load" });
}

// The frame's layout as the game measures it (the shape --layout writes).
function layout(page) {
  return page.evaluate(() => (window.zorvexState && zorvexState.started
    ? JSON.parse(Module.UTF8ToString(Module._zorvex_layout())) : null));
}

// The centre of a part of the game's layout ("menu button") on the page, in
// CSS pixels: the counters and the menu button move with the screen's shape.
async function partOnPage(page, name) {
  const seen = await layout(page);
  const part = seen && seen.parts.find((p) => p.name === name);
  assert.ok(part, `no ${name} in the layout: ${JSON.stringify(seen)}`);
  const scale = await page.$eval("#canvas", (canvas) => [canvas.width / canvas.clientWidth, canvas.height / canvas.clientHeight]);
  return { x: (part.rect[0] + part.rect[2] / 2) / scale[0], y: (part.rect[1] + part.rect[3] / 2) / scale[1] };
}

async function tapPart(page, name) {
  const at = await partOnPage(page, name);
  await page.touchscreen.tap(at.x, at.y);
}

// Forces the page's env(safe-area-inset-*), in CSS pixels, as a phone's notch would.
async function forceSafeArea(page, insets) {
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
}

function pageState(page) {
  return page.evaluate(() => JSON.parse(JSON.stringify(window.zorvexState)));
}

// The game's own state, once its runtime is up (its exports exist before that, unusable).
function probe(page) {
  return page.evaluate(() => (window.zorvexState && zorvexState.started
    ? JSON.parse(Module.UTF8ToString(Module._zorvex_probe())) : null));
}

// Polls until `ready(value)` holds for what `read` returns; fails with the last value seen.
async function waitFor(what, read, ready, seconds = 120) {
  const until = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < until) {
    last = await read();
    if (last && ready(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  assert.fail(`gave up waiting for ${what} after ${seconds} s; last seen: ${JSON.stringify(last)}`);
}

const waitForGame = (page, ready, what, seconds) => waitFor(what, () => probe(page), ready, seconds);

// Waits until the game's clock has moved on by at least `seconds` of game time.
async function waitGameSeconds(page, seconds) {
  const start = (await probe(page)).time;
  return waitForGame(page, (p) => p.time >= start + seconds, `${seconds} s of game time`);
}

// Straight to the table: the title opens it by itself through its fade.
async function openTable(page, site = SITE) {
  await visit(page, "?scene=MainGame", site);
  await waitFor("the first frame", () => pageState(page), (s) => s.firstFrame || s.ended !== null);
  const table = await waitForGame(page, (p) => p.scene === "MainGame", "the table");
  // The fade in is over and the start-up pile has settled a little.
  await waitGameSeconds(page, 1.5);
  return table;
}

// Hides the page or shows it again, as switching apps does.
async function setHidden(page, hidden) {
  await page.evaluate((hide) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hide });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hide ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function tap(page, point) {
  const at = onScreen(point);
  await page.touchscreen.tap(at.x, at.y);
}

async function saveShot(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const file = path.join(SHOTS, name);
  await page.screenshot({ path: file });
  return file;
}

test("the page loads without a console error and the title leads to the table", async () => {
  const { context, page, errors } = await openPage();
  await visit(page);
  await waitFor("the first frame", () => pageState(page), (s) => s.firstFrame);
  await waitForGame(page, (p) => p.scene === "Title", "the title");
  await waitGameSeconds(page, 2);  // the title's fade in
  await tap(page, PUSHER_BUTTON);
  await waitForGame(page, (p) => p.scene === "MainGame", "the table after the pusher button");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a three-second touch hold drops coins and the counter falls by exactly those coins", async () => {
  const { context, page, errors } = await openPage();
  const before = await openTable(page);
  const at = onScreen(TABLE_POINT);
  await page.touchscreen.touchStart(at.x, at.y);
  await waitGameSeconds(page, 3);
  await page.touchscreen.touchEnd();
  // The coins already in the air land or not; the counter moved when each was dropped.
  const held = await probe(page);
  await waitGameSeconds(page, 0.5);
  const after = await probe(page);
  const dropped = held.coinsDropped - before.coinsDropped;
  assert.ok(dropped > 0, `no coin dropped during the hold: ${JSON.stringify(held)}`);
  assert.equal(after.coinsDropped, held.coinsDropped, "coins went on dropping after the finger lifted");
  const won = after.coinsCredited - before.coinsCredited;
  assert.equal(before.coins - after.coins, dropped - won,
               `counter ${before.coins} -> ${after.coins}, ${dropped} dropped, ${won} won over the front edge`);
  await saveShot(page, "table-540x960.png");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a second finger is ignored, and taps open and close the menu", async () => {
  const { context, page, errors } = await openPage();
  await openTable(page);
  // A finger on the table, then a second one on the menu button: only the first counts.
  const table = onScreen(TABLE_POINT), menu = await partOnPage(page, "menu button");
  const first = await page.touchscreen.touchStart(table.x, table.y);
  const second = await page.touchscreen.touchStart(menu.x, menu.y);
  await waitGameSeconds(page, 0.5);
  await second.end();
  await waitGameSeconds(page, 0.5);
  assert.equal((await probe(page)).menuOpen, false, "the second finger's tap opened the menu");
  await first.end();

  await tapPart(page, "menu button");
  await waitForGame(page, (p) => p.menuOpen, "the menu to open");
  await saveShot(page, "menu-540x960.png");
  await tap(page, MENU_CLOSE_BUTTON);
  await waitForGame(page, (p) => !p.menuOpen, "the menu to close");
  assert.deepEqual(errors, []);
  await context.close();
});

test("hiding the page saves, and a reload restores the balance and the table", async () => {
  const { context, page, errors } = await openPage();
  await openTable(page);
  const persistedBefore = (await pageState(page)).persisted;
  // What the browser does when the player switches apps: the page is hidden.
  await setHidden(page, true);
  const saved = await probe(page);
  await waitFor("the saves to reach IndexedDB", () => pageState(page), (s) => s.persisted > persistedBefore);
  await visit(page, "?scene=MainGame");
  await waitForGame(page, (p) => p.scene === "MainGame" && p.coinsRestored > 0, "the restored table");
  const restored = await probe(page);
  // A saved coin that was falling into the win is credited as the table is
  // restored, one over the edge is left out; every other is back on the table.
  const credited = restored.coinsCreditedAtRestore + restored.coinsCredited;
  assert.equal(restored.coins, saved.coins + credited, "the balance, with the coins won since");
  const back = restored.coinsRestored + restored.coinsCreditedAtRestore;
  assert.ok(back <= saved.coinsOnTable && back >= saved.coinsOnTable - 3,
            `${saved.coinsOnTable} coins saved, ${restored.coinsRestored} restored, ${restored.coinsCreditedAtRestore} credited`);
  assert.deepEqual(errors, []);
  await context.close();
});

test("refused storage shows its notice and the game plays on", async () => {
  const { context, page, errors } = await openPage(PHONE, (p) => p.evaluateOnNewDocument(() => {
    // As in a private window that keeps no IndexedDB.
    Object.defineProperty(window, "indexedDB", { configurable: true, get: () => undefined });
  }));
  await openTable(page);
  const state = await pageState(page);
  assert.equal(state.storage, "refused");
  assert.ok(state.notices.some((n) => n.includes("keeps no saves")), JSON.stringify(state.notices));
  const before = await probe(page);
  const after = await waitGameSeconds(page, 1);
  assert.ok(after.physicsSteps > before.physicsSteps);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a link with a flag the browser has no use for says so and does not start", async () => {
  const { context, page } = await openPage();
  await visit(page, "?headless&seed=3");
  const state = await waitFor("the game to refuse", () => pageState(page), (s) => s.ended !== null, 60);
  assert.equal(state.ended, 2);
  const shown = await page.$eval("#cover", (cover) => cover.innerText);
  assert.match(shown, /'headless'/);
  await context.close();
});

test("the table fills a landscape screen", async () => {
  const { context, page, errors } = await openPage(LANDSCAPE);
  await openTable(page);
  const size = await page.$eval("#canvas", (canvas) => [canvas.width, canvas.height]);
  assert.deepEqual(size, [LANDSCAPE.width * 2, LANDSCAPE.height * 2]);
  await saveShot(page, "table-960x540.png");
  assert.deepEqual(errors, []);
  await context.close();
});

test("after one visit the game loads with the network gone", async () => {
  const own = await serve(path.resolve(SITE_DIR));  // a server of its own, to stop
  const { context, page, errors } = await openPage();
  await openTable(page, own.address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor("the service worker to control the page",
                () => page.evaluate(() => !!navigator.serviceWorker.controller), (c) => c, 60);
  const closed = new Promise((resolve) => own.site.close(resolve));
  own.site.closeAllConnections();
  await closed;
  await page.reload({ waitUntil: "load" });
  await waitForGame(page, (p) => p.scene === "MainGame", "the table, offline");
  await waitGameSeconds(page, 1);
  assert.deepEqual(errors, []);
  await context.close();
});

// Whether `inner` ([x, y, w, h]) lies inside `outer`, to the layout's rounding.
function inside(inner, outer) {
  const slack = 0.1;
  return inner[0] >= outer[0] - slack && inner[1] >= outer[1] - slack &&
         inner[0] + inner[2] <= outer[0] + outer[2] + slack && inner[1] + inner[3] <= outer[1] + outer[3] + slack;
}

// The game's layout once it has the canvas's size and the safe area that
// these insets (CSS pixels) make on it, rounded outwards to whole pixels.
async function layoutWithSafeArea(page, insets, what) {
  const read = () => page.evaluate((css) => {
    const canvas = document.getElementById("canvas");
    const sx = canvas.width / canvas.clientWidth, sy = canvas.height / canvas.clientHeight;
    const left = Math.ceil(css.left * sx), top = Math.ceil(css.top * sy);
    const right = Math.ceil(css.right * sx), bottom = Math.ceil(css.bottom * sy);
    const expected = { screen: [canvas.width, canvas.height],
                       safe: [left, top, canvas.width - left - right, canvas.height - top - bottom] };
    const seen = JSON.parse(Module.UTF8ToString(Module._zorvex_layout()));
    return { expected, seen };
  }, insets);
  const { seen } = await waitFor(`the ${what} safe area`, read, ({ expected, seen }) =>
    seen && JSON.stringify([seen.screen, seen.safe]) === JSON.stringify([expected.screen, expected.safe]), 60);
  return seen;
}

// Every counter and button of the layout inside its safe area.
function expectControlsInsideSafeArea(seen, what) {
  const controls = seen.parts.filter((part) => part.kind === "hud");
  assert.ok(controls.some((part) => part.name === "COINS counter"), `${what}: no coin counter in ${JSON.stringify(seen.parts)}`);
  for (const part of controls)
    assert.ok(inside(part.rect, seen.safe), `${what}: the ${part.name} at [${part.rect}] leaves the safe area [${seen.safe}]`);
}

test("the counters and the menu button keep inside the page's safe area, in portrait and after a turn to landscape", async () => {
  const portrait = { left: 0, top: 47, right: 0, bottom: 34 };
  const landscape = { left: 59, top: 0, right: 59, bottom: 21 };
  const { context, page, errors } = await openPage(PHONE, (p) => forceSafeArea(p, portrait));
  await openTable(page);
  assert.deepEqual((await pageState(page)).safeInsets, [0, 47, 0, 34]);
  const upright = await layoutWithSafeArea(page, portrait, "portrait");
  assert.deepEqual(upright.safe, [0, 47, 540, 960 - 81]);
  expectControlsInsideSafeArea(upright, "portrait");
  await saveShot(page, "table-540x960-safe-area.png");
  // The phone turns: the notch is on a side now, and the pixel ratio is 2.
  await forceSafeArea(page, landscape);
  await page.setViewport(LANDSCAPE);
  const turned = await layoutWithSafeArea(page, landscape, "landscape");
  assert.deepEqual(turned.safe, [118, 0, 1920 - 236, 1080 - 42]);
  expectControlsInsideSafeArea(turned, "landscape");
  await waitGameSeconds(page, 0.3);  // a frame drawn at the new size
  await saveShot(page, "table-960x540-safe-area.png");
  assert.deepEqual(errors, []);
  await context.close();
});

// What the page's share and its fallback were handed: the stubbed Web Share
// API (whose canShare takes files while window.shareFilesAllowed says so)
// and the download link's click keep it for the test.
function stubShare(page) {
  return page.evaluateOnNewDocument(() => {
    window.shared = [];
    window.downloads = [];
    window.shareFilesAllowed = true;
    const describe = async (file) => ({ name: file.name, type: file.type, size: file.size,
                                        head: Array.from(new Uint8Array(await file.slice(0, 8).arrayBuffer())) });
    navigator.canShare = (data) => !(data && data.files) || window.shareFilesAllowed;
    navigator.share = async (data) => {
      window.shared.push({ text: data.text, url: data.url, files: await Promise.all((data.files || []).map(describe)) });
    };
    HTMLAnchorElement.prototype.click = function () {
      const link = this;
      fetch(link.href).then((r) => r.blob()).then(async (blob) =>
        window.downloads.push({ name: link.download, ...(await describe(new File([blob], link.download, { type: blob.type }))) }));
    };
  });
}

// The menu's screenshot is a JPEG, as on the desktop.
const isJpeg = (head) => head[0] === 0xff && head[1] === 0xd8 && head[2] === 0xff;

test("the menu's share hands the screenshot and the text to the Web Share API, or saves the picture", async () => {
  const { context, page, errors } = await openPage(PHONE, stubShare);
  await openTable(page);
  await tapPart(page, "menu button");
  await waitForGame(page, (p) => p.menuOpen, "the menu to open");
  const cases = [
    { name: "a browser that shares files", filesShareable: true, shares: 1, downloads: 0 },
    { name: "a browser that shares no files", filesShareable: false, shares: 1, downloads: 1 },
  ];
  for (const c of cases) {
    await page.evaluate((allowed) => { window.shareFilesAllowed = allowed; }, c.filesShareable);
    await tap(page, SHARE_BUTTON);
    const got = await waitFor(`${c.name}: the share`, () => page.evaluate(() => ({ shared: window.shared, downloads: window.downloads })),
                              (g) => g.shared.length + g.downloads.length >= c.shares + c.downloads, 60);
    await waitGameSeconds(page, 0.5);  // nothing else comes
    const settled = await page.evaluate(() => ({ shared: window.shared, downloads: window.downloads }));
    assert.equal(settled.shared.length, c.shares, `${c.name}: ${JSON.stringify(got)}`);
    assert.equal(settled.downloads.length, c.downloads, `${c.name}: ${JSON.stringify(got)}`);
    if (c.filesShareable) {
      const share = settled.shared[0];
      assert.match(share.text, /#ZRVX/, c.name);
      assert.match(share.url, /^https:\/\//, c.name);
      assert.equal(share.files.length, 1, c.name);
      assert.equal(share.files[0].name, "sns.jpg", c.name);
      assert.equal(share.files[0].type, "image/jpeg", c.name);
      assert.ok(share.files[0].size > 1000, `${c.name}: ${share.files[0].size} bytes`);
      assert.ok(isJpeg(share.files[0].head), `${c.name}: the file is no JPEG: ${share.files[0].head}`);
    } else {
      const saved = settled.downloads[0];
      assert.equal(saved.name, "sns.jpg", c.name);
      assert.equal(saved.type, "image/jpeg", c.name);
      assert.ok(isJpeg(saved.head), `${c.name}: the saved picture is no JPEG: ${saved.head}`);
      const notices = (await pageState(page)).notices;
      assert.ok(notices.some((n) => n.includes("Picture saved as sns.jpg")), `${c.name}: ${JSON.stringify(notices)}`);
    }
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test("the sound stops while the page is hidden and comes back with it", async () => {
  const { context, page, errors } = await openPage();
  await visit(page);
  await waitFor("the first frame", () => pageState(page), (s) => s.firstFrame);
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null));
  await waitFor("the sound to play", audioState, (s) => s === "running", 60);
  await setHidden(page, true);
  await waitFor("the sound to stop", audioState, (s) => s === "suspended", 30);
  await setHidden(page, false);
  await waitFor("the sound to come back", audioState, (s) => s === "running", 30);
  assert.deepEqual(errors, []);
  await context.close();
});

// The x a coin is thrown in at for a finger at this share of the screen's
// width: the table's left edge on screen is +4.5 world units, its right -4.5.
const DROP_HALF_WIDTH = 4.5;
const throwX = (share) => DROP_HALF_WIDTH - 2 * DROP_HALF_WIDTH * share;

test("a touch hold drops its coins at the finger's x", async () => {
  const { context, page, errors } = await openPage();
  await openTable(page);
  const holds = [{ name: "left", share: 0.2 }, { name: "right", share: 0.8 }];
  const medians = {};
  for (const hold of holds) {
    const y = onScreen(TABLE_POINT).y;
    await page.touchscreen.touchStart(PHONE.width * hold.share, y);
    const xs = [];
    await waitFor(`coins thrown at the ${hold.name}`, async () => {
      xs.push(...(await probe(page)).justThrownX);
      return xs;
    }, (seen) => seen.length >= 3, 60);
    await page.touchscreen.touchEnd();
    await waitGameSeconds(page, 0.5);
    xs.sort((a, b) => a - b);
    medians[hold.name] = xs[Math.floor(xs.length / 2)];
    assert.ok(Math.abs(medians[hold.name] - throwX(hold.share)) < 0.25,
              `${hold.name}: coins thrown at x ${JSON.stringify(xs)}, the finger asks for ${throwX(hold.share)}`);
  }
  assert.ok(medians.left - medians.right > 4, JSON.stringify(medians));
  assert.deepEqual(errors, []);
  await context.close();
});

// IndexedDB's copy of a save file, as the page's storage keeps it: one
// record a path in the saves' database.
function damageStoredFile(page, fileName, bytes) {
  return page.evaluate((name, garbage) => new Promise((resolve, reject) => {
    const open = indexedDB.open("/home/web_user/.local/share");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const store = db.transaction(["FILE_DATA"], "readwrite").objectStore("FILE_DATA");
      const cursor = store.openCursor();
      let damaged = null;
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) { db.close(); resolve(damaged); return; }
        if (String(at.key).endsWith("/" + name)) {
          damaged = String(at.key);
          at.update({ ...at.value, timestamp: new Date(), contents: new Uint8Array(garbage) });
        }
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    };
  }), fileName, bytes);
}

test("a damaged stored save is set aside as on the desktop and the game plays on", async () => {
  const { context, page } = await openPage();
  await openTable(page);
  const persistedBefore = (await pageState(page)).persisted;
  await setHidden(page, true);
  await waitFor("the saves to reach IndexedDB", () => pageState(page), (s) => s.persisted > persistedBefore);
  await page.close();

  const second = await context.newPage();
  await second.setViewport(PHONE);
  const errors = [];
  second.on("pageerror", (error) => errors.push(String(error)));
  await second.goto(SITE + "icon.svg");  // the game's origin, without the game
  const garbage = Array.from({ length: 41 }, (_, i) => (i * 97 + 13) & 0xff);
  const damaged = await damageStoredFile(second, "MainData.dat", garbage);
  assert.ok(damaged, "no MainData.dat in IndexedDB");
  await openTable(second);
  const state = await pageState(second);
  assert.ok(state.log.some((line) => line.startsWith("LoadError")), JSON.stringify(state.log));
  assert.ok(state.log.some((line) => line.includes("kept as") && line.endsWith("MainData.dat.damaged")), JSON.stringify(state.log));
  const kept = await second.evaluate((path) => Array.from(Module.FS.readFile(path + ".damaged")), damaged);
  assert.deepEqual(kept, garbage, "the damaged file was not kept as it was");
  // As on a first start: the starting balance, with the coins the restored table paid since.
  const now = await waitGameSeconds(second, 1);
  assert.equal(now.coins - now.coinsCreditedAtRestore - now.coinsCredited + now.coinsDropped, 1000);
  assert.ok(now.physicsSteps > 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a second tab of the game says it is open elsewhere, and starts once the first is closed", async () => {
  const { context, page, errors } = await openPage();
  await openTable(page);
  const second = await context.newPage();
  await second.setViewport(PHONE);
  second.on("pageerror", (error) => errors.push(String(error)));
  await visit(second);
  const waiting = await waitFor("the second tab to see the first", () => pageState(second), (s) => s.otherTab, 30);
  assert.equal(waiting.started, false, "the second tab started a game of its own");
  assert.match(await second.$eval("#cover", (cover) => cover.innerText), /open in another tab/);
  // The first tab plays on and saves; the second still runs nothing.
  await page.bringToFront();
  await waitGameSeconds(page, 1);
  assert.equal((await pageState(second)).started, false);
  const persistedBefore = (await pageState(page)).persisted;
  await setHidden(page, true);
  await waitFor("the first tab's saves to reach IndexedDB", () => pageState(page), (s) => s.persisted > persistedBefore);
  const saved = await probe(page);
  await page.close();
  await second.bringToFront();
  // The title reads the balance: the one the first tab saved last.
  const title = await waitForGame(second, (p) => p.scene === "Title" && p.time > 0, "the second tab's title");
  assert.equal(title.coins, saved.coins, "the second tab did not start from the first tab's saves");
  assert.deepEqual(errors, []);
  await context.close();
});
