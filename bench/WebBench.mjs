// The web game's figures in headless chromium: the time to the first splash frame
// on a first visit and on later ones (from the service worker's files), what each
// visit downloaded, the sizes of the wasm and the data package as built and as
// sent, the game's frames against the display's, and the median frame time on the
// home screen (the game's own tick and draw, measured inside the page); then, on
// screens that change (home, where the girl moves now and then, and a facial
// stage's arrow), on one that stands still (story selection) and on a blank page,
// the frames the canvas was drawn on and the CPU the page uses a second, measured
// from outside. Prints; asserts nothing.
//   tools/build-web && node bench/WebBench.mjs
import { statSync } from 'node:fs';
import { join } from 'node:path';

import { countDrawing, kSite, loadGame, openBrowser, pagePoint, wait, waitForScene } from '../tests/web/browser.mjs';

const kRuns = 3;
// Design points of the controls it touches, and how long a screen is measured.
const kSplashPlay = [538, 203];
const kHomePlay = [300, 298];
const kMakeOverStory = [720, 210];
const kIdleSeconds = 5;

// What the page spends on its current screen over kIdleSeconds, a second: the
// frames its canvas was drawn on (against the display's) and the draw calls, the
// renderer's main-thread task and script time (DevTools metrics) and the CPU time
// of each of the browser's processes by kind (the GPU process draws WebGL).
async function screenCost(page, cdp, browserCdp) {
  const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const processCpu = async () => {
    const byKind = {};
    try {
      for (const p of (await browserCdp.send('SystemInfo.getProcessInfo')).processInfo) byKind[p.type] = (byKind[p.type] || 0) + p.cpuTime;
    } catch {
      // Not every chromium reports its processes: the metrics stand alone then.
    }
    return byKind;
  };
  const drawing = () => page.evaluate(() => ({ ...window.makeoverDrawing }));
  const [m0, p0, d0, t0] = [await metrics(), await processCpu(), await drawing(), performance.now()];
  await wait(page, kIdleSeconds);
  const [m1, p1, d1, t1] = [await metrics(), await processCpu(), await drawing(), performance.now()];
  const seconds = (t1 - t0) / 1000;
  const perSecond = (a, b) => (b - a) / seconds;
  return {
    framesDrawn: perSecond(d0.framesDrawn, d1.framesDrawn),
    animationFrames: perSecond(d0.animationFrames, d1.animationFrames),
    drawCalls: perSecond(d0.calls, d1.calls),
    taskMs: perSecond(m0.TaskDuration, m1.TaskDuration) * 1000,
    scriptMs: perSecond(m0.ScriptDuration, m1.ScriptDuration) * 1000,
    processMs: Object.fromEntries(Object.keys(p1).map((kind) => [kind, perSecond(p0[kind] || 0, p1[kind]) * 1000])),
  };
}

function printScreenCost(name, cost) {
  const processes = Object.entries(cost.processMs).map(([kind, ms]) => `${kind} ${ms.toFixed(0)}`).join(', ');
  console.log(`${name}: ${cost.framesDrawn.toFixed(1)} frames drawn a second (display ${cost.animationFrames.toFixed(1)}), ` +
    `${cost.drawCalls.toFixed(0)} draw calls a second; renderer tasks ${cost.taskMs.toFixed(1)} ms a second ` +
    `(script ${cost.scriptMs.toFixed(1)} ms)${processes ? `; CPU ms a second by process: ${processes}` : ''}`);
}

