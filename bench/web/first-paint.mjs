// Navigation start to the first painted board of the release page, median over many cold loads
// (a fresh browser context each, so nothing is cached), "painted" as first-board.mjs's watcher
// notes it. Times are performance.now(), whose origin is the navigation's start.
// Builds named after LOADS (folders of build/, default web) load by turns.
//   node first-paint.mjs [LOADS [BUILD...]]
import { launchBrowser } from '../../tests/web/support/browser.mjs';
import { openSite } from '../../tests/web/support/site.mjs';
import { watchFirstBoard } from './first-board.mjs';
import { median } from './statistics.mjs';

const loads = Number(process.argv[2] ?? 40);
const builds = process.argv.length > 3 ? process.argv.slice(3) : ['web'];
const warmUps = 3;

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
