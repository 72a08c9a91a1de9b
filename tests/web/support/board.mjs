// The board canvas: where a view pixel is on the page, the mouse on it, and its pixels read back.
// View pixels are the game's own (42-pixel port strips, 30-pixel cells); the canvas holds
// ratio x ratio device pixels for each.

export function board(page) {
  return page.locator('canvas#board');
}

// The page point (CSS pixels of the viewport) at the middle of view pixel (x, y).
export async function boardPoint(page, x, y) {
  await board(page).scrollIntoViewIfNeeded();
  const { box, viewWidth, viewHeight } = await board(page).evaluate((canvas) => {
    const rect = canvas.getBoundingClientRect();
    const ratio = Math.max(1, Math.round(devicePixelRatio));
    return { box: { x: rect.left, y: rect.top, width: rect.width, height: rect.height },
      viewWidth: canvas.width / ratio, viewHeight: canvas.height / ratio };
  });
  return { x: box.x + (x + 0.5) * box.width / viewWidth, y: box.y + (y + 0.5) * box.height / viewHeight };
}

// Cell (c, r) and the ports around the board, in view pixels.
export const cellAt = (c, r) => ({ x: 57 + 30 * c, y: 57 + 30 * r });
export const leftPort = (r) => ({ x: 21, y: 57 + 30 * r });
export const topPort = (c) => ({ x: 57 + 30 * c, y: 21 });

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

// The canvas's device pixels, { width, height, pixels: Uint8Array RGBA }. Copied onto a canvas of
// our own first, so that reading them back often draws no performance warning from the browser.
export async function canvasPixels(page) {
  const { width, height, data } = await board(page).evaluate((canvas) => {
    const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext('2d', { willReadFrequently: true });
    copy.drawImage(canvas, 0, 0);
    const bytes = copy.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, data: btoa(text) };
  });
  return { width, height, pixels: new Uint8Array(Buffer.from(data, 'base64')) };
}

// The test page's view surface through its hook, in the same form as canvasPixels.
export async function surfacePixels(page) {
  const { width, height, ratio, data } = await page.evaluate(() => {
    const surface = window.prismelTest.surface();
    let text = '';
    for (let i = 0; i < surface.pixels.length; i += 0x8000) {
      text += String.fromCharCode(...surface.pixels.subarray(i, i + 0x8000));
    }
    return { width: surface.width, height: surface.height, ratio: surface.ratio, data: btoa(text) };
  });
  const pixels = new Uint8Array(Buffer.from(data, 'base64'));
  // The hook gives the view's size; its pixels are the device pixels.
  return { width: width * ratio, height: height * ratio, ratio, pixels };
}

// The colour (RGBA bytes) of the device pixels of view pixel (x, y), top-left of its square.
export function colourAt(picture, ratio, { x, y }) {
  const i = (y * ratio * picture.width + x * ratio) * 4;
  return Array.from(picture.pixels.subarray(i, i + 4));
}

// Whether any pixel of the view rectangle [left, right) x [top, bottom) differs between a and b.
export function regionDiffers(a, b, ratio, { left, top, right, bottom }) {
  for (let y = top * ratio; y < bottom * ratio; ++y) {
    for (let x = left * ratio; x < right * ratio; ++x) {
      const i = (y * a.width + x) * 4;
      if (a.pixels[i] !== b.pixels[i] || a.pixels[i + 1] !== b.pixels[i + 1] || a.pixels[i + 2] !== b.pixels[i + 2]) {
        return true;
      }
    }
  }
  return false;
}

// The view rectangle of cell (c, r) and of the margin strips.
export const cellRect = (c, r) => ({ left: 42 + 30 * c, top: 42 + 30 * r, right: 72 + 30 * c, bottom: 72 + 30 * r });
