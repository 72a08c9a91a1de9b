// The message box: a caption, a warning, the text and OK; Enter and Escape close it too.
var PrismelMessageBox = {
  show: function (handle, caption, text) {
    var close = function () { PrismelQueue.push(PrismelEvent.BoxClosed, handle); };
    PrismelMessageBox.open(handle, {
      caption: caption, text: text, warning: true, button: 'OK', keys: ['Enter', 'Escape'], press: close
    });
  },

  // Builds a box of one button (for the message box and the page's end notice alike), puts it
  // on the modal stack under `handle` and focuses the button; `keys` press the button too.
  // options: caption, text, warning (the icon before the text), button, keys, press.
  open: function (handle, options) {
    var box = document.createElement('div');
    box.className = 'message-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    var title = document.createElement('div');
    title.className = 'message-caption';
    title.textContent = options.caption;
    var body = document.createElement('div');
    body.className = 'message-body';
    if (options.warning) {
      var icon = document.createElement('span');
      icon.className = 'message-icon';
      icon.setAttribute('aria-hidden', 'true');
      body.append(icon);
    }
    var message = document.createElement('div');
    message.className = 'message-text';
    message.textContent = options.text;
    body.append(message);
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = options.button;
    button.addEventListener('click', options.press);
    box.append(title, body, button);
    box.hidden = true;
    document.body.appendChild(box);
    PrismelModal.elements[handle] = box;
    PrismelModal.push(handle, box, function (event) {
      if (options.keys.indexOf(event.key) < 0) return false;
      options.press();
      return true;
    });
    button.focus();
  }
};
