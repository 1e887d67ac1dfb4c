'use strict';
// The kingdom map's tools the local server plays: the player's saved bookmarks, the monster placed
// near the castle for the map search, and the two minimaps' landmark lists.
//
// - "city.bookmarkHandler.save" {"coordinate", "avatar", "name", "slot" (an edit only)}: a new
//   bookmark takes the next free slot and is answered {"slot": n}; an edit replaces the bookmark of
//   its slot and is answered without "slot". A new bookmark beyond the player's "bookmarkCapacity",
//   an edit of a slot the player has not saved, or a name of fewer than 3 characters is refused.
// - "city.bookmarkHandler.delete" {"slot"}: forgets the bookmark; an unknown slot is refused.
//   The bookmarks are the post-init data's "bookmarks" of the next login.
// - "map.mapHandler.getMonster" {"level"}: places a monster of that level beside the player's castle
//   (the login's "user" x and y), answers its position {"k", "x", "y"} (real kingdom, in-kingdom x
//   and y) and pushes it by "onRefreshTile" {"monster": {...}}; it stays on the map for later
//   subscriptions. A level outside 1 to 30 is refused.
// - "city.wonderHandler.getWonders" {"kingdomId"}: fixtures/minimap.json's "wonders" for the
//   player's kingdom, an empty list for another.
// - "city.battlefieldHandler.getMiniMap" {"kingdomId"}: fixtures/minimap.json's
//   "battlefieldBuildings" and "allianceMembers".
const bodies = require('./bodies');
const economy = require('./economy');
const replies = require('../replies');
const remotes = require('./remotes');

const KINGDOM_WIDTH = 512;
const KINGDOM_HEIGHT = 1024;
const KINGDOMS_ON_X = 32;
// Free places tried for a new monster, around the castle, nearest first.
const MONSTER_OFFSETS = [[4, 4], [-4, 4], [4, -4], [-4, -4], [6, 0], [-6, 0], [0, 8], [0, -8]];

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function minimapFixture() {
  try {
    return replies.fixture('minimap.json');
  } catch (err) {
    if (err.code !== 'ENOENT') throw err;
    return {};
  }
}

function user(world) {
  const entry = world.entry && world.entry.msg && world.entry.msg.user;
  return isObject(entry) ? entry : {};
}

function seed(player, world) {
  const saved = world.postInit.msg.bookmarks;
  player.bookmarks = Array.isArray(saved) ? saved.filter(isObject).map(clone) : [];
  const capacity = Number(world.init.msg.player.bookmarkCapacity);
  player.bookmarkCapacity = Number.isFinite(capacity) ? capacity : 0;
  player.castle = { x: Number(user(world).x), y: Number(user(world).y), k: Number(user(world).k) };
  player.kingdomId = Number(world.init.msg.player.kingdomId);
}

function postInitGame(player, msg) {
  msg.bookmarks = clone(player.bookmarks);
}

function nameLength(name) {
  return Array.from(name.trim()).length;
}

function save(player, body) {
  if (nameLength(body.name) < 3) economy.refuse(`A bookmark name needs 3 characters: "${body.name}"`);
  const bookmark = { slot: 0, avatar: body.avatar, name: body.name, coordinate: body.coordinate };
  if (body.slot === undefined) {
    if (player.bookmarks.length >= player.bookmarkCapacity) {
      economy.refuse(`Bookmark capacity reached: ${player.bookmarkCapacity}`);
    }
    bookmark.slot = player.bookmarks.reduce((top, b) => Math.max(top, Number(b.slot) || 0), 0) + 1;
    player.bookmarks.push(bookmark);
    return { code: 200, msg: { slot: bookmark.slot } };
  }
  const at = player.bookmarks.findIndex((b) => Number(b.slot) === body.slot);
  if (at < 0) economy.refuse(`No bookmark in slot ${body.slot}`);
  bookmark.slot = body.slot;
  player.bookmarks[at] = bookmark;
  return { code: 200, msg: {} };
}

function remove(player, body) {
  const at = player.bookmarks.findIndex((b) => Number(b.slot) === body.slot);
  if (at < 0) economy.refuse(`No bookmark in slot ${body.slot}`);
  player.bookmarks.splice(at, 1);
  return { code: 200, msg: {} };
}

function occupied(player, x, y) {
  return (player.map ? player.map.items : []).some((entry) => Number(entry.item.x) === x && Number(entry.item.y) === y);
}

// The monster of a level in the kingdom's monster table ("newMonsters" of the normal kingdom).
function monsterType(player, level) {
  const table = player.config && player.config.newMonsters && player.config.newMonsters['1'];
  const row = table && table.levels && table.levels[String(level)];
  return row && Number(row.type) > 0 ? Number(row.type) : 1;
}

function getMonster(player, body) {
  if (body.level < 1 || body.level > 30) economy.refuse(`No monster of level ${body.level}`);
  const { castle } = player;
  if (!Number.isFinite(castle.x) || !Number.isFinite(castle.y)) economy.refuse('The player has no castle');
  const free = MONSTER_OFFSETS.map(([dx, dy]) => [castle.x + dx, castle.y + dy])
    .find(([x, y]) => x >= 0 && y >= 0 && !occupied(player, x, y) && !(x === castle.x && y === castle.y));
  if (!free) economy.refuse('No free place beside the castle');
  const [x, y] = free;
  const monster = { x, y, level: body.level, type: monsterType(player, body.level) };
  if (player.map) player.map.items.push({ type: 'monster', item: clone(monster) });
  player.push('onRefreshTile', { monster });
  // The city server plays the marches on it: its copy of the map holds the monster as well.
  remotes.tell('city', 'placeMapObject', String(player.id), { type: 'monster', item: clone(monster) });
  const k = Math.floor(y / KINGDOM_HEIGHT) * KINGDOMS_ON_X + Math.floor(x / KINGDOM_WIDTH);
  return { code: 200, msg: { k, x: x % KINGDOM_WIDTH, y: y % KINGDOM_HEIGHT } };
}

function getWonders(player, body) {
  const wonders = minimapFixture().wonders;
  const own = body.kingdomId === player.kingdomId && Array.isArray(wonders);
  return { code: 200, msg: { wonders: own ? clone(wonders) : [] } };
}

function getMiniMap(player) {
  const fixture = replies.resolveTimes(minimapFixture());
  return {
    code: 200,
    msg: {
      battlefieldBuildings: isObject(fixture.battlefieldBuildings) ? clone(fixture.battlefieldBuildings) : {},
      allianceMembers: Array.isArray(fixture.allianceMembers) ? clone(fixture.allianceMembers) : [],
    },
  };
}

function snapshot(player) {
  return { bookmarks: clone(player.bookmarks) };
}

const routes = {
  'city.bookmarkHandler.save': {
    body: [['coordinate', 'uint'], ['avatar', bodies.oneOf(1, 2, 3)], ['name', 'string'],
      ['slot', 'nonzero', bodies.OPTIONAL]],
    reply: save,
  },
  'city.bookmarkHandler.delete': { body: [['slot', 'int']], reply: remove },
  'map.mapHandler.getMonster': { body: [['level', 'int']], reply: getMonster },
  'city.wonderHandler.getWonders': { body: [['kingdomId', 'int']], reply: getWonders },
  'city.battlefieldHandler.getMiniMap': { body: [['kingdomId', 'int']], reply: getMiniMap },
};

module.exports = { name: 'map_tools', seed, postInitGame, snapshot, routes };
