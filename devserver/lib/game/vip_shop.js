'use strict';
// The VIP shop: fixed offers of the configuration ("vipShop", or the list "default" of
// "vipShopByList"; the other lists of "vipShopByList" by name, for the event that names one), each
// an item for gold (currency 6) or a resource (1 to 5) at a price per unit, with a purchase limit
// and the VIP level that unlocks it. The bought counts by position are the player's; they start
// as the init data's "vipShop" object and go back to it whole at each login.
//
// Points of attention:
// - The price is the offer's own (the request carries none); "amount" absent buys one.
// - A list that is not in the configuration is refused as outdated (the client reloads its shop).
// - A purchase above the offer's limit, under its VIP level or without the price is 500.
// - The bought counts start again each week, on Monday 00:00 UTC of the server clock.
const clock = require('./clock');
const economy = require('./economy');

const { refuse, number } = economy;

function offers(player, list) {
  const config = player.config || {};
  const byList = config.vipShopByList || {};
  if (list === 'default') return Array.isArray(config.vipShop) ? config.vipShop : byList.default || [];
  if (!Array.isArray(byList[list])) refuse(`The VIP shop list ${list} is outdated`);
  return byList[list];
}

const DAY_MS = 86400000;

// The week of a moment, counted from the Monday before 1970-01-01 (a Thursday).
function week(ms) {
  return Math.floor((Math.floor(ms / DAY_MS) + 3) / 7);
}

function seed(player, world) {
  const bought = (world.init.msg.player && world.init.msg.player.vipShop) || {};
  player.vipShop = {};
  player.vipShopWeek = week(clock.now());
  for (const [position, count] of Object.entries(bought)) player.vipShop[position] = number(count);
}

// The counts of this week: a new week starts them again.
function counts(player) {
  const now = week(clock.now());
  if (player.vipShopWeek !== now) {
    player.vipShopWeek = now;
    player.vipShop = {};
  }
  return player.vipShop;
}

function initGame(player, msg) {
  msg.player.vipShop = { ...counts(player) };
}

function snapshot(player) {
  return { vipShop: { ...counts(player) } };
}

function buy(player, request) {
  const list = request.list === undefined ? 'default' : request.list;
  const position = String(request.position);
  const offer = offers(player, list).find((o) => String(o.position) === position);
  if (!offer) refuse(`No VIP shop offer at position ${position}; the list is outdated`);
  if (String(offer.itemId) !== String(request.itemId)) {
    refuse(`The offer at ${position} is item ${offer.itemId}, not ${request.itemId}; the list is outdated`);
  }
  const amount = request.amount === undefined ? 1 : request.amount;
  if (amount < 1) refuse('Nothing to buy');
  const level = player.vip ? player.vip.level : 0;
  if (level < number(offer.vipLevel)) refuse(`The offer needs VIP level ${offer.vipLevel}`);
  const bought = number(counts(player)[position]);
  if (bought + amount > number(offer.limit)) refuse(`Only ${Math.max(0, number(offer.limit) - bought)} left of this offer`);
  const price = number(offer.price) * amount;
  const currency = number(offer.currency);
  economy.requireCurrency(player, currency, price);
  economy.payCurrency(player, currency, price);
  player.vipShop[position] = bought + amount;
  economy.changeItems(player, { [String(offer.itemId)]: amount });
  return { code: 200, msg: {} };
}

const routes = {
  'city.vipShopHandler.buy': {
    body: [['position', 'uint'], ['itemId', 'uint'], ['amount', 'uint', 'optional'], ['list', 'string', 'optional']],
    reply: buy,
  },
};

module.exports = { name: 'vipShop', seed, initGame, snapshot, routes, week };
