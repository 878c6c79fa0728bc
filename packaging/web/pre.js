// Runs before the game starts: the save folder /save is the browser's IndexedDB, read in
// full before main, and written back after every save (Module.hdFlushSaves, called by the
// game once a save file is replaced).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('saves: cannot read the browser database: ' + err);
    removeRunDependency('saves');
  });
});

// One copy at a time: a save that comes while one runs gets a copy after it, and whoever
// waits (the page reloading) is called once the last one has landed.
var hdFlush = { busy: false, again: false, waiting: [] };
Module.hdFlushSaves = function (done) {
  if (done) hdFlush.waiting.push(done);
  if (hdFlush.busy) {
    hdFlush.again = true;
    return;
  }
  hdFlush.busy = true;
  FS.syncfs(false, function (err) {
    if (err) console.error('saves: cannot write the browser database: ' + err);
    hdFlush.busy = false;
    if (hdFlush.again) {
      hdFlush.again = false;
      Module.hdFlushSaves();
      return;
    }
    var waiting = hdFlush.waiting;
    hdFlush.waiting = [];
    waiting.forEach(function (f) { f(); });
  });
};
Module.hdSavesFlushing = function () { return hdFlush.busy; };

// For the page's test (tests/web): a save file's text, or null when there is none.
Module.hdReadSave = function (name) {
  try {
    return FS.readFile('/save/' + name, { encoding: 'utf8' });
  } catch (e) {
    return null;
  }
};
