// The program's pixels (32-bit words 0xAARRGGBB) as a canvas takes them (bytes R, G, B, A).
var PrismelPixels = {
  // Copies width x height words from source (a word index into the heap, rows of stride words),
  // starting at (left, top), into out; keepAlpha false makes every pixel opaque.
  toRgba: function (source, stride, left, top, width, height, out, keepAlpha) {
    var heap = HEAPU32, o = 0, mask = keepAlpha ? 0xff000000 : 0;
    var alpha = keepAlpha ? 0 : 0xff000000;
    for (var y = 0; y < height; ++y) {
      var i = source + (top + y) * stride + left, end = i + width;
      for (; i < end; ++i) {
        var p = heap[i];
        out[o++] = (p & mask) | alpha | (p & 0xff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
      }
    }
  }
};
