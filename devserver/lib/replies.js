'use strict';
// Replies for request routes: the fixture file of the route, unless a test scripted the next
// replies through the control channel. Scripts live as files in the state folder because the
// control channel runs in the connector process while gate routes are answered by the gate.
const fs = require('fs');
const path = require('path');
const settings = require('./settings');

const FIXTURES = path.join(__dirname, '..', 'fixtures');
const ROUTE_PATTERN = /^[A-Za-z0-9_]+(\.[A-Za-z0-9_]+)*$/;

function scriptsDir() {
  return path.join(settings.stateDir(), 'scripts');
}

function scriptFile(route) {
  if (typeof route !== 'string' || route.length > 255 || !ROUTE_PATTERN.test(route)) {
    throw new Error('route must be a dotted name of letters, digits and underscores');
  }
  return path.join(scriptsDir(), `${route}.json`);
}

function writeAtomically(file, text) {
  const temp = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temp, text);
  fs.renameSync(temp, file);
}

// What a handler gets for a request that must go unanswered.
const SILENT = Symbol('silent');

// Makes the next `times` requests on `route` answer `reply`, or none at all when `silent`.
function script(route, reply, times, silent = false) {
  const file = scriptFile(route);
  fs.mkdirSync(scriptsDir(), { recursive: true });
  writeAtomically(file, JSON.stringify({ reply, times, silent }));
}

function reset() {
  fs.rmSync(scriptsDir(), { recursive: true, force: true });
}

// The scripted reply for `route`, used up by one, or undefined when none is left.
function takeScripted(route) {
  const file = scriptFile(route);
  let entry;
  try {
    entry = JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (err) {
    if (err.code === 'ENOENT') {
      return undefined;
    }
    throw err;
  }
  if (entry.times > 1) {
    writeAtomically(file, JSON.stringify({ reply: entry.reply, times: entry.times - 1, silent: entry.silent }));
  } else {
    fs.rmSync(file, { force: true });
  }
  return entry.silent ? SILENT : entry.reply;
}

function fixture(name) {
  return JSON.parse(fs.readFileSync(path.join(FIXTURES, name), 'utf8'));
}

// The reply for one request: scripted if a test asked for one, otherwise what `makeDefault` builds;
// SILENT when the request must go unanswered.
function replyFor(route, makeDefault) {
  const scripted = takeScripted(route);
  return scripted !== undefined ? scripted : makeDefault();
}

module.exports = { script, reset, replyFor, fixture, scriptFile, SILENT };
