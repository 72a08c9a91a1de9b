// The worst press, measured in the page: the right button on the fired left port of row 0 of
// bench/LongLightBoard.h's board, on the marks and the hidden board alike with every port fired,
// so the preview and the real light are both traced. The time is from the press event's
// timestamp to the end of the last putImageData onto canvas#board it caused; median of many.
// Beside it, where that time goes: from the event's timestamp to the page's first listener (the
// browser's delivery, before any of the page's code runs), and the time inside putImageData.
//   node worst-press.mjs [PRESSES]
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openGame } from '../../tests/web/support/browser.mjs';
import { openSite } from '../../tests/web/support/site.mjs';
import { boardPoint } from '../../tests/web/support/board.mjs';
import { median } from './statistics.mjs';

const presses = Number(process.argv[2] ?? 60);
const warmUps = 5;
const here = path.dirname(fileURLToPath(import.meta.url));
// The board's rows are the string literals of the header.
const longLight = [...readFileSync(path.join(here, '../LongLightBoard.h'), 'utf8').matchAll(/^\s*"([^"]+)",/gm)]
  .map((row) => row[1]);

const watchPresses = () => {
  window.pressTimes = [];
  window.heardTimes = [];
  window.lastPut = 0;
  window.putTime = 0;  // in putImageData onto the board, in all
  window.addEventListener('pointerdown', (event) => {
    window.pressTimes.push(event.timeStamp);
    window.heardTimes.push(performance.now());
  }, true);
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function putAndNote(...args) {
    const start = performance.now();
    put.apply(this, args);
    if (this.canvas.id === 'board') {
      window.lastPut = performance.now();
      window.putTime += window.lastPut - start;
    }
  };
};

const site = await openSite();
const browser = await launchBrowser();
try {
  const { page } = await openGame(browser, site, { initScript: watchPresses });
  const hasBoardHook = await page.evaluate(() => typeof window.prismelTest?.loadBoard === 'function');
  if (!hasBoardHook) {
    console.log('worst press: not measured: build/web-test has no prismelTest.loadBoard(rows) to set the board up');
    process.exitCode = 1;
  } else {
    await page.evaluate((rows) => window.prismelTest.loadBoard(rows), longLight);
    const port = await boardPoint(page, 21, 57);
    await page.mouse.move(port.x, port.y);
    const times = [];
    const delivered = [];
    const putting = [];
    for (let i = 0; i < warmUps + presses; ++i) {
      const putBefore = await page.evaluate(() => { window.putTime = 0; return window.lastPut; });
      await page.mouse.down({ button: 'right' });
      await page.waitForFunction((before) => window.lastPut > before, putBefore);
      // A press may put its light in more than one piece: the last one ends it.
      await page.waitForTimeout(30);
      const { took, delivery, put } = await page.evaluate(() => ({
        took: window.lastPut - window.pressTimes.at(-1),
        delivery: window.heardTimes.at(-1) - window.pressTimes.at(-1),
        put: window.putTime,
      }));
      await page.mouse.up({ button: 'right' });
      await page.waitForTimeout(30);
      if (i >= warmUps) {
        times.push(took);
        delivered.push(delivery);
        putting.push(put);
      }
    }
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`worst press: ${median(times).toFixed(2)} ms median from the event to the light on the canvas ` +
      `over ${presses} right presses (min ${sorted[0].toFixed(2)}, max ${sorted.at(-1).toFixed(2)}; goal: at most 2 ms)`);
    console.log(`  of which, medians: ${median(delivered).toFixed(2)} ms from the event to the page's first listener, ` +
      `${median(putting).toFixed(2)} ms in putImageData`);
  }
} finally {
  await browser.close();
  await site.stop();
}
