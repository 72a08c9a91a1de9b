// The program's pixels as a canvas takes them: the page's build keeps them in the canvas's own
// byte order (R, G, B, A in memory), so they are copied as they are.
var PrismelPixels = {
  // Copies width x height words from source (a word index into the heap, rows of stride words),
  // starting at (left, top), into out; keepAlpha false makes every pixel opaque.
  toRgba: function (source, stride, left, top, width, height, out, keepAlpha) {
    var alpha = keepAlpha ? 0 : 0xff000000, o = 0;
    for (var y = 0; y < height; ++y) {
      var from = source + (top + y) * stride + left;
      out.set(HEAPU32.subarray(from, from + width), o);
      if (alpha) for (var end = o + width; o < end; ++o) out[o] |= alpha;
      else o += width;
    }
  }
};
