// A double click on the board is one click, as on the desktop: the second press of a double click
// (as the browser counts presses by the system's double-click setting) is a double click, which
// the board ignores; every release still repaints, and the press after a double click counts again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages, newGame } from './support/fixture.mjs';
import { boardPoint, canvasPixels, cellAt, cellRect, click, leftPort } from './support/board.mjs';
import { describeDifference } from './support/pixels.mjs';

const pages = gamePages();

// Presses and releases the button at a view point `presses` times in a row, the browser counting
// them as one click, a double click, a triple click ...
async function clickRun(page, button, { x, y }, presses) {
  const point = await boardPoint(page, x, y);
  await page.mouse.move(point.x, point.y);
  for (let count = 1; count <= presses; ++count) {
    await page.mouse.down({ button, clickCount: count });
    await page.mouse.up({ button, clickCount: count });
  }
}

// The device pixels of a view rectangle, as a picture of its own.
function cut(picture, { left, top, right, bottom }) {
  const width = right - left, height = bottom - top, pixels = new Uint8Array(width * height * 4);
  for (let row = 0; row < height; ++row) {
    const from = ((top + row) * picture.width + left) * 4;
    pixels.set(picture.pixels.subarray(from, from + width * 4), row * width * 4);
  }
  return { width, height, pixels };
}

for (const { button, presses, steps } of [
  { button: 'left', presses: 2, steps: 1 },
  { button: 'left', presses: 3, steps: 2 },
  { button: 'right', presses: 2, steps: 1 },
  { button: 'right', presses: 4, steps: 2 },
]) {
  test(`${presses} quick ${button} presses on a cell step it ${steps} time(s)`, async (t) => {
    const { page } = await pages.open(t);
    await newGame(page, 7);
    await clickRun(page, button, cellAt(0, 0), presses);
    // The same number of steps, each a click on its own, on the cell beside it.
    for (let i = 0; i < steps; ++i) await click(page, button, cellAt(1, 0));
    const board = await canvasPixels(page);
    assert.equal(describeDifference(cut(board, cellRect(1, 0)), cut(board, cellRect(0, 0))), null,
      'the double-clicked cell against the one clicked as often as it should have stepped');
  });
}

test('the second press of a double click on a port fires nothing: while it is held there is no light', async (t) => {
  const { page } = await pages.open(t);
  await newGame(page, 7);
  const point = await boardPoint(page, leftPort(1).x, leftPort(1).y);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down({ clickCount: 1 });
  const lit = await canvasPixels(page);
  await page.mouse.up({ clickCount: 1 });
  const fired = await canvasPixels(page);
  assert.notEqual(describeDifference(fired, lit), null, 'the first press showed no light');
  await page.mouse.down({ clickCount: 2 });
  assert.equal(describeDifference(fired, await canvasPixels(page)), null, 'the second press fired the port again');
  await page.mouse.up({ clickCount: 2 });
  assert.equal(describeDifference(fired, await canvasPixels(page)), null, 'the board after both releases');
});
