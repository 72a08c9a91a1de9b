// Same game, same pixels: the seeded game of tests/pixels/same-game.gestures played with real
// clicks on the page, its canvas compared byte for byte with the Qt program's surface at every
// snapshot, at ratios 1 and 2.
import { test } from 'node:test';
import { gamePages } from './support/fixture.mjs';
import { canvasPixels, press, release, surfacePixels } from './support/board.mjs';
import { choose } from './support/menus.mjs';
import { playSameGame } from './support/same-game.mjs';

const pages = gamePages();

for (const ratio of [1, 2]) {
  test(`the page's canvas equals the Qt program's surface at every snapshot, ratio ${ratio}`, async (t) => {
    const { page } = await pages.open(t, { dpr: ratio });
    await playSameGame(page, ratio, { choose, press, release, canvasPixels, surfacePixels });
  });
}
