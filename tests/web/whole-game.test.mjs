// A whole game on each build of the page, with the console, errors and requests watched; and
// what only the release page promises: no test hook, no cookie, nothing stored, nothing sent.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages } from './support/fixture.mjs';
import { playWholeGame } from './support/whole-game.mjs';

const pages = gamePages();

for (const build of ['web-test', 'web']) {
  test(`a whole game on build/${build} logs no error or warning and asks nothing of anyone else`, async (t) => {
    // The fixture fails the test on any console error or warning, uncaught exception, failed
    // request, or request that leaves 127.0.0.1.
    const { page, context } = await pages.open(t, { build });
    await playWholeGame(page);
    assert.deepEqual(await context.cookies(), []);
    assert.equal(await page.evaluate(() => document.cookie), '');
    if (build === 'web') {
      const stored = await page.evaluate(() => ({ local: localStorage.length, session: sessionStorage.length }));
      assert.deepEqual(stored, { local: 0, session: 0 });
    }
  });
}

test('the release page has no test hook', async (t) => {
  const { page } = await pages.open(t, { build: 'web' });
  assert.equal(await page.evaluate(() => 'prismelTest' in window), false);
  const { page: testPage } = await pages.open(t, { build: 'web-test' });
  assert.deepEqual(await testPage.evaluate(() => [typeof window.prismelTest.seed, typeof window.prismelTest.surface]),
    ['function', 'function']);
});
