'use strict';
// The game's clock: the wall clock plus whatever the tests moved it forward by (POST /clock), so that
// a test finishes a timer without waiting for it. Lives in the city server, which owns the game.
const settings = require('../settings');

let offsetMs = 0;

function now() {
  return Date.now() + offsetMs;
}

function advance(seconds) {
  offsetMs += seconds * 1000;
}

function reset() {
  offsetMs = 0;
}

// Every timer lasts its table time times this factor (DEVSERVER_TIMER_SCALE, default 1).
function scale() {
  return settings.timerScale();
}

// "yyyy-MM-dd HH:mm:ss" in UTC, as the game server writes dates in the player record.
function serverDate(ms) {
  return new Date(ms).toISOString().slice(0, 19).replace('T', ' ');
}

// "yyyy-MM-ddTHH:mm:ss.fffZ", as the game server writes the ends of boosts.
function isoDate(ms) {
  return new Date(ms).toISOString();
}

module.exports = { now, advance, reset, scale, serverDate, isoDate };
