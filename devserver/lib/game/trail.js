'use strict';
// The trail journey mode: one trail record per player, seeded from fixtures/trail.json. Its
// configuration ("clientConfig" with "dayDuration", four characters, an onboarding trail and a
// main trail with landmarks locked by castle level, the events with their choices) answers
// "city.miniGameHandler.getConfig"; the player's records, the trail's store offers and the castle
// level answer ".initGame".
//
// "startTrail" {"type"} answers the record of that trail, made from the fixture at its first
// start: the party, the items, the next landmark and the first event ahead at a fixed mile.
// "markAsReached" {"trailType"} marks the event the party reached. "chooseOption" answers a
// reached event's choice with the fixture's outcome ("outcome": entity -> result) and moves the
// trail on to its next event (the onboarding's last choices carry "TransitionVeldBrv" or
// "gameOver" and end it; a trigger character's "state" marks that member dead or deserted).
// "changePaceAndRations" keeps the new pace or rations. "collectReward"
// adds the landmark's index to "claimedRewardsLandmarkIndexes" and its reward items to the trail's;
// a landmark's chest is the main game's: the fixture's "chests" (chest name -> {item id: count})
// gives its items to the player's own (pushed, "onRefreshItems"). Requests for another trail, an
// event the party has not reached, an unknown option, a locked, unreached or claimed landmark, or
// a chest the fixture does not fill, are refused with code 500 and change nothing.
const { OPTIONAL } = require('./bodies');
const { refuse, changeItems } = require('./economy');
const clock = require('./clock');
const replies = require('../replies');

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function world() {
  return replies.fixture('trail.json') || {};
}

function seed(player) {
  const fixture = world();
  player.trail = { records: {}, claimed: [], castleLevel: Number(fixture.castleLevel) || 0, nextRecordId: 501 };
}

function definitionOf(type) {
  const trails = (world().config || {}).trails || {};
  return Object.values(trails).find((trail) => Number(trail.id) === Number(type));
}

function planOf(type) {
  return ((world().trails || {})[String(type)]) || { events: [], outcomes: {} };
}

function landmarkAhead(definition, miles) {
  const landmarks = ((definition.events || {}).landmarks) || {};
  const keys = Object.keys(landmarks).map(Number).filter((mile) => mile >= miles).sort((a, b) => a - b);
  return keys.length > 0 ? { mile: keys[0], ...landmarks[String(keys[0])] } : null;
}

// The event the party walks towards: the plan's next one, else the landmark ahead.
function eventAhead(record) {
  const plan = planOf(record.type);
  const next = plan.events[record.eventIndex];
  if (next) return { ...clone(next), isReached: record.reached };
  const landmark = landmarkAhead(definitionOf(record.type), record.miles + 1) || landmarkAhead(definitionOf(record.type), record.miles);
  return landmark ? { id: landmark.id, miles: landmark.mile, hours: 0, isReached: record.reached } : null;
}

function newRecord(player, type) {
  const definition = definitionOf(type);
  const plan = planOf(type);
  const characters = {};
  for (const character of Object.values((world().config || {}).characters || {})) characters[String(character.id)] = clone(character);
  const items = {};
  for (const [item, count] of Object.entries(definition.items || {})) items[item] = Number(count);
  return {
    id: player.trail.nextRecordId++, type: Number(type), userId: Number(player.id) || 0,
    miles: 0, hours: 0, pace: Number(plan.pace) || 8, rations: Number(plan.rations) || 3,
    createdAt: clock.isoDate(clock.now()), completedAt: null,
    characters, items, eventIndex: 0, reached: false, update: null,
  };
}

// The record as the client reads it.
function trailOf(record) {
  const definition = definitionOf(record.type);
  const landmark = landmarkAhead(definition, record.miles + 1) || landmarkAhead(definition, record.miles);
  const event = record.completedAt ? null : eventAhead(record);
  if (event && record.update) event.update = clone(record.update);
  const trail = {
    id: record.id, type: record.type, userId: record.userId, name: definition.name,
    miles: record.miles, pace: record.pace, rations: record.rations, hours: record.hours,
    createdAt: record.createdAt,
    state: { characters: clone(record.characters), items: clone(record.items) },
  };
  if (record.completedAt) trail.completedAt = record.completedAt;
  if (landmark) trail.state.landmark = { id: landmark.id, miles: landmark.mile, requiredCastleLevel: landmark.requiredCastleLevel || 0 };
  if (event) trail.state.event = event;
  return trail;
}

