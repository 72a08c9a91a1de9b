// The message box: a caption, a warning, the text and OK; Enter and Escape close it too.
var PrismelMessageBox = {
  show: function (handle, caption, text) {
    var box = document.createElement('div');
    box.className = 'message-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    var title = document.createElement('div');
    title.className = 'message-caption';
    title.textContent = caption;
    var body = document.createElement('div');
    body.className = 'message-body';
    var icon = document.createElement('span');
    icon.className = 'message-icon';
    icon.setAttribute('aria-hidden', 'true');
    var message = document.createElement('div');
    message.className = 'message-text';
    message.textContent = text;
    body.append(icon, message);
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    var close = function () { PrismelQueue.push(PrismelEvent.BoxClosed, handle); };
    ok.addEventListener('click', close);
    box.append(title, body, ok);
    box.hidden = true;
    document.body.appendChild(box);
    PrismelModal.elements[handle] = box;
    PrismelModal.push(handle, box, function (event) {
      if (event.key !== 'Enter' && event.key !== 'Escape') return false;
      close();
      return true;
    });
    ok.focus();
  }
};
