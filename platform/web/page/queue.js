// The one queue from the page to the program. Page handlers only push; the program's loops take
// one event at a time through prismel_wait_event, which suspends the program while it is empty.
// The kinds are numbered as WebEvent.h numbers them.
var PrismelEvent = {
  Command: 1, MenuOpen: 2, MenuSelect: 3, MouseDown: 4, MouseUp: 5, Resize: 6,
  DialogCommand: 7, DialogScroll: 8, BoxClosed: 9, FileChosen: 10, Test: 11
};

var PrismelQueue = {
  events: [],
  wake: null,

  push: function (kind, target, a, b, c) {
    this.events.push([kind, target || 0, a || 0, b || 0, c || 0]);
    if (this.wake) {
      var wake = this.wake;
      this.wake = null;
      wake();
    }
  },

  // A promise of the next event.
  take: function () {
    var queue = this;
    if (queue.events.length) return Promise.resolve(queue.events.shift());
    return new Promise(function (resolve) {
      queue.wake = function () { resolve(queue.events.shift()); };
    });
  }
};
