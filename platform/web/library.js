// The calls the program makes into the page, each handed to the page's part that does it
// (page/*.js). Strings cross as UTF-8 pointers, pixels as pointers into the heap.
mergeInto(LibraryManager.library, {
  // The program starts once the pictures for the screen (and the 1x ones) are here; from then on
  // the queue hands it the page's events.
  prismel_start_when_ready: function (ratio) {
    Promise.all([PrismelArtwork.fetch(1), PrismelArtwork.fetch(ratio)]).then(function () {
      Module['_prismel_start'](ratio);
      PrismelQueue.start();
    });
  },
  prismel_program_ended: function (caption) { PrismelEnded.show(UTF8ToString(caption)); },

  prismel_fetch_artwork: function (ratio) {
    PrismelArtwork.fetch(ratio).then(function () { PrismelQueue.push(PrismelEvent.ArtworkArrived, 0, ratio); });
  },
  prismel_artwork_bytes__deps: ['malloc'],
  prismel_artwork_bytes: function (id, ratio, size) {
    var bytes = PrismelArtwork.bytes[id + '@' + ratio];
    if (!bytes) return 0;
    var pointer = _malloc(bytes.length);
    HEAPU8.set(bytes, pointer);
    HEAP32[size >> 2] = bytes.length;
    return pointer;
  },

  prismel_set_caption: function (text) { PrismelFrame.setCaption(UTF8ToString(text)); },
  prismel_frame_show: function () { PrismelFrame.show(); },
  prismel_status_clear: function () { PrismelFrame.clearPanes(); },
  prismel_status_add_pane: function (style, width) { PrismelFrame.addPane(style, width); },
  prismel_status_set_text: function (index, text) { PrismelFrame.setPaneText(index, UTF8ToString(text)); },

  prismel_menu_clear: function () { PrismelMenuBar.clear(); },
  prismel_menu_add_popup: function (title) { PrismelMenuBar.addPopup(UTF8ToString(title)); },
  prismel_menu_add_item: function (popup, text, command) {
    PrismelMenuBar.addItem(popup, text ? UTF8ToString(text) : null, command >>> 0);
  },
  prismel_menu_set_state: function (command, enabled, checked) {
    PrismelMenuBar.setState(command >>> 0, enabled, checked);
  },
  prismel_menu_set_checked: function (command, checked) { PrismelMenuBar.setChecked(command >>> 0, checked); },
  prismel_menu_show: function (popup) { PrismelMenuBar.show(popup); },
  prismel_keys_clear: function () { PrismelKeys.clear(); },
  prismel_keys_add: function (modifiers, key, command) { PrismelKeys.add(modifiers, key, command >>> 0); },

  prismel_device_ratio: function () { return PrismelBoard.ratio(); },
  prismel_view_size: function (width, height, ratio) { PrismelBoard.setSize(width, height, ratio); },
  prismel_present: function (surface, stride, ratio, surfaceWidth, surfaceHeight, left, top, width, height) {
    PrismelBoard.present({pointer: surface >> 2, stride: stride, ratio: ratio, width: surfaceWidth, height: surfaceHeight},
                         left, top, width, height);
  },

  prismel_dialog_base_units: function (pointSize, out) { HEAP32.set(PrismelDialogs.baseUnits(pointSize), out >> 2); },
  prismel_dialog_create: function (handle, caption, width, height, pointSize) {
    PrismelDialogs.create(handle, UTF8ToString(caption), width, height, pointSize);
  },
  prismel_dialog_add_control: function (handle, index, kind, id, text, left, top, width, height, style, image) {
    PrismelDialogs.addControl(handle, index, kind, id, UTF8ToString(text), left, top, width, height, style, image);
  },
  prismel_dialog_set_picture: function (handle, index, pixels, width, height, ratio) {
    PrismelDialogs.setPicture(handle, index, pixels >> 2, width, height, ratio);
  },
  prismel_dialog_set_text: function (handle, index, text) { PrismelDialogs.setText(handle, index, UTF8ToString(text)); },
  prismel_dialog_focus: function (handle, index) { PrismelDialogs.focus(handle, index); },
  prismel_modal_show: function (handle) { PrismelDialogs.show(handle); },
  prismel_modal_hide: function (handle) { PrismelModal.pop(handle); },
  prismel_modal_remove: function (handle) { PrismelDialogs.remove(handle); },
  prismel_message_box: function (handle, caption, text) {
    PrismelMessageBox.show(handle, UTF8ToString(caption), UTF8ToString(text));
  },

  prismel_pick_file__deps: ['$FS'],
  prismel_pick_file: function (handle) { PrismelFiles.pick(handle); },
  prismel_picked_path: function () { return PrismelFiles.pickedPath ? allocateUTF8(PrismelFiles.pickedPath) : 0; },
  prismel_watch_saved_files__deps: ['$FS'],
  prismel_watch_saved_files: function (folder) { PrismelFiles.watch(FS, UTF8ToString(folder) + '/'); },
  prismel_take_written: function (path) { return PrismelFiles.takeWritten(UTF8ToString(path)) ? 1 : 0; },
  prismel_offer_download: function (name, bytes, size) {
    PrismelFiles.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
  }
});
