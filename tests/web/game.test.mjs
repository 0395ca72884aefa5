// The web game in a real headless browser with real touch events. At the design
// size: it loads cleanly, the splash draws as on the desktop, touches lead through
// the shell, the sound switch, the grown-up check before a share, settings in
// browser storage across a reload, the phone's back button, a story's first
// stage, and a still screen that draws nothing until a touch changes it. On phones
// and tablets, both ways up: touches land where they are, a whole story played by
// touch, the hint to turn the phone. And the page as an app: a
// second visit downloads almost nothing, the game starts offline, and a failed
// download says so with a way to try again. The groups run side by side.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { countDrawing, gameArea, kDesign, kShapes, loadGame, openBrowser, pagePoint, wait, waitForScene } from './browser.mjs';

// Design points of the controls, as the game places them.
const kSplashPlay = [538, 203];
const kHomePlay = [300, 298];
const kSettingButton = [80, 140];
const kSoundItem = [175, 140];
const kShareItem = [270, 140];
const kMakeOverStory = [720, 210];
const kRedCream = [110, 179];  // the MakeOver facial stage's first tray item

// The desktop's headless screenshot of the splash (tests/scenarios/shell_walk.replay).
const kDesktopSplash = process.env.ZV_DESKTOP_SPLASH ||
  fileURLToPath(new URL('../../build/assets/screens/shell_walk_01_splash.png', import.meta.url));
// A whole story's touches, and the finished look the desktop's replay of them drew.
const kStoryReplay = fileURLToPath(new URL('../scenarios/makeover_story.replay', import.meta.url));
const kFinishedLookTime = 65.67;
const kDesktopFinishedLook = process.env.ZV_DESKTOP_STORY ||
  fileURLToPath(new URL('../../build/tests/scenarios/output/makeover_story/makeover_finished.png', import.meta.url));

let session;  // one browser and server for every group

// A touch screen on one page: taps and held fingers at design points, through the
// page's own letterbox, as real touch events.
function touchScreen(page, context, shape = kDesign) {
  let cdp;
  const send = async (type, point) => {
    cdp ??= await context.newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [point] : [] });
  };
  return {
    tap: (design) => {
      const p = pagePoint(design, shape);
      return page.touchscreen.tap(p.x, p.y);
    },
    down: (design) => send('touchStart', pagePoint(design, shape)),
    move: (design) => send('touchMove', pagePoint(design, shape)),
    up: () => send('touchEnd'),
    // A finger at a page point (CSS pixels), not a design point.
    downAt: (point) => send('touchStart', point),
    moveAt: (point) => send('touchMove', point),
  };
}

// Where the game saw the last touch: its "x : X y : Y" line, in design points.
function lastTouchSeen(seen, from = 0) {
  for (let i = seen.lines.length - 1; i >= from; --i) {
    const m = /^x : (-?[\d.]+) y : (-?[\d.]+)$/.exec(seen.lines[i]);
    if (m) return [Number(m[1]), Number(m[2])];
  }
  return null;
}

// Taps a design point and waits for the game's line about it (it comes at the next frame).
async function tapAndSee(page, touch, seen, design) {
  const from = seen.lines.length;
  await touch.tap(design);
  for (let waited = 0; waited < 3 && !lastTouchSeen(seen, from); waited += 0.05) await wait(page, 0.05);
  return lastTouchSeen(seen, from);
}

// Mean absolute difference per channel (0..255) between two PNGs, and how many
// distinct colours the first one has, measured by the page's own canvas. With
// `size`, both are scaled to it first; without, they must be of one size.
async function comparePictures(page, pngA, pngB, size = null) {
  return page.evaluate(async ([a, b, size]) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = size ? size.width : image.width;
      c.height = size ? size.height : image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0, c.width, c.height);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return { sizeMismatch: [x.width, x.height, y.width, y.height] };
    let sum = 0;
    const colours = new Set();
    for (let i = 0; i < x.data.length; i += 4) {
      for (let k = 0; k < 3; ++k) sum += Math.abs(x.data[i + k] - y.data[i + k]);
      if (i % 64 === 0) colours.add((x.data[i] << 16) | (x.data[i + 1] << 8) | x.data[i + 2]);
    }
    return { meanDifference: sum / (x.width * x.height * 3), colours: colours.size };
  }, [pngA.toString('base64'), pngB.toString('base64'), size]);
}

