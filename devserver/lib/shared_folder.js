'use strict';
// Folders in the state folder that one process empties while the back-end servers write into them.
const fs = require('fs');

let removals = 0;

// Removes `dir` although other processes may be adding files to it: the folder is first moved
// aside in one step (a writer after that makes a new one) and the moved folder removed after. A
// writer that found the folder just before the move may still create a file in the moved one
// while it is being emptied, so the removal goes over it again until it is gone.
function remove(dir) {
  removals += 1;
  const gone = `${dir}.gone-${process.pid}-${removals}`;
  try {
    fs.renameSync(dir, gone);
  } catch (err) {
    if (err.code === 'ENOENT') {
      return;
    }
    throw err;
  }
  for (let attempt = 0; ; attempt += 1) {
    try {
      fs.rmSync(gone, { recursive: true, force: true });
      return;
    } catch (err) {
      if (err.code !== 'ENOTEMPTY' || attempt === 9) {
        throw err;
      }
    }
  }
}

// Runs write() after making `dir`; when a removal takes the folder away in between (or while
// making it), makes it again.
function writeInto(dir, write) {
  for (let attempt = 0; ; attempt += 1) {
    try {
      fs.mkdirSync(dir, { recursive: true });
      return write();
    } catch (err) {
      if (err.code !== 'ENOENT' || attempt === 9) {
        throw err;
      }
    }
  }
}

module.exports = { remove, writeInto };
