// A whole game on each build of the page, with the console, errors and requests watched; and
// what only the release page promises: no test hook, no cookie, nothing stored, nothing sent.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages } from './support/fixture.mjs';
import { cellAt, click, leftPort, press, release, topPort } from './support/board.mjs';
import { choose } from './support/menus.mjs';
import { clickArrow, control, dialog, IDCANCEL, IDOK, readMessageBox } from './support/dialogs.mjs';

const pages = gamePages();

// Settings, a game with shots, marks, a preview and a look at the hidden board, Done, About.
async function playWholeGame(page) {
  await choose(page, 'Options', 'Marble number');
  await clickArrow(page, 1030, 'up', 2);
  await control(page, IDOK).click();
  await choose(page, 'Options', 'Board size');
  await clickArrow(page, 1018, 'up', 2);
  await control(page, IDCANCEL).click();
  await dialog(page).waitFor({ state: 'hidden' });
  await choose(page, 'File', 'New');
  for (let r = 0; r < 8; r += 2) await click(page, 'left', leftPort(r));
  for (let c = 0; c < 8; c += 3) await click(page, 'left', cellAt(c, 7 - c));
  await press(page, 'right', topPort(5));
  await release(page, 'right', topPort(5));
  await choose(page, 'Options', 'Show actual board');
  await choose(page, 'Options', 'Show actual board');
  await choose(page, 'File', 'Done');
  const verdict = await readMessageBox(page);
  assert.match(verdict.text, /^You (failed to solve|solved) the puzzle with /);
  await choose(page, 'Help', 'About Prismel...');
  await control(page, IDOK).click();
  await dialog(page).waitFor({ state: 'hidden' });
}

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
