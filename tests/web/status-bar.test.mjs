// The status bar: pane 0's "Ready" and the highlighted item's prompt, by mouse and by keys, and
// the running score and the points available in panes 1 and 2.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages, newGame } from './support/fixture.mjs';
import { menuTitle, openMenu, openItem, openPopup, pane } from './support/menus.mjs';
import { cellAt, click, leftPort } from './support/board.mjs';

const pages = gamePages();

test('pane 0 shows the prompt of the item under the mouse, greyed or not, and Ready once closed', async (t) => {
  const { page } = await pages.open(t);
  const prompts = {
    File: { New: 'Create a new document', Done: 'Finish Game', Exit: 'Quit game' },
    Options: { 'Board size': 'Set board size', 'Marble number': 'Set number of marbles', 'Show actual board': 'Show hidden marbles' },
    Help: { 'About Prismel...': 'Display program information, version number and copyright' },
  };
  for (const [title, items] of Object.entries(prompts)) {
    await openMenu(page, title);
    for (const [label, prompt] of Object.entries(items)) {
      await (await openItem(page, label)).hover();
      assert.equal(await pane(page, 0).textContent(), prompt, `${title} > ${label}`);
    }
    await page.keyboard.press('Escape');
    await openPopup(page).waitFor({ state: 'hidden' });
    assert.equal(await pane(page, 0).textContent(), 'Ready');
  }
  assert.ok(await menuTitle(page, 'Help').isVisible());
});

test('panes 1 and 2 show the running score and the points available as the game goes', async (t) => {
  const { page } = await pages.open(t);
  await newGame(page, 7);
  // One marble of each kind on 8 x 8: 48 points to start with, 56 available.
  const panes = async () => [await pane(page, 1).textContent(), await pane(page, 2).textContent()];
  assert.deepEqual(await panes(), ['48', '56']);
  await click(page, 'left', leftPort(1));
  assert.deepEqual(await panes(), ['46', '56'], 'a first shot through a port costs 2');
  await click(page, 'left', leftPort(1));
  assert.deepEqual(await panes(), ['46', '56'], 'the same port again costs nothing');
  await click(page, 'left', cellAt(2, 2));
  assert.deepEqual(await panes(), ['47', '56'], 'a marked cell no longer costs 1');
});
