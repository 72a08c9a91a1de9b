// The test page's own calls from the program into its hook (page/testhook.js).
mergeInto(LibraryManager.library, {
  prismel_test_board_rows: function () {
    return PrismelTestHook.rows ? allocateUTF8(PrismelTestHook.rows.join('\n')) : 0;
  },
  prismel_test_board_loaded: function () { PrismelTestHook.boardLoaded(); }
});
