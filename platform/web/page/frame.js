// The frame's parts of the page: the caption and the status bar's panes.
var PrismelFrame = {
  setCaption: function (text) {
    document.getElementById('caption').textContent = text;
    document.title = text;
  },

  show: function () {
    document.getElementById('frame').hidden = false;
  },

  clearPanes: function () {
    document.getElementById('status').replaceChildren();
  },

  // style: SBPS_ bits (1 no borders, 2 stretch); width in view pixels, 0 for as wide as the text.
  addPane: function (style, width) {
    var pane = document.createElement('span');
    pane.className = 'pane';
    if (style & 1) pane.classList.add('no-borders');
    if (style & 2) pane.classList.add('stretch');
    else if (width > 0) pane.style.width = width + 'px';
    document.getElementById('status').appendChild(pane);
  },

  setPaneText: function (index, text) {
    var pane = document.querySelectorAll('#status > .pane')[index];
    if (pane) pane.textContent = text;
  }
};
