// A whole game as a player plays one, on whatever build of the page is open, through any driver:
// `driver` is a driver's own functions, each taking the page first: choose(menu, item),
// click / press / release(button, at), clickArrow(bar, which, times), clickControl(id),
// waitForDialog(showing), readMessageBox(). Playwright's (this folder's) by default;
// cross-engine/page.mjs has every engine's.
import assert from 'node:assert/strict';
import { cellAt, leftPort, topPort } from './board-view.mjs';
import { click, press, release } from './board.mjs';
import { choose } from './menus.mjs';
import { clickArrow, control, dialog, IDCANCEL, IDOK, readMessageBox } from './dialogs.mjs';

const playwright = {
  choose, click, press, release, clickArrow, readMessageBox,
  clickControl: (page, id) => control(page, id).click(),
  waitForDialog: (page, showing = true) => dialog(page).waitFor({ state: showing ? 'visible' : 'hidden' }),
};

// Settings (one kept, one cancelled), a game with shots, marks, a preview and a look at the
// hidden board, Done, About.
export async function playWholeGame(page, driver = playwright) {
  const settle = async (menu, item, bar, id) => {
    await driver.choose(page, menu, item);
    await driver.waitForDialog(page);
    await driver.clickArrow(page, bar, 'up', 2);
    await driver.clickControl(page, id);
    await driver.waitForDialog(page, false);
  };
  await settle('Options', 'Marble number', 1030, IDOK);
  await settle('Options', 'Board size', 1018, IDCANCEL);
  await driver.choose(page, 'File', 'New');
  for (let r = 0; r < 8; r += 2) await driver.click(page, 'left', leftPort(r));
  for (let c = 0; c < 8; c += 3) await driver.click(page, 'left', cellAt(c, 7 - c));
  await driver.press(page, 'right', topPort(5));
  await driver.release(page, 'right', topPort(5));
  await driver.choose(page, 'Options', 'Show actual board');
  await driver.choose(page, 'Options', 'Show actual board');
  await driver.choose(page, 'File', 'Done');
  const verdict = await driver.readMessageBox(page);
  assert.match(verdict.text, /^You (failed to solve|solved) the puzzle with /);
  await driver.choose(page, 'Help', 'About Prismel...');
  await driver.waitForDialog(page);
  await driver.clickControl(page, IDOK);
  await driver.waitForDialog(page, false);
}
