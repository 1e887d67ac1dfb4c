'use strict';
// The immigration events of the event list (fixtures/events.json, scope "immigrate"), played on each
// player's state: the passports (the catalogue's token of type "immigrate") and the moves made.
//
// The info request ("immigrateToKingdomInfo" {"kingdomId"}) answers the player's "migrations", the
// price ("immigrationCost") and the player's "powerRank" (POWER_RANK). The price is the kingdom
// entry's "cost" (a key of this server's fixture only), else DEFAULT_COST. The move
// ("immigrateToKingdom" {"kingdomId", "expectedCost"}) is refused with code 500 and nothing
// changed for a kingdom no running immigration event lists, the player's own kingdom, a price
// other than the server's, a second move, or too few passports; otherwise the passports are
// spent (pushed, "onRefreshItems") and the move recorded (GET /state). A test scripts other refusals
// with POST /reply.
const replies = require('../replies');
const economy = require('./economy');

const DEFAULT_COST = 5;
const POWER_RANK = 42;

function immigrationEvents() {
  const reply = replies.fixture('events.json');
  const events = reply && reply.msg && Array.isArray(reply.msg.events) ? reply.msg.events : [];
  return events.filter((event) => event && event.scope === 'immigrate' && Array.isArray(event.availableKingdoms));
}

function passportId(world) {
  const items = (world.config && world.config.gameItems) || {};
  const found = Object.entries(items).find(([, item]) => item && item.category === 'token' && item.type === 'immigrate');
  return found ? found[0] : null;
}

function seed(player, world) {
  player.immigration = {
    kingdomId: economy.number(world.init.msg.player.kingdomId),
    passportId: passportId(world),
    migrations: 0,
    moves: [],
  };
}

function snapshot(player) {
  return { immigration: player.immigration };
}

function kingdomOf(player, kingdomId) {
  if (kingdomId === player.immigration.kingdomId) economy.refuse(`Kingdom ${kingdomId} is the player's own`);
  for (const event of immigrationEvents()) {
    const kingdom = event.availableKingdoms.find((entry) => entry && Number(entry.k) === kingdomId);
    if (kingdom) return kingdom;
  }
  return economy.refuse(`No immigration event lists kingdom ${kingdomId}`);
}

function priceOf(kingdom) {
  return kingdom.cost === undefined ? DEFAULT_COST : economy.number(kingdom.cost);
}

function immigrateInfo(player, body) {
  const kingdom = kingdomOf(player, body.kingdomId);
  return {
    code: 200,
    msg: { migrations: player.immigration.migrations, immigrationCost: priceOf(kingdom), powerRank: POWER_RANK },
  };
}

function immigrate(player, body) {
  const state = player.immigration;
  const price = priceOf(kingdomOf(player, body.kingdomId));
  if (body.expectedCost !== price) economy.refuse(`The move costs ${price} passports, ${body.expectedCost} expected`);
  if (state.migrations > 0) economy.refuse('The player has moved already');
  if (!state.passportId) economy.refuse('No passport token in the catalogue');
  economy.requireItems(player, state.passportId, price);
  economy.changeItems(player, { [state.passportId]: -price });
  state.migrations += 1;
  state.moves.push({ from: state.kingdomId, to: body.kingdomId, cost: price });
  state.kingdomId = body.kingdomId;
  return { code: 200, msg: {} };
}

const routes = {
  'city.eventHandler.immigrateToKingdomInfo': { body: [['kingdomId', 'int']], reply: immigrateInfo },
  'city.eventHandler.immigrateToKingdom': {
    body: [['kingdomId', 'int'], ['expectedCost', 'int']],
    reply: immigrate,
  },
};

module.exports = { name: 'events_immigration', seed, snapshot, routes };
