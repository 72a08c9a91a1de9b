// One browser and one server per test file, and a fresh page of the game for each test.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openGame } from './browser.mjs';
import { openSite } from './site.mjs';
import { choose } from './menus.mjs';

export function gamePages() {
  let browser;
  let site;
  before(async () => {
    site = await openSite();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await site?.stop();
  });
  return {
    get site() { return site; },
    get browser() { return browser; },
    // A fresh page, closed when test t ends; the test fails if the page logged an error or a
    // warning, threw, or made a request that failed or left 127.0.0.1.
    async open(t, options) {
      const opened = await openGame(browser, site, options);
      t.after(async () => {
        await opened.context.close();
        assert.deepEqual(opened.health.problems, [], 'the page was not clean');
      });
      return opened;
    },
  };
}

// Starts a game drawn from std::mt19937(seed), through File > New.
export async function newGame(page, seed) {
  await page.evaluate((n) => window.prismelTest.seed(n), seed);
  await choose(page, 'File', 'New');
}
