// Same game, same pixels, through any driver: plays tests/pixels/same-game.gestures on an open
// page and holds its canvas to the Qt program's surface at every snapshot, and its view surface
// to the canvas. `driver` is a driver's own board and menu functions, each taking the page
// first: choose(menu, item), press(button, at), release(button, at), canvasPixels(),
// surfacePixels() (support/board.mjs and menus.mjs, or cross-engine/page.mjs).
import assert from 'node:assert/strict';
import path from 'node:path';
import { readGestureScript } from './gestures.mjs';
import { readPam } from './pam.mjs';
import { describeDifference } from './pixels.mjs';
import { qtReference, sameGameScript } from './qt-reference.mjs';

export async function playSameGame(page, ratio, driver) {
  const reference = qtReference(ratio);
  const snapshots = [];
  for (const step of readGestureScript(sameGameScript)) {
    if (step.kind === 'seed') await page.evaluate((n) => window.prismelTest.seed(n), step.seed);
    if (step.kind === 'choose') await driver.choose(page, step.menu, step.item);
    if (step.kind === 'press') await driver.press(page, step.button, step);
    if (step.kind === 'release') await driver.release(page, step.button, step);
    if (step.kind === 'snapshot') {
      const canvas = await driver.canvasPixels(page);
      const expected = readPam(path.join(reference, `${step.name}.pam`));
      snapshots.push(step.name);
      assert.equal(describeDifference(expected, canvas), null, `snapshot ${step.name}: canvas against Qt`);
      assert.equal(describeDifference(canvas, await driver.surfacePixels(page)), null,
        `snapshot ${step.name}: surface against canvas`);
    }
  }
  assert.ok(snapshots.length > 0, 'the script has no snapshot');
}
