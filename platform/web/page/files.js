// Files on the page: Open through the browser's file picker, the chosen file copied into the
// program's memory under /picked; Save as a download, which never replaces a file.
var PrismelFiles = {
  pickedPath: null,
  written: {},  // path: opened for writing since last asked

  // Notes each opening for writing of a file under folder.
  watch: function (fs, folder) {
    var open = fs.open, written = this.written;
    fs.open = function (path, flags) {
      var stream = open.apply(fs, arguments);
      if ((stream.flags & 3) !== 0 && stream.path && stream.path.indexOf(folder) === 0) written[stream.path] = true;
      return stream;
    };
  },

  takeWritten: function (path) {
    var was = !!this.written[path];
    delete this.written[path];
    return was;
  },

  pick: function (handle) {
    var input = document.getElementById('open-file'), self = this;
    var answer = function (chosen) {
      input.onchange = input.oncancel = null;
      PrismelModal.pop(handle);
      PrismelQueue.push(PrismelEvent.FileChosen, handle, chosen ? 1 : 0);
    };
    input.value = '';
    input.onchange = function () {
      var file = input.files && input.files[0];
      if (!file) return answer(false);
      file.arrayBuffer().then(function (buffer) {
        FS.mkdirTree('/picked');
        self.pickedPath = '/picked/' + file.name.replace(/\//g, '_');
        FS.writeFile(self.pickedPath, new Uint8Array(buffer));
        answer(true);
      }, function () { answer(false); });
    };
    input.oncancel = function () { answer(false); };
    PrismelModal.push(handle, null, function () { return true; });
    input.click();
  },

  download: function (name, bytes) {
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }
};
