'use strict';
// The city: the buildings on the 53 tiles, the builder slots and their construction timers, the
// building capacities, the castle skin. Plays the construction requests (start an upgrade, finish
// one at once for gold, demolish, put on a skin) from the configuration's level table
// ("buildings": type -> "levels": level -> "time", "totalPower", "resources", "buildings",
// "requirements": {"items"}, "capacity").
//
// Tiles: 0 is the castle's, 1 the walls', 2 to 24 take the urban kinds, 25 to 52 the rural ones.
// Slot 2 needs the "secondBuilder" perk of a subscription. A construction's finish pushes
// onUpgradeTimerFinished (slot 1) or onUpgrade2TimerFinished (slot 2), then the power, then the
// capacities when a hospital, barracks or prison camp changed.
const bodies = require('./bodies');
const clock = require('./clock');
const economy = require('./economy');
const timers = require('./timers');

const { OPTIONAL } = bodies;
const { refuse, number } = economy;

const TILE_COUNT = 53;
const CASTLE = 1;
const WALLS = 2;
const PRISON_CAMP = 3;
const BARRACKS = 10;
const HOSPITAL = 12;
const RURAL = new Set([6, 7, 8, 9, 15]); // farm, lumber camp, iron mine, quarry, gold mine
const SLOT_KINDS = { 1: 'upgrade', 2: 'upgrade2' };
const FINISH_ROUTES = { 1: 'onUpgradeTimerFinished', 2: 'onUpgrade2TimerFinished' };
const REFRESH_ROUTES = { 1: 'onRefreshUpgradeTimer', 2: 'onRefreshUpgrade2Timer' };
// A construction this short (seconds after bonuses) is finished without gold.
const FREE_SECONDS = 300;

function levelOf(config, type, level) {
  const entry = config.buildings && config.buildings[String(type)];
  return (entry && entry.levels && entry.levels[String(level)]) || null;
}

function totalPower(config, type, level) {
  const def = level > 0 ? levelOf(config, type, level) : null;
  return def ? number(def.totalPower) : 0;
}

function builders(player) {
  const subscriptions = player.world.init.msg.player.subscriptions || [];
  return JSON.stringify(subscriptions).includes('"secondBuilder"') ||
    require('./store').hasPerk(player, 'secondBuilder') ? 2 : 1;
}

function constructionOn(player, tile) {
  return Object.values(SLOT_KINDS).map((kind) => timers.find(player, kind))
    .find((timer) => timer && timer.data.tile_id === tile) || null;
}

function highestLevel(player, type) {
  return player.city.buildings.reduce((best, b) => (b && b.type === type ? Math.max(best, b.level) : best), 0);
}

// What a construction of `type` on `tile` reaches, checked against the tile and the table.
function nextLevel(player, tile, type) {
  if (!Number.isInteger(tile) || tile < 0 || tile >= TILE_COUNT) refuse(`Tile ${tile} is not a city tile`);
  const standing = player.city.buildings[tile];
  if (standing && standing.type !== type) refuse(`Tile ${tile} holds building ${standing.type}, not ${type}`);
  if (!standing) {
    const fits = tile === 0 ? type === CASTLE : tile === 1 ? type === WALLS
      : type !== CASTLE && type !== WALLS && (tile >= 25) === RURAL.has(type);
    if (!fits) refuse(`Building ${type} cannot stand on tile ${tile}`);
  }
  if (constructionOn(player, tile)) refuse(`Tile ${tile} is already under construction`);
  const level = (standing ? standing.level : 0) + 1;
  const def = levelOf(player.config, type, level);
  if (!def) refuse(`Level ${level} of building ${type} is not in the level table`);
  return { level, def, standing };
}

// The level's requirements: other buildings, resources and items.
function requireLevel(player, def) {
  for (const [type, level] of Object.entries(def.buildings || {})) {
    if (highestLevel(player, Number(type)) < number(level)) refuse(`Building ${type} of level ${level} is needed`);
  }
  economy.requireResources(player, def.resources);
  for (const item of (def.requirements && def.requirements.items) || []) {
    economy.requireItems(player, item.id, number(item.amount));
  }
}

function payLevel(player, def) {
  if (def.resources && Object.keys(def.resources).length > 0) economy.pay(player, def.resources);
  const items = {};
  for (const item of (def.requirements && def.requirements.items) || []) items[item.id] = -number(item.amount);
  economy.changeItems(player, items);
}

