'use strict';
// The event list (fixtures/events.json: its "events" and "shopEvents", dates "{{now+Ns}}" resolved
// at each request) and the prize and task claims, which the server accepts as they come: it keeps no
// prize state of its own. A test scripts a refusal with POST /reply and pushes refreshes with
// POST /push.
//
// The token shop is played on the player's state: each offer's trades ("purchases", seeded from the
// fixture) and the tokens it costs. A trade ("collectShopItems" {"id", "eventId", "amount"}) is
// refused while the offer has fewer trades left than asked or the player holds too few tokens;
// otherwise the tokens are spent, the offer's items given (both pushed, "onRefreshItems") and the
// trades counted, which the next event list shows.
const replies = require('../replies');
const { OPTIONAL, oneOf } = require('./bodies');
const economy = require('./economy');

function fixtureEvents() {
  const reply = replies.resolveTimes(replies.fixture('events.json'));
  return reply && typeof reply === 'object' ? reply : { code: 200, msg: { events: [] } };
}

function shopEventsOf(reply) {
  return reply && reply.msg && Array.isArray(reply.msg.shopEvents) ? reply.msg.shopEvents : [];
}

function offerKey(eventId, offerId) {
  return `${eventId}:${offerId}`;
}

function seed(player) {
  player.shopPurchases = {};
  for (const event of shopEventsOf(fixtureEvents())) {
    for (const offer of Array.isArray(event.shop) ? event.shop : []) {
      player.shopPurchases[offerKey(event.id, offer.id)] = economy.number(offer.purchases);
    }
  }
}

function getEvents(player) {
  const reply = fixtureEvents();
  for (const event of shopEventsOf(reply)) {
    for (const offer of Array.isArray(event.shop) ? event.shop : []) {
      const key = offerKey(event.id, offer.id);
      if (player && player.shopPurchases && key in player.shopPurchases) offer.purchases = player.shopPurchases[key];
    }
  }
  return reply;
}

function collectShopItems(player, body) {
  const event = shopEventsOf(fixtureEvents()).find((e) => e && Number(e.id) === body.eventId);
  if (!event) economy.refuse(`no shop event ${body.eventId}`);
  const offer = (Array.isArray(event.shop) ? event.shop : []).find((o) => o && Number(o.id) === body.id);
  if (!offer) economy.refuse(`no offer ${body.id} in shop event ${body.eventId}`);
  if (body.amount < 1) economy.refuse('An amount of at least 1 is needed');
  const key = offerKey(body.eventId, body.id);
  const left = economy.number(offer.limit) - player.shopPurchases[key];
  if (body.amount > left) economy.refuse(`offer ${body.id} has ${left} trades left`);
  const changes = {};
  for (const token of Array.isArray(offer.tokens) ? offer.tokens : []) {
    const cost = economy.number(token.amount) * body.amount;
    economy.requireItems(player, token.id, cost + Math.max(0, -(changes[token.id] || 0)));
    changes[token.id] = (changes[token.id] || 0) - cost;
  }
  for (const item of Array.isArray(offer.items) ? offer.items : []) {
    changes[item.id] = (changes[item.id] || 0) + economy.number(item.amount) * body.amount;
  }
  economy.changeItems(player, changes);
  player.shopPurchases[key] += body.amount;
  return { code: 200, msg: {} };
}

function claimed() {
  return { code: 200, msg: {} };
}

const DIGITS = /^[0-9]+$/;

function claimEventPrize(player, body) {
  if (!DIGITS.test(body.eventId)) return { code: 500, msg: { errorMessage: 'eventId must be digits' } };
  return claimed();
}

// The calendar: the event list's events, each as the calendar lists it.
function getCalendar() {
  const list = getEvents();
  const events = list && list.msg && Array.isArray(list.msg.events) ? list.msg.events : [];
  return { code: 200, msg: events };
}

// One event's boards, by the body's "type" (fixtures/rankings.json; no "type", the battle-royale
// scope, reads "royale"), the player's own rows under the player's name.
function getUserEventRankings(player, body) {
  const boards = replies.fixture('rankings.json') || {};
  const rows = JSON.parse(JSON.stringify(boards[body.type === undefined ? 'royale' : body.type] || {}));
  const name = (player && player.profile && player.profile.name) || 'Player';
  for (const list of Object.values(rows)) {
    for (const row of Array.isArray(list) ? list : []) if (row && row.name === '{{playerName}}') row.name = name;
  }
  return { code: 200, msg: { rows } };
}

// The alliance's members of an alliance event: the state's alliance members with their points.
function eventMembers(player, body) {
  const members = [
    { userId: Number(player.id), name: (player.profile && player.profile.name) || 'Player', rank: 5, points: 1200 },
    { userId: 2, name: 'Rival', rank: 3, points: 600 },
  ];
  return { code: 200, msg: { eventId: body.eventId, members } };
}

const routes = {
  'city.cityHandler.getEvents': { body: [], reply: getEvents },
  'city.eventHandler.claimEventPrize': {
    body: [['prizeId', 'int'], ['eventId', 'string'], ['kvkScope', 'string', OPTIONAL]],
    reply: claimEventPrize,
  },
  'city.eventHandler.getCalendar': { body: [], reply: getCalendar },
  'city.leaderboardHandler.getUserEventRankings': {
    body: [['eventId', 'digits'], ['type', oneOf('user', 'alliance', 'kvk', 'superwonder'), OPTIONAL]],
    reply: getUserEventRankings,
  },
  'city.allianceHandler.eventMembers': { body: [['eventId', 'int']], reply: eventMembers },
  // The two histories: nobody reads their replies.
  'city.allianceHandler.getEventsHistory': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.cityHandler.getEventsHistory': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.eventHandler.collectShopItems': {
    body: [['id', 'int'], ['eventId', 'int'], ['amount', 'int']],
    reply: collectShopItems,
  },
  'city.eventHandler.claimLeaderboardPrize': {
    body: [['eventId', 'int'], ['kvkScope', 'string', OPTIONAL]],
    reply: claimed,
  },
  // A tasks event's task reward: accepted as it comes (the body is kept, GET /requests).
  'city.eventHandler.claimEventTaskRewards': {
    body: [['eventId', 'int'], ['taskId', 'int']],
    reply: claimed,
  },
};

function snapshot(player) {
  return { shop: { purchases: { ...player.shopPurchases } } };
}

module.exports = { name: 'events', seed, snapshot, routes };