// The fingers of a replay file (tests/scenarios): "TIME down|move|up X Y" lines,
// times in seconds on the game clock, points in design points.
function replayTouches(file) {
  return readFileSync(file, 'utf8').split('\n')
    .map((line) => /^([\d.]+) (down|move|up) (-?[\d.]+) (-?[\d.]+)$/.exec(line.trim()))
    .filter(Boolean)
    .map(([, time, kind, x, y]) => ({ time: Number(time), kind, point: [Number(x), Number(y)] }));
}

// Plays fingers at their times on the game's clock. The browser takes a touch event
// in tens of milliseconds while a drag has one each 17: they are sent at their
// times without waiting for each, in order, the game's clock read again now and then.
async function playTouches(page, context, shape, touches) {
  const cdp = await context.newCDPSession(page);
  let gameClockStart = 0;  // performance.now() when the game's clock was at 0
  const readClock = async () => {
    gameClockStart = performance.now() - 1000 * (await page.evaluate(() => window.makeover.time()));
  };
  const sent = [];
  for (const [i, { time, kind, point }] of touches.entries()) {
    if (i % 20 === 0) await readClock();
    // Half a frame late rather than early: the game reads touches at its next frame.
    const due = gameClockStart + 1000 * time + 8 - performance.now();
    if (due > 0) await new Promise((done) => setTimeout(done, due));
    const type = { down: 'touchStart', move: 'touchMove', up: 'touchEnd' }[kind];
    sent.push(cdp.send('Input.dispatchTouchEvent', { type, touchPoints: kind === 'up' ? [] : [pagePoint(point, shape)] }));
  }
  await Promise.all(sent);
}

before(async () => {
  session = await openBrowser();
});
after(async () => {
  if (session) await session.close();
});

