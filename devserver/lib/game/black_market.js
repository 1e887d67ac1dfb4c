'use strict';
// The black market: up to four offers in the slots "firstItem" to "fourthItem", each an item for
// gold (currency 6) or for a resource (1 to 5), opened from castle level 6. The offers of each slot
// come in turn from its pool (fixtures/blackMarket.json); the first ones, and the refresh count,
// are the post-init data's "blackMarket". A refresh moves every slot on to its next offer for
// min(refreshes x step, maxCost) gold (the configuration's "blackMarketStore"); a purchase pays the
// slot's own price (whatever the client says it showed), gives the item and moves that slot on.
const fs = require('fs');
const path = require('path');
const economy = require('./economy');

const { refuse, number } = economy;

const SLOTS = ['firstItem', 'secondItem', 'thirdItem', 'fourthItem'];
const CASTLE_LEVEL = 6;
const POOLS_FILE = path.join(__dirname, '..', '..', 'fixtures', 'blackMarket.json');

function offer(entry) {
  return { itemId: entry.itemId, currency: number(entry.currency), price: number(entry.price) };
}

function seed(player, world) {
  const pools = fs.existsSync(POOLS_FILE) ? JSON.parse(fs.readFileSync(POOLS_FILE, 'utf8')) : {};
  const first = (world.postInit.msg && world.postInit.msg.blackMarket) || {};
  const slots = {};
  for (const slot of SLOTS) {
    const pool = Array.isArray(pools[slot]) ? pools[slot].map(offer) : [];
    if (first[slot]) {
      // The post-init offer leads its slot's pool.
      const opening = offer(first[slot]);
      const at = pool.findIndex((o) => String(o.itemId) === String(opening.itemId) && o.price === opening.price);
      slots[slot] = at >= 0 ? { pool, at } : { pool: [opening, ...pool], at: 0 };
    } else if (pool.length > 0) {
      slots[slot] = { pool, at: -1 }; // a slot that opens at the first refresh
    }
  }
  player.market = { refreshes: number(first.refreshes), slots };
}

function body(player) {
  const market = { refreshes: player.market.refreshes };
  for (const slot of SLOTS) {
    const entry = player.market.slots[slot];
    if (entry && entry.at >= 0) market[slot] = { ...entry.pool[entry.at] };
  }
  return market;
}

function moveOn(entry) {
  entry.at = (entry.at + 1) % entry.pool.length;
}

function postInitGame(player, msg) {
  msg.blackMarket = body(player);
}

function snapshot(player) {
  return { blackMarket: body(player) };
}

function requireOpen(player) {
  const castle = player.city.buildings[0];
  if (!castle || castle.level < CASTLE_LEVEL) refuse(`The black market opens at castle level ${CASTLE_LEVEL}`);
}

function refreshPrice(player) {
  const store = player.config.blackMarketStore || {};
  return Math.min(player.market.refreshes * number(store.step), number(store.maxCost, Infinity));
}

function init(player) {
  requireOpen(player);
  return { code: 200, msg: { blackMarket: body(player) } };
}

function refresh(player) {
  requireOpen(player);
  const price = refreshPrice(player);
  economy.requireGold(player, price);
  economy.spendGold(player, price);
  player.market.refreshes += 1;
  for (const entry of Object.values(player.market.slots)) moveOn(entry);
  return { code: 200, msg: { blackMarket: body(player) } };
}

function purchaseItem(player, request) {
  requireOpen(player);
  const entry = player.market.slots[request.position];
  const shown = entry && entry.at >= 0 ? entry.pool[entry.at] : null;
  if (!shown) refuse(`No offer in ${request.position}`);
  if (String(shown.itemId) !== String(request.itemId)) refuse(`The offer of ${request.position} is item ${shown.itemId}, not ${request.itemId}`);
  economy.requireCurrency(player, shown.currency, shown.price);
  economy.payCurrency(player, shown.currency, shown.price);
  economy.changeItems(player, { [String(shown.itemId)]: 1 });
  moveOn(entry);
  return { code: 200, msg: { blackMarket: body(player) } };
}

const routes = {
  'city.blackMarketHandler.init': { body: [], reply: init },
  'city.blackMarketHandler.refresh': { body: [['count', 'uint']], reply: refresh },
  'city.blackMarketHandler.purchaseItem': {
    body: [['itemId', 'int'], ['price', 'int'], ['position', { oneOf: SLOTS }], ['currency', 'int']],
    reply: purchaseItem,
  },
};

module.exports = { name: 'blackMarket', seed, postInitGame, snapshot, routes };
