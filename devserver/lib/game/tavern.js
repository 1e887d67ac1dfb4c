'use strict';
// The tavern's two chests: the secret chest (kind 1, opened with silver keys) and the mystery chest
// (kind 2, gold keys). Each has a daily count of free openings and a wait after each free opening
// (300 s for the secret chest, 86,400 s for the mystery chest, scaled by DEVSERVER_TIMER_SCALE).
// Seeded from the init data's "lootCrates" (a chest's "availableIn" is the seconds from the login
// to its next free opening); every change of a chest is pushed on "onUpdateLootCrate", the end of
// a wait included. The loot comes from the table of fixtures/tavern-loot.json, its items pushed
// on "onRefreshItems".
//
// Points of attention:
// - A free opening is refused (500, nothing changed) while the wait runs or the day's free
//   openings are used; the used count starts again on each new server day (UTC).
// - Keys are items of category "lootCrateKey": using them (items.js) opens that many chests of
//   the key's kind here.
// - A loot chest (an item of category "lootChest", used through items.js) gives the table's
//   "Gifts" loot once per chest, answered as "lootItems".
const fs = require('fs');
const path = require('path');
const clock = require('./clock');
const timers = require('./timers');
const economy = require('./economy');

const { number, refuse } = economy;

const DAY_MS = 86400000;
const KINDS = { 1: { name: 'Secret', wait: 300 }, 2: { name: 'Mystery', wait: 86400 } };
const LOOT = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'fixtures', 'tavern-loot.json'), 'utf8'));

function day(ms) {
  return Math.floor(ms / DAY_MS);
}

function kindOf(type) {
  const text = String(type);
  for (const [kind, facts] of Object.entries(KINDS)) if (text === kind || text === facts.name) return Number(kind);
  return 0;
}

function seed(player, world) {
  const crates = (world.init.msg.player && world.init.msg.player.lootCrates) || [];
  player.tavern = {};
  for (const crate of Array.isArray(crates) ? crates : []) {
    const kind = kindOf(crate.type);
    if (!kind) continue;
    player.tavern[kind] = {
      // Whole seconds, as the client reads them: a chest free at the login is free at once.
      availableAt: Math.floor(clock.now() / 1000 + number(crate.availableIn)) * 1000,
      claimed: number(crate.claimed),
      dailyCount: number(crate.dailyCount),
      day: day(clock.now()),
    };
  }
}

// The chest as the client reads it; a new server day gives the free openings back.
function chest(player, kind) {
  const state = player.tavern[kind];
  if (state.day !== day(clock.now())) {
    state.day = day(clock.now());
    state.claimed = 0;
  }
  return { type: String(kind), availableAt: state.availableAt / 1000, claimed: state.claimed, dailyCount: state.dailyCount };
}

function push(player, kind) {
  player.push('onUpdateLootCrate', chest(player, kind));
}

function initGame(player, msg) {
  msg.player.lootCrates = Object.keys(player.tavern).map((kind) => chest(player, kind));
}

function snapshot(player) {
  const out = {};
  for (const kind of Object.keys(player.tavern)) out[KINDS[kind].name] = chest(player, kind);
  return { tavern: out };
}

// `count` chests' loot of the table `name`, added to the player's items.
function drawFrom(player, name, count) {
  const table = LOOT[name] || [];
  const loot = [];
  const gains = {};
  for (let i = 0; i < count; i += 1) {
    for (const entry of table) {
      loot.push({ id: String(entry.id), amount: number(entry.amount) });
      gains[String(entry.id)] = (gains[String(entry.id)] || 0) + number(entry.amount);
    }
  }
  economy.changeItems(player, gains);
  return loot;
}

function draw(player, kind, count) {
  return drawFrom(player, KINDS[kind].name, count);
}

timers.define('tavernChest', {
  finish(player, timer) {
    if (player.tavern[timer.data.kind]) push(player, timer.data.kind);
  },
});

function collect(player, request) {
  const kind = kindOf(request.type);
  const state = kind ? player.tavern[kind] : undefined;
  if (!state) refuse(`There is no chest of type ${request.type}`);
  const current = chest(player, kind);
  if (state.availableAt > clock.now()) refuse('The chest is not free yet');
  if (current.claimed >= current.dailyCount) refuse("Today's free chests are opened already");
  state.claimed += 1;
  const wait = KINDS[kind].wait;
  state.availableAt = Math.ceil(clock.now() / 1000 + wait * clock.scale()) * 1000;
  const running = timers.ofPlayer(player).find((timer) => timer.kind === 'tavernChest' && timer.data.kind === kind);
  if (running) timers.cancel(running);
  timers.start(player, 'tavernChest', wait, { kind });
  const loot = draw(player, kind, 1);
  push(player, kind);
  return { code: 200, msg: { lootCrate: chest(player, kind), loot } };
}

// Opening with keys (the item use of a "lootCrateKey"): the reply's "loot".
function keyKind(def) {
  return def.type === 'GOLD' ? 2 : 1;
}

function requireChest(player, def) {
  if (!player.tavern[keyKind(def)]) refuse(`There is no chest for the ${def.type} key`);
}

function openWithKeys(player, def, amount) {
  return { loot: draw(player, keyKind(def), amount) };
}

// Using loot chests (the item use of a "lootChest"): the reply's "lootItems".
function openLootChests(player, amount) {
  return { lootItems: drawFrom(player, 'Gifts', amount) };
}

const routes = {
  'city.lootCratesHandler.collect': { body: [['type', 'uint']], reply: collect },
};

module.exports = { name: 'tavern', seed, initGame, snapshot, routes, requireChest, openWithKeys, openLootChests };
