// The board as every driver sees it (support/board.mjs in Playwright, cross-engine/page.mjs in
// any engine): its places in view pixels, the functions that read it inside the page, and the
// comparisons of what they read. View pixels are the game's own (42-pixel port strips, 30-pixel
// cells); the canvas holds ratio x ratio device pixels for each.

// Cell (c, r) and the ports around the board, in view pixels.
export const cellAt = (c, r) => ({ x: 57 + 30 * c, y: 57 + 30 * r });
export const leftPort = (r) => ({ x: 21, y: 57 + 30 * r });
export const topPort = (c) => ({ x: 57 + 30 * c, y: 21 });
// The view rectangle of cell (c, r).
export const cellRect = (c, r) => ({ left: 42 + 30 * c, top: 42 + 30 * r, right: 72 + 30 * c, bottom: 72 + 30 * r });

// ---- Run inside the page (page.evaluate(fn, arg) in every driver): they use nothing of this
// module's scope.

// The viewport point (CSS pixels) at the middle of view pixel [x, y].
export function pointInPage([x, y]) {
  const canvas = document.querySelector('canvas#board');
  const rect = canvas.getBoundingClientRect();
  const ratio = Math.max(1, Math.round(devicePixelRatio));
  return { x: rect.left + (x + 0.5) * rect.width / (canvas.width / ratio),
    y: rect.top + (y + 0.5) * rect.height / (canvas.height / ratio) };
}

// The canvas's device pixels { width, height, data: RGBA in base64 }, through a copy of our
// own, so that reading them back often draws no performance warning from the browser.
export function canvasInPage() {
  const canvas = document.querySelector('canvas#board');
  const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext('2d', { willReadFrequently: true });
  copy.drawImage(canvas, 0, 0);
  const bytes = copy.getImageData(0, 0, canvas.width, canvas.height).data;
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return { width: canvas.width, height: canvas.height, data: btoa(text) };
}

// The test page's view surface through its hook, in the same form, with its ratio. The hook
// gives the view's size; its pixels are the device pixels.
export function surfaceInPage() {
  const surface = window.prismelTest.surface();
  let text = '';
  for (let i = 0; i < surface.pixels.length; i += 0x8000) {
    text += String.fromCharCode(...surface.pixels.subarray(i, i + 0x8000));
  }
  return { width: surface.width * surface.ratio, height: surface.height * surface.ratio, ratio: surface.ratio,
    data: btoa(text) };
}

// ---- Run here.

// What canvasInPage or surfaceInPage gave, with its pixels as a Uint8Array (RGBA).
export function decoded({ data, ...size }) {
  return { ...size, pixels: new Uint8Array(Buffer.from(data, 'base64')) };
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
