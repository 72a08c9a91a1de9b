// The one queue from the page to the program. Page handlers only push; the queue hands the
// program one event at a time (prismel_event), each handled to its end before the next, so
// that an event a page handler pushes while the program runs (a focus that moved, say) waits
// its turn instead of entering the program twice. Nothing is handed over before the program
// has started. The kinds are numbered as WebEvent.h numbers them.
var PrismelEvent = {
  Command: 1, MenuOpen: 2, MenuSelect: 3, MouseDown: 4, MouseUp: 5, Resize: 6,
  DialogCommand: 7, DialogScroll: 8, BoxClosed: 9, FileChosen: 10, Test: 11, ArtworkArrived: 12
};

var PrismelQueue = {
  events: [],
  started: false,
  handing: false,

  push: function (kind, target, a, b, c) {
    this.events.push([kind, target || 0, a || 0, b || 0, c || 0]);
    this.handOver();
  },

  start: function () {
    this.started = true;
    this.handOver();
  },

  handOver: function () {
    if (!this.started || this.handing) return;
    this.handing = true;
    try {
      while (this.events.length) {
        var event = this.events.shift();
        Module['_prismel_event'](event[0], event[1], event[2], event[3], event[4]);
      }
    } finally {
      this.handing = false;
    }
  }
};
