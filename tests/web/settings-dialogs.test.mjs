// The Board size and Marble number dialogs: their numbers stepped by clicks and by a held arrow
// within their ranges, OK and Enter handing them over, Cancel and Escape changing nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages } from './support/fixture.mjs';
import { choose, openPopup } from './support/menus.mjs';
import { board, canvasPixels, cellAt, click, leftPort } from './support/board.mjs';
import { clickArrow, control, dialog, dialogCaption, holdArrow, IDCANCEL, IDOK, readMessageBox } from './support/dialogs.mjs';
import { describeDifference } from './support/pixels.mjs';
import { newGame } from './support/fixture.mjs';

const pages = gamePages();

const ColumnsSpin = 1018; const RowsSpin = 1019; const ColumnsText = 1020; const RowsText = 1021;
// Each kind's count text and spinner, red to black as the columns stand.
const kinds = [
  ['red', 1001, 1030], ['blue', 1002, 1031], ['green', 1007, 1032], ['yellow', 1014, 1033],
  ['magenta', 1006, 1035], ['cyan', 1005, 1036], ['white', 1015, 1039], ['black', 1003, 1037],
];

const text = async (page, id) => (await control(page, id).textContent()).trim();
const boardPixels = (cells) => 30 * cells + 84;

async function openBoardSize(page) {
  await choose(page, 'Options', 'Board size');
  await dialog(page).waitFor();
  assert.equal(await dialogCaption(page), 'Row Column Dialog');
}

async function openMarbles(page) {
  await choose(page, 'Options', 'Marble number');
  await dialog(page).waitFor();
  assert.equal(await dialogCaption(page), 'Marble Setup Dialog');
}

async function end(page, buttonId) {
  await control(page, buttonId).click();
  await dialog(page).waitFor({ state: 'hidden' });
}

// Holds an arrow from where it stands until the number reaches bound, then on for a while.
async function holdToBound(page, spinner, which, textId, bound) {
  const start = await text(page, textId);
  const letGo = await holdArrow(page, spinner, which);
  await page.waitForFunction(([id, want]) =>
    document.querySelector(`div.dialog [data-id="${id}"]`)?.textContent.trim() === want, [textId, String(bound)], { timeout: 15000 });
  await page.waitForTimeout(600);
  const held = await text(page, textId);
  await letGo();
  assert.notEqual(start, String(bound));
  assert.equal(held, String(bound), `held past ${bound}`);
}

test('the Board size arrows step by one within 4 to 32', async (t) => {
  const { page } = await pages.open(t);
  const cases = [
    { spinner: ColumnsSpin, arrow: 'up', clicks: 3, after: ['11', '8'] },
    { spinner: ColumnsSpin, arrow: 'down', clicks: 1, after: ['10', '8'] },
    { spinner: RowsSpin, arrow: 'down', clicks: 6, after: ['10', '4'] },
    { spinner: RowsSpin, arrow: 'up', clicks: 1, after: ['10', '5'] },
    { spinner: ColumnsSpin, arrow: 'up', clicks: 25, after: ['32', '5'] },
  ];
  await openBoardSize(page);
  assert.deepEqual([await text(page, ColumnsText), await text(page, RowsText)], ['8', '8']);
  for (const { spinner, arrow, clicks, after } of cases) {
    await clickArrow(page, spinner, arrow, clicks);
    assert.deepEqual([await text(page, ColumnsText), await text(page, RowsText)], after,
      `${spinner} ${arrow} x${clicks}`);
  }
});

test('a held Board size arrow counts on to the end of the range and stays there', async (t) => {
  const { page } = await pages.open(t);
  await openBoardSize(page);
  await holdToBound(page, RowsSpin, 'up', RowsText, 32);
  await holdToBound(page, ColumnsSpin, 'down', ColumnsText, 4);
  assert.deepEqual([await text(page, ColumnsText), await text(page, RowsText)], ['4', '32']);
  await end(page, IDOK);
  assert.deepEqual(await board(page).evaluate((c) => [c.width, c.height]), [boardPixels(4), boardPixels(32)]);
});

