'use strict';
// The kingdom map the local server plays: the fixture world's map objects and marches
// (fixtures/map.json), handed out by subscription cell. A subscribe request of a cell is answered
// 200 and followed by the push "onMap" {"zoneSubscribe": {"marches", "items", "zoneId"}} with the
// cell's content (empty lists for an empty cell); an unsubscribe request forgets its cells. The map
// lives in the map server, so its state is its own: the cells each player has subscribed.
//
// A cell is 8 tiles wide and 16 tall, on a grid of 2048 cells a row: the id of the cell of the
// global grid position (x, y) is floor(y / 16) * 2048 + floor(x / 8). A march belongs to the cells of
// its start and its finish.
//
// The player's own castle is the fixture's object with the player's name, castle level and power as
// the state holds them when it is handed out, as every other client would see them; a change of the
// player's power (a castle upgrade's among them) refreshes it in its subscribed cell. A teleport moves
// it (moveOwnCastle): "onRefreshTile" {"emptyTile"} clears its old tile and {"castle"} draws it on
// the new one. The castle's state lives in the city server, the cells in the map server: the city
// server writes the castle as it stands to DIR/map-castles/<player id>.json after each login and at
// every change, and the map server hands that out in its cells.
//
// A variant world may give the player a kingdom pass: DIR/fixtures/kingdom-pass.json
// {"fromKingdomId", "expireAt"} (fixtures/scenarios/kingdom-pass.json) is the login's player
// "kingdomPass", the pass of a player of that kingdom who visits the one the castle stands in.
const fs = require('fs');
const path = require('path');
const bodies = require('./bodies');
const replies = require('../replies');
const settings = require('../settings');