function message(player, record, extra = {}) {
  return { code: 200, msg: { ...extra, trail: record ? trailOf(record) : null, claimedRewardsLandmarkIndexes: clone(player.trail.claimed) } };
}

function recordOf(player, type) {
  const record = player.trail.records[String(type)];
  if (!record) refuse(`the trail ${type} has not been started`);
  return record;
}

function getConfig() {
  return { code: 200, msg: clone(world().config || {}) };
}

// The trail's store offers: the world's "store" (key -> {"internalId", "endAt"}, the end a
// "{{now+Ns}}" text), less the packs the player has bought. A bought pack (the payments handler's
// purchase, the platform having told the server) makes the next "startTrail" answer a fresh trail.
function storeOffers(player) {
  const bought = player.trail.boughtPacks || [];
  const offers = {};
  for (const [key, offer] of Object.entries(replies.resolveTimes(clone(world().store || {})))) {
    if (offer && !bought.includes(Number(offer.internalId))) offers[key] = offer;
  }
  return offers;
}

// The packs the trail's choices offer ("triggerPack" of an outcome).
function outcomePacks() {
  const ids = [];
  for (const plan of Object.values(world().trails || {})) {
    for (const options of Object.values((plan && plan.outcomes) || {})) {
      for (const entities of Object.values(options || {})) {
        for (const result of Object.values(entities || {})) {
          if (result && result.triggerPack && result.triggerPack.id !== undefined) ids.push(String(result.triggerPack.id));
        }
      }
    }
  }
  return ids;
}

function sellsPack(player, internalId) {
  return Object.values(storeOffers(player)).some((offer) => String(offer.internalId) === String(internalId)) ||
    outcomePacks().includes(String(internalId));
}

function packBought(player, internalId) {
  player.trail.boughtPacks = (player.trail.boughtPacks || []).concat([Number(internalId)]);
  player.trail.freshStart = true;
}

function initGame(player) {
  return {
    code: 200,
    msg: {
      trails: Object.values(player.trail.records).map(trailOf),
      store: storeOffers(player),
      castleLevel: player.trail.castleLevel,
    },
  };
}

function startTrail(player, body) {
  if (!definitionOf(body.type)) refuse(`there is no trail ${body.type}`);
  const key = String(body.type);
  if (player.trail.freshStart) {
    player.trail.freshStart = false;
    delete player.trail.records[key];
  }
  if (!player.trail.records[key]) player.trail.records[key] = newRecord(player, body.type);
  return message(player, player.trail.records[key]);
}

function markAsReached(player, body) {
  const record = recordOf(player, body.trailType);
  const event = eventAhead(record);
  if (!event) refuse('the trail has no event ahead');
  record.reached = true;
  return { code: 200, msg: {} };
}

function applyChanges(target, changes) {
  for (const [key, change] of Object.entries(changes || {})) target[key] = Math.max(0, (Number(target[key]) || 0) + Number(change));
}

function chooseOption(player, body) {
  const record = recordOf(player, body.trailType);
  const event = eventAhead(record);
  if (!event || Number(event.id) !== Number(body.eventType)) refuse(`the party is not at the event ${body.eventType}`);
  if (!record.reached) refuse(`the event ${body.eventType} has not been reached`);
  const definition = ((world().config || {}).events || {})[String(event.id)];
  const choices = (definition && definition.choices) || [];
  if (!choices.some((choice) => Number(choice.id) === Number(body.option))) refuse(`the event ${event.id} has no option ${body.option}`);
  if (body.chosenCharacter !== undefined && !record.characters[String(body.chosenCharacter)]) refuse(`no member ${body.chosenCharacter}`);
  const outcome = clone(((planOf(record.type).outcomes || {})[String(event.id)] || {})[String(body.option)] || {});
  // The walk to the event and the choice's own hours.
  record.hours += Number(event.hours) || 0;
  record.miles = Number(event.miles);
  applyChanges(record.items, { 1: Number(event.food) || 0, 3: Number(event.currency) || 0 });
  for (const result of Object.values(outcome)) {
    record.hours += Number(result.hours) || 0;
    applyChanges(record.items, result.items);
  }
  // The member the event happened to may die or desert ("state" of the trigger character).
  const triggered = outcome['3'];
  if (triggered && triggered.state !== undefined && record.characters[String(event.targetId)]) {
    record.characters[String(event.targetId)].state = Number(triggered.state);
  }
  const ends = Object.values(outcome).some((result) => result.TransitionVeldBrv || result.gameOver);
  record.eventIndex += 1;
  record.reached = false;
  record.update = null;
  if (ends) record.completedAt = clock.isoDate(clock.now());
  return message(player, record, { outcome });
}

