'use strict';
// The alliance help of the bottom menu's help-all button: the other members' help requests the
// player may answer (the player record's "helpsRequested", kept per player), helping them (the
// requests helped leave the list, and the rest is pushed as "onRefreshHelpsRequested"), and asking
// the alliance for help on one of the player's own timers, named by the client's text for it
// ("upgrade", "research2", "healTroops", ..), which marks that timer as asked for (and, for the
// equipment upgrade, pushes its refresh). With the member's fixture in place its "helpsRequested"
// replace those of the login fixture.
//
// Helping is rechecked, not taken on the client's word: only "userId" and "type" name a request,
// and one is helped only when the server lists it, it is not the player's own, its received count
// is below its requested count, and (for a player in an alliance) the asker is a member of it. A
// player in an alliance is shown only its members' requests, at login and on joining or leaving.
const replies = require('../replies');
const economy = require('./economy');
const timers = require('./timers');

function seed(player, world) {
  const member = replies.override('initGame-alliance.json');
  const record = member && member.player && Array.isArray(member.player.helpsRequested) ? member.player : world.init.msg.player;
  player.helpRequests = Array.isArray(record.helpsRequested) ? record.helpsRequested.map((e) => ({ ...e })) : [];
}

// The requests the player is shown: for a player in an alliance, only its members' (and the
// player's own); for one without, every kept request.
function shown(player) {
  const alliance = player.membership && player.alliances && player.alliances[player.membership.id];
  if (!alliance) return player.helpRequests;
  return player.helpRequests.filter((kept) => String(kept.userId) === player.id ||
    alliance.members.some((m) => String(m.userId) === String(kept.userId)));
}

// Pushes the list the player is shown, as after a change of alliance.
function refresh(player) {
  player.push('onRefreshHelpsRequested', { helpsRequested: shown(player) });
}

function initGame(player, msg) {
  msg.player.helpsRequested = shown(player);
}

function snapshot(player) {
  return { helpRequests: player.helpRequests };
}

function sameRequest(a, b) {
  return a && b && typeof a === 'object' && typeof b === 'object' && String(a.userId) === String(b.userId) && a.type === b.type;
}

function helpable(player, kept) {
  if (String(kept.userId) === player.id) return false;
  if (economy.number(kept.helps_received) >= economy.number(kept.helps_requested, 5)) return false;
  const alliance = player.membership && player.alliances && player.alliances[player.membership.id];
  return !alliance || alliance.members.some((m) => String(m.userId) === String(kept.userId));
}

function helpAll(player, body) {
  const helped = body.helpRequests.filter((entry) => player.helpRequests.some((kept) => sameRequest(kept, entry) && helpable(player, kept)));
  if (helped.length === 0) return { code: 200, msg: {} };
  player.helpRequests = player.helpRequests.filter((kept) => !helped.some((entry) => sameRequest(kept, entry)));
  refresh(player);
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

module.exports = { name: 'help', seed, initGame, snapshot, routes, refresh };
