// A finger on the page through the browser's own touch input (CDP Input.dispatchTouchEvent):
// taps and long presses that reach the page as real touch events.
import { boardPoint } from './board.mjs';

export async function touchInput(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    // Puts a finger down on view pixel `at` of the board; resolves to a function that lifts it.
    async down(at) {
      const point = await boardPoint(page, at.x, at.y);
      await send('touchStart', [{ x: point.x, y: point.y, id: 1 }]);
      return () => send('touchEnd', []);
    },
    async tap(at) {
      const lift = await this.down(at);
      await page.waitForTimeout(60);
      await lift();
    },
  };
}