const CELL_WIDTH = 8;
const CELL_HEIGHT = 16;
const CELLS_A_ROW = 2048;

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function cellId(x, y) {
  return Math.floor(y / CELL_HEIGHT) * CELLS_A_ROW + Math.floor(x / CELL_WIDTH);
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// The fixture world's map, read at the player's seeding: {"items": [{"type", "item"}], "marches"}.
function seed(player) {
  let world = {};
  try {
    world = replies.fixture('map.json');
  } catch (err) {
    if (err.code !== 'ENOENT') throw err;
  }
  // A wonder's "expireAt" may be written "{{now+Ns}}": its state ends that long after the seeding.
  world = replies.resolveTimes(world);
  player.map = {
    items: Array.isArray(world.items) ? world.items.filter((entry) => isObject(entry) && isObject(entry.item)) : [],
    marches: Array.isArray(world.marches) ? world.marches.filter(isObject) : [],
    subscribed: new Set(),
    kingdomPass: kingdomPassOf(),
  };
}

function kingdomPassOf() {
  let pass = null;
  try {
    pass = replies.resolveTimes(replies.fixture('kingdom-pass.json'));
  } catch (err) {
    if (err.code !== 'ENOENT') throw err;
  }
  return isObject(pass) && Number.isFinite(Number(pass.fromKingdomId)) ? pass : null;
}

function initGame(player, msg) {
  if (player.map && player.map.kingdomPass && msg && isObject(msg.player)) {
    msg.player.kingdomPass = clone(player.map.kingdomPass);
  }
}

// After each login (in the city server) the map hands out the castle as the login left it.
function afterLogin(player) {
  const own = player.map ? player.map.items.find((entry) => isOwnCastle(player, entry)) : null;
  if (own) publishCastle(player, ownCastleItem(player, own));
}

function castleFile(player) {
  return path.join(settings.stateDir(), 'map-castles', `${player.id}.json`);
}

// The city server's word on the own castle (none before it wrote one).
function publishedCastle(player) {
  try {
    return JSON.parse(fs.readFileSync(castleFile(player), 'utf8'));
  } catch (err) {
    if (err.code === 'ENOENT') return null;
    throw err;
  }
}

function publishCastle(player, item) {
  const file = castleFile(player);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(`${file}.tmp`, JSON.stringify(item));
  fs.renameSync(`${file}.tmp`, file);
}

function isOwnCastle(player, entry) {
  return entry.type === 'castle' && String(entry.item.id) === String(player.id);
}

function ownCastleItem(player, entry) {
  const item = clone(entry.item);
  const castle = player.city && Array.isArray(player.city.buildings)
    ? player.city.buildings.find((b) => b && b.type === 1) : null;
  if (castle) item.level = castle.level;
  if (player.profile && typeof player.profile.name === 'string') item.name = player.profile.name;
  if (Number.isFinite(player.power)) item.power = player.power;
  return item;
}

// The map's objects as every client sees them: the own castle as the city server last wrote it.
function liveItems(player) {
  return player.map.items.map((entry) => {
    if (!isOwnCastle(player, entry)) return clone(entry);
    return { type: entry.type, item: publishedCastle(player) || ownCastleItem(player, entry) };
  });
}

// Moves the own castle to (x, y) and tells the map; nothing when the world has no own castle.
function moveOwnCastle(player, x, y) {
  const own = player.map ? player.map.items.find((entry) => isOwnCastle(player, entry)) : null;
  if (!own) return;
  const from = { x: Number(own.item.x), y: Number(own.item.y) };
  own.item.x = x;
  own.item.y = y;
  const item = ownCastleItem(player, own);
  publishCastle(player, item);
  if (from.x === x && from.y === y) return;
  player.push('onRefreshTile', { emptyTile: from });
  player.push('onRefreshTile', { castle: item });
}

// The own castle's power or level changed (in the city server): the map hands it out so from now
// on, and the player's map hears it at once, as every client looking at the castle does.
function refreshOwnCastle(player) {
  const own = player.map ? player.map.items.find((entry) => isOwnCastle(player, entry)) : null;
  if (!own) return;
  const item = ownCastleItem(player, own);
  publishCastle(player, item);
  player.push('onRefreshTile', { castle: item });
}

function zoneContent(player, zone) {
  const items = liveItems(player).filter((entry) => cellId(Number(entry.item.x), Number(entry.item.y)) === zone);
  const marches = player.map.marches.filter((march) => cellId(Number(march.xStart), Number(march.yStart)) === zone
    || cellId(Number(march.xFinish), Number(march.yFinish)) === zone);
  return { marches: clone(marches), items, zoneId: zone };
}

function subscribe(player, body) {
  for (const zone of body.zones) {
    player.map.subscribed.add(zone);
    player.push('onMap', { zoneSubscribe: zoneContent(player, zone) });
  }
  return { code: 200, msg: {} };
}

function unSubscribe(player, body) {
  for (const zone of body.zones) player.map.subscribed.delete(zone);
  return { code: 200, msg: {} };
}

// A map object of the other server's making joins this copy of the map; one slain leaves it.
function place(player, entry) {
  if (!isObject(entry) || !isObject(entry.item)) return;
  clear(player, entry.type, Number(entry.item.x), Number(entry.item.y));
  player.map.items.push(clone(entry));
}

function clear(player, type, x, y) {
  player.map.items = player.map.items.filter((entry) =>
    !(entry.type === type && Number(entry.item.x) === x && Number(entry.item.y) === y));
}

const routes = {
  'map.mapHandler.subscribe': {
    body: [['zones', bodies.arrayOf('uint')], ['version', 'int'], ['firstSubscribe', 'true', bodies.OPTIONAL]],
    reply: subscribe,
  },
  'map.mapHandler.unSubscribe': {
    body: [['zones', bodies.arrayOf('uint')], ['lastUnsubscribe', 'true', bodies.OPTIONAL]],
    reply: unSubscribe,
  },
};

module.exports = { name: 'map', seed, initGame, afterLogin, routes, cellId, place, clear, moveOwnCastle, refreshOwnCastle };
