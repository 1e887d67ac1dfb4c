'use strict';
// The local server's request log and scripted replies are folders that the connector empties on a
// reset while the back-end servers write into them. Two writer processes record requests and take
// scripted replies while this process resets both folders again and again; no call may fail.
// Usage: node devserver_shared_folders.js DEVSERVER_DIR STATE_DIR
const { fork } = require('child_process');
const fs = require('fs');
const path = require('path');

const [devserver, stateDir, role] = process.argv.slice(2);
process.env.DEVSERVER_STATE_DIR = stateDir;
const requests = require(path.join(devserver, 'lib', 'requests.js'));
const replies = require(path.join(devserver, 'lib', 'replies.js'));
const RUN_MS = 1500;

if (role === 'writer') {
  const end = Date.now() + RUN_MS;
  for (let n = 0; Date.now() < end; n += 1) {
    requests.record(`city.cityHandler.route${n % 5}`, { n });
    replies.replyFor(`city.cityHandler.route${n % 5}`, () => ({ code: 200 }));
  }
  process.exit(0);
}

fs.rmSync(stateDir, { recursive: true, force: true });
fs.mkdirSync(stateDir, { recursive: true });
const writers = [0, 1].map(() => fork(__filename, [devserver, stateDir, 'writer']));
let failed = false;
let running = writers.length;
for (const writer of writers) {
  writer.on('exit', (code) => {
    if (code !== 0) failed = true;
    running -= 1;
  });
}
function resetWhileWriting() {
  if (running === 0) {
    const left = fs.readdirSync(stateDir).filter((name) => name.includes('.gone-'));
    if (left.length > 0) {
      console.error(`folders left behind: ${left.join(', ')}`);
      failed = true;
    }
    console.log(failed ? 'a writer or a reset failed' : 'every write and reset went through');
    process.exit(failed ? 1 : 0);
  }
  for (let n = 0; n < 20; n += 1) {
    replies.script(`city.cityHandler.route${n % 5}`, { code: 200 }, 3);
    requests.reset();
    replies.reset();
  }
  setImmediate(resetWhileWriting);
}
resetWhileWriting();
