// The web game's figures in headless chromium: the time to the first splash frame
// on a first visit and on later ones (from the service worker's files), what each
// visit downloaded, the sizes of the wasm and the data package as built and as
// sent, the game's frames against the display's, and the median frame time on the
// home screen (the game's own tick and draw, measured inside the page). Prints;
// asserts nothing.
//   tools/build-web && node bench/WebBench.mjs
import { statSync } from 'node:fs';
import { join } from 'node:path';

import { kSite, loadGame, openBrowser, pagePoint, wait, waitForScene } from '../tests/web/browser.mjs';

const kRuns = 3;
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
      const play = pagePoint([538, 203]);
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
} finally {
  await session.close();
}
