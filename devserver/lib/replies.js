'use strict';
// Replies for request routes: the fixture file of the route, unless a test scripted the next
// replies through the control channel. Scripts live as files in the state folder because the
// control channel runs in the connector process while gate routes are answered by the gate.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const settings = require('./settings');
const sharedFolder = require('./shared_folder');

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

// Makes the next `times` requests on `route` answer `reply`, or none at all when `silent`; with
// `delayMs` (and no reply) they are played as usual and answered that many milliseconds later.
function script(route, reply, times, silent = false, delayMs = 0) {
  const file = scriptFile(route);
  fs.mkdirSync(scriptsDir(), { recursive: true });
  writeAtomically(file, JSON.stringify({ reply, times, silent, delayMs }));
}

// A reply that goes out `ms` milliseconds after the request was played.
class Delayed {
  constructor(ms, reply) {
    this.ms = ms;
    this.reply = reply;
  }
}

// Sends a handler's reply through the framework's `next`: at once, later when it is Delayed, never
// when it is SILENT.
function answer(next, reply) {
  if (reply === SILENT) return;
  if (reply instanceof Delayed) {
    setTimeout(() => next(null, reply.reply), reply.ms);
    return;
  }
  next(null, reply);
}

function reset() {
  sharedFolder.remove(scriptsDir());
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
    try {
      writeAtomically(file, JSON.stringify({ ...entry, times: entry.times - 1 }));
    } catch (err) {
      // A reset took the scripts away meanwhile: what is left of this one goes with them.
      if (err.code !== 'ENOENT') throw err;
    }
  } else {
    fs.rmSync(file, { force: true });
  }
  if (entry.silent) return SILENT;
  if (entry.delayMs > 0 && entry.reply === null) return new Delayed(entry.delayMs, undefined);
  return entry.reply;
}

// Objects are merged key by key, recursively; any other value of `extra` replaces the one in `base`.
function deepMerge(base, extra) {
  if (!isObject(base) || !isObject(extra)) return extra;
  for (const [key, value] of Object.entries(extra)) {
    base[key] = key in base ? deepMerge(base[key], value) : value;
  }
  return base;
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// A fixture, or the file of the same name under DIR/fixtures/ when a test or a benchmark put one
// there (a generated configuration of some size, say). The built-in fixture NAME.json is merged
// with the fragments in fixtures/NAME.d/*.json, in name order, so that each game domain keeps its
// tables and player data in a file of its own (queryEntry.d/map.json: {"config": {..}}), and then
// with those a test put under DIR/fixtures/NAME.d/ (one level's construction time, say).
function fixture(name) {
  const replaced = path.join(settings.stateDir(), 'fixtures', name);
  if (fs.existsSync(replaced)) return JSON.parse(fs.readFileSync(replaced, 'utf8'));
  const document = JSON.parse(fs.readFileSync(path.join(FIXTURES, name), 'utf8'));
  const folders = [FIXTURES, path.join(settings.stateDir(), 'fixtures')]
    .map((dir) => path.join(dir, name.replace(/\.json$/, '.d')))
    .filter((dir) => fs.existsSync(dir));
  if (folders.length === 0) return document;
  const hash = crypto.createHash('md5');
  for (const fragments of folders) {
    for (const file of fs.readdirSync(fragments).filter((f) => f.endsWith('.json')).sort()) {
      const text = fs.readFileSync(path.join(fragments, file), 'utf8');
      hash.update(file).update(text);
      deepMerge(document, JSON.parse(text));
    }
  }
  // A client caches the configuration under this version: a changed fragment is a new version.
  if (typeof document.configMd5Json === 'string') {
    document.configMd5Json += `-${hash.digest('hex').slice(0, 12)}`;
  }
  return document;
}

// A fixture put under DIR/fixtures/ only (none when it is not there): a variant of the world that a
// test or a developer switches on by copying it there, such as the alliance member's data.
function override(name) {
  const replaced = path.join(settings.stateDir(), 'fixtures', name);
  return fs.existsSync(replaced) ? JSON.parse(fs.readFileSync(replaced, 'utf8')) : null;
}

const SCENARIO_PATTERN = /^[a-z0-9]+(-[a-z0-9]+)*$/;

// A named scripted reply of fixtures/scenarios/: {"route", "reply", "times"}.
function scenario(name) {
  if (typeof name !== 'string' || !SCENARIO_PATTERN.test(name)) {
    throw new Error('scenario must be a lower-case name of letters, digits and dashes');
  }
  const file = path.join(FIXTURES, 'scenarios', `${name}.json`);
  if (!fs.existsSync(file)) throw new Error(`no scenario "${name}"`);
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

// Texts "{{now+Ns}}" in a reply become the time N seconds from now as the game server writes
// dates ("yyyy-MM-ddTHH:mm:ss.fffZ"), so a scripted ban can end a given time after it is served.
function resolveTimes(value) {
  if (typeof value === 'string') {
    const match = /^\{\{now([+-]\d+)s\}\}$/.exec(value);
    return match ? new Date(Date.now() + Number(match[1]) * 1000).toISOString() : value;
  }
  if (Array.isArray(value)) return value.map(resolveTimes);
  if (value !== null && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, resolveTimes(item)]));
  }
  return value;
}

// The reply for one request: scripted if a test asked for one, otherwise what `makeDefault` builds;
// SILENT when the request must go unanswered.
function replyFor(route, makeDefault) {
  const scripted = takeScripted(route);
  if (scripted === SILENT) return SILENT;
  if (scripted instanceof Delayed) return new Delayed(scripted.ms, makeDefault());
  return scripted !== undefined ? resolveTimes(scripted) : makeDefault();
}

module.exports = {
  script, reset, replyFor, answer, fixture, override, scenario, scriptFile, resolveTimes, SILENT, Delayed,
};
