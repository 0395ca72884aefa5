// The web game served from its build folder and opened in Debian's chromium,
// headless, in a touch-screen context of 1024 x 768 CSS pixels (the design size,
// so a design point maps onto the page exactly). Shared by the browser tests and
// the web benchmark.
import { chromium } from 'playwright-core';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../hosts/web/serve.mjs';

const kSource = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const kSite = process.env.ZV_WEB_SITE || join(kSource, 'build-web', 'game', 'site');
export const kChromium = process.env.ZV_CHROMIUM || '/usr/bin/chromium';
export const kDesign = { width: 1024, height: 768 };

// Debian's chromium, never a browser of a test tool's own. As root the sandbox
// cannot start: playwright then passes --no-sandbox itself.
export async function openBrowser() {
  if (!existsSync(join(kSite, 'makeover.wasm'))) throw new Error(`no web build in ${kSite}: run tools/build-web`);
  const server = await serve(kSite, 0, '127.0.0.1');
  const browser = await chromium.launch({
    executablePath: kChromium,
    headless: true,
    chromiumSandbox: process.getuid() !== 0,
  });
  const context = await browser.newContext({
    viewport: kDesign,
    deviceScaleFactor: 1,
    hasTouch: true,
    isMobile: false,
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, context, url,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A design point (origin bottom left) as a page point (origin top left).
export function pagePoint([x, y]) {
  return { x, y: kDesign.height - y };
}

// Loads the page and waits for the game's first frame. Returns what the console
// shows from then on: `errors` (console errors and uncaught exceptions) and `lines`.
export async function loadGame(page, url) {
  const seen = { errors: [], lines: [] };
  page.removeAllListeners('console');
  page.removeAllListeners('pageerror');
  page.on('console', (m) => {
    seen.lines.push(m.text());
    if (m.type() === 'error') seen.errors.push(m.text());
  });
  page.on('pageerror', (e) => seen.errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.makeoverFirstFrameMs !== undefined, null, { timeout: 60000 });
  return seen;
}

// Waits until the game runs `scene` (its layer's class name).
export async function waitForScene(page, scene, timeout = 10000) {
  await page.waitForFunction((name) => window.makeover.scene() === name, scene, { timeout });
}

// Game time passes on the browser's clock.
export function wait(page, seconds) {
  return page.waitForTimeout(seconds * 1000);
}
