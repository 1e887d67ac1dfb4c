'use strict';
// The player's side of the alliance-versus-alliance event: the alliance's registration (its
// members and time slot), the player's available slots and whether the player is inside the
// battlefield. The client's windows only offer what they believe allowed; the server refuses with
// {"errorMessage"} a registration from outside an alliance or below rank 4, one with more members
// than the event allows (30), a slot the event does not have (two), a withdrawal or a leave with
// nothing to withdraw or leave.
const { OPTIONAL, arrayOf } = require('./bodies');
const { refuse } = require('./economy');
const replies = require('../replies');

const MAX_MEMBERS = 30;
const OFFICER_RANK = 4;
const SLOTS = 2;

// The duel of the event list (fixtures/events.json, type "ava"), whose registration, chosen slot and
// marked slots the state starts from, so that the server keeps what the list tells the client.
function avaEvent() {
  const reply = replies.fixture('events.json');
  const events = reply && reply.msg && Array.isArray(reply.msg.events) ? reply.msg.events : [];
  return events.find((event) => event && event.type === 'ava') || {};
}

// A login on a battlefield kingdom (above 511) starts inside the battlefield.
function seed(player, world) {
  const user = (world && world.entry && world.entry.msg && world.entry.msg.user) || {};
  const event = avaEvent();
  player.ava = {
    registered: event.allianceRegistered === true,
    members: [],
    slot: Number(event.allianceChosenSlot) || 0,
    availabilities: Array.isArray(event.availabilities) ? event.availabilities.map(Number) : [],
    inBattlefield: Number(user.k) > 511,
  };
}

function officer(player) {
  const alliance = player.alliance;
  if (!alliance) refuse('You are not in an alliance');
  if (alliance.rank < OFFICER_RANK) refuse(`Rank ${alliance.rank} may not register; rank ${OFFICER_RANK} is needed`);
  return alliance;
}

function knownSlot(slot) {
  if (slot >= SLOTS) refuse(`There is no time slot ${slot}`);
}

function register(player, body) {
  officer(player);
  knownSlot(body.slot);
  if (body.registeredPlayers.length > MAX_MEMBERS) refuse(`At most ${MAX_MEMBERS} members may be registered`);
  // Without "allianceId" the registered alliance's members are replaced.
  if (body.allianceId === undefined && !player.ava.registered) refuse('The alliance is not registered');
  Object.assign(player.ava, { registered: true, members: body.registeredPlayers.slice(), slot: body.slot });
  return { code: 200, msg: {} };
}

function unregister(player) {
  officer(player);
  if (!player.ava.registered) refuse('The alliance is not registered');
  Object.assign(player.ava, { registered: false, members: [] });
  return { code: 200, msg: {} };
}

function chooseSlot(player, body) {
  officer(player);
  knownSlot(body.slot);
  player.ava.slot = body.slot;
  return { code: 200, msg: {} };
}

function makeMeAvailable(player, body) {
  knownSlot(body.slot);
  const slots = player.ava.availabilities;
  if (body.toDelete) player.ava.availabilities = slots.filter((slot) => slot !== body.slot);
  else if (!slots.includes(body.slot)) slots.push(body.slot);
  return { code: 200, msg: {} };
}

function enter(player) {
  player.ava.inBattlefield = true;
  return { code: 200, msg: {} };
}

function leave(player) {
  if (!player.ava.inBattlefield) refuse('You are not in the battlefield');
  player.ava.inBattlefield = false;
  return { code: 200, msg: {} };
}

function snapshot(player) {
  return { ava: JSON.parse(JSON.stringify(player.ava)) };
}

const routes = {
  'city.allianceHandler.registerAllianceToAvA': {
    body: [['registeredPlayers', arrayOf('uint')], ['slot', 'uint'], ['allianceId', 'nonzero', OPTIONAL]],
    reply: register,
  },
  'city.allianceHandler.unregisterAllianceFromAvA': { body: [['allianceId', 'int']], reply: unregister },
  'city.battlefieldHandler.enterBattlefield': { body: [], reply: enter },
  'city.battlefieldHandler.leaveBattlefield': { body: [], reply: leave },
  'city.avaRegistrationHandler.chooseAvATimeSlot': { body: [['slot', 'uint']], reply: chooseSlot },
  'city.avaRegistrationHandler.makeMeAvailable': {
    body: [['slot', 'uint'], ['toDelete', 'true', OPTIONAL]],
    reply: makeMeAvailable,
  },
};

module.exports = { name: 'ava', seed, snapshot, routes };
