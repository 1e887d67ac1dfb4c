'use strict';
// The marches coming at the player's city, as the login's "incomingMarches" lists them: none in the
// shared world (an attack on the way changes what several windows ask before they act), and the
// variant fixtures/incoming-world.json put under DIR/fixtures/incoming.json brings an attack with
// troops and researches, a scout, a trade and a reinforcement for the watchtower, and
// fixtures/incoming-collision.json there a rival's gathering march heading for the tile the player's
// march 501 goes to (the watchtower's collision row). The marches do
// not travel here; a test pushes "onRefreshIncomingMarch" and "onFinishIncomingMarch" through
// POST /push.
const replies = require('../replies');

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function seed(player, world) {
  const variant = replies.override('incoming.json');
  const listed = variant ? variant.incomingMarches : world.init.msg.player.incomingMarches;
  player.incomingMarches = Array.isArray(listed) ? clone(listed) : [];
}

function initGame(player, msg) {
  msg.player.incomingMarches = clone(player.incomingMarches);
}

function snapshot(player) {
  return { incomingMarches: player.incomingMarches };
}

module.exports = { name: 'incoming marches', seed, initGame, snapshot, routes: {} };
