// Once the program has quit (File > Exit), the page says so over the board, which takes nothing
// more, and offers to start a new one: the page loaded again.
var PrismelEnded = {
  show: function (caption) {
    PrismelModal.stack.slice().forEach(function (entry) { PrismelModal.remove(entry.handle); });
    var box = document.createElement('div');
    box.className = 'message-box ended';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    var title = document.createElement('div');
    title.className = 'message-caption';
    title.textContent = caption;
    var body = document.createElement('div');
    body.className = 'message-body';
    var message = document.createElement('div');
    message.className = 'message-text';
    message.textContent = 'The game has ended.';
    body.append(message);
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Start again';
    again.addEventListener('click', function () { location.reload(); });
    box.append(title, body, again);
    box.hidden = true;
    document.body.appendChild(box);
    PrismelModal.elements.ended = box;
    PrismelModal.push('ended', box, function (event) {
      if (event.key !== 'Enter') return false;
      location.reload();
      return true;
    });
    again.focus();
  }
};
