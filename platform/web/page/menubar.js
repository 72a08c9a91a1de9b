// The menu bar: its titles and drop-down menus built from the program's menu table, opened by
// the mouse, F10 or Alt and a mnemonic, walked with the arrow keys. Opening asks the program to
// bring the items up to date first; it then calls show().
var PrismelMenuBar = {
  titles: [],       // the title buttons, popup order
  menus: [],        // the drop-down menus, popup order
  open: -1,         // the popup shown, -1 for none
  highlighted: null,
  byKey: false,     // the next menu to show was asked for from the keyboard

  bar: function () { return document.getElementById('menubar'); },

  clear: function () {
    this.close();
    this.bar().replaceChildren();
    this.titles = [];
    this.menus = [];
  },

  addPopup: function (title) {
    var index = this.titles.length, self = this;
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'menu-title';
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'true');
    button.setAttribute('aria-expanded', 'false');
    button.tabIndex = -1;
    button.dataset.mnemonic = PrismelText.appendMnemonic(button, title);
    // A title never takes the focus, which would keep the browser's focus ring on it after the
    // menu closes: the menu bar's keys come to the page's own handler wherever the focus is.
    button.addEventListener('mousedown', function (event) { event.preventDefault(); });
    button.addEventListener('click', function () {
      if (self.open === index) self.close(); else self.request(index, false);
    });
    button.addEventListener('pointerenter', function () {
      if (self.open >= 0 && self.open !== index) self.request(index, false);
    });
    var menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    menu.hidden = true;
    menu.addEventListener('pointerleave', function () { self.highlight(null); });
    var holder = document.createElement('div');
    holder.className = 'menu-holder';
    holder.append(button, menu);
    this.bar().appendChild(holder);
    this.titles.push(button);
    this.menus.push(menu);
  },

  // text: null for a separator; "\t" starts the shortcut.
  addItem: function (popup, text, command) {
    var menu = this.menus[popup], self = this;
    var item = document.createElement('div');
    if (text === null) {
      item.setAttribute('role', 'separator');
      menu.appendChild(item);
      return;
    }
    var parts = text.split('\t');
    item.setAttribute('role', 'menuitem');
    item.className = 'menu-item';
    item.dataset.command = String(command);
    var label = document.createElement('span');
    label.className = 'label';
    item.dataset.mnemonic = PrismelText.appendMnemonic(label, parts[0]);
    item.appendChild(label);
    if (parts.length > 1) {
      var shortcut = document.createElement('span');
      shortcut.className = 'shortcut';
      shortcut.textContent = parts[1];
      item.appendChild(shortcut);
    }
    item.addEventListener('pointerenter', function () { self.highlight(item); });
    item.addEventListener('click', function () { self.choose(item); });
    menu.appendChild(item);
  },

  items: function (command) {
    return this.bar().querySelectorAll('[data-command="' + command + '"]');
  },

  setState: function (command, enabled, checked) {
    var self = this;
    this.items(command).forEach(function (item) {
      if (enabled) item.removeAttribute('aria-disabled'); else item.setAttribute('aria-disabled', 'true');
      self.setCheckedOn(item, checked);
    });
  },

  setChecked: function (command, checked) {
    var self = this;
    this.items(command).forEach(function (item) { self.setCheckedOn(item, checked); });
  },

  // Only a checked item is a check box, so that an unchecked one shows no empty box.
  setCheckedOn: function (item, checked) {
    if (checked) {
      item.setAttribute('role', 'menuitemcheckbox');
      item.setAttribute('aria-checked', 'true');
    } else {
      item.setAttribute('role', 'menuitem');
      item.removeAttribute('aria-checked');
    }
  },

  request: function (index, byKey) {
    this.byKey = byKey;
    PrismelQueue.push(PrismelEvent.MenuOpen, 0, index);
  },

  // The program has brought popup index up to date.
  show: function (index) {
    var menu = this.menus[index];
    if (!menu) return;
    if (this.open >= 0 && this.open !== index) this.hide(this.open);
    this.open = index;
    menu.hidden = false;
    this.titles[index].setAttribute('aria-expanded', 'true');
    this.titles[index].classList.add('open');
    this.highlight(this.byKey ? this.entries()[0] || null : null);
  },

  hide: function (index) {
    this.menus[index].hidden = true;
    this.titles[index].setAttribute('aria-expanded', 'false');
    this.titles[index].classList.remove('open');
  },

  close: function () {
    if (this.open < 0) return;
    this.highlight(null);
    this.hide(this.open);
    this.open = -1;
  },

  // The open menu's items, separators left out.
  entries: function () {
    return this.open < 0 ? [] : Array.prototype.slice.call(this.menus[this.open].querySelectorAll('.menu-item'));
  },

  // Greyed items are highlighted too, so that their prompts show.
  highlight: function (item) {
    if (item === this.highlighted) return;
    if (this.highlighted) this.highlighted.classList.remove('highlighted');
    this.highlighted = item;
    if (item) item.classList.add('highlighted');
    PrismelQueue.push(PrismelEvent.MenuSelect, 0, item ? Number(item.dataset.command) : 0);
  },

  choose: function (item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    this.close();
    PrismelQueue.push(PrismelEvent.Command, 0, Number(item.dataset.command));
  },

  // Keys while no modal window is up; true when the menu bar took the key.
  onKey: function (event) {
    var letter = event.key.length === 1 ? event.key.toLowerCase() : '';
    if (this.open < 0) {
      if (event.key === 'F10' && !event.ctrlKey && !event.altKey && !event.shiftKey && this.titles.length) {
        this.request(0, true);
        return true;
      }
      if (event.altKey && !event.ctrlKey && letter) {
        var index = this.titles.findIndex(function (t) { return t.dataset.mnemonic === letter; });
        if (index >= 0) {
          this.request(index, true);
          return true;
        }
      }
      return false;
    }
    var entries = this.entries(), at = entries.indexOf(this.highlighted), count = this.titles.length;
    switch (event.key) {
    case 'ArrowDown': this.highlight(entries[(at + 1) % entries.length] || null); return true;
    case 'ArrowUp': this.highlight(entries[(at - 1 + entries.length) % entries.length] || null); return true;
    case 'ArrowRight': this.request((this.open + 1) % count, true); return true;
    case 'ArrowLeft': this.request((this.open - 1 + count) % count, true); return true;
    case 'Enter': if (this.highlighted) this.choose(this.highlighted); return true;
    case 'Escape': case 'F10': case 'Alt': this.close(); return true;
    }
    var match = entries.find(function (item) { return item.dataset.mnemonic === letter; });
    if (match) this.choose(match);
    return true;
  }
};

// A press anywhere but on the menu bar closes the open menu.
document.addEventListener('pointerdown', function (event) {
  if (PrismelMenuBar.open >= 0 && !PrismelMenuBar.bar().contains(event.target)) PrismelMenuBar.close();
}, true);
