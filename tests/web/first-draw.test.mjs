// At start the board is drawn once, whole, at its own size: the canvas is sized once and never
// first put at a size it then leaves, on the test page and the page people play alike.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages } from './support/fixture.mjs';

const pages = gamePages();

const watchDraws = () => {
  window.boardDraws = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function putAndNote(image, dx, dy, ...dirty) {
    put.call(this, image, dx, dy, ...dirty);
    if (this.canvas.id !== 'board') return;
    const whole = dx === 0 && dy === 0 && image.width === this.canvas.width && image.height === this.canvas.height;
    window.boardDraws.push({ width: this.canvas.width, height: this.canvas.height, whole });
  };
};

for (const [build, dpr] of [['web-test', 1], ['web', 1], ['web-test', 2]]) {
  test(`build/${build} at ratio ${dpr} draws the 8 x 8 board once at start, whole, at its size`, async (t) => {
    const { page } = await pages.open(t, { build, dpr, initScript: watchDraws });
    // Whatever else start-up would draw has come by the next frames.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const draws = await page.evaluate(() => window.boardDraws);
    const side = 324 * dpr;
    assert.deepEqual(draws, [{ width: side, height: side, whole: true }]);
  });
}