describe('the web game', { concurrency: true }, () => {
describe('at the design size', { concurrency: 1 }, () => {
  let page;
  let seen;  // the console since the last load
  let touch;
  const tap = (point) => touch.tap(point);

  before(async () => {
    page = await session.context.newPage();
    await page.addInitScript(countDrawing);
    touch = touchScreen(page, session.context);
    seen = await loadGame(page, session.url);
  });

  test('the page loads with no console error and the splash runs', async () => {
    await waitForScene(page, 'SplashActivity');
    await wait(page, 0.5);
    assert.deepEqual(seen.errors, []);
    // A screen of the game's own shape has no bar: no full-screen button once the game shows.
    assert.ok(await page.locator('#fullscreen').isHidden());
    await assertFullScreenButtonBesideTheGame(page, kDesign);
  });

  test('the splash draws as the desktop draws it', { skip: !existsSync(kDesktopSplash) && 'no desktop screenshot' }, async (t) => {
    const shot = await page.screenshot({ clip: { x: 0, y: 0, ...kDesign } });
    const result = await comparePictures(page, shot, readFileSync(kDesktopSplash));
    assert.equal(result.sizeMismatch, undefined, `sizes differ: ${result.sizeMismatch}`);
    t.diagnostic(`mean difference from the desktop's splash: ${result.meanDifference?.toFixed(2)} a channel`);
    assert.ok(result.colours > 20, `the canvas is blank or flat (${result.colours} colours)`);
    assert.ok(result.meanDifference < 4, `the splash differs from the desktop's by ${result.meanDifference.toFixed(2)} a channel`);
  });

  test('the game runs one frame per animation frame, on the display\'s beat', async () => {
    const counted = await page.evaluate(() => new Promise((done) => {
      const start = window.makeover.framesRun();
      let animationFrames = 0;
      const next = () => {
        if (++animationFrames < 60) requestAnimationFrame(next);
        else done({ animationFrames, framesRun: window.makeover.framesRun() - start });
      };
      requestAnimationFrame(next);
    }));
    assert.ok(Math.abs(counted.framesRun - counted.animationFrames) <= 1,
      `${counted.framesRun} game frames in ${counted.animationFrames} animation frames`);
  });

  test('a touch on the splash play button leads to the home screen', async () => {
    await tap(kSplashPlay);
    await waitForScene(page, 'HelloWorld');
    await wait(page, 0.1);
    assert.ok(seen.lines.includes('analytics: screen view Zorvani_HelloWorld'), 'the screen view is on the console');
  });

  test('the sound switch turns the music off, and the page goes quiet', async () => {
    assert.equal(await page.evaluate(() => window.makeover.musicVolume()), 10);
    // The music plays through the browser's current interface, an audio worklet.
    await page.waitForFunction(() => window.makeoverAudio.peak > 0.01, null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => window.makeoverAudio.output), 'audio worklet');
    await wait(page, 1.1);  // the panel's items take touches a second after the home screen starts
    await tap(kSettingButton);
    await wait(page, 1.2);  // they slide out and are enabled a second later
    await tap(kSoundItem);
    await page.waitForFunction(() => window.makeover.musicVolume() === 0, null, { timeout: 5000 });
    await page.waitForFunction(() => window.makeoverAudio.peak === 0, null, { timeout: 5000 });
  });

  test('a share waits for a grown-up: three numbers given in words, then a hold that stays on the button', async () => {
    const sharingDone = page.waitForEvent('console', { predicate: (m) => m.text().includes('Sharing Done'), timeout: 30000 });
    await tap(kShareItem);  // the panel is still open from the sound switch
    await page.locator('#grownup').waitFor({ state: 'visible', timeout: 5000 });
    let downloads = 0;
    page.on('download', () => ++downloads);
    const box = await page.locator('#grownup-hold').boundingBox();
    const onButton = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const offButton = { x: box.x + box.width / 2, y: box.y - 40 };
    const hold = async (seconds, slideOff = false) => {
      await touch.downAt(onButton);
      if (slideOff) {
        await wait(page, 0.3);
        await touch.moveAt(offButton);
      }
      await wait(page, seconds);
      await touch.up();
      await wait(page, 0.3);
    };
    const typedKeys = () => page.locator('#grownup-typed').textContent();
    const pressKey = (digit) => page.locator('#grownup-keys button', { hasText: String(digit) }).tap();

    await hold(3.3);  // before the numbers, the button takes no hold
    assert.equal(downloads, 0);
    const asked = await askedNumbers(page);
    await pressKey(asked[0]);
    assert.equal(await typedKeys(), String(asked[0]));
    await pressKey(asked[1] === 0 ? 1 : 0);  // a wrong key: start again
    assert.equal(await typedKeys(), '');
    assert.ok(await page.locator('#grownup-hold').isDisabled());
    for (const digit of await askedNumbers(page)) await pressKey(digit);
    assert.ok(await page.locator('#grownup-hold').isEnabled());

    await hold(1.5);  // let go too soon
    await hold(3.3, true);  // the finger slides off the button and stays down
    assert.equal(downloads, 0, 'only a full hold on the button shares');
    assert.ok(await page.locator('#grownup').isVisible(), 'the check stays until a full hold');
    const download = page.waitForEvent('download', { timeout: 10000 });
    await hold(3.3);
    assert.match((await download).suggestedFilename(), /^makeover-salon-\d{4}-\d\d-\d\d-\d{6}\.png$/);
    await sharingDone;  // the host told the game
    assert.ok(await page.locator('#grownup').isHidden());
  });

  test('a stored key survives a reload; the sound flag, never stored, is back on', async () => {
    const stores = await page.evaluate(() => window.makeoverStores || 0);
    await page.evaluate(() => window.makeover.hostCallback('isAdColonyAdAvailable'));
    await page.waitForFunction((before) => (window.makeoverStores || 0) > before, stores, { timeout: 5000 });
    assert.match(await page.evaluate(() => window.makeover.readData('settings.txt')), /^bool isAdColonyAdAvailable true$/m);

    seen = await loadGame(page, session.url);
    assert.match(await page.evaluate(() => window.makeover.readData('settings.txt')), /^bool isAdColonyAdAvailable true$/m);
    await waitForScene(page, 'SplashActivity');
    await tap(kSplashPlay);
    await waitForScene(page, 'HelloWorld');
    assert.equal(await page.evaluate(() => window.makeover.musicVolume()), 10, 'sound is on again after a restart');
    assert.deepEqual(seen.errors, []);
  });

  test('the back button leads from story selection to home', async () => {
    await tap(kHomePlay);
    await waitForScene(page, 'LevelScreen');
    await wait(page, 2.2);  // the 1 s fade, then the back key waits a second
    await page.evaluate(() => history.back());
    await waitForScene(page, 'HelloWorld');
    assert.ok(page.url().startsWith(session.url), 'the page stays');
  });

  test('a touch on the MakeOver story opens its facial stage; Escape leads back', async () => {
    await wait(page, 0.2);
    await tap(kHomePlay);
    await waitForScene(page, 'LevelScreen');
    await wait(page, 1.2);
    await tap(kMakeOverStory);
    await waitForScene(page, 'MakeOver_1');
    await wait(page, 2.2);  // the fade, then the stage's back key waits a second
    await page.keyboard.press('Escape');
    await waitForScene(page, 'LevelScreen');
    assert.deepEqual(seen.errors, []);
  });

  test('a still screen draws nothing while the game runs on; a touch that changes it draws at the next frame', async (t) => {
    await wait(page, 1.2);  // story selection's fade is over: nothing on it moves
    const now = () => page.evaluate(() => ({ ...window.makeoverDrawing, framesRun: window.makeover.framesRun(), time: window.makeover.time() }));
    const before = await now();
    await wait(page, 2);
    const after = await now();
    const animationFrames = after.animationFrames - before.animationFrames;
    assert.equal(after.framesDrawn - before.framesDrawn, 0, `the canvas was drawn in ${after.framesDrawn - before.framesDrawn} of ${animationFrames} animation frames`);
    assert.ok(Math.abs(after.framesRun - before.framesRun - animationFrames) <= 1,
      `${after.framesRun - before.framesRun} game frames in ${animationFrames} animation frames`);
    assert.ok(after.time - before.time > 1.5, `the game's clock moved ${(after.time - before.time).toFixed(2)} s in 2 s`);

    // Counted in the page from the touch on: the animation frames until the canvas is drawn again.
    const framesToDraw = page.evaluate(() => new Promise((done) => {
      addEventListener('touchstart', () => {
        const [drawn, at] = [window.makeoverDrawing.framesDrawn, window.makeoverDrawing.animationFrames];
        const look = () => {
          if (window.makeoverDrawing.framesDrawn > drawn) done(window.makeoverDrawing.animationFrames - at);
          else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      }, { capture: true, once: true });
    }));
    await tap(kMakeOverStory);
    const frames = await framesToDraw;
    t.diagnostic(`the touch was drawn ${frames} animation frame(s) after it came`);
    assert.ok(frames <= 2, `the touch was drawn ${frames} animation frames after it came`);
    await waitForScene(page, 'MakeOver_1');
  });
});

// The numbers the grown-up check asks for, read from its words.
async function askedNumbers(page) {
  const words = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
  const text = await page.locator('#grownup-numbers').textContent();
  return text.split(/,\s*/).map((word) => words.indexOf(word.trim()));
}

// A touch on a design point must reach the game there (within a design point's
// rounding), on every shape and pixel ratio.
// Touch events come in whole CSS pixels: a design point is hit within one of those.
function assertLanded(landed, design, where, shape) {
  const tolerance = kDesign.width / gameArea(shape).width + 0.25;
  assert.ok(landed, `no touch reached the game (${where})`);
  assert.ok(Math.abs(landed[0] - design[0]) <= tolerance && Math.abs(landed[1] - design[1]) <= tolerance,
    `a touch on (${design}) reached the game at (${landed.map((v) => v.toFixed(1))}) (${where})`);
}

// The full-screen button, where there is one, lies in a bar beside the game, not on it.
async function assertFullScreenButtonBesideTheGame(page, shape) {
  const area = gameArea(shape);
  const button = await page.locator('#fullscreen').boundingBox();
  if (!button) return;
  const overlaps = button.x < area.x + area.width && button.x + button.width > area.x &&
    button.y < area.y + area.height && button.y + button.height > area.y;
  assert.ok(!overlaps, `the full-screen button (${JSON.stringify(button)}) covers the game`);
}

describe('on phones and tablets, both ways up', { concurrency: 2 }, () => {
  for (const shape of kShapes) {
    test(`${shape.name}, ${shape.width} x ${shape.height} at ${shape.scale}x: touches land where they are`, async (t) => {
      const context = await session.newContext(shape);
      try {
        const page = await context.newPage();
        const touch = touchScreen(page, context, shape);
        const seen = await loadGame(page, session.url);
        await waitForScene(page, 'SplashActivity');
        await touch.tap(kSplashPlay);
        await waitForScene(page, 'HelloWorld');
        await wait(page, 1.1);
        const onPlay = await tapAndSee(page, touch, seen, kHomePlay);
        assertLanded(onPlay, kHomePlay, 'the home screen', shape);
        t.diagnostic(`a touch on the home screen's play button (${kHomePlay}) reached the game at (${onPlay})`);
        assert.ok(!seen.warnings.some((line) => line.startsWith('x : ')), 'the game\'s touch lines are no warnings');
        await waitForScene(page, 'LevelScreen');
        await wait(page, 1.2);
        await touch.tap(kMakeOverStory);
        await waitForScene(page, 'MakeOver_1');
        await wait(page, 1.6);
        assertLanded(await tapAndSee(page, touch, seen, kRedCream), kRedCream, 'the facial stage', shape);

        // Nothing of the page covers the game; upright, the bar above it asks to turn the phone.
        await assertFullScreenButtonBesideTheGame(page, shape);
        const area = gameArea(shape);
        const hint = await page.locator('#turn').boundingBox();
        if (shape.height > shape.width) {
          assert.ok(hint && hint.height > 0, 'upright, the page asks to turn the phone');
          assert.ok(hint.y + hint.height <= area.y + 1, 'the hint stays in the bar above the game');
          assert.equal(await page.locator('#turn').textContent().then((s) => s.trim()), '', 'the hint has no words');
        } else {
          assert.equal(hint, null, 'on its side, no hint');
        }
        assert.deepEqual(seen.errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

describe('a whole story played by touch on a phone', { concurrency: 1 }, () => {
  const shape = kShapes[0];
  test(`MakeOver, from the splash to its finished look, on ${shape.width} x ${shape.height} at ${shape.scale}x`, async (t) => {
    const context = await session.newContext(shape);
    try {
      const page = await context.newPage();
      const seen = await loadGame(page, session.url);
      await playTouches(page, context, shape, replayTouches(kStoryReplay));
      await waitForScene(page, 'MakeOver_2');
      // When the replay takes its screenshot of the finished look.
      await page.waitForFunction((at) => window.makeover.time() >= at, kFinishedLookTime, { polling: 'raf' });
      assert.deepEqual(seen.errors, []);
      if (!existsSync(kDesktopFinishedLook)) {
        t.diagnostic('no desktop screenshot of the finished look to compare with');
        return;
      }
      const area = gameArea(shape);
      const shot = await page.screenshot({ clip: area });
      const result = await comparePictures(page, shot, readFileSync(kDesktopFinishedLook), { width: 256, height: 192 });
      t.diagnostic(`mean difference from the desktop's finished look: ${result.meanDifference.toFixed(2)} a channel`);
      assert.ok(result.meanDifference < 6, `the finished look differs from the desktop's by ${result.meanDifference.toFixed(2)} a channel`);
    } finally {
      await context.close();
    }
  });
});

describe('as an app', { concurrency: 1 }, () => {
  const shape = { width: 640, height: 480, scale: 1 };

  test('a second visit downloads almost nothing, and after one visit the game starts offline', async (t) => {
    const context = await session.newContext(shape);
    const site = await session.countedServer();
    try {
      const page = await context.newPage();
      // What the loading screen says, and how far the bar is, each time it changes.
      await page.addInitScript(() => {
        window.makeoverStatuses = [];
        document.addEventListener('DOMContentLoaded', () => {
          const status = document.querySelector('#loading .status');
          const bar = document.getElementById('loading');
          const note = () => window.makeoverStatuses.push([status.textContent, Number(bar.getAttribute('aria-valuenow'))]);
          note();
          new MutationObserver(note).observe(status, { childList: true, characterData: true, subtree: true });
        });
      });
      const firstSent = site.sent.length;
      await loadGame(page, site.url);
      await page.waitForFunction(() => window.makeoverOffline === true, null, { timeout: 30000 });
      const first = site.sent.slice(firstSent);
      const statuses = await page.evaluate(() => window.makeoverStatuses);
      for (const [text, percent] of statuses) {
        if (/Starting/.test(text)) assert.equal(percent, 100, `"${text}" while the data is at ${percent} %`);
      }
      assert.ok(statuses.some(([text]) => /Downloading the pictures and sounds/.test(text)), JSON.stringify(statuses));

      const bytes = (list) => list.reduce((sum, r) => sum + r.bytes, 0);
      const wasm = first.find((r) => r.path.endsWith('/makeover.wasm') && r.status === 200);
      assert.ok(wasm && wasm.encoding && wasm.bytes < 700000, `the WebAssembly went out compressed: ${JSON.stringify(wasm)}`);

      const secondSent = site.sent.length;
      await loadGame(page, site.url);
      await waitForScene(page, 'SplashActivity');
      const second = site.sent.slice(secondSent);
      t.diagnostic(`first visit: ${bytes(first)} bytes in ${first.length} answers (${first.map((r) => r.path + ' ' + r.status + ' ' + r.bytes).join(', ')}); ` +
        `second: ${bytes(second)} bytes in ${second.length} (${second.map((r) => r.path + ' ' + r.status).join(', ')})`);
      assert.ok(bytes(second) < 20000, `a second visit downloaded ${bytes(second)} bytes`);

      await context.setOffline(true);
      const seen = await loadGame(page, site.url);
      await waitForScene(page, 'SplashActivity');
      const touch = touchScreen(page, context, shape);
      await touch.tap(kSplashPlay);
      await waitForScene(page, 'HelloWorld');
      assert.deepEqual(seen.errors, []);
    } finally {
      await context.close();
      await site.close();
    }
  });

  test('the page names its icons, its name and a full-screen landscape start', async () => {
    const response = await fetch(new URL('manifest.webmanifest', session.url));
    const manifest = await response.json();
    assert.equal(manifest.name, 'Makeover Salon');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    for (const icon of manifest.icons) {
      const png = Buffer.from(await (await fetch(new URL(icon.src, session.url))).arrayBuffer());
      const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.equal(`${w}x${h}`, icon.sizes, icon.src);
    }
  });

  test('a failed download is said on the page, and trying again starts the game', async () => {
    // The page's own requests, not a service worker's, so that the test can cut them.
    const context = await session.newContext(shape, { serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      await page.route('**/makeover.data', (route) => route.abort('internetdisconnected'));
      await page.goto(session.url);
      const message = page.locator('#failed');
      await message.waitFor({ state: 'visible', timeout: 30000 });
      assert.match(await message.textContent(), /could not be downloaded.*try again/is);
      await page.unroute('**/makeover.data');
      const seen = { lines: [] };
      page.on('console', (m) => seen.lines.push(m.text()));
      await page.locator('#retry').tap();
      await page.waitForFunction(() => window.makeoverFirstFrameMs !== undefined, null, { timeout: 60000 });
      await waitForScene(page, 'SplashActivity');
      assert.ok(await message.isHidden());
    } finally {
      await context.close();
    }
  });
});
});
