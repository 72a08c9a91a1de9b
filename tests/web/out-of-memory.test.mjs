// A view surface the page cannot have: the test page's heap is capped (as a small device's
// browser caps it), and a 32 x 32 board at ratio 8 needs more than the cap. The page must say so
// with the framework's box, as the desktop programs do, and go on working.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages } from './support/fixture.mjs';
import { canvasPixels, leftPort, press, regionDiffers, release, surfacePixels } from './support/board.mjs';
import { readMessageBox } from './support/dialogs.mjs';
import { describeDifference } from './support/pixels.mjs';

const pages = gamePages();
const emptyBoard = (size) => Array.from({ length: size }, () => '.'.repeat(size));

test('a surface beyond the page\'s memory is reported once, and the page plays on', async (t) => {
  const ratio = 8;
  const { page } = await pages.open(t, { dpr: ratio, viewport: { width: 480, height: 400 } });
  // 1044 x 1044 view pixels at ratio 8: 279 MB of surface.
  await page.evaluate((rows) => { window.tooLarge = window.prismelTest.loadBoard(rows); }, emptyBoard(32));
  assert.deepEqual(await readMessageBox(page), { caption: 'Prismel', text: 'Out of memory.' });
  await page.evaluate(() => window.tooLarge);

  // A board that fits: drawn whole, and the light of a press shown.
  await page.evaluate((rows) => window.prismelTest.loadBoard(rows), emptyBoard(8));
  const drawn = await canvasPixels(page);
  assert.equal(drawn.width, 324 * ratio);
  assert.equal(describeDifference(drawn, await surfacePixels(page)), null, 'canvas against surface');
  await press(page, 'right', leftPort(0));
  const row = { left: 42, top: 42, right: 282, bottom: 72 };
  let lit = false;
  for (let tries = 0; tries < 50 && !lit; ++tries) {
    lit = regionDiffers(drawn, await canvasPixels(page), ratio, row);
  }
  await release(page, 'right', leftPort(0));
  assert.ok(lit, 'no light along row 0');
  assert.equal(await page.locator('div.message-box[role=alertdialog]').count(), 0, 'a second box');
});
