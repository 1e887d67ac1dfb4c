'use strict';
// The request bodies that did not match their route's table of keys and types, oldest first, with
// what was wrong, for the tests (GET /violations). Kept as a file in the state folder because the
// requests are answered by the back-end servers while the control channel runs in the connector.
const fs = require('fs');
const path = require('path');
const settings = require('./settings');

function logFile() {
  return path.join(settings.stateDir(), 'violations.jsonl');
}

function record(route, body, problems) {
  const entry = { route, body: body === undefined ? null : body, problems, at: new Date().toISOString() };
  fs.appendFileSync(logFile(), `${JSON.stringify(entry)}\n`);
}

function list() {
  let text;
  try {
    text = fs.readFileSync(logFile(), 'utf8');
  } catch (err) {
    if (err.code === 'ENOENT') return [];
    throw err;
  }
  return text.split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
}

function reset() {
  fs.rmSync(logFile(), { force: true });
}

module.exports = { record, list, reset };
