'use strict';
// The gold mine's gift exchange with friends of the social network: the waits until the player may
// gift each friend again (86399 seconds after a gift), the gifts received (the player record's
// "fbGoldReceived") and how many were collected ("fbGoldCollected"), up to the collection limit of
// the highest gold mine's level ("totalCollectionLimit"). A collected gift brings 10 gold.
const clock = require('./clock');
const economy = require('./economy');
const city = require('./city');

const { number } = economy;

const GOLD_MINE = 15;
const WAIT_SECONDS = 86399;
const GOLD_PER_GIFT = 10;

function seed(player, world) {
  const record = world.init.msg.player;
  player.goldMine = {
    waits: {},
    received: Array.isArray(record.fbGoldReceived) ? record.fbGoldReceived.length : 0,
    collected: number(record.fbGoldCollected),
  };
}

function initGame(player, msg) {
  msg.player.fbGoldCollected = player.goldMine.collected;
}

function waitsLeft(player) {
  const now = clock.now();
  return Object.entries(player.goldMine.waits)
    .map(([receiverId, until]) => ({ receiverId, timeLeft: Math.max(0, Math.ceil((until - now) / 1000)) }))
    .filter((wait) => wait.timeLeft > 0);
}

function snapshot(player) {
  return { goldMine: { waits: waitsLeft(player), received: player.goldMine.received, collected: player.goldMine.collected } };
}

function collectionLimit(player) {
  const level = city.highestLevel(player, GOLD_MINE);
  const entry = player.config.buildings && player.config.buildings[String(GOLD_MINE)];
  const def = level > 0 && entry && entry.levels ? entry.levels[String(level)] : null;
  return def ? number(def.totalCollectionLimit) : 0;
}

function getGoldSent(player) {
  return { code: 200, msg: { goldSent: waitsLeft(player) } };
}

function sendGold(player, body) {
  const until = clock.now() + WAIT_SECONDS * 1000;
  for (const id of body.fbUsers) {
    const wait = player.goldMine.waits[id];
    if (!wait || wait <= clock.now()) player.goldMine.waits[id] = until;
  }
  return { code: 200, msg: {} };
}

function collectGoldReceived(player) {
  const room = Math.max(0, collectionLimit(player) - player.goldMine.collected);
  const count = Math.min(player.goldMine.received, room);
  player.goldMine.received -= count;
  player.goldMine.collected += count;
  if (count > 0) economy.addGold(player, count * GOLD_PER_GIFT);
  return { code: 200, msg: { collectCount: count } };
}

const routes = {
  'city.facebookHandler.getGoldSent': { body: [], reply: getGoldSent },
  'city.facebookHandler.sendGold': { body: [['fbUsers', { arrayOf: 'string' }], ['fbName', 'string']], reply: sendGold },
  'city.facebookHandler.collectGoldReceived': { body: [], reply: collectGoldReceived },
};

module.exports = { name: 'goldMine', seed, initGame, snapshot, routes };
