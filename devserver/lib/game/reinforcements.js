'use strict';
// The reinforcements of the fixture city (initGame.d/reinforcements.json): its embassy and the groups
// stationed in it ("reinforcementsReceived"); the groups the player sent to other cities
// ("reinforcementsSent") come from fixtures/reinforcements-world.json, put under
// DIR/fixtures/reinforcements.json, since each holds one of the castle's three march slots. Sending everyone home empties the embassy and pushes the
// released groups and the new embassy; a wonder's send-home ("wonderId") pushes the wonder's
// (empty) list; sending one player home removes that group; recalling a group the player sent
// brings its troops home and pushes it released. The embassy of a place the player means to
// reinforce ("getTargetEmbassy") comes from fixtures/target-embassies.json by its tile; any other
// tile has no embassy (level 0). A request that names nothing there is refused
// with 500 and changes nothing; every reply can be scripted through POST /reply and every push
// sent through POST /push.
const bodies = require('./bodies');
const economy = require('./economy');
const troops = require('./troops');
const replies = require('../replies');

const { refuse, number } = economy;
const { OPTIONAL } = bodies;

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function seed(player, world) {
  const record = world.init.msg.player;
  const variant = replies.override('reinforcements.json') || {};
  const sent = Array.isArray(variant.reinforcementsSent) ? variant.reinforcementsSent : record.reinforcementsSent;
  player.reinforcements = {
    embassy: record.embassy && typeof record.embassy === 'object' ? clone(record.embassy) : { level: 0 },
    sent: Array.isArray(sent) ? clone(sent) : [],
    received: Array.isArray(record.reinforcementsReceived) ? clone(record.reinforcementsReceived) : [],
  };
}

function initGame(player, msg) {
  msg.player.embassy = clone(player.reinforcements.embassy);
  msg.player.reinforcementsSent = clone(player.reinforcements.sent);
  msg.player.reinforcementsReceived = clone(player.reinforcements.received);
}

function released(group) {
  return { ...clone(group), released: true };
}

function totals(player) {
  const state = player.reinforcements;
  const sum = (list) => list.reduce((n, g) => n + number(g.troopsCount), 0);
  state.embassy.totalReinforcements = { received: sum(state.received), sent: sum(state.sent) };
  return clone(state.embassy);
}

function releaseReinforcements(player, body) {
  const state = player.reinforcements;
  if (body.wonderId !== undefined) {
    player.push('onUpdateWonderReinforcements', { wonder: { id: body.wonderId }, players: [] });
    return { code: 200, msg: {} };
  }
  if (state.received.length === 0) refuse('No reinforcements in the embassy');
  const gone = state.received.splice(0, state.received.length);
  player.push('onUpdateReinforcementsReceived', gone.map(released));
  player.push('onReinforcementsReleased', totals(player));
  return { code: 200, msg: {} };
}

function releaseReinforcingMember(player, body) {
  const state = player.reinforcements;
  if (body.wonderId !== undefined) refuse(`No player ${body.fromUserId} in wonder ${body.wonderId}`);
  const index = state.received.findIndex((g) => number(g.player && g.player.id) === body.fromUserId);
  if (index < 0) refuse(`No reinforcements of player ${body.fromUserId}`);
  const [group] = state.received.splice(index, 1);
  player.push('onUpdateReinforcementsReceived', [released(group)]);
  player.push('onRefreshEmbassy', totals(player));
  return { code: 200, msg: {} };
}

function recallReinforcements(player, body) {
  const state = player.reinforcements;
  if ((body.playerId === undefined) === (body.wonderId === undefined)) refuse('A recall names a player or a wonder');
  const index = state.sent.findIndex((g) => (body.wonderId !== undefined
    ? number(g.wonder && g.wonder.id) === body.wonderId
    : !number(g.wonder && g.wonder.id) && number(g.player && g.player.id) === body.playerId));
  if (index < 0) refuse(`No reinforcements sent to ${body.wonderId !== undefined ? `wonder ${body.wonderId}` : `player ${body.playerId}`}`);
  const [group] = state.sent.splice(index, 1);
  troops.move(player, group.troops || {});
  player.push('onUpdateReinforcementsSent', [released(group)]);
  player.push('onRefreshEmbassy', totals(player));
  return { code: 200, msg: {} };
}

function targetEmbassy(player, body) {
  const listed = (replies.fixture('target-embassies.json').embassies || [])
    .find((e) => e.x === body.x && e.y === body.y);
  return { code: 200, msg: listed ? clone(listed.embassy) : { level: 0 } };
}

function snapshot(player) {
  return { reinforcements: clone(player.reinforcements) };
}

const routes = {
  'city.cityHandler.releaseReinforcements': { body: [['wonderId', 'nonzero', OPTIONAL]], reply: releaseReinforcements },
  'city.cityHandler.releaseReinforcingMember': {
    body: [['fromUserId', 'uint'], ['wonderId', 'nonzero', OPTIONAL]],
    reply: releaseReinforcingMember,
  },
  'city.cityHandler.recallReinforcements': {
    body: [['playerId', 'uint', OPTIONAL], ['wonderId', 'nonzero', OPTIONAL]],
    reply: recallReinforcements,
  },
  'city.cityHandler.getTargetEmbassy': { body: [['x', 'uint'], ['y', 'uint']], reply: targetEmbassy },
};

module.exports = { name: 'reinforcements', seed, initGame, snapshot, routes };
