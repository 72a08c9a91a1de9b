// The watcher both first-board benchmarks put into the page before the page's own scripts: it
// notes in window.firstBoard the first putImageData onto canvas#board that covers the whole
// canvas at the 8 x 8 board's size (324 x 324 at ratio 1), then the next animation frame, then the
// first task after that frame (`painted`), by which time the frame holding the board has been
// drawn. Runs in the page: it uses nothing from this module's scope.
export const watchFirstBoard = () => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function putAndNote(image, dx, dy, ...dirty) {
    put.call(this, image, dx, dy, ...dirty);
    const canvas = this.canvas;
    if (window.firstBoard || canvas.id !== 'board' || canvas.width !== 324 || canvas.height !== 324) return;
    const [x, y, w, h] = dirty.length ? dirty : [0, 0, image.width, image.height];
    const left = dx + Math.max(0, x);
    const top = dy + Math.max(0, y);
    const right = dx + Math.min(image.width, x + w);
    const bottom = dy + Math.min(image.height, y + h);
    if (left > 0 || top > 0 || right < canvas.width || bottom < canvas.height) return;
    const putAt = performance.now();
    window.firstBoard = { put: putAt };
    requestAnimationFrame(() => {
      const frame = performance.now();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { window.firstBoard = { put: putAt, frame, painted: performance.now() }; };
      channel.port2.postMessage(0);
    });
  };
};
