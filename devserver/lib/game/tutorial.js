'use strict';
// The new player's onboarding: the side choice and the tutorial's step reports.
//
// The fixture player has a side (fixtures/entry.json "user" "side": 1). With the new-player variant
// (fixtures/scenarios/new-player.json under DIR/fixtures/new-player.json) the player starts without
// one (side 0 until "setSide") in a new player's city (the variant's "buildings": a castle of level
// 1, no farm, no barracks; no march out, nothing under way: no construction, research, training,
// heal or liberation of the fixture world runs, and no troops are at home, hurt or held), so that
// the client shows the side selector and then the city tutorial;
// the login's user then carries the state's side (app/servers/connector/handler/entryHandler.js
// asks the city server through the remote service's "side"). The variant's "side" (fixtures/
// scenarios/new-player-north.json) starts the new player on that side instead, for the tutorial
// that follows loading at once; its "onboardingType" is the login's variant (fixtures/scenarios/
// main-tutorial-player.json: 1, the hand variant, which the client leads through its module
// tutorial).
//
// - "city.cityHandler.setSide" {"side": 1 or 2}: stores the side; refused with 500 (nothing
//   changed) for another value or when the side is chosen already.
// - "city.trackingHandler.onboarding": the step reports, in the three body shapes (a step with
//   "skip": "True" or "state", a new-tutorial step with "state", a blocker with "userId" and
//   "blocker": "blocker"), kept for GET /requests and answered 200; the first report with
//   "spawnMonster": true places the tutorial monster (level 1) on the first free place beside the
//   castle, on the map's cells, and pushes "onRefreshTile" {"type": "monster", "onboarding": true,
//   "x", "y", "k" (the place as the kingdom shows it), "monster" (its map record)} (once; later
//   requests change nothing).
//   The progress is stored: "steps" holds each step id's last state ("start" or "stop"),
//   "skipped" the step id of a skip, "blockers" the count of blocked-tap reports.
// - The change-side item's use (items.js) turns the side to the other one and pushes
//   "onRefreshUser" with it; a player without a side is refused (500).
// The onboarding-panels variant (DIR/fixtures/onboarding-panels.json: fixtures/scenarios/
// onboarding-panels.json) names the onboardings the login offers in the player's "tutorialTypes"
// ("train", "research"); the fixture player is offered none, so the client's older onboarding
// panels greet only the variant's player. Its "resources" (resource type -> amount, fixtures/
// scenarios/onboarding-panels-short.json) set those amounts with no production or upkeep, so that
// they stay as given: a player short of what a panel's onboarding needs.
// GET /state "tutorial": {"side", "monsterSpawned", "monster", "steps", "skipped", "blockers"}.
//
// A guide-quest variant (DIR/fixtures/guide-quest.json: fixtures/scenarios/tavern-guide.json, a
// loot-crate quest, fixtures/scenarios/speed-up-guide.json, a quest to build the storehouse that
// the fixture city is upgrading, or fixtures/scenarios/train-guide.json, a quest to train infantry
// of the first tier in the fixture city's barracks, fixtures/scenarios/research-guide.json, a
// quest to research the training speed in the fixture city's college, build-guide.json, a quest
// to build a house on a free tile, upgrade-guide.json, a quest to bring the castle to level 9, or
// map-guide.json, a quest to destroy a monster on the map, with map-guide-world.json as map.json:
// the world's map without the player's march on it, or build-guide-long-menu.json, a quest to
// build the watchtower in a city without its one-of-a-kind buildings, whose build menu is longer
// than its view) makes its "recommendedQuest" the player's recommended quest, so that a tap on the
// HUD's recommended quest shows that quest's guide; its "clearTiles" (tile numbers, the castle's
// tile 0 excepted) leave those tiles of the fixture city free.
const { OPTIONAL, anyOf, oneOf } = require('./bodies');
const { refuse } = require('./economy');
const timers = require('./timers');
const replies = require('../replies');

