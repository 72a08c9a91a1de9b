// Navigation start to the first painted board of the release page, median over many cold loads
// (a fresh browser context each, so nothing is cached). "Painted": the first putImageData onto
// canvas#board that covers the whole canvas at the 8 x 8 board's size (324 x 324 at ratio 1),
// then the next animation frame, then the first task after that frame, by which time the frame
// holding the board has been drawn. Times are performance.now(), whose origin is the
// navigation's start.
// Builds named after LOADS (folders of build/, default web) load by turns.
//   node first-paint.mjs [LOADS [BUILD...]]
import { launchBrowser } from '../../tests/web/support/browser.mjs';
import { openSite } from '../../tests/web/support/site.mjs';
import { median } from './statistics.mjs';

const loads = Number(process.argv[2] ?? 40);
const builds = process.argv.length > 3 ? process.argv.slice(3) : ['web'];
const warmUps = 3;

const watchFirstBoard = () => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function putAndNote(image, dx, dy, ...dirty) {
    put.call(this, image, dx, dy, ...dirty);
    const canvas = this.canvas;
    if (window.firstBoard || canvas.id !== 'board' || canvas.width !== 324 || canvas.height !== 324) return;
    const [x, y, w, h] = dirty.length ? dirty : [0, 0, image.width, image.height];
    const left = dx + Math.max(0, x);
    const top = dy + Math.max(0, y);
    const right = dx + Math.min(image.width, x + w);
    const bottom = dy + Math.min(image.height, y + h);
    if (left > 0 || top > 0 || right < canvas.width || bottom < canvas.height) return;
    const putAt = performance.now();
    window.firstBoard = { put: putAt };
    requestAnimationFrame(() => {
      const frame = performance.now();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { window.firstBoard = { put: putAt, frame, painted: performance.now() }; };
      channel.port2.postMessage(0);
    });
  };
};

const site = await openSite();
const browser = await launchBrowser();
try {
  const times = new Map(builds.map((build) => [build, { put: [], frame: [], painted: [] }]));
  for (let i = 0; i < warmUps + loads; ++i) {
    for (const build of i % 2 ? [...builds].reverse() : builds) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.addInitScript(watchFirstBoard);
      await page.goto(`${site.base}${build}/index.html`, { waitUntil: 'commit' });
      const first = await (await page.waitForFunction(() => window.firstBoard?.painted && window.firstBoard,
        null, { timeout: 10000 })).jsonValue();
      await context.close();
      if (i < warmUps) continue;
      for (const key of ['put', 'frame', 'painted']) times.get(build)[key].push(first[key]);
    }
  }
  for (const [build, of] of times) {
    console.log(`first painted board, ${build}: ${median(of.painted).toFixed(1)} ms median over ${loads} cold loads ` +
      `(whole board put at ${median(of.put).toFixed(1)} ms, its frame at ${median(of.frame).toFixed(1)} ms; ` +
      `goal: at most 150 ms)`);
  }
} finally {
  await browser.close();
  await site.stop();
}
