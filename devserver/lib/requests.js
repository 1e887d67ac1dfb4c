'use strict';
// The bodies of the game requests the back-end servers answered, kept per route so that tests can
// check what the client sent (keys in the order the client wrote them). The log lives as files in
// the state folder because the requests are answered by the city server while the control channel
// runs in the connector.
const fs = require('fs');
const path = require('path');
const settings = require('./settings');
const replies = require('./replies');
const sharedFolder = require('./shared_folder');

function logDir() {
  return path.join(settings.stateDir(), 'requests');
}

function logFile(route) {
  // replies.scriptFile checks the route's shape; the log takes the same name.
  return path.join(logDir(), path.basename(replies.scriptFile(route)).replace(/\.json$/, '.jsonl'));
}

function record(route, body) {
  const line = `${JSON.stringify(body === undefined ? null : body)}\n`;
  sharedFolder.writeInto(logDir(), () => fs.appendFileSync(logFile(route), line));
}

// The bodies received on `route`, oldest first.
function list(route) {
  let text;
  try {
    text = fs.readFileSync(logFile(route), 'utf8');
  } catch (err) {
    if (err.code === 'ENOENT') {
      return [];
    }
    throw err;
  }
  return text.split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
}

function reset() {
  sharedFolder.remove(logDir());
}

// A handler method for `route` that records each request's body and answers with the scripted
// reply, or with makeDefault(body) when none is scripted; a scripted silence answers nothing.
function recordedHandler(route, makeDefault) {
  return function (msg, session, next) {
    const { __route__: _route, ...body } = msg || {};
    record(route, body);
    replies.answer(next, replies.replyFor(route, () => makeDefault(body)));
  };
}

module.exports = { record, list, reset, recordedHandler };
