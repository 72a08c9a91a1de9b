// The board's canvas: as many device pixels as the view's surface has, shown at that size on
// the screen; presenting the surface's changed rectangles; the mouse's presses on it.
var PrismelBoard = {
  surface: null,  // {pointer (a word index), stride, ratio, width, height}: what was last presented

  canvas: function () { return document.getElementById('board'); },

  // Whole device pixels per view pixel, as the desktop rounds them.
  ratio: function () { return Math.max(1, Math.round(window.devicePixelRatio || 1)); },

  setSize: function (width, height, ratio) {
    var canvas = this.canvas();
    if (canvas.width !== width * ratio) canvas.width = width * ratio;
    if (canvas.height !== height * ratio) canvas.height = height * ratio;
    var dpr = window.devicePixelRatio || 1;
    canvas.style.width = width * ratio / dpr + 'px';
    canvas.style.height = height * ratio / dpr + 'px';
  },

  // rect (view pixels) of the surface whose device pixels start at word pixels.
  present: function (pixels, stride, ratio, left, top, width, height, surfaceWidth, surfaceHeight) {
    this.surface = {pointer: pixels, stride: stride, ratio: ratio, width: surfaceWidth, height: surfaceHeight};
    var context = this.canvas().getContext('2d');
    var image = context.createImageData(width * ratio, height * ratio);
    PrismelPixels.toRgba(pixels, stride, left * ratio, top * ratio, width * ratio, height * ratio,
                         new Uint32Array(image.data.buffer), false);
    context.putImageData(image, left * ratio, top * ratio);
  },

  // The view pixel under a point of the page: the one drawn there.
  pointOf: function (clientX, clientY) {
    var canvas = this.canvas(), box = canvas.getBoundingClientRect(), ratio = this.ratio();
    return [Math.floor((clientX - box.left) * canvas.width / box.width / ratio),
            Math.floor((clientY - box.top) * canvas.height / box.height / ratio)];
  },

  press: function (kind, button, clientX, clientY) {
    var at = this.pointOf(clientX, clientY);
    PrismelQueue.push(kind, 0, button, at[0], at[1]);
  },

  wire: function () {
    var canvas = this.canvas(), self = this;
    var buttonOf = function (event) { return event.button === 0 ? 0 : event.button === 2 ? 1 : -1; };
    canvas.addEventListener('pointerdown', function (event) {
      if (event.pointerType === 'touch') return;  // touch.js
      var button = buttonOf(event);
      if (button < 0) return;
      event.preventDefault();
      canvas.setPointerCapture(event.pointerId);
      self.press(PrismelEvent.MouseDown, button, event.clientX, event.clientY);
    });
    canvas.addEventListener('pointerup', function (event) {
      if (event.pointerType === 'touch') return;
      var button = buttonOf(event);
      if (button >= 0) self.press(PrismelEvent.MouseUp, button, event.clientX, event.clientY);
    });
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  },

  // A new device pixel ratio (a zoom, another screen) redraws the board for it.
  watchRatio: function () {
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var self = this;
    query.addEventListener('change', function () {
      PrismelQueue.push(PrismelEvent.Resize);
      self.watchRatio();
    }, {once: true});
  }
};

PrismelBoard.wire();
PrismelBoard.watchRatio();
