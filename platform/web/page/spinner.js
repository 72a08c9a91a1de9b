// A dialog's scroll bar as two arrow buttons. A held arrow repeats as a desktop scroll bar does:
// once at the press, again after a pause, then steadily until it is let go.
var PrismelSpinner = {
  FirstRepeat: 400,  // ms
  Repeat: 50,        // ms
  LineUp: 0, LineDown: 1, EndScroll: 8,

  create: function (handle, id) {
    var bar = document.createElement('div');
    bar.className = 'scrollbar';
    bar.append(this.arrow(handle, id, 'arrow-up', this.LineUp), this.arrow(handle, id, 'arrow-down', this.LineDown));
    return bar;
  },

  arrow: function (handle, id, name, code) {
    var self = this, button = document.createElement('button'), timer = 0;
    button.type = 'button';
    button.className = name;
    button.tabIndex = -1;
    var scroll = function (what) { PrismelQueue.push(PrismelEvent.DialogScroll, handle, id, what); };
    var stop = function () {
      if (!timer) return;
      clearTimeout(timer);
      clearInterval(timer);
      timer = 0;
      scroll(self.EndScroll);
    };
    button.addEventListener('pointerdown', function (event) {
      if (event.button !== 0) return;
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      scroll(code);
      timer = setTimeout(function () {
        timer = setInterval(function () { scroll(code); }, self.Repeat);
      }, self.FirstRepeat);
    });
    button.addEventListener('pointerup', stop);
    button.addEventListener('pointercancel', stop);
    button.addEventListener('lostpointercapture', stop);
    button.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    return button;
  }
};
