'use strict';
// The running timers of every player on the game clock: constructions, researches, trainings,
// heals, liberations. A timer of N table seconds lasts N × DEVSERVER_TIMER_SCALE seconds; one real
// timeout waits for the earliest end. Timers that end together finish in the order they were
// started, each through the finish hook its kind defined (define below, called by the domain that
// owns the kind), which changes the state and pushes what changed.
//
// Points of attention:
// - Times shown to the client ("time_left", "real_time") are in scaled seconds, rounded up, so the
//   client's countdown matches what really happens; speed-ups shorten by scaled seconds as well.
// - A finish hook that throws is logged; the other timers still finish.
const log = require('pomelo-logger').getLogger('devserver', __filename);
const clock = require('./clock');

const running = [];
const kinds = {};
let sequence = 0;
let timeout = null;

// A kind of timer, named as the client names its timers ("upgrade", "upgrade2", "research",
// "research2", "train", "healTroops", ...), with its hooks:
//   finish(player, timer)   the timer ended (or was finished early): change the state, push it
//   refresh(player, timer)  the timer's end moved (a speed-up): push its refresh
//   speedUpTypes            the speed-up items' "type" texts that fit it ("" for the general ones)
function define(kind, hooks) {
  if (kinds[kind]) throw new Error(`timer kind "${kind}" is defined twice`);
  kinds[kind] = hooks;
}

function kindOf(kind) {
  return kinds[kind] || null;
}

// A timer of `tableSeconds` from now; one already under way (a login's timer) has `leftSeconds`
// of them to run.
function start(player, kind, tableSeconds, data = {}, leftSeconds = tableSeconds) {
  if (!kinds[kind]) throw new Error(`no timer kind "${kind}"`);
  const length = Math.max(0, tableSeconds) * clock.scale();
  const left = Math.max(0, Math.min(leftSeconds, tableSeconds)) * clock.scale();
  const timer = {
    player,
    kind,
    data,
    length,
    startedAt: clock.now(),
    endsAt: clock.now() + left * 1000,
    order: sequence++,
  };
  running.push(timer);
  arm();
  return timer;
}

function find(player, kind) {
  return running.find((timer) => timer.player === player && timer.kind === kind) || null;
}

function ofPlayer(player) {
  return running.filter((timer) => timer.player === player);
}

// Whole seconds left, rounded up; 0 once due.
function secondsLeft(timer) {
  return Math.max(0, Math.ceil((timer.endsAt - clock.now()) / 1000));
}

// The scaled length in whole seconds, at least 1 (the client divides by it).
function realTime(timer) {
  return Math.max(1, Math.round(timer.length));
}

// A speed-up of `tableSeconds`: the timer finishes when that takes it to its end, else its kind
// pushes the refresh.
function speedUp(timer, tableSeconds) {
  timer.endsAt -= tableSeconds * clock.scale() * 1000;
  if (timer.endsAt <= clock.now()) {
    tick();
  } else {
    kinds[timer.kind].refresh(timer.player, timer);
    arm();
  }
}

// Ends a timer now, through its finish hook.
function finishNow(timer) {
  timer.endsAt = Math.min(timer.endsAt, clock.now());
  tick();
}

// Drops a timer without finishing it.
function cancel(timer) {
  const index = running.indexOf(timer);
  if (index >= 0) running.splice(index, 1);
  arm();
}

function cancelAll(player) {
  for (let i = running.length - 1; i >= 0; i -= 1) {
    if (player === undefined || running[i].player === player) running.splice(i, 1);
  }
  arm();
}

// Finishes every timer that is due, earliest end first.
function tick() {
  const now = clock.now();
  for (;;) {
    const due = running.filter((timer) => timer.endsAt <= now)
      .sort((a, b) => a.endsAt - b.endsAt || a.order - b.order)[0];
    if (!due) break;
    running.splice(running.indexOf(due), 1);
    try {
      kinds[due.kind].finish(due.player, due);
    } catch (err) {
      log.error(`the finish of timer "${due.kind}" of player ${due.player.id} failed: ${err.stack || err}`);
    }
  }
  arm();
}

function arm() {
  if (timeout !== null) clearTimeout(timeout);
  timeout = null;
  if (running.length === 0) return;
  const next = Math.min(...running.map((timer) => timer.endsAt));
  // At most a day at a time: a longer wait is armed again when it runs out.
  const wait = Math.min(Math.max(0, next - clock.now()), 24 * 3600 * 1000);
  timeout = setTimeout(tick, wait);
  timeout.unref();
}

module.exports = { define, kindOf, start, find, ofPlayer, secondsLeft, realTime, speedUp, finishNow, cancel, cancelAll, tick };
