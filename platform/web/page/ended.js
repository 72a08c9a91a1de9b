// Once the program has quit (File > Exit), the page says so over the board, which takes nothing
// more, and offers to start a new one: the page loaded again.
var PrismelEnded = {
  show: function (caption) {
    PrismelModal.stack.slice().forEach(function (entry) { PrismelModal.remove(entry.handle); });
    PrismelMessageBox.open('ended', {
      caption: caption, text: 'The game has ended.', button: 'Start again', keys: ['Enter'],
      press: function () { location.reload(); }
    });
  }
};
