// The web game served from its build folder and opened in Debian's chromium,
// headless, in touch-screen contexts: one of 1024 x 768 CSS pixels (the design
// size, so a design point maps onto the page exactly), and others of the shapes
// and pixel ratios of phones and tablets. The server counts what it sends.
// Shared by the browser tests and the web benchmark.
import { chromium } from 'playwright-core';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../hosts/web/serve.mjs';

const kSource = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const kSite = process.env.ZV_WEB_SITE || join(kSource, 'build-web', 'game', 'site');
export const kChromium = process.env.ZV_CHROMIUM || '/usr/bin/chromium';
export const kDesign = { width: 1024, height: 768 };

// Screens children hold, in CSS pixels, with their pixel ratios.
export const kShapes = [
  { name: 'phone, landscape', width: 740, height: 360, scale: 2 },
  { name: 'wide phone, landscape', width: 915, height: 412, scale: 2.625 },
  { name: 'phone, upright', width: 360, height: 740, scale: 3 },
  { name: 'tablet, landscape', width: 1180, height: 820, scale: 2 },
  { name: 'tablet, upright', width: 820, height: 1180, scale: 2 },
];

// Debian's chromium, never a browser of a test tool's own. As root the sandbox
// cannot start: playwright then passes --no-sandbox itself.
export async function openBrowser() {
  if (!existsSync(join(kSite, 'makeover.wasm'))) throw new Error(`no web build in ${kSite}: run tools/build-web`);
  const { server, url, sent } = await countedServer();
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
  return {
    browser, context, url, sent,
    // The site on a server (and so an origin) of its own, to count one page's downloads.
    countedServer,
    // A fresh touch-screen context of a shape (kShapes), with nothing kept from another.
    newContext(shape, options = {}) {
      return browser.newContext({
        viewport: { width: shape.width, height: shape.height },
        deviceScaleFactor: shape.scale,
        hasTouch: true,
        isMobile: true,
        ...options,
      });
    },
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// The game's 4:3 area in a page of w x h CSS pixels: the largest, centred.
export function gameArea({ width: w, height: h }) {
  if (w * 3 > h * 4) return { x: (w - (h * 4) / 3) / 2, y: 0, width: (h * 4) / 3, height: h };
  return { x: 0, y: (h - (w * 3) / 4) / 2, width: w, height: (w * 3) / 4 };
}

// The site served on a free port, with what it sent: one entry an answer, the size
// of its body as sent.
async function countedServer() {
  const server = await serve(kSite, 0, '127.0.0.1');
  const sent = [];
  server.on('request', (request, response) => response.on('finish', () => sent.push({
    path: new URL(request.url, 'http://localhost').pathname,
    status: response.statusCode,
    bytes: Number(response.getHeader('content-length') || 0),
    encoding: response.getHeader('content-encoding') || '',
  })));
  return {
    server, sent,
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => server.close(done)),
  };
}

// A design point (origin bottom left) as a page point (origin top left) in a page
// of the given size (the design size by default).
export function pagePoint([x, y], page = kDesign) {
  const area = gameArea(page);
  return {
    x: area.x + (x * area.width) / kDesign.width,
    y: area.y + ((kDesign.height - y) * area.height) / kDesign.height,
  };
}

// Loads the page and waits for the game's first frame. Returns what the console
// shows from then on: `errors` (console errors and uncaught exceptions), `warnings`
// and `lines` (all of them).
export async function loadGame(page, url) {
  const seen = { errors: [], warnings: [], lines: [] };
  page.removeAllListeners('console');
  page.removeAllListeners('pageerror');
  page.on('console', (m) => {
    seen.lines.push(m.text());
    if (m.type() === 'error') seen.errors.push(m.text());
    if (m.type() === 'warning') seen.warnings.push(m.text());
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

// Counts, from outside the game, what the page draws on its canvas: every WebGL
// draw call and clear, and the animation frames in which any came (the frames the
// browser presents anew). An init script (page.addInitScript(countDrawing)), read as
// window.makeoverDrawing.
export function countDrawing() {
  const counts = { calls: 0, framesDrawn: 0, animationFrames: 0 };
  let drewIn = -1;
  const beat = () => {
    ++counts.animationFrames;
    requestAnimationFrame(beat);
  };
  requestAnimationFrame(beat);
  for (const context of [self.WebGLRenderingContext, self.WebGL2RenderingContext]) {
    if (!context) continue;
    for (const name of ['drawArrays', 'drawElements', 'clear']) {
      const draw = context.prototype[name];
      context.prototype[name] = function (...args) {
        ++counts.calls;
        if (drewIn !== counts.animationFrames) {
          drewIn = counts.animationFrames;
          ++counts.framesDrawn;
        }
        return draw.apply(this, args);
      };
    }
  }
  window.makeoverDrawing = counts;
}