test('each Marble number column changes only its own count, within 0 to 9', async (t) => {
  const { page } = await pages.open(t);
  await openMarbles(page);
  const counts = async () => Promise.all(kinds.map(([, count]) => text(page, count)));
  assert.deepEqual(await counts(), Array(8).fill('1'));
  const want = Array(8).fill('1');
  for (const [index, [colour, , spinner]] of kinds.entries()) {
    // Up for the even columns, down for the odd ones, each past its end.
    if (index % 2 === 0) {
      await clickArrow(page, spinner, 'up', 9);
      want[index] = '9';
    } else {
      await clickArrow(page, spinner, 'down', 2);
      want[index] = '0';
    }
    assert.deepEqual(await counts(), want, colour);
  }
  await holdToBound(page, kinds[1][2], 'up', kinds[1][1], 9);
});

test('OK hands the counts over and Cancel leaves them, as the next opening shows', async (t) => {
  const { page } = await pages.open(t);
  const counts = async () => Promise.all(kinds.map(([, count]) => text(page, count)));
  await openMarbles(page);
  await clickArrow(page, 1030, 'up', 2);
  await clickArrow(page, 1037, 'down', 1);
  await end(page, IDOK);
  await openMarbles(page);
  assert.deepEqual(await counts(), ['3', '1', '1', '1', '1', '1', '1', '0']);
  await clickArrow(page, 1031, 'up', 4);
  await end(page, IDCANCEL);
  await openMarbles(page);
  assert.deepEqual(await counts(), ['3', '1', '1', '1', '1', '1', '1', '0']);
  // Escape is Cancel, Enter is OK.
  await clickArrow(page, 1032, 'up', 1);
  await page.keyboard.press('Escape');
  await dialog(page).waitFor({ state: 'hidden' });
  await openMarbles(page);
  assert.equal(await text(page, 1007), '1');
  await clickArrow(page, 1032, 'up', 1);
  await page.keyboard.press('Enter');
  await dialog(page).waitFor({ state: 'hidden' });
  await openMarbles(page);
  assert.equal(await text(page, 1007), '2');
});

test('Board size: Cancel keeps the board and its marks, OK empties it even at the same size', async (t) => {
  const { page } = await pages.open(t);
  const untouched = await canvasPixels(page);
  await newGame(page, 5);
  await click(page, 'left', leftPort(2));
  await click(page, 'left', cellAt(3, 3));
  await choose(page, 'File', 'Done');
  await readMessageBox(page);
  const played = await canvasPixels(page);
  assert.notEqual(describeDifference(untouched, played), null, 'the marks did not show');

  await openBoardSize(page);
  await clickArrow(page, ColumnsSpin, 'up', 2);
  await end(page, IDCANCEL);
  assert.equal(describeDifference(played, await canvasPixels(page)), null, 'Cancel changed the board');

  await openBoardSize(page);
  await page.keyboard.press('Enter');
  await dialog(page).waitFor({ state: 'hidden' });
  assert.equal(describeDifference(untouched, await canvasPixels(page)), null, 'OK left marks behind');

  await openBoardSize(page);
  await clickArrow(page, ColumnsSpin, 'up', 2);
  await clickArrow(page, RowsSpin, 'down', 2);
  await page.keyboard.press('Escape');
  await dialog(page).waitFor({ state: 'hidden' });
  assert.deepEqual(await board(page).evaluate((c) => [c.width, c.height]), [boardPixels(8), boardPixels(8)]);
  await openBoardSize(page);
  await clickArrow(page, ColumnsSpin, 'up', 2);
  await clickArrow(page, RowsSpin, 'down', 2);
  await end(page, IDOK);
  assert.deepEqual(await board(page).evaluate((c) => [c.width, c.height]), [boardPixels(10), boardPixels(6)]);
});
