// Dialogs made from the program's templates: the window, its caption and its controls, placed
// in pixels the program works out from dialog units and the base units measured here.
var PrismelDialogs = {
  Kind: {PushButton: 0, DefPushButton: 1, LeftText: 2, CentredText: 3, Icon: 4, Bitmap: 5, GroupBox: 6, ScrollBar: 7},
  NoPrefix: 1 << 6,
  controls: {},  // handle: the controls' elements, template order

  font: function (pointSize) { return pointSize + 'pt sans-serif'; },

  // As the desktop measures its dialog font: the average width of A-Z a-z, each letter's
  // advance a whole pixel, and the font's height.
  baseUnits: function (pointSize) {
    var context = document.createElement('canvas').getContext('2d');
    context.font = this.font(pointSize);
    var width = 0, letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
    for (var i = 0; i < letters.length; ++i) width += Math.round(context.measureText(letters[i]).width);
    var metrics = context.measureText(letters);
    var height = Math.ceil(metrics.fontBoundingBoxAscent) + Math.ceil(metrics.fontBoundingBoxDescent);
    return [Math.floor((width + 26) / 52), height];
  },

  create: function (handle, caption, width, height, pointSize) {
    var dialog = document.createElement('div');
    dialog.className = 'dialog';
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    dialog.hidden = true;
    var title = document.createElement('div');
    title.className = 'dialog-caption';
    title.id = 'dialog-caption-' + handle;
    title.textContent = caption;
    dialog.setAttribute('aria-labelledby', title.id);
    var client = document.createElement('div');
    client.className = 'dialog-client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    client.style.font = this.font(pointSize);
    dialog.append(title, client);
    document.body.appendChild(dialog);
    PrismelModal.elements[handle] = dialog;
    this.controls[handle] = [];
  },

  addControl: function (handle, index, kind, id, text, left, top, width, height, style, image) {
    var K = this.Kind, element;
    switch (kind) {
    case K.PushButton:
    case K.DefPushButton:
      element = document.createElement('button');
      element.type = 'button';
      if (kind === K.DefPushButton) element.classList.add('default');
      element.addEventListener('click', function () { PrismelQueue.push(PrismelEvent.DialogCommand, handle, id); });
      break;
    case K.LeftText:
    case K.CentredText:
      element = document.createElement('div');
      element.className = kind === K.CentredText ? 'static centred' : 'static';
      break;
    case K.Icon:
      element = document.createElement('img');
      element.className = 'picture';
      element.alt = '';
      element.src = 'icons/' + image + '.png';
      break;
    case K.Bitmap:
      element = document.createElement('canvas');
      element.className = 'picture';
      element.width = 0;
      element.height = 0;
      break;
    case K.GroupBox:
      element = document.createElement('fieldset');
      element.className = 'group-box';
      element.appendChild(document.createElement('legend'));
      break;
    case K.ScrollBar:
      element = PrismelSpinner.create(handle, id);
      break;
    }
    element.dataset.id = String(id);
    element.dataset.style = String(style);
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    if (kind !== K.Icon && kind !== K.Bitmap) {
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    }
    PrismelModal.elements[handle].querySelector('.dialog-client').appendChild(element);
    this.controls[handle][index] = element;
    this.setText(handle, index, text);
  },

  setText: function (handle, index, text) {
    var element = this.controls[handle][index];
    if (!element) return;
    if (element.tagName === 'BUTTON') {
      element.replaceChildren();
      PrismelText.appendMnemonic(element, text);
    } else if (element.classList.contains('static')) {
      element.textContent = Number(element.dataset.style) & this.NoPrefix ? text : PrismelText.withoutPrefixes(text);
    } else if (element.tagName === 'FIELDSET') {
      element.firstChild.textContent = PrismelText.withoutPrefixes(text);
    }
  },

  // A picture drawn for ratio device pixels per pixel, shown at its size in pixels.
  setPicture: function (handle, index, pixels, width, height, ratio) {
    var canvas = this.controls[handle][index];
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    var context = canvas.getContext('2d');
    var image = context.createImageData(width, height);
    PrismelPixels.toRgba(pixels, width, 0, 0, width, height, new Uint32Array(image.data.buffer), true);
    context.putImageData(image, 0, 0);
  },

  focus: function (handle, index) {
    var element = this.controls[handle][index];
    if (element) element.focus();
  },

  show: function (handle) {
    var self = this;
    PrismelModal.push(handle, PrismelModal.elements[handle], function (event) { return self.onKey(handle, event); });
    var first = this.controls[handle].find(function (e) { return e.tagName === 'BUTTON' && e.classList.contains('default'); }) ||
                this.controls[handle].find(function (e) { return e.tagName === 'BUTTON'; });
    if (first && !PrismelModal.elements[handle].contains(document.activeElement)) first.focus();
  },

  // Enter presses the focused button, else the default one, else OK; Escape is Cancel.
  onKey: function (handle, event) {
    var plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
    if (event.key === 'Escape' && plain) {
      PrismelQueue.push(PrismelEvent.DialogCommand, handle, 2);
      return true;
    }
    if (event.key !== 'Enter' || !plain) return false;
    var controls = this.controls[handle];
    var pressed = controls.indexOf(document.activeElement) >= 0 && document.activeElement.tagName === 'BUTTON'
      ? document.activeElement
      : controls.find(function (e) { return e.tagName === 'BUTTON' && e.classList.contains('default'); });
    PrismelQueue.push(PrismelEvent.DialogCommand, handle, pressed ? Number(pressed.dataset.id) : 1);
    return true;
  },

  remove: function (handle) {
    PrismelModal.remove(handle);
    delete this.controls[handle];
  }
};
