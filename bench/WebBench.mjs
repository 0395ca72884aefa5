// The web game's figures in headless chromium: the time to the first splash frame,
// the sizes of the wasm and the data package, and the median frame time on the home
// screen (the game's own tick and draw, measured inside the page). Prints; asserts nothing.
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
  let frameMilliseconds = 0;
  for (let run = 0; run < kRuns; ++run) {
    const page = await session.context.newPage();
    await loadGame(page, session.url);
    firstFrames.push(await page.evaluate(() => window.makeoverFirstFrameMs));
    if (run === kRuns - 1) {
      await waitForScene(page, 'SplashActivity');
      const play = pagePoint([538, 203]);
      await page.touchscreen.tap(play.x, play.y);
      await waitForScene(page, 'HelloWorld');
      await wait(page, 4);  // past two of the girl's animations: 120 frames timed
      frameMilliseconds = await page.evaluate(() => window.makeover.frameMilliseconds());
    }
    await page.close();
  }
  firstFrames.sort((a, b) => a - b);
  console.log(`first splash frame: ${firstFrames.map((t) => t.toFixed(0)).join(', ')} ms after navigation (median ${firstFrames[1].toFixed(0)} ms, local server)`);
  console.log(`home screen: ${frameMilliseconds.toFixed(2)} ms a frame (median of the last 120, tick and draw)`);
} finally {
  await session.close();
}