// Home, story selection and the MakeOver facial stage, each once its fade is over.
async function measureScreens(session) {
  const page = await session.context.newPage();
  await page.addInitScript(countDrawing);
  await loadGame(page, session.url);
  const cdp = await session.context.newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const browserCdp = await session.browser.newBrowserCDPSession();
  const tap = (design) => {
    const p = pagePoint(design);
    return page.touchscreen.tap(p.x, p.y);
  };
  await waitForScene(page, 'SplashActivity');
  await tap(kSplashPlay);
  await waitForScene(page, 'HelloWorld');
  await wait(page, 1.5);
  printScreenCost('home screen (the girl moves now and then)', await screenCost(page, cdp, browserCdp));
  await tap(kHomePlay);
  await waitForScene(page, 'LevelScreen');
  await wait(page, 1.5);
  printScreenCost('story selection (still)', await screenCost(page, cdp, browserCdp));
  await tap(kMakeOverStory);
  await waitForScene(page, 'MakeOver_1');
  await wait(page, 1.5);
  printScreenCost('MakeOver facial stage (its arrow moves)', await screenCost(page, cdp, browserCdp));
  await page.close();
  // The floor: a blank page that does nothing but ask for every animation frame.
  const blank = await session.context.newPage();
  await blank.goto('about:blank');
  await blank.evaluate(countDrawing);
  await wait(blank, 2);  // the game's page gone, its process quiet
  const blankCdp = await session.context.newCDPSession(blank);
  await blankCdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  printScreenCost('a blank page asking for every animation frame', await screenCost(blank, blankCdp, browserCdp));
  await blank.close();
}

const session = await openBrowser();
try {
  const megabytes = (file) => (statSync(join(kSite, file)).size / (1024 * 1024)).toFixed(2);
  console.log(`wasm: ${megabytes('makeover.wasm')} MiB, script: ${megabytes('makeover.js')} MiB, data: ${megabytes('makeover.data')} MiB`);
  const firstFrames = [];
  const downloads = [];
  let frameMilliseconds = 0;
  let rates = null;
  for (let run = 0; run < kRuns; ++run) {
    const page = await session.context.newPage();
    const from = session.sent.length;
    await loadGame(page, session.url);
    firstFrames.push(await page.evaluate(() => window.makeoverFirstFrameMs));
    if (run === 0) await page.waitForFunction(() => window.makeoverOffline === true, null, { timeout: 30000 });
    downloads.push(session.sent.slice(from));
    if (run === kRuns - 1) {
      await waitForScene(page, 'SplashActivity');
      const play = pagePoint(kSplashPlay);
      await page.touchscreen.tap(play.x, play.y);
      await waitForScene(page, 'HelloWorld');
      await wait(page, 4);  // past two of the girl's animations: 120 frames timed
      frameMilliseconds = await page.evaluate(() => window.makeover.frameMilliseconds());
      rates = await page.evaluate(() => new Promise((done) => {
        const [t0, frames0] = [performance.now(), window.makeover.framesRun()];
        let animationFrames = 0;
        const next = () => {
          if (++animationFrames < 180) return requestAnimationFrame(next);
          const seconds = (performance.now() - t0) / 1000;
          done({ display: animationFrames / seconds, game: (window.makeover.framesRun() - frames0) / seconds });
        };
        requestAnimationFrame(next);
      }));
    }
    await page.close();
  }
  console.log(`first splash frame: ${firstFrames[0].toFixed(0)} ms after navigation on a first visit, ` +
    `${firstFrames.slice(1).map((t) => t.toFixed(0)).join(', ')} ms on later ones (local server)`);
  const bytes = (answers) => answers.reduce((sum, a) => sum + a.bytes, 0);
  downloads.forEach((answers, run) => console.log(`visit ${run + 1}: ${bytes(answers)} bytes sent in ${answers.length} answers`));
  for (const a of downloads[0].filter((a) => a.encoding)) console.log(`  ${a.path} sent as ${a.encoding}: ${a.bytes} bytes`);
  console.log(`frames: ${rates.game.toFixed(1)} a second, the display ${rates.display.toFixed(1)}`);
  console.log(`home screen: ${frameMilliseconds.toFixed(2)} ms a frame (median of the last 120, tick and draw)`);
  await measureScreens(session);
} finally {
  await session.close();
}
