// The test page's hook (the page people play carries none): seeding the next New, setting a
// board up, and reading the view's surface as the canvas was last given it.
var PrismelTestHook = {
  rows: null,
  loaded: [],  // what waits for each board asked for to be on the canvas

  boardLoaded: function () {
    var resolve = this.loaded.shift();
    if (resolve) resolve();
  }
};

window.prismelTest = {
  seed: function (n) { PrismelQueue.push(PrismelEvent.Test, 0, 1, n | 0); },

  // rows: one string a row, a letter a cell (r b g y m c w k x .); the board takes their size,
  // they go on the hidden board and the marks alike, every port is fired and a game is on.
  // Resolves once the board is on the canvas.
  loadBoard: function (rows) {
    return new Promise(function (resolve) {
      PrismelTestHook.rows = rows.slice();
      PrismelTestHook.loaded.push(resolve);
      PrismelQueue.push(PrismelEvent.Test, 0, 2);
    });
  },

  surface: function () {
    var s = PrismelBoard.surface;
    if (!s) return null;
    var width = s.width * s.ratio, height = s.height * s.ratio;
    var out = new Uint8Array(width * height * 4);
    PrismelPixels.toRgba(s.pointer, s.stride, 0, 0, width, height, new Uint32Array(out.buffer), false);
    return {width: s.width, height: s.height, ratio: s.ratio, pixels: out};
  }
};
