// Every screen: the canvas is the board at the whole ratio of the round rule, one canvas pixel
// on one device pixel, and the screen shows exactly the surface's pixels; a phone's 360 pixels
// hold the 8 x 8 board without sideways scrolling, and a larger board scrolls inside #view.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { gamePages, newGame } from './support/fixture.mjs';
import { wholeRatio } from './support/browser.mjs';
import { board, canvasPixels, cellAt, cellRect, click, regionDiffers, surfacePixels } from './support/board.mjs';
import { choose } from './support/menus.mjs';
import { clickArrow, control, dialog, holdArrow, IDOK } from './support/dialogs.mjs';
import { describeDifference } from './support/pixels.mjs';

const pages = gamePages();
const boardPixels = (cells) => 30 * cells + 84;

for (const dpr of [1, 1.25, 1.5, 2, 3]) {
  test(`at device pixel ratio ${dpr} the canvas is the surface, one device pixel each, as shown`, async (t) => {
    const { page } = await pages.open(t, { dpr });
    await newGame(page, 7);
    await click(page, 'left', cellAt(0, 0));
    const ratio = wholeRatio(dpr);
    const shape = await board(page).evaluate((canvas) => {
      const rect = canvas.getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, cssWidth: rect.width, cssHeight: rect.height, left: rect.left, top: rect.top };
    });
    assert.equal(shape.width, boardPixels(8) * ratio);
    assert.equal(shape.height, boardPixels(8) * ratio);
    // Layout keeps sizes in 1/64 of a CSS pixel.
    assert.ok(Math.abs(shape.cssWidth * dpr - shape.width) < 0.05, `CSS width ${shape.cssWidth} at ${dpr}`);
    assert.ok(Math.abs(shape.cssHeight * dpr - shape.height) < 0.05, `CSS height ${shape.cssHeight} at ${dpr}`);
    const canvas = await canvasPixels(page);
    const surface = await surfacePixels(page);
    assert.equal(surface.ratio, ratio);
    assert.equal(describeDifference(surface, canvas), null, 'canvas against the view surface');

    // What the screen shows of the canvas, device pixel for device pixel: the canvas lies at
    // the device pixel its CSS position rounds to, one way or the other.
    const shot = PNG.sync.read(await page.screenshot({ scale: 'device' }));
    const screen = { width: shot.width, height: shot.height, pixels: new Uint8Array(shot.data) };
    const placings = [];
    for (const x of new Set([Math.floor(shape.left * dpr), Math.ceil(shape.left * dpr)])) {
      for (const y of new Set([Math.floor(shape.top * dpr), Math.ceil(shape.top * dpr)])) {
        const said = describeDifference(canvas, cut(screen, x, y, canvas.width, canvas.height));
        if (!said) return;
        placings.push(`at (${x}, ${y}): ${said}`);
      }
    }
    assert.fail(`the screen does not show the canvas pixel for pixel (it starts at device pixel ` +
      `(${shape.left * dpr}, ${shape.top * dpr})): ${placings.join('; ')}`);
  });
}

// The w x h rectangle of picture at (x, y).
function cut(picture, x, y, w, h) {
  const pixels = new Uint8Array(w * h * 4);
  for (let row = 0; row < h; ++row) {
    const from = ((y + row) * picture.width + x) * 4;
    pixels.set(picture.pixels.subarray(from, from + w * 4), row * w * 4);
  }
  return { width: w, height: h, pixels };
}

async function setBoardSize(page, columns, rows) {
  await choose(page, 'Options', 'Board size');
  await dialog(page).waitFor();
  for (const [spinner, text, want] of [[1018, 1020, columns], [1019, 1021, rows]]) {
    const now = Number((await control(page, text).textContent()).trim());
    if (want === 32 && now !== 32) {
      const letGo = await holdArrow(page, spinner, 'up');
      await page.waitForFunction((id) => document.querySelector(`div.dialog [data-id="${id}"]`)?.textContent.trim() === '32', text, { timeout: 15000 });
      await letGo();
    } else {
      await clickArrow(page, spinner, want > now ? 'up' : 'down', Math.abs(want - now));
    }
  }
  await control(page, IDOK).click();
  await dialog(page).waitFor({ state: 'hidden' });
}

const phone = { viewport: { width: 360, height: 740 }, dpr: 3, touch: true };

