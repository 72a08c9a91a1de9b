// The board canvas in Playwright: the mouse on its view pixels and its pixels read back
// (board-view.mjs holds its places and the comparisons of its pixels).
import { canvasInPage, decoded, pointInPage, surfaceInPage } from './board-view.mjs';

export { cellAt, cellRect, colourAt, leftPort, regionDiffers, topPort } from './board-view.mjs';

export function board(page) {
  return page.locator('canvas#board');
}

// The page point (CSS pixels of the viewport) at the middle of view pixel (x, y).
export async function boardPoint(page, x, y) {
  await board(page).scrollIntoViewIfNeeded();
  return page.evaluate(pointInPage, [x, y]);
}

export async function press(page, button, { x, y }) {
  const point = await boardPoint(page, x, y);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down({ button });
}

export async function release(page, button, { x, y }) {
  const point = await boardPoint(page, x, y);
  await page.mouse.move(point.x, point.y);
  await page.mouse.up({ button });
}

export async function click(page, button, at) {
  await press(page, button, at);
  await release(page, button, at);
}

export async function canvasPixels(page) {
  return decoded(await page.evaluate(canvasInPage));
}

export async function surfacePixels(page) {
  return decoded(await page.evaluate(surfaceInPage));
}
