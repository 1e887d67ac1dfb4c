'use strict';
// The player's VIP: the level climbed by VIP points through the configuration's "vipLevels"
// ("pointsNeeded" of each level, counted from the level below; the state's "points" are those
// gathered since the current level), the login streak ("daysInARow", "nineDaysBonus"), the day of
// the last daily points and of the last daily chest, and the end of the active period
// ("expireAt"). Seeded from the init data's "vip"; every change is pushed whole on "onRefreshVip".
//
// Points of attention:
// - The daily points are taken only when the sent "todaysPoints" is the rule's figure for the
//   state's streak (and "daysInARow" the state's), once per server day; anything else is 500.
// - The daily chest is given once per server day, its loot the level's "freeChest".
// - VIP time items extend "expireAt" from now (or from the end still ahead); when the period
//   ends the state without "expireAt" is pushed.
const clock = require('./clock');
const timers = require('./timers');
const economy = require('./economy');

const { number, refuse } = economy;

const DAY_MS = 86400000;
const BASE_CAP = 7500;

function day(ms) {
  return Math.floor(ms / DAY_MS);
}

function levels(player) {
  return (player.config && player.config.vipLevels) || {};
}

function seed(player, world) {
  const record = (world.init.msg.player && world.init.msg.player.vip) || {};
  const expiry = Date.parse(record.expireAt);
  player.vip = {
    level: number(record.level),
    points: number(record.points),
    daysInARow: number(record.daysInARow),
    nineDaysBonus: record.nineDaysBonus === true,
    expireAt: Number.isNaN(expiry) ? null : expiry,
    lastCollectDay: null,
    lastChestCollectDay: null,
  };
}

function active(player) {
  return player.vip.expireAt !== null && player.vip.expireAt > clock.now();
}

// The state as the client reads it (the init data's "vip" and the push's body).
function body(player) {
  const vip = player.vip;
  const out = { level: vip.level, points: vip.points, daysInARow: vip.daysInARow, nineDaysBonus: vip.nineDaysBonus };
  if (active(player)) out.expireAt = clock.serverDate(vip.expireAt);
  if (vip.lastCollectDay !== null) out.lastCollectDay = clock.serverDate(vip.lastCollectDay * DAY_MS);
  if (vip.lastChestCollectDay !== null) out.lastChestCollectDay = clock.serverDate(vip.lastChestCollectDay * DAY_MS);
  return out;
}

function pushState(player) {
  player.push('onRefreshVip', body(player));
}

function initGame(player, msg) {
  msg.player.vip = body(player);
}

function snapshot(player) {
  return { vip: { ...body(player), active: active(player) } };
}

// The rule's points of a day for `days` in a row.
function pointsOfDay(days, nineDaysBonus, isActive) {
  const base = Math.min(BASE_CAP, days * 100 + (nineDaysBonus ? 900 : 100));
  return isActive ? base + Math.floor(base / 1000) * 200 + 100 : base;
}

// Adds points and climbs the levels they reach.
function addPoints(player, amount) {
  const vip = player.vip;
  vip.points += number(amount);
  for (;;) {
    const next = levels(player)[String(vip.level + 1)];
    const needed = next ? number(next.pointsNeeded) : 0;
    if (!next || needed <= 0 || vip.points < needed) break;
    vip.points -= needed;
    vip.level += 1;
  }
  pushState(player);
}

// Extends the active period by `seconds` and arms its end.
function addTime(player, seconds) {
  const vip = player.vip;
  const from = active(player) ? vip.expireAt : clock.now();
  vip.expireAt = from + number(seconds) * 1000;
  const running = timers.find(player, 'vipExpiry');
  if (running) timers.cancel(running);
  timers.start(player, 'vipExpiry', (vip.expireAt - clock.now()) / 1000 / clock.scale());
  pushState(player);
}

timers.define('vipExpiry', {
  finish(player) {
    pushState(player);
  },
});

function collectVipPoints(player, request) {
  const vip = player.vip;
  const today = day(clock.now());
  if (vip.lastCollectDay === today) refuse("Today's VIP points are collected already");
  if (request.daysInARow !== vip.daysInARow) refuse(`daysInARow is ${vip.daysInARow}, not ${request.daysInARow}`);
  const due = pointsOfDay(vip.daysInARow, vip.nineDaysBonus, active(player));
  if (request.todaysPoints !== due) refuse(`Today's VIP points are ${due}, not ${request.todaysPoints}`);
  vip.lastCollectDay = today;
  addPoints(player, due);
  return { code: 200, msg: {} };
}

function collectVipChest(player) {
  const vip = player.vip;
  const today = day(clock.now());
  if (vip.lastChestCollectDay === today) refuse("Today's VIP chest is collected already");
  const level = levels(player)[String(vip.level)];
  const loot = level && Array.isArray(level.freeChest) ? level.freeChest : [];
  vip.lastChestCollectDay = today;
  const gains = {};
  for (const entry of loot) gains[String(entry.id)] = (gains[String(entry.id)] || 0) + number(entry.amount);
  economy.changeItems(player, gains);
  pushState(player);
  return { code: 200, msg: { loot: loot.map((entry) => ({ id: String(entry.id), amount: number(entry.amount) })) } };
}

const routes = {
  'city.cityHandler.collectVipPoints': {
    body: [['todaysPoints', 'uint'], ['daysInARow', 'uint']],
    reply: collectVipPoints,
  },
  'city.cityHandler.collectVipChest': { body: [], reply: collectVipChest },
};

// The free speed-up minutes of the player's level while VIP is active ("benefits" "freeSpeedUp" of
// the level); null otherwise.
function freeSpeedUpMinutes(player) {
  if (!player.vip || !active(player)) return null;
  const level = levels(player)[String(player.vip.level)] || {};
  const minutes = level.benefits && level.benefits.freeSpeedUp;
  return typeof minutes === 'number' && minutes >= 0 ? minutes : null;
}

module.exports = { name: 'vip', seed, initGame, snapshot, routes, addPoints, addTime, pointsOfDay, freeSpeedUpMinutes };
