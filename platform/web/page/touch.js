// Touch on the board, since a finger has no right button: a tap is the left button; a press
// held still for a while is the right button, down then and up when the finger lifts. A finger
// that moves pans the board inside its scrolling view instead.
var PrismelTouch = {
  HoldTime: 500,  // ms
  Slop: 8,        // CSS pixels a finger may wander and still tap or hold

  finger: null,   // {id, x, y, lastX, lastY, timer, held, moved}

  wire: function () {
    var canvas = PrismelBoard.canvas(), self = this;
    canvas.addEventListener('pointerdown', function (event) {
      if (event.pointerType !== 'touch' || self.finger) return;
      event.preventDefault();
      canvas.setPointerCapture(event.pointerId);
      var finger = {id: event.pointerId, x: event.clientX, y: event.clientY,
                    lastX: event.clientX, lastY: event.clientY, held: false, moved: false};
      finger.timer = setTimeout(function () {
        finger.held = true;
        PrismelBoard.press(PrismelEvent.MouseDown, 1, finger.x, finger.y);
      }, self.HoldTime);
      self.finger = finger;
    });
    canvas.addEventListener('pointermove', function (event) {
      var finger = self.finger;
      if (!finger || event.pointerId !== finger.id || finger.held) return;
      if (!finger.moved && Math.hypot(event.clientX - finger.x, event.clientY - finger.y) > self.Slop) {
        finger.moved = true;
        clearTimeout(finger.timer);
      }
      if (finger.moved) {
        var view = document.getElementById('view');
        view.scrollLeft -= event.clientX - finger.lastX;
        view.scrollTop -= event.clientY - finger.lastY;
      }
      finger.lastX = event.clientX;
      finger.lastY = event.clientY;
    });
    var lift = function (event) {
      var finger = self.finger;
      if (!finger || event.pointerId !== finger.id) return;
      clearTimeout(finger.timer);
      self.finger = null;
      if (finger.held) {
        PrismelBoard.press(PrismelEvent.MouseUp, 1, event.clientX, event.clientY);
      } else if (!finger.moved && event.type === 'pointerup') {
        PrismelBoard.press(PrismelEvent.MouseDown, 0, finger.x, finger.y);
        PrismelBoard.press(PrismelEvent.MouseUp, 0, finger.x, finger.y);
      }
    };
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
  }
};

PrismelTouch.wire();
