// A whole game as a player plays one, on whatever build of the page is open.
import assert from 'node:assert/strict';
import { cellAt, click, leftPort, press, release, topPort } from './board.mjs';
import { choose } from './menus.mjs';
import { clickArrow, control, dialog, IDCANCEL, IDOK, readMessageBox } from './dialogs.mjs';

// Settings, a game with shots, marks, a preview and a look at the hidden board, Done, About.
export async function playWholeGame(page) {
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
