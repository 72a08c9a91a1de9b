// The About box and the message boxes: their texts, how they close, and that nothing behind them
// reacts while they are up, in the middle of a game.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages, newGame } from './support/fixture.mjs';
import { waitForBoard } from './support/browser.mjs';
import { choose, menuTitle, openPopup } from './support/menus.mjs';
import { boardPoint, canvasPixels, cellAt } from './support/board.mjs';
import { control, dialog, dialogCaption, IDOK, messageBox, readMessageBox } from './support/dialogs.mjs';
import { describeDifference } from './support/pixels.mjs';

const pages = gamePages();

// Clicks a cell, a menu title and the menu keys, all of which would change something if the
// window up front let them through.
async function pokeBehind(page) {
  const cell = await boardPoint(page, cellAt(2, 3).x, cellAt(2, 3).y);
  await page.mouse.click(cell.x, cell.y);
  await page.mouse.click(cell.x, cell.y, { button: 'right' });
  const title = await menuTitle(page, 'File').boundingBox();
  await page.mouse.click(title.x + title.width / 2, title.y + title.height / 2);
  await page.keyboard.press('Alt+f');
  await page.keyboard.press('F10');
  await page.waitForTimeout(300);
  assert.equal(await openPopup(page).count(), 0, 'a menu opened behind the modal window');
}

test('the About box shows its texts and closes with OK, Enter or Escape', async (t) => {
  const { page } = await pages.open(t);
  for (const close of ['click', 'Enter', 'Escape']) {
    await choose(page, 'Help', 'About Prismel...');
    await dialog(page).waitFor();
    assert.equal(await dialogCaption(page), 'About Prismel');
    const texts = await dialog(page).evaluate((box) => box.innerText);
    for (const line of ['Prismel Version 1.0', 'Written and drawn by', 'the Prismel authors']) {
      assert.ok(texts.includes(line), `"${line}" missing from ${JSON.stringify(texts)}`);
    }
    assert.equal((await control(page, IDOK).textContent()).trim(), 'OK');
    if (close === 'click') await control(page, IDOK).click();
    else await page.keyboard.press(close);
    await dialog(page).waitFor({ state: 'hidden' });
  }
});

test('during a game nothing behind the About box takes a click or a key', async (t) => {
  const { page } = await pages.open(t);
  await newGame(page, 5);
  const before = await canvasPixels(page);
  await choose(page, 'Help', 'About Prismel...');
  await dialog(page).waitFor();
  await pokeBehind(page);
  assert.equal(await dialog(page).filter({ visible: true }).count(), 1);
  await control(page, IDOK).click();
  await dialog(page).waitFor({ state: 'hidden' });
  assert.equal(describeDifference(before, await canvasPixels(page)), null, 'the board took a click behind the box');
});

test('the verdict box is modal too: the game it ends takes no mark while it is up', async (t) => {
  const { page } = await pages.open(t);
  await newGame(page, 5);
  const before = await canvasPixels(page);
  await choose(page, 'File', 'Done');
  await messageBox(page).waitFor();
  await pokeBehind(page);
  assert.deepEqual(await readMessageBox(page),
    { caption: 'Prismel', text: 'You failed to solve the puzzle with 8 wrong positions.' });
  assert.equal(await messageBox(page).filter({ visible: true }).count(), 0, 'a second box');
  assert.equal(describeDifference(before, await canvasPixels(page)), null, 'a cell was marked behind the box');
});

// After File > Exit the program has gone: the page says so over the board, which takes nothing
// more, and starts a new game when asked.
test('Exit says the game has ended, takes nothing more, and starts again when asked', async (t) => {
  const { page } = await pages.open(t);
  await newGame(page, 5);
  await choose(page, 'File', 'Exit');
  const notice = page.getByRole('alertdialog');
  await notice.waitFor();
  assert.equal((await notice.locator('.message-text').textContent()).trim(), 'The game has ended.');
  assert.equal(await page.locator('#frame').evaluate((frame) => frame.inert), true, 'the board behind is live');
  const again = notice.getByRole('button', { name: 'Start again' });
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Start again');
  await again.click();
  await page.waitForFunction(() => !document.querySelector('[role=alertdialog]') && !document.getElementById('frame').hidden
    && !document.getElementById('frame').inert);
  await waitForBoard(page);
  await choose(page, 'Help', 'About Prismel...');
  await dialog(page).waitFor();
});
