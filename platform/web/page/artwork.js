// The board's pictures, fetched as the page starts for the screen's ratio (and the 1x ones that
// give each its size), and for another ratio only when the screen comes to have it. Each ratio's
// pictures come in one file (pack_artwork.py): per picture its id, its length, its PNG bytes.
var PrismelArtwork = {
  bytes: {},     // "id@ratio": the PNG file's bytes
  fetched: {},   // ratio: a promise, settled once the pictures for it have come or failed

  // There are packs for 1x, 2x and 3x (pack_artwork.py); the program enlarges them for other
  // ratios, which have nothing to fetch.
  fetch: function (ratio) {
    var self = this;
    if (ratio < 1 || ratio > 3) return Promise.resolve();
    if (!this.fetched[ratio]) {
      this.fetched[ratio] = fetch('bitmaps-' + ratio + 'x.pack')
        .then(function (response) { return response.ok ? response.arrayBuffer() : null; })
        .then(function (buffer) { if (buffer) self.unpack(buffer, ratio); })
        .catch(function () {});
    }
    return this.fetched[ratio];
  },

  unpack: function (buffer, ratio) {
    var words = new DataView(buffer), at = 0;
    while (at + 8 <= buffer.byteLength) {
      var id = words.getUint32(at, true), length = words.getUint32(at + 4, true);
      this.bytes[id + '@' + ratio] = new Uint8Array(buffer, at + 8, Math.min(length, buffer.byteLength - at - 8));
      at += 8 + length;
    }
  }
};

PrismelArtwork.fetch(1);
PrismelArtwork.fetch(PrismelBoard.ratio());