const NEW_PLAYER_FIXTURE = 'new-player.json';
const ONBOARDING_PANELS_FIXTURE = 'onboarding-panels.json';
const GUIDE_QUEST_FIXTURE = 'guide-quest.json';
// The free places tried for the tutorial's monster around the castle, nearest first.
const MONSTER_OFFSETS = [[4, 4], [-4, 4], [4, -4], [-4, -4], [6, 0], [-6, 0], [0, 8], [0, -8]];
const KINGDOM_WIDTH = 512;
const KINGDOM_HEIGHT = 1024;
// What the fixture world has under way that a new player has not begun: constructions, researches,
// trainings, heals, liberations, equipment upgrades, marches and gatherings.
const NOT_BEGUN = new Set([
  'upgrade', 'upgrade2', 'research', 'research2', 'train', 'healTroops', 'liberateTroops', 'upgradeEquipment',
  'march', 'gathering',
]);

function newPlayerVariant() {
  const variant = replies.override(NEW_PLAYER_FIXTURE);
  return variant && typeof variant === 'object' ? variant : null;
}

function entrySide(world) {
  const user = world.entry && world.entry.msg && world.entry.msg.user;
  return user && Number.isInteger(user.side) ? user.side : 1;
}

function seed(player, world) {
  const variant = newPlayerVariant();
  const variantSide = variant && Number.isInteger(variant.side) ? variant.side : 0;
  player.tutorial = {
    side: variant ? variantSide : entrySide(world), monster: null, steps: {}, skipped: null, blockers: 0,
  };
  if (variant && Array.isArray(variant.buildings) && player.city) {
    const buildings = player.city.buildings.map(() => null);
    variant.buildings.slice(0, buildings.length).forEach((b, tile) => {
      if (b && Number.isInteger(b.type) && Number.isInteger(b.level)) buildings[tile] = { type: b.type, level: b.level };
    });
    player.city.buildings = buildings;
  }
  // A new player has no march out yet: every march slot is free for the tutorial's attack.
  if (variant && player.marches) {
    player.marches.out = [];
    player.marches.gatherings = [];
  }
  if (variant) seedNothingBegun(player);
  seedPanelResources(player);
  const guide = replies.override(GUIDE_QUEST_FIXTURE);
  if (guide && guide.recommendedQuest && player.quests) player.quests.recommendedQuest = guide.recommendedQuest;
  if (guide && Array.isArray(guide.clearTiles) && player.city) {
    guide.clearTiles.forEach((tile) => {
      if (Number.isInteger(tile) && tile > 0 && tile < player.city.buildings.length) player.city.buildings[tile] = null;
    });
  }
}

// A new player's town has nothing under way and no army yet: no timer of the fixture world runs
// for it, and no troops are at home, hurt or held (the tutorial's training gives the first ones).
function seedNothingBegun(player) {
  for (const timer of timers.ofPlayer(player)) if (NOT_BEGUN.has(timer.kind)) timers.cancel(timer);
  if (player.troops) Object.assign(player.troops, { ready: {}, injured: {}, imprisoned: {} });
}

// The onboarding-panels variant's fixed amounts (the purse seeds before this domain).
function seedPanelResources(player) {
  const panels = replies.override(ONBOARDING_PANELS_FIXTURE);
  const amounts = panels && panels.resources;
  if (!amounts || typeof amounts !== 'object' || Array.isArray(amounts) || !player.resources) return;
  for (const [type, amount] of Object.entries(amounts)) {
    const r = player.resources[type];
    const value = Number(amount);
    if (!r || !Number.isFinite(value) || value < 0) continue;
    Object.assign(r, { amount: value, production: 0, productionBonus: 0, upkeep: undefined });
  }
}

