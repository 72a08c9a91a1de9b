// Modal windows on the page: a stack of them, the top one alone taking input, everything behind
// it inert; each centred over the frame.
var PrismelModal = {
  stack: [],      // {handle, element (null for the file picker), onKey}
  elements: {},   // handle: the window's element, shown or not

  top: function () { return this.stack[this.stack.length - 1] || null; },

  // onKey(event) returns true when it took the key.
  push: function (handle, element, onKey) {
    this.stack.push({handle: handle, element: element, onKey: onKey});
    if (element) {
      element.hidden = false;
      this.centre(element);
    }
    this.refresh();
  },

  pop: function (handle) {
    this.stack = this.stack.filter(function (entry) { return entry.handle !== handle; });
    var element = this.elements[handle];
    if (element) element.hidden = true;
    this.refresh();
  },

  remove: function (handle) {
    this.pop(handle);
    var element = this.elements[handle];
    if (element) element.remove();
    delete this.elements[handle];
  },

  refresh: function () {
    var top = this.top();
    document.getElementById('frame').inert = !!top;
    this.stack.forEach(function (entry) {
      if (entry.element) entry.element.inert = entry !== top;
    });
    document.body.classList.toggle('modal', !!top);
  },

  // A window wider or taller than the page (a dialog on a phone) is shown smaller as a whole,
  // its layout in dialog units kept, so that the page never scrolls sideways for it.
  centre: function (element) {
    element.style.transform = '';
    var roomX = document.documentElement.clientWidth, roomY = document.documentElement.clientHeight;
    var scale = Math.min(1, roomX / element.offsetWidth, roomY / element.offsetHeight);
    if (scale < 1) {
      element.style.transformOrigin = '0 0';
      element.style.transform = 'scale(' + scale + ')';
    }
    var width = element.offsetWidth * scale, height = element.offsetHeight * scale;
    var frame = document.getElementById('frame').getBoundingClientRect();
    var left = frame.left + (frame.width - width) / 2;
    var top = frame.top + (frame.height - height) / 2;
    element.style.left = Math.max(0, Math.min(left, roomX - width)) + window.scrollX + 'px';
    element.style.top = Math.max(0, Math.min(top, roomY - height)) + window.scrollY + 'px';
  },

  onKey: function (event) {
    var top = this.top();
    return top && top.onKey ? top.onKey(event) : false;
  }
};

// A window that changes size places and scales again whatever is up.
window.addEventListener('resize', function () {
  PrismelModal.stack.forEach(function (entry) { if (entry.element) PrismelModal.centre(entry.element); });
});
