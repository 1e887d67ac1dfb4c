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
const bodies = require('./bodies');
const replies = require('../replies');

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
  };
}

function zoneContent(player, zone) {
  const items = player.map.items.filter((entry) => cellId(Number(entry.item.x), Number(entry.item.y)) === zone);
  const marches = player.map.marches.filter((march) => cellId(Number(march.xStart), Number(march.yStart)) === zone
    || cellId(Number(march.xFinish), Number(march.yFinish)) === zone);
  return { marches: clone(marches), items: clone(items), zoneId: zone };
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

module.exports = { name: 'map', seed, routes, cellId, place, clear };
