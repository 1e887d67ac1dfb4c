'use strict';
// The alliance help of the bottom menu's help-all button: the other members' help requests the
// player may answer (the player record's "helpsRequested", kept per player), helping them (the
// requests helped leave the list, and the rest is pushed as "onRefreshHelpsRequested"), and asking
// the alliance for help on one of the player's own timers, named by the client's text for it
// ("upgrade", "research2", "healTroops", ..), which marks that timer as asked for (and, for the
// equipment upgrade, pushes its refresh).
const economy = require('./economy');
const timers = require('./timers');

function seed(player, world) {
  const record = world.init.msg.player;
  player.helpRequests = Array.isArray(record.helpsRequested) ? record.helpsRequested.map((e) => ({ ...e })) : [];
}

function initGame(player, msg) {
  msg.player.helpsRequested = player.helpRequests;
}

function snapshot(player) {
  return { helpRequests: player.helpRequests };
}

function sameRequest(a, b) {
  return a && b && typeof a === 'object' && typeof b === 'object' && String(a.userId) === String(b.userId) && a.type === b.type;
}

function helpAll(player, body) {
  const helped = body.helpRequests.filter((entry) => player.helpRequests.some((kept) => sameRequest(kept, entry)));
  if (helped.length === 0) return { code: 200, msg: {} };
  player.helpRequests = player.helpRequests.filter((kept) => !helped.some((entry) => sameRequest(kept, entry)));
  player.push('onRefreshHelpsRequested', { helpsRequested: player.helpRequests });
  return { code: 200, msg: {} };
}

function requestHelp(player, body) {
  const timer = timers.find(player, body.type);
  if (!timer) economy.refuse(`No running timer "${body.type}" to ask help for`);
  timer.data.helps_requested = 1;
  // Kinds whose client keeps its own help entry from the timer's refresh get that refresh now.
  const kind = timers.kindOf(body.type);
  if (kind && kind.refreshOnHelp) kind.refresh(player, timer);
  return { code: 200, msg: { helps_requested: timer.data.helps_requested } };
}

const routes = {
  'city.cityHandler.helpAll': { body: [['helpRequests', 'array']], reply: helpAll },
  'city.cityHandler.requestHelp': { body: [['type', 'string']], reply: requestHelp },
};

module.exports = { name: 'help', seed, initGame, snapshot, routes };
