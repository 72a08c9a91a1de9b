// Clicks and holds of both mouse buttons on the board: cells step through their marks, a port
// shows its light only while the button is held, and the right button opens no context menu.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages, newGame } from './support/fixture.mjs';
import { canvasPixels, cellAt, cellRect, click, leftPort, press, regionDiffers, release, topPort } from './support/board.mjs';
import { describeDifference } from './support/pixels.mjs';
import { contextMenus, recordContextMenus } from './support/context-menu.mjs';

const pages = gamePages();

// The view rectangle of the left strip of row r, where its fired mark goes.
const leftStrip = (r) => ({ left: 0, top: 42 + 30 * r, right: 42, bottom: 72 + 30 * r });

// Whether any pixel outside rect differs between a and b.
function differsOutside(a, b, rect) {
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) continue;
      const i = (y * a.width + x) * 4;
      if (a.pixels[i] !== b.pixels[i] || a.pixels[i + 1] !== b.pixels[i + 1] || a.pixels[i + 2] !== b.pixels[i + 2]) return true;
    }
  }
  return false;
}

test('a cell steps forward through its ten marks with the left button and back with the right', async (t) => {
  const { page } = await pages.open(t, { initScript: recordContextMenus });
  await newGame(page, 7);
  const cell = cellAt(4, 5);
  const start = await canvasPixels(page);
  const seen = [start];
  for (let step = 1; step < 10; ++step) {
    await click(page, 'left', cell);
    const now = await canvasPixels(page);
    assert.ok(!differsOutside(start, now, cellRect(4, 5)), 'a click on a cell drew outside it');
    assert.ok(seen.every((earlier) => regionDiffers(earlier, now, 1, cellRect(4, 5))), `mark ${step} looks like an earlier one`);
    seen.push(now);
  }
  await click(page, 'left', cell);
  assert.equal(describeDifference(start, await canvasPixels(page)), null, 'ten steps did not come back to unmarked');
  await click(page, 'right', cell);
  assert.equal(describeDifference(seen[9], await canvasPixels(page)), null, 'the right button did not step back');
  assert.deepEqual(await contextMenus(page), { seen: 1, uncancelled: 0 }, 'the right click on a cell');
});

test('a held left button on a port shows the light until it comes up, and the port keeps its mark', async (t) => {
  const { page } = await pages.open(t);
  await newGame(page, 7);
  const before = await canvasPixels(page);
  await press(page, 'left', leftPort(1));
  const held = await canvasPixels(page);
  await page.waitForTimeout(200);
  assert.equal(describeDifference(held, await canvasPixels(page)), null, 'the light changed while held');
  assert.ok(differsOutside(before, held, leftStrip(1)), 'no light beside any port while held');
  await release(page, 'left', leftPort(1));
  const after = await canvasPixels(page);
  assert.ok(!differsOutside(before, after, leftStrip(1)), 'the light stayed after the release');
  assert.ok(regionDiffers(before, after, 1, leftStrip(1)), 'the fired port has no mark');
});

test('a held right button on a port previews the light and leaves nothing behind', async (t) => {
  const { page } = await pages.open(t, { initScript: recordContextMenus });
  await newGame(page, 7);
  const before = await canvasPixels(page);
  await press(page, 'right', topPort(3));
  const held = await canvasPixels(page);
  assert.notEqual(describeDifference(before, held), null, 'no preview while held');
  await release(page, 'right', topPort(3));
  assert.equal(describeDifference(before, await canvasPixels(page)), null, 'the preview stayed, or the port was fired');
  const menus = await contextMenus(page);
  assert.ok(menus.seen > 0, 'the right button raised no contextmenu event to cancel');
  assert.equal(menus.uncancelled, 0, 'the browser\'s context menu would have opened');
});

test('between games the board takes no click', async (t) => {
  const { page } = await pages.open(t);
  const before = await canvasPixels(page);
  await click(page, 'left', cellAt(1, 1));
  await click(page, 'left', leftPort(0));
  await press(page, 'right', topPort(2));
  assert.equal(describeDifference(before, await canvasPixels(page)), null);
  await release(page, 'right', topPort(2));
});
