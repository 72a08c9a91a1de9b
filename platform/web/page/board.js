// The board's canvas: as many device pixels as the view's surface has, shown at that size on
// the screen; presenting the surface's changed rectangles; the mouse's presses on it.
var PrismelBoard = {
  surface: null,  // {pointer (a word index), stride, ratio, width, height}: what was last presented from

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
    this.place();
  },

  // A canvas that starts between device pixels is blended into its neighbours along its top and
  // left edges: its margin moves it on to the next whole device pixel. Layout keeps positions in
  // 1/64 of a CSS pixel, so the margin is the first such step that lands exactly there. The
  // frame's padding on its right makes up the rest of one whole step, so that the frame's width,
  // and with it its place in the middle of the page, does not depend on where the canvas lands.
  place: function () {
    // Measured from the view that holds the canvas, which its margin does not move; scrolling
    // inside the view moves it by whole device pixels.
    var view = document.getElementById('view'), box = view.getBoundingClientRect();
    var dpr = window.devicePixelRatio || 1;
    // The nearest whole device pixel may lie between two such steps: only an exact one will do,
    // or, for a ratio that has none within 8 CSS pixels, the closest.
    var lands = function (at) { var device = at * dpr; return Math.abs(device - Math.round(device)); };
    var pad = function (at, from) {
      var best = 0, bestMiss = 1;
      for (var step = from; step < 64 * 8 && bestMiss > 1e-6; ++step) {
        var miss = lands(at + step / 64);
        if (miss < bestMiss) { best = step / 64; bestMiss = miss; }
      }
      return best;
    };
    var whole = pad(0, 1);  // the length of one whole step, from one such pixel to the next
    var top = pad(box.top + view.clientTop + window.scrollY, 0) % whole;
    var left = pad(box.left + view.clientLeft + window.scrollX, 0) % whole;
    var margin = top + 'px 0px 0px ' + left + 'px', rest = whole - left + 'px';
    if (this.canvas().style.margin !== margin) this.canvas().style.margin = margin;
    var frame = document.getElementById('frame');
    if (frame.style.paddingRight !== rest) frame.style.paddingRight = rest;
  },

  // The device pixels at (left, top), width x height of them, of the view's surface, which holds
  // them as the canvas takes them: they are put from the program's memory as they are.
  present: function (surface, left, top, width, height) {
    this.surface = surface;
    var rows = surface.height * surface.ratio;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, surface.pointer * 4, surface.stride * rows * 4);
    this.canvas().getContext('2d').putImageData(new ImageData(pixels, surface.stride, rows), 0, 0, left, top, width, height);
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

  // The mouse's presses come from mousedown, which counts clicks by the system's double-click
  // setting. The second press of a double click is a double click, which the board takes no part
  // in, as on the desktop; its release still comes, and repaints.
  wire: function () {
    var canvas = this.canvas(), self = this;
    var buttonOf = function (event) { return event.button === 0 ? 0 : event.button === 2 ? 1 : -1; };
    var fromTouch = function (event) { return event.sourceCapabilities && event.sourceCapabilities.firesTouchEvents; };
    canvas.addEventListener('pointerdown', function (event) {
      // touch.js takes the fingers; the mouse's releases come to the board wherever they happen.
      if (event.pointerType !== 'touch' && buttonOf(event) >= 0) canvas.setPointerCapture(event.pointerId);
    });
    canvas.addEventListener('mousedown', function (event) {
      var button = buttonOf(event);
      if (button < 0 || fromTouch(event)) return;
      event.preventDefault();
      if (event.detail % 2 === 0) return;
      self.press(PrismelEvent.MouseDown, button, event.clientX, event.clientY);
    });
    canvas.addEventListener('mouseup', function (event) {
      var button = buttonOf(event);
      if (button >= 0 && !fromTouch(event)) self.press(PrismelEvent.MouseUp, button, event.clientX, event.clientY);
    });
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  },

  // The page's own layout moves the canvas too: a narrower window wraps the menu bar.
  watchPlace: function () {
    var self = this, frame = document.getElementById('frame');
    window.addEventListener('resize', function () { self.place(); });
    // Placing changes the frame's padding, which the observer sees: placed in the next frame,
    // not inside the observer's own callback, so that layout never loops.
    new ResizeObserver(function () { window.requestAnimationFrame(function () { self.place(); }); }).observe(frame);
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
PrismelBoard.watchPlace();
PrismelBoard.watchRatio();