function capacities(player) {
  let beds = 0;
  let prison = 0;
  let barracks = 0;
  for (const b of player.city.buildings) {
    if (!b) continue;
    const def = levelOf(player.config, b.type, b.level) || {};
    if (b.type === HOSPITAL) beds += number(def.capacity);
    if (b.type === PRISON_CAMP) prison += number(def.capacity);
    if (b.type === BARRACKS) barracks += 1;
  }
  return { 1: beds, 2: barracks, 3: prison };
}

function pushCapacities(player) {
  player.push('onRefreshBuildingsCapacities', capacities(player));
}

// A building reached `level` on `tile`: the state, the power, and the capacities it changes.
function place(player, tile, type, level) {
  const before = player.city.buildings[tile];
  player.city.buildings[tile] = { type, level };
  economy.addPower(player, totalPower(player.config, type, level) - totalPower(player.config, type, before ? before.level : 0));
  if ([HOSPITAL, BARRACKS, PRISON_CAMP].includes(type)) pushCapacities(player);
  require('./quests').buildingPlaced(player, type, level);
}

function slotOf(timer) {
  return timer.kind === SLOT_KINDS[2] ? 2 : 1;
}

function timerBody(timer) {
  return {
    tile_id: timer.data.tile_id,
    type_id: timer.data.type_id,
    level: timer.data.level,
    time_left: timers.secondsLeft(timer),
    real_time: timers.realTime(timer),
    helps_requested: timer.data.helps_requested,
    helps_received: timer.data.helps_received,
  };
}

function defineSlot(slot) {
  timers.define(SLOT_KINDS[slot], {
    speedUpTypes: ['', 'upgrade'],
    finish(player, timer) {
      player.push(FINISH_ROUTES[slot], {});
      place(player, timer.data.tile_id, timer.data.type_id, timer.data.level);
    },
    refresh(player, timer) {
      const { time_left, real_time, helps_requested, helps_received } = timerBody(timer);
      player.push(REFRESH_ROUTES[slot], { time_left, real_time, helps_requested, helps_received });
    },
  });
}
defineSlot(1);
defineSlot(2);

function startConstruction(player, slot, data, length, left) {
  return timers.start(player, SLOT_KINDS[slot], length, {
    tile_id: data.tile_id,
    type_id: data.type_id,
    level: data.level,
    helps_requested: number(data.helps_requested),
    helps_received: number(data.helps_received),
  }, left);
}

// ---- seeding and logins

function seed(player, world) {
  const record = world.init.msg.player;
  const buildings = new Array(TILE_COUNT).fill(null);
  (record.buildings || []).slice(0, TILE_COUNT).forEach((b, tile) => {
    if (b && Number.isInteger(b.type) && Number.isInteger(b.level)) buildings[tile] = { type: b.type, level: b.level };
  });
  player.city = { buildings, skin: record.activeSkin || {} };
  for (const slot of [1, 2]) {
    const timer = record[slot === 1 ? 'upgradeTimer' : 'upgrade2Timer'];
    if (timer && number(timer.time_left) > 0) {
      startConstruction(player, slot, timer, number(timer.real_time, timer.time_left), number(timer.time_left));
    }
  }
}

function initGame(player, msg) {
  const buildings = player.city.buildings.map((b) => (b ? { type: b.type, level: b.level } : null));
  while (buildings.length > 0 && buildings[buildings.length - 1] === null) buildings.pop();
  msg.player.buildings = buildings;
  for (const slot of [1, 2]) {
    const key = slot === 1 ? 'upgradeTimer' : 'upgrade2Timer';
    const timer = timers.find(player, SLOT_KINDS[slot]);
    if (timer) msg.player[key] = timerBody(timer);
    else delete msg.player[key];
  }
  msg.player.activeSkin = timeSkin(player, player.city.skin);
}

// A skin of limited time ends where its item's seconds end: the skin a world starts with is put on
// at the first login, one applied later when it is applied.
function timeSkin(player, skin) {
  const item = skin.itemId !== undefined && player.config.gameItems && player.config.gameItems[String(skin.itemId)];
  if (item && number(item.seconds) > 0 && skin.expire_at === undefined) {
    skin.expire_at = clock.serverDate(clock.now() + number(item.seconds) * 1000);
  }
  return skin;
}

