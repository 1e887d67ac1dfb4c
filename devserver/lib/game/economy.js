'use strict';
// What every domain spends and gains: the five resources (produced over time at their hourly rates,
// up to their capacity), gold, items and power, each with the push that tells the client.
//
// Points of attention:
// - A domain checks everything it needs (canPay, holds) before it changes anything, so that a
//   refused request leaves the state as it was; Refusal is what a handler throws for that.
// - Resource amounts are kept as the amount at a moment plus the net hourly rate; settle() folds the
//   time since into the amount before anything is added or taken.
const clock = require('./clock');

const RESOURCE_TYPES = ['1', '2', '3', '4', '5'];
// The resource types by the names rewards and costs give them.
const RESOURCE_NAMES = { stone: 1, wood: 2, iron: 3, food: 4, silver: 5 };
const GOLD = 6; // the black market's and the VIP shop's currency number for gold

// A request the state cannot serve: answered {"code": 500, "msg": {"errorMessage": message}}.
class Refusal extends Error {}

function refuse(message) {
  throw new Refusal(message);
}

function number(value, fallback = 0) {
  const n = Number(value);
  return Number.isFinite(n) ? n : fallback;
}

// ---- resources

function seedResources(body) {
  const resources = {};
  const now = clock.now();
  for (const type of RESOURCE_TYPES) {
    const r = (body && body[type]) || {};
    resources[type] = {
      type: Number(type),
      amount: number(r.amount),
      production: number(r.production),
      productionBonus: number(r.productionBonus),
      capacity: number(r.capacity),
      capacityBonus: number(r.capacityBonus),
      upkeep: r.upkeep === undefined ? undefined : number(r.upkeep),
      at: now,
    };
  }
  return resources;
}

function capacity(r) {
  return Math.floor(r.capacity * (1 + r.capacityBonus / 100));
}

function hourlyNet(r) {
  return r.production * (1 + r.productionBonus / 100) - (r.upkeep || 0);
}

// The amount now: production fills up to the capacity (never past it, never taking away what a
// gain put above it); upkeep empties down to 0.
function amountOf(player, type) {
  const r = player.resources[String(type)];
  if (!r) return 0;
  const hours = (clock.now() - r.at) / 3600000;
  const grown = r.amount + hourlyNet(r) * hours;
  if (hourlyNet(r) >= 0) return Math.floor(r.amount >= capacity(r) ? r.amount : Math.min(grown, capacity(r)));
  return Math.max(0, Math.floor(grown));
}

function settle(player) {
  const now = clock.now();
  for (const type of RESOURCE_TYPES) {
    const r = player.resources[type];
    r.amount = amountOf(player, type);
    r.at = now;
  }
}

// `costs`: {"1": 100, "2": 200} by resource type.
function canPay(player, costs) {
  return Object.entries(costs || {}).every(([type, amount]) => amountOf(player, type) >= number(amount));
}

function requireResources(player, costs) {
  for (const [type, amount] of Object.entries(costs || {})) {
    const held = amountOf(player, type);
    if (held < number(amount)) refuse(`Not enough resources: ${amount} of resource ${type} needed, ${held} held`);
  }
}

function pay(player, costs) {
  settle(player);
  for (const [type, amount] of Object.entries(costs || {})) {
    if (player.resources[type]) player.resources[type].amount -= number(amount);
  }
  pushResources(player);
}

function addResource(player, type, amount) {
  settle(player);
  if (player.resources[String(type)]) player.resources[String(type)].amount += number(amount);
  pushResources(player);
}

// One resource object as the client reads it (amount now, hourly rates, capacity).
function resourceBody(player, type) {
  const r = player.resources[type];
  const body = {
    type: r.type,
    amount: amountOf(player, type),
    updated_at: clock.serverDate(clock.now()),
    production: r.production,
    productionBonus: r.productionBonus,
    capacity: r.capacity,
    capacityBonus: r.capacityBonus,
  };
  if (r.upkeep !== undefined) body.upkeep = r.upkeep;
  return body;
}

function resourcesBody(player) {
  return Object.fromEntries(RESOURCE_TYPES.map((type) => [type, resourceBody(player, type)]));
}

function pushResources(player) {
  player.push('onRefreshResources', resourcesBody(player));
}

// ---- gold

function requireGold(player, amount) {
  if (player.gold < amount) refuse(`Not enough gold: ${amount} needed, ${player.gold} held`);
}

function spendGold(player, amount) {
  if (amount <= 0) return;
  player.gold -= amount;
  pushGold(player);
}

function addGold(player, amount) {
  player.gold += amount;
  pushGold(player);
}

function pushGold(player) {
  player.push('onRefreshGold', { gold: { amount: player.gold } });
}

// A price in a currency: 6 is gold, 1 to 5 the resources.
function requireCurrency(player, currency, price) {
  if (currency === GOLD) requireGold(player, price);
  else if (RESOURCE_TYPES.includes(String(currency))) requireResources(player, { [currency]: price });
  else refuse(`Unknown currency ${currency}`);
}

function payCurrency(player, currency, price) {
  if (currency === GOLD) spendGold(player, price);
  else pay(player, { [currency]: price });
}

// ---- items

function held(player, id) {
  return number(player.items[String(id)]);
}

function requireItems(player, id, amount) {
  if (held(player, id) < amount) refuse(`Not enough items: ${amount} of ${id} needed, ${held(player, id)} held`);
}

// Changes the counts (`changes`: {id: +n or -n}) and pushes the new counts of those items.
function changeItems(player, changes) {
  const counts = {};
  for (const [id, delta] of Object.entries(changes)) {
    const count = Math.max(0, held(player, id) + delta);
    if (count === 0) delete player.items[id];
    else player.items[id] = count;
    counts[id] = count;
  }
  if (Object.keys(counts).length > 0) player.push('onRefreshItems', { items: counts });
}

// ---- power

function addPower(player, delta) {
  if (!delta) return;
  player.power = Math.max(0, player.power + delta);
  player.push('onRefreshPower', { power: player.power });
  require('./map').refreshOwnCastle(player);
}

// ---- the price of time

// The gold to finish `seconds` at once, by the configuration's "instantBuild" rows
// [{"time", "amount"}]: the first row of at least that time, or the last row's rate beyond it.
function goldForTime(config, seconds) {
  const rows = Array.isArray(config.instantBuild) ? config.instantBuild : [];
  if (rows.length === 0) return 0;
  const row = rows.find((r) => number(r.time) >= seconds);
  if (row) return number(row.amount);
  const last = rows[rows.length - 1];
  return number(last.time) > 0 ? Math.trunc(Math.round(seconds * (number(last.amount) / number(last.time)) * 10) / 10) : 0;
}

module.exports = {
  Refusal, refuse, number, GOLD, RESOURCE_TYPES, RESOURCE_NAMES,
  seedResources, amountOf, settle, canPay, requireResources, pay, addResource, resourcesBody, pushResources,
  requireGold, spendGold, addGold, pushGold, requireCurrency, payCurrency,
  held, requireItems, changeItems,
  addPower,
  goldForTime,
};
