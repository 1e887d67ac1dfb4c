'use strict';
// The two speed-up requests that are no item: the free speed-up of a construction whose time left is
// within the free allowance (300 seconds, the VIP level's minutes while VIP is active), and the instant finish of any running timer for the
// gold of its time left, by the server's own reckoning (the body's "goldCost" is the client's).
// Either finishes the timer through its kind, which pushes the finish and what changed.
const bodies = require('./bodies');
const economy = require('./economy');
const timers = require('./timers');
const city = require('./city');

const { OPTIONAL } = bodies;
const { refuse } = economy;

function useFreeSpeedUp(player, body) {
  const slots = body.slot === undefined ? [1, 2] : [body.slot];
  const free = slots.map((slot) => timers.find(player, city.SLOT_KINDS[slot]))
    .find((timer) => timer && timers.secondsLeft(timer) <= city.freeSeconds(player));
  if (!free) {
    refuse(body.slot === undefined ? 'No construction is short enough for a free speed-up'
      : `No construction of builder slot ${body.slot} is short enough for a free speed-up`);
  }
  timers.finishNow(free);
  return { code: 200, msg: {} };
}

function instantSpeedup(player, body) {
  // Timer kinds are named as the client names its timers ("upgrade2", "research", "train", ..).
  const timer = timers.find(player, body.timerType);
  if (!timer) refuse(`No running timer "${body.timerType}"`);
  const gold = economy.goldForTime(player.config, timers.secondsLeft(timer));
  economy.requireGold(player, gold);
  economy.spendGold(player, gold);
  timers.finishNow(timer);
  return { code: 200, msg: {} };
}

const routes = {
  'city.cityHandler.useFreeSpeedUp': { body: [['slot', 'int', OPTIONAL]], reply: useFreeSpeedUp },
  'city.cityHandler.instantSpeedup': { body: [['timerType', 'string'], ['goldCost', 'uint']], reply: instantSpeedup },
};

module.exports = { name: 'speedups', routes };
