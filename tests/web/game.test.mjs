// The web game in a real headless browser with real touch events: it loads cleanly,
// the splash draws as on the desktop, touches lead through the shell, the sound
// switch, settings in browser storage across a reload, the phone's back button and
// a story's first stage.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { kDesign, loadGame, openBrowser, pagePoint, wait, waitForScene } from './browser.mjs';

// Design points of the controls, as the game places them.
const kSplashPlay = [538, 203];
const kHomePlay = [300, 298];
const kSettingButton = [80, 140];
const kSoundItem = [175, 140];
const kShareItem = [270, 140];
const kMakeOverStory = [720, 210];

// The desktop's headless screenshot of the splash (tests/scenarios/shell_walk.replay).
const kDesktopSplash = process.env.ZV_DESKTOP_SPLASH ||
  fileURLToPath(new URL('../../build/assets/screens/shell_walk_01_splash.png', import.meta.url));

let session;
let page;
let seen;  // the console since the last load

async function tap(point) {
  const p = pagePoint(point);
  await page.touchscreen.tap(p.x, p.y);
}

// Mean absolute difference per channel (0..255) between two PNGs, and how many
// distinct colours the first one has, measured by the page's own canvas.
async function comparePictures(pngA, pngB) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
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
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}

describe('the web game', () => {
  before(async () => {
    session = await openBrowser();
    page = await session.context.newPage();
    seen = await loadGame(page, session.url);
  });
  after(async () => {
    if (session) await session.close();
  });

  test('the page loads with no console error and the splash runs', async () => {
    await waitForScene(page, 'SplashActivity');
    await wait(page, 0.5);
    assert.deepEqual(seen.errors, []);
  });

  test('the splash draws as the desktop draws it', { skip: !existsSync(kDesktopSplash) && 'no desktop screenshot' }, async (t) => {
    const shot = await page.screenshot({ clip: { x: 0, y: 0, ...kDesign } });
    const result = await comparePictures(shot, readFileSync(kDesktopSplash));
    assert.equal(result.sizeMismatch, undefined, `sizes differ: ${result.sizeMismatch}`);
    t.diagnostic(`mean difference from the desktop's splash: ${result.meanDifference?.toFixed(2)} a channel`);
    assert.ok(result.colours > 20, `the canvas is blank or flat (${result.colours} colours)`);
    assert.ok(result.meanDifference < 4, `the splash differs from the desktop's by ${result.meanDifference.toFixed(2)} a channel`);
  });

  test('a touch on the splash play button leads to the home screen', async () => {
    await tap(kSplashPlay);
    await waitForScene(page, 'HelloWorld');
    await wait(page, 0.1);
    assert.ok(seen.lines.includes('analytics: screen view Zorvani_HelloWorld'), 'the screen view is on the console');
  });

  test('the sound switch turns the music off', async () => {
    assert.equal(await page.evaluate(() => window.makeover.musicVolume()), 10);
    await wait(page, 1.1);  // the panel's items take touches a second after the home screen starts
    await tap(kSettingButton);
    await wait(page, 1.2);  // they slide out and are enabled a second later
    await tap(kSoundItem);
    await page.waitForFunction(() => window.makeover.musicVolume() === 0, null, { timeout: 5000 });
  });

  test('a share waits for a grown-up to hold the button three seconds, then downloads the picture', async () => {
    const sharingDone = page.waitForEvent('console', { predicate: (m) => m.text().includes('Sharing Done'), timeout: 15000 });
    await tap(kShareItem);  // the panel is still open from the sound switch
    await page.locator('#grownup').waitFor({ state: 'visible', timeout: 5000 });
    const hold = await page.locator('#grownup-hold').boundingBox();
    const finger = { x: hold.x + hold.width / 2, y: hold.y + hold.height / 2 };
    const cdp = await session.context.newCDPSession(page);
    const touch = (type, seconds) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [finger] })
      .then(() => wait(page, seconds));
    let downloads = 0;
    page.on('download', () => ++downloads);
    await touch('touchStart', 1.5);  // let go too soon: nothing leaves the page
    await touch('touchEnd', 0.5);
    assert.equal(downloads, 0);
    assert.ok(await page.locator('#grownup').isVisible(), 'the check stays until a full hold');
    const download = page.waitForEvent('download', { timeout: 10000 });
    await touch('touchStart', 3.3);
    await touch('touchEnd', 0);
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
});
