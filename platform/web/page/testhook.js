// The test page's hook (the page people play carries none): seeding the next New, and reading
// the view's surface as the canvas was last given it.
window.prismelTest = {
  seed: function (n) { PrismelQueue.push(PrismelEvent.Test, 0, 1, n | 0); },

  surface: function () {
    var s = PrismelBoard.surface;
    if (!s) return null;
    var width = s.width * s.ratio, height = s.height * s.ratio;
    var out = new Uint8Array(width * height * 4);
    PrismelPixels.toRgba(s.pointer, s.stride, 0, 0, width, height, new Uint32Array(out.buffer), false);
    return {width: s.width, height: s.height, ratio: s.ratio, pixels: out};
  }
};
