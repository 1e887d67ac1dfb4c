'use strict';
// The player's purse: the five resources, gold and power. Seeded from the fixture world's latest
// values (the pushes a running game sends after the login, else the player record), written into
// every login's player record and pushed after every post-init, as a running game does.
const economy = require('./economy');

function pushedBody(world, route) {
  const push = (Array.isArray(world.pushes) ? world.pushes : []).find((p) => p && p.route === route);
  return push ? push.body : undefined;
}

function seed(player, world) {
  const record = (world.init.msg && world.init.msg.player) || {};
  const gold = pushedBody(world, 'onRefreshGold');
  const power = pushedBody(world, 'onRefreshPower');
  player.gold = economy.number(gold && gold.gold ? gold.gold.amount : record.gold && record.gold.amount);
  player.power = economy.number(power && power.power !== undefined ? power.power : record.power);
  player.resources = economy.seedResources(pushedBody(world, 'onRefreshResources'));
}

function initGame(player, msg) {
  msg.player.gold = { ...(msg.player.gold || {}), amount: player.gold };
  msg.player.power = player.power;
}

function afterLogin(player) {
  economy.pushResources(player);
  economy.pushGold(player);
  player.push('onRefreshPower', { power: player.power });
}

function snapshot(player) {
  const resources = {};
  for (const type of economy.RESOURCE_TYPES) {
    const r = player.resources[type];
    resources[type] = { amount: economy.amountOf(player, type), production: r.production, capacity: r.capacity };
  }
  return { gold: player.gold, power: player.power, resources };
}

module.exports = { name: 'purse', seed, initGame, afterLogin, snapshot };