function changePaceAndRations(player, body) {
  const record = recordOf(player, body.trailType);
  // Only the paces (hours a day) and rations (pounds a day) the trail knows.
  if (body.pace !== undefined && ![8, 12, 16].includes(Number(body.pace))) refuse(`there is no pace ${body.pace}`);
  if (body.rations !== undefined && ![1, 2, 3].includes(Number(body.rations))) refuse(`there are no rations ${body.rations}`);
  record.update = {};
  if (body.pace !== undefined) { record.pace = body.pace; record.update.pace = body.pace; }
  if (body.rations !== undefined) { record.rations = body.rations; record.update.rations = body.rations; }
  return message(player, record);
}

function collectReward(player, body) {
  const record = recordOf(player, body.trailType);
  const landmarks = ((definitionOf(record.type).events || {}).landmarks) || {};
  const entry = Object.entries(landmarks).find(([, landmark]) => Number(landmark.index) === Number(body.landmarkIndex));
  if (!entry) refuse(`there is no landmark ${body.landmarkIndex}`);
  const [mile, landmark] = entry;
  if ((landmark.requiredCastleLevel || 0) > player.trail.castleLevel) refuse('the landmark is locked');
  // Reached: walked past, or the party stands at it (the landmark is the event it reached).
  const ahead = eventAhead(record);
  const standing = record.reached && ahead && Number(ahead.id) === Number(landmark.id) && Number(ahead.miles) === Number(mile);
  if (record.miles < Number(mile) && !standing) refuse('the landmark has not been reached');
  if (player.trail.claimed.includes(Number(body.landmarkIndex))) refuse('the rewards were collected already');
  const rewards = landmark.rewards || {};
  const chest = rewards.chest ? (world().chests || {})[rewards.chest] : undefined;
  if (rewards.chest && !chest) refuse(`the chest ${rewards.chest} holds nothing here`);
  player.trail.claimed.push(Number(body.landmarkIndex));
  applyChanges(record.items, rewards.items);
  if (chest) changeItems(player, Object.fromEntries(Object.entries(chest).map(([id, count]) => [id, Number(count)])));
  return { code: 200, msg: { claimedRewardsLandmarkIndexes: clone(player.trail.claimed) } };
}

function snapshot(player) {
  const records = {};
  for (const [type, record] of Object.entries(player.trail.records)) {
    records[type] = { id: record.id, miles: record.miles, hours: record.hours, pace: record.pace, rations: record.rations,
      eventIndex: record.eventIndex, reached: record.reached, completed: !!record.completedAt, items: clone(record.items) };
  }
  return { trail: { records, claimed: clone(player.trail.claimed) } };
}

const TRAIL_TYPE = [['trailType', 'int']];
const routes = {
  'city.miniGameHandler.getConfig': { body: [], reply: getConfig },
  'city.miniGameHandler.initGame': { body: [], reply: initGame },
  'city.miniGameHandler.startTrail': { body: [['type', 'int']], reply: startTrail },
  'city.miniGameHandler.chooseOption': {
    body: [['trailType', 'int'], ['eventType', 'int'], ['option', 'int'], ['chosenCharacter', 'nonzero', OPTIONAL]],
    reply: chooseOption,
  },
  'city.miniGameHandler.changePaceAndRations': {
    body: [['trailType', 'int'], ['mile', 'int'], ['pace', 'nonzero', OPTIONAL], ['rations', 'nonzero', OPTIONAL]],
    reply: changePaceAndRations,
  },
  'city.miniGameHandler.markAsReached': { body: TRAIL_TYPE, reply: markAsReached },
  'city.miniGameHandler.collectReward': { body: [['trailType', 'int'], ['landmarkIndex', 'int']], reply: collectReward },
};

module.exports = { name: 'trail', seed, snapshot, routes, sellsPack, packBought };