function initGame(player, msg) {
  const variant = newPlayerVariant();
  if (variant && Number.isInteger(variant.onboardingType)) msg.player.onboardingType = variant.onboardingType;
  const panels = replies.override(ONBOARDING_PANELS_FIXTURE);
  if (panels && Array.isArray(panels.tutorialTypes)) msg.player.tutorialTypes = panels.tutorialTypes.filter((t) => typeof t === 'string');
}

function setSide(player, body) {
  if (body.side !== 1 && body.side !== 2) refuse(`No side ${body.side}`);
  if (player.tutorial.side !== 0) refuse('The side is chosen already');
  player.tutorial.side = body.side;
  return { code: 200, msg: {} };
}

function occupied(player, x, y) {
  return (player.map ? player.map.items : []).some((entry) => Number(entry.item.x) === x && Number(entry.item.y) === y);
}

function spawnMonster(player) {
  const castle = player.castle || { x: 0, y: 0, k: 0 };
  const cx = Number(castle.x);
  const cy = Number(castle.y);
  const free = MONSTER_OFFSETS.map(([dx, dy]) => [cx + dx, cy + dy])
    .find(([x, y]) => x >= 0 && y >= 0 && !occupied(player, x, y));
  if (!free) return;
  const [x, y] = free;
  const record = { x, y, level: 1, type: 1 };
  if (player.map) player.map.items.push({ type: 'monster', item: { ...record } });
  const monster = {
    type: 'monster', onboarding: true, x: x % KINGDOM_WIDTH, y: y % KINGDOM_HEIGHT, k: Number(castle.k), monster: record,
  };
  player.tutorial.monster = monster;
  player.push('onRefreshTile', monster);
}

function onboarding(player, body) {
  const progress = player.tutorial;
  if (body.blocker === 'blocker') progress.blockers += 1;
  else if (body.skip === 'True') progress.skipped = body.onboardingStep;
  else progress.steps[String(body.onboardingStep)] = body.state;
  if (body.spawnMonster === true && !player.tutorial.monster) spawnMonster(player);
  return { code: 200, msg: {} };
}

// The change-side item (items.js, category "changeSide"), checked before the item is spent: a
// player without a side is refused; otherwise the side turns to the other one, the own castle on
// the map takes it, and "onRefreshUser" carries the record with the new "side".
function changeSide(player) {
  const side = player.tutorial.side;
  if (side !== 1 && side !== 2) refuse('No side to change yet');
  return () => {
    player.tutorial.side = side === 1 ? 2 : 1;
    const items = player.map ? player.map.items : [];
    const own = items.find((entry) => entry.type === 'castle' && String(entry.item.id) === String(player.id));
    if (own) own.item.side = player.tutorial.side;
    const entry = player.world.entry && player.world.entry.msg && player.world.entry.msg.user;
    const profile = player.profile || {};
    player.push('onRefreshUser', {
      user: { ...(entry || { id: Number(player.id) }), name: profile.name, power: player.power, side: player.tutorial.side },
    });
  };
}

// The player's side as the login names it.
function sideOf(player) {
  return player.tutorial ? player.tutorial.side : 1;
}

function snapshot(player) {
  const t = player.tutorial;
  return {
    tutorial: {
      side: t.side, monsterSpawned: !!t.monster, monster: t.monster, steps: t.steps, skipped: t.skipped, blockers: t.blockers,
    },
  };
}

const HEAD = [['onboardingType', 'int'], ['onboardingStep', 'int']];

const routes = {
  'city.cityHandler.setSide': { body: [['side', 'int']], reply: setSide },
  'city.trackingHandler.onboarding': {
    body: anyOf(
      [...HEAD, ['skip', oneOf('True')], ['spawnMonster', 'true', OPTIONAL]],
      [...HEAD, ['state', oneOf('start', 'stop')], ['spawnMonster', 'true', OPTIONAL]],
      [...HEAD, ['userId', 'uint'], ['blocker', oneOf('blocker')]],
    ),
    reply: onboarding,
  },
};

module.exports = { name: 'tutorial', seed, initGame, snapshot, routes, sideOf, changeSide };
