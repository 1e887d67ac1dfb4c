'use strict';
// The alliance help requests of the bottom menu's help-all button: helping every member who asked
// (accepted: the local server keeps no alliance) and asking the alliance for help on one of the
// player's own timers, named by the client's text for it ("upgrade", "research2", "healTroops", ..),
// which marks that timer as asked for (and, for the equipment upgrade, pushes its refresh).
const economy = require('./economy');
const timers = require('./timers');

function helpAll() {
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

module.exports = { name: 'help', routes };
