// Same game, same pixels: the seeded game of tests/pixels/same-game.gestures played with real
// clicks on the page, its canvas compared byte for byte with the Qt program's surface at every
// snapshot, at ratios 1 and 2.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { gamePages } from './support/fixture.mjs';
import { readGestureScript } from './support/gestures.mjs';
import { qtReference, sameGameScript } from './support/qt-reference.mjs';
import { readPam } from './support/pam.mjs';
import { canvasPixels, press, release, surfacePixels } from './support/board.mjs';
import { choose } from './support/menus.mjs';
import { describeDifference } from './support/pixels.mjs';

const pages = gamePages();
const script = readGestureScript(sameGameScript);

for (const ratio of [1, 2]) {
  test(`the page's canvas equals the Qt program's surface at every snapshot, ratio ${ratio}`, async (t) => {
    const reference = qtReference(ratio);
    const { page } = await pages.open(t, { dpr: ratio });
    const snapshots = [];
    for (const step of script) {
      if (step.kind === 'seed') await page.evaluate((n) => window.prismelTest.seed(n), step.seed);
      if (step.kind === 'choose') await choose(page, step.menu, step.item);
      if (step.kind === 'press') await press(page, step.button, step);
      if (step.kind === 'release') await release(page, step.button, step);
      if (step.kind === 'snapshot') {
        const canvas = await canvasPixels(page);
        const expected = readPam(path.join(reference, `${step.name}.pam`));
        snapshots.push(step.name);
        assert.equal(describeDifference(expected, canvas), null, `snapshot ${step.name}: canvas against Qt`);
        assert.equal(describeDifference(canvas, await surfacePixels(page)), null, `snapshot ${step.name}: surface against canvas`);
      }
    }
    assert.ok(snapshots.length > 0, 'the script has no snapshot');
  });
}
