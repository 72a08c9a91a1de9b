// The keyboard: a modal window's keys first, then the menu bar's, then the accelerators. Only a
// key the program uses loses the browser's default; the browser keeps some (Ctrl+N) for itself.
var PrismelKeys = {
  table: [],  // {modifiers: FSHIFT 4 | FCONTROL 8 | FALT 16, key: virtual-key code, command}

  clear: function () { this.table = []; },
  add: function (modifiers, key, command) { this.table.push({modifiers: modifiers, key: key, command: command}); },

  // The virtual-key code of a key event: letters and digits are their capitals; 0 for others.
  virtualKey: function (event) {
    var named = {Backspace: 0x08, Insert: 0x2D, Delete: 0x2E};
    if (/^[a-z0-9]$/i.test(event.key)) return event.key.toUpperCase().charCodeAt(0);
    var code = /^(Key[A-Z]|Digit[0-9])$/.exec(event.code);
    if (code) return code[1].charCodeAt(code[1].length - 1);
    var f = /^F([0-9]+)$/.exec(event.key);
    if (f) return 0x6F + Number(f[1]);
    return named[event.key] || 0;
  },

  accelerator: function (event) {
    var modifiers = (event.shiftKey ? 4 : 0) | (event.ctrlKey ? 8 : 0) | (event.altKey ? 16 : 0);
    var key = this.virtualKey(event);
    return this.table.find(function (entry) { return entry.key === key && entry.modifiers === modifiers; });
  },

  onKeyDown: function (event) {
    if (PrismelModal.top()) {
      if (PrismelModal.onKey(event)) event.preventDefault();
      return;
    }
    if (PrismelMenuBar.onKey(event)) {
      event.preventDefault();
      return;
    }
    var entry = this.accelerator(event);
    if (entry) {
      event.preventDefault();
      PrismelQueue.push(PrismelEvent.Command, 0, entry.command);
    }
  }
};

document.addEventListener('keydown', function (event) { PrismelKeys.onKeyDown(event); });
