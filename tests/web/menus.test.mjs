// The menu bar: its menus and items as the desktop has them, greying and the check mark across
// New, Done and Show actual board, Done's verdicts, and walking the menus with the keyboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages, newGame } from './support/fixture.mjs';
import { choose, greying, menuState, menuTitle, openMenu, openItem, openPopup, pane } from './support/menus.mjs';
import { cellAt, click } from './support/board.mjs';
import { clickArrow, dialog, IDOK, messageBox, readMessageBox } from './support/dialogs.mjs';

const pages = gamePages();

const menuBar = [
  { title: 'File', mnemonic: 'F', items: [
    { label: 'New', shortcut: 'Ctrl+N', mnemonic: 'N', command: '57600' },
    { label: 'Done', shortcut: '', mnemonic: 'D', command: '32775' },
    { separator: true },
    { label: 'Exit', shortcut: '', mnemonic: 'x', command: '57665' },
  ] },
  { title: 'Options', mnemonic: '', items: [
    { label: 'Board size', shortcut: '', mnemonic: 'B', command: '32771' },
    { label: 'Marble number', shortcut: '', mnemonic: 'M', command: '32772' },
    { separator: true },
    { label: 'Show actual board', shortcut: '', mnemonic: 'S', command: '32774' },
  ] },
  { title: 'Help', mnemonic: 'H', items: [
    { label: 'About Prismel...', shortcut: '', mnemonic: 'A', command: '57664' },
  ] },
];

test('the caption and the menu bar show the desktop menus, items, shortcuts and mnemonics', async (t) => {
  const { page } = await pages.open(t);
  assert.equal((await page.locator('#caption').textContent()).trim(), 'Prismel');
  const titles = await page.locator('nav#menubar button.menu-title').evaluateAll((buttons) =>
    buttons.map((button) => ({ text: button.textContent.trim(), mnemonic: button.querySelector('u')?.textContent ?? '' })));
  assert.deepEqual(titles, menuBar.map(({ title, mnemonic }) => ({ text: title, mnemonic })));
  for (const { title, items } of menuBar) {
    const shown = await menuState(page, title);
    assert.deepEqual(shown.map((entry) => entry.separator ? { separator: true }
      : { label: entry.label, shortcut: entry.shortcut, mnemonic: entry.mnemonic, command: entry.command }), items, title);
  }
});

test('New and Done grey each other and the settings, and Done says how many cells are wrong', async (t) => {
  const { page } = await pages.open(t);
  const between = { File: { New: false, Done: true, Exit: false }, Options: { 'Board size': false, 'Marble number': false, 'Show actual board': false } };
  const during = { File: { New: true, Done: false, Exit: false }, Options: { 'Board size': true, 'Marble number': true, 'Show actual board': false } };
  const state = async () => ({ File: await greying(page, 'File'), Options: await greying(page, 'Options') });

  assert.deepEqual(await state(), between);
  await newGame(page, 7);
  assert.deepEqual(await state(), during);

  // Nothing marked: each of the eight marbles lies under an unmarked cell.
  await choose(page, 'File', 'Done');
  assert.deepEqual(await readMessageBox(page),
    { caption: 'Prismel', text: 'You failed to solve the puzzle with 8 wrong positions.' });
  assert.deepEqual(await state(), between);
});

test('a greyed item does nothing when clicked', async (t) => {
  const { page } = await pages.open(t);
  await openMenu(page, 'File');
  // force: a greyed item is not "enabled" to Playwright, yet a player can still click it.
  await (await openItem(page, 'Done')).click({ force: true });
  await page.waitForTimeout(300);
  assert.equal(await messageBox(page).count(), 0, 'Done ran without a game');
  await page.keyboard.press('Escape');
  await newGame(page, 3);
  await openMenu(page, 'Options');
  await (await openItem(page, 'Board size')).click({ force: true });
  await page.waitForTimeout(300);
  assert.equal(await dialog(page).count(), 0, 'Board size opened during a game');
});

test('Show actual board is checked while shown, and a mark on a cell takes it off', async (t) => {
  const { page } = await pages.open(t);
  const checked = async () => (await menuState(page, 'Options')).find((e) => e.label === 'Show actual board').checked;
  await newGame(page, 7);
  assert.equal(await checked(), false);
  await choose(page, 'Options', 'Show actual board');
  assert.equal(await checked(), true);
  await choose(page, 'Options', 'Show actual board');
  assert.equal(await checked(), false);
  await choose(page, 'Options', 'Show actual board');
  await click(page, 'left', cellAt(0, 0));
  assert.equal(await checked(), false, 'marking went on with the hidden board shown');
});

test('a perfect solution without a shot scores every point available', async (t) => {
  const { page } = await pages.open(t);
  // No marbles on a 4 x 4 board: every cell marked empty is the whole solution.
  await choose(page, 'Options', 'Marble number');
  for (const spinner of [1030, 1031, 1032, 1033, 1035, 1036, 1037, 1039]) await clickArrow(page, spinner, 'down');
  await dialog(page).locator(`button[data-id="${IDOK}"]`).click();
  await choose(page, 'Options', 'Board size');
  await clickArrow(page, 1018, 'down', 4);
  await clickArrow(page, 1019, 'down', 4);
  await dialog(page).locator(`button[data-id="${IDOK}"]`).click();
  await newGame(page, 1);
  for (let c = 0; c < 4; ++c) {
    for (let r = 0; r < 4; ++r) await click(page, 'right', cellAt(c, r));
  }
  await choose(page, 'File', 'Done');
  assert.deepEqual(await readMessageBox(page),
    { caption: 'Prismel', text: 'You solved the puzzle with final score of 16 out of 16 points (100.00%).' });
});

test('the keyboard opens, walks and chooses, and pane 0 follows the highlight', async (t) => {
  const { page } = await pages.open(t);
  assert.equal(await pane(page, 0).textContent(), 'Ready');
  await page.keyboard.press('Alt+f');
  await openPopup(page).waitFor();
  // Opened from the keyboard, the menu starts on its first item; the separator is stepped over.
  const prompts = [await pane(page, 0).textContent()];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('ArrowDown');
    prompts.push(await pane(page, 0).textContent());
  }
  assert.deepEqual(prompts, ['Create a new document', 'Finish Game', 'Quit game', 'Create a new document']);
  await page.keyboard.press('ArrowRight');
  assert.equal(await pane(page, 0).textContent(), 'Set board size', 'the next menu opens on its first item');
  await page.keyboard.press('Escape');
  await openPopup(page).waitFor({ state: 'hidden' });
  assert.equal(await pane(page, 0).textContent(), 'Ready');

  // F10 and Enter: the first menu's first item, New, starts a game.
  await page.keyboard.press('F10');
  await openPopup(page).waitFor();
  await page.keyboard.press('Enter');
  await openPopup(page).waitFor({ state: 'hidden' });
  assert.equal((await greying(page, 'File')).Done, false, 'Enter did not choose New');
});