function afterLogin(player) {
  pushCapacities(player);
}

function snapshot(player) {
  const slots = {};
  for (const slot of [1, 2]) {
    const timer = timers.find(player, SLOT_KINDS[slot]);
    slots[slot] = timer ? timerBody(timer) : null;
  }
  return {
    buildings: player.city.buildings.map((b, tile) => (b ? [tile, b.type, b.level] : null)).filter(Boolean),
    builders: { available: builders(player), slots },
    buildingCapacities: capacities(player),
    activeSkin: player.city.skin,
  };
}

// ---- requests

function startUpgrade(player, body) {
  const { level, def } = nextLevel(player, body.tile_id, body.type_id);
  const slot = body.slot;
  if (slot < 1 || slot > builders(player)) refuse(`Builder slot ${slot} is not available`);
  if (timers.find(player, SLOT_KINDS[slot])) refuse(`Builder slot ${slot} is busy`);
  requireLevel(player, def);
  payLevel(player, def);
  const timer = startConstruction(player, slot, { tile_id: body.tile_id, type_id: body.type_id, level }, number(def.time));
  return { code: 200, msg: { upgradeTimer: timerBody(timer) } };
}

// The free allowance of a construction: the VIP level's free minutes while VIP is active.
function freeSeconds(player) {
  const minutes = require('./vip').freeSpeedUpMinutes(player);
  return minutes === null ? FREE_SECONDS : minutes * 60;
}

function instantBuild(player, body) {
  const { level, def } = nextLevel(player, body.tile_id, body.type_id);
  if (body.level !== level) refuse(`Level ${body.level} is not the next level (${level}) of tile ${body.tile_id}`);
  const seconds = number(def.time);
  const gold = seconds <= freeSeconds(player) ? 0 : economy.goldForTime(player.config, seconds);
  requireLevel(player, def);
  economy.requireGold(player, gold);
  payLevel(player, def);
  economy.spendGold(player, gold);
  place(player, body.tile_id, body.type_id, level);
  return { code: 200, msg: { building: { tile_id: body.tile_id, type_id: body.type_id, level } } };
}

function instantDemolish(player, body) {
  const tile = body.tileId;
  const standing = Number.isInteger(tile) && tile >= 0 && tile < TILE_COUNT ? player.city.buildings[tile] : null;
  if (!standing) refuse(`No building on tile ${tile}`);
  const entry = player.config.buildings && player.config.buildings[String(standing.type)];
  if (!entry || entry.canDemolish !== true) refuse(`Building ${standing.type} cannot be demolished`);
  if (constructionOn(player, tile)) refuse(`Tile ${tile} is under construction`);
  player.city.buildings[tile] = null;
  economy.addPower(player, -totalPower(player.config, standing.type, standing.level));
  if ([HOSPITAL, BARRACKS, PRISON_CAMP].includes(standing.type)) pushCapacities(player);
  return { code: 200, msg: {} };
}

// A skin the player owns goes on the castle; without an item the castle takes its own look again.
function useSkin(player, body) {
  if (body.itemId === undefined) {
    player.city.skin = {};
    return { code: 200, msg: {} };
  }
  const item = player.config.gameItems && player.config.gameItems[body.itemId];
  if (!item || item.category !== 'castleSkin') refuse(`Item ${body.itemId} is not a castle skin`);
  economy.requireItems(player, body.itemId, 1);
  player.city.skin = timeSkin(player, { itemId: Number(body.itemId) });
  return { code: 200, msg: {} };
}

const routes = {
  'city.cityHandler.startUpgrade': {
    body: [['tile_id', 'int'], ['type_id', 'int'], ['slot', 'int']],
    reply: startUpgrade,
  },
  'city.cityHandler.instantBuild': {
    body: [['tile_id', 'int'], ['type_id', 'int'], ['level', 'int'], ['realTime', 'int'], ['isFree', 'one', OPTIONAL]],
    reply: instantBuild,
  },
  'city.cityHandler.instantDemolish': { body: [['tileId', 'int']], reply: instantDemolish },
  'city.cityHandler.useSkin': { body: [['itemId', 'string', OPTIONAL]], reply: useSkin },
};

module.exports = {
  name: 'city', seed, initGame, afterLogin, snapshot, routes,
  SLOT_KINDS, freeSeconds, highestLevel, capacities, pushCapacities,
};
