// The worst press, measured in the page: the right button on the fired left port of row 0 of
// bench/LongLightBoard.h's board, on the marks and the hidden board alike with every port fired,
// so the preview and the real light are both traced. The time is from the press to the end of
// the last putImageData onto canvas#board it caused: from the pointer event's timestamp for the
// mouse; for a finger, from the moment its hold becomes the right button (the end of the
// half-second hold) to the last put. Beside it, where that time goes: from the event's timestamp
// to the page's first listener (the browser's delivery, before any of the page's code runs), and
// the time inside putImageData.
//
// Every case runs on each build given, the builds taking turns (a fresh page each turn, the one
// to go first alternating), so that a slower minute of a shared machine falls on all of them.
//   node worst-press.mjs [PRESSES [BUILD...]]     PRESSES per case and build (default 30);
//                                                 BUILD: folders of build/ (default web-test)
import { launchBrowser, openGame } from '../../tests/web/support/browser.mjs';
import { openSite } from '../../tests/web/support/site.mjs';
import { boardPoint } from '../../tests/web/support/board.mjs';
import { longLight } from './long-light.mjs';
import { median } from './statistics.mjs';

const presses = Number(process.argv[2] ?? 30);
const builds = process.argv.length > 3 ? process.argv.slice(3) : ['web-test'];
const turns = 3;  // pages per case and build: the presses are shared out among them
const warmUps = 3;  // on each page
const port = { x: 21, y: 57 };  // the left port of row 0, in view pixels

const cases = [
  { name: 'ratio 1', dpr: 1, goal: 2 },
  { name: 'ratio 2', dpr: 2, goal: 4 },
  { name: 'ratio 1, CPU throttled 4x', dpr: 1, throttle: 4 },
  { name: 'phone: 360 x 740, ratio 3, touch long press, CPU throttled 4x', dpr: 3,
    viewport: { width: 360, height: 740 }, touch: true, throttle: 4, goal: 16 },
];

const watchPresses = () => {
  window.pressTimes = [];
  window.heardTimes = [];
  window.lastPut = 0;
  window.puts = 0;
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
      ++window.puts;
    }
  };
};

// The moment a held finger becomes the right button: when the page's touch handling presses it.
const watchHolds = () => {
  const press = PrismelBoard.press;
  PrismelBoard.press = function pressAndNote(kind, button, ...rest) {
    if (kind === PrismelEvent.MouseDown && button === 1) window.heldAt = performance.now();
    return press.call(this, kind, button, ...rest);
  };
};

// Waits for the put a step causes, then for any more in the same burst.
async function settle(page, putsBefore, quiet) {
  await page.waitForFunction((before) => window.puts > before, putsBefore, { timeout: 10000 });
  await page.waitForTimeout(quiet);
}

// One page of one build: `count` measured presses, each { took, delivery, put } in ms.
async function pressesOnPage(browser, site, build, pressCase, count) {
  const { context, page } = await openGame(browser, site, {
    build, dpr: pressCase.dpr, viewport: pressCase.viewport, touch: pressCase.touch, initScript: watchPresses,
  });
  try {
    await page.evaluate((rows) => window.prismelTest.loadBoard(rows), longLight);
    await page.evaluate(watchHolds);
    const at = await boardPoint(page, port.x, port.y);
    const cdp = await context.newCDPSession(page);
    if (pressCase.throttle) await cdp.send('Emulation.setCPUThrottlingRate', { rate: pressCase.throttle });
    const quiet = 30 * (pressCase.throttle ?? 1);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    if (!pressCase.touch) await page.mouse.move(at.x, at.y);
    const results = [];
    for (let i = 0; i < warmUps + count; ++i) {
      const putsBefore = await page.evaluate(() => { window.putTime = 0; return window.puts; });
      if (pressCase.touch) {
        await touch('touchStart', [{ x: at.x, y: at.y, id: 1 }]);
      } else {
        await page.mouse.down({ button: 'right' });
      }
      await settle(page, putsBefore, quiet);
      const result = await page.evaluate((touched) => ({
        took: window.lastPut - (touched ? window.heldAt : window.pressTimes.at(-1)),
        delivery: touched ? NaN : window.heardTimes.at(-1) - window.pressTimes.at(-1),
        put: window.putTime,
      }), Boolean(pressCase.touch));
      const putsHeld = await page.evaluate(() => window.puts);
      if (pressCase.touch) {
        await touch('touchEnd', []);
      } else {
        await page.mouse.up({ button: 'right' });
      }
      // The release draws the whole board again.
      await settle(page, putsHeld, quiet);
      if (i >= warmUps) results.push(result);
    }
    return results;
  } finally {
    await context.close();
  }
}

const format = (ms) => ms.toFixed(2);

const site = await openSite();
const browser = await launchBrowser();
try {
  for (const pressCase of cases) {
    const byBuild = new Map(builds.map((build) => [build, []]));
    for (let turn = 0; turn < turns; ++turn) {
      const count = Math.ceil((presses * (turn + 1)) / turns) - Math.ceil((presses * turn) / turns);
      const order = turn % 2 ? [...builds].reverse() : builds;
      for (const build of order) {
        byBuild.get(build).push(...await pressesOnPage(browser, site, build, pressCase, count));
      }
    }
    console.log(`worst press, ${pressCase.name}${pressCase.goal ? ` (goal: worst at most ${pressCase.goal} ms)` : ''}:`);
    for (const [build, results] of byBuild) {
      const took = results.map((r) => r.took);
      const delivery = results.map((r) => r.delivery).filter((d) => !Number.isNaN(d));
      console.log(`  ${build}: ${format(median(took))} ms median, worst ${format(Math.max(...took))}, ` +
        `best ${format(Math.min(...took))} over ${took.length} presses; medians: ` +
        (delivery.length ? `${format(median(delivery))} ms to the page's first listener, ` : '') +
        `${format(median(results.map((r) => r.put)))} ms in putImageData`);
    }
  }
} finally {
  await browser.close();
  await site.stop();
}