test('a 360-pixel phone holds the 8 x 8 board and the page does not scroll sideways', async (t) => {
  const { page } = await pages.open(t, phone);
  const fit = await page.evaluate(() => ({
    page: document.documentElement.scrollWidth,
    window: window.innerWidth,
    board: document.querySelector('canvas#board').getBoundingClientRect().right,
    menus: document.querySelector('nav#menubar').getBoundingClientRect().right,
    status: document.querySelector('#status').getBoundingClientRect().right,
  }));
  assert.equal(fit.window, 360, 'the page does not lay out at the device width');
  for (const [what, right] of Object.entries(fit)) assert.ok(right <= 360, `${what} reaches ${right}`);
});

test('on a 360-pixel phone the Marble number dialog fits the screen whole and still takes taps', async (t) => {
  const { page } = await pages.open(t, phone);
  await choose(page, 'Options', 'Marble number');
  await dialog(page).waitFor();
  const fit = await page.evaluate(() => {
    const box = document.querySelector('div.dialog[role=dialog]').getBoundingClientRect();
    return { page: document.documentElement.scrollWidth, pageHeight: document.documentElement.scrollHeight,
      window: window.innerWidth, windowHeight: window.innerHeight,
      left: box.left, top: box.top, right: box.right, bottom: box.bottom };
  });
  assert.ok(fit.page <= fit.window, `the page scrolls sideways: ${fit.page} > ${fit.window}`);
  assert.ok(fit.left >= 0 && fit.right <= fit.window, `the dialog spans ${fit.left}..${fit.right} of ${fit.window}`);
  assert.ok(fit.top >= 0 && fit.bottom <= fit.windowHeight, `the dialog spans ${fit.top}..${fit.bottom} of ${fit.windowHeight}`);
  await control(page, IDOK).tap();
  await dialog(page).waitFor({ state: 'hidden' });
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
});

test('on a phone a 32 x 32 board scrolls inside #view, and its far cell takes a tap', async (t) => {
  const { page } = await pages.open(t, phone);
  await setBoardSize(page, 32, 32);
  await newGame(page, 2);
  const scroll = await page.evaluate(() => {
    const view = document.querySelector('#view');
    return { page: document.documentElement.scrollWidth, window: window.innerWidth,
      viewScrolls: view.scrollWidth > view.clientWidth, viewFits: view.getBoundingClientRect().right <= window.innerWidth };
  });
  assert.ok(scroll.page <= scroll.window, `the page scrolls sideways: ${scroll.page} > ${scroll.window}`);
  assert.ok(scroll.viewScrolls, '#view does not scroll');
  assert.ok(scroll.viewFits, '#view is wider than the window');
  const before = await canvasPixels(page);
  await page.touchscreen.tap(...await farCellPoint(page));
  const after = await canvasPixels(page);
  assert.ok(regionDiffers(before, after, 3, cellRect(31, 31)), 'the far cell was not marked');
});

// Scrolls #view to its far corner and gives the page point of cell (31, 31).
async function farCellPoint(page) {
  await page.locator('#view').evaluate((view) => { view.scrollLeft = view.scrollWidth; view.scrollTop = view.scrollHeight; });
  const { x, y } = cellAt(31, 31);
  return board(page).evaluate((canvas, [vx, vy]) => {
    const rect = canvas.getBoundingClientRect();
    const perView = rect.width / (canvas.width / Math.max(1, Math.round(devicePixelRatio)));
    return [rect.left + (vx + 0.5) * perView, rect.top + (vy + 0.5) * perView];
  }, [x, y]);
}

test('on a desktop the 32 x 32 board is shown whole, and the whole window fits', async (t) => {
  const { page } = await pages.open(t, { viewport: { width: 1280, height: 1200 } });
  await setBoardSize(page, 32, 32);
  const shape = await page.evaluate(() => {
    const view = document.querySelector('#view');
    return { scrolls: view.scrollWidth > view.clientWidth || view.scrollHeight > view.clientHeight,
      page: document.documentElement.scrollWidth, window: window.innerWidth,
      canvas: document.querySelector('canvas#board').width };
  });
  assert.equal(shape.canvas, boardPixels(32));
  assert.equal(shape.scrolls, false, 'a board that fits the window scrolls');
  assert.ok(shape.page <= shape.window);
});
