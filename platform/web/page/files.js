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

  // The prompt always ends, however the file fails to come: chosen 1, cancelled 0, failed -1
  // with the file system's errno (0 when it was not the file system's). The picker lets the
  // file go at once: the program deletes its copy once Open has handled it.
  pick: function (handle) {
    var input = document.getElementById('open-file'), self = this;
    var answer = function (chosen, errno) {
      input.onchange = input.oncancel = null;
      input.value = '';
      PrismelModal.pop(handle);
      PrismelQueue.push(PrismelEvent.FileChosen, handle, chosen, errno || 0);
    };
    var failed = function (error) { answer(-1, error && typeof error.errno === 'number' ? error.errno : 0); };
    this.pickedPath = null;
    input.value = '';
    input.onchange = function () {
      var file = input.files && input.files[0];
      if (!file) return answer(0);
      self.pickedPath = '/picked/' + file.name.replace(/\//g, '_');
      file.arrayBuffer().then(function (buffer) {
        FS.mkdirTree('/picked');
        FS.writeFile(self.pickedPath, new Uint8Array(buffer));
        answer(1);
      }).catch(failed);
    };
    input.oncancel = function () { answer(0); };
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
