'use strict';
// The event list (fixtures/events.json: its "events" and "shopEvents", dates "{{now+Ns}}" resolved
// at each request) and the prize and task claims, which the server accepts as they come: it keeps no
// prize state of its own. A test scripts a refusal with POST /reply and pushes refreshes with
// POST /push.
const replies = require('../replies');
const { OPTIONAL } = require('./bodies');

function getEvents() {
  const reply = replies.resolveTimes(replies.fixture('events.json'));
  return reply && typeof reply === 'object' ? reply : { code: 200, msg: { events: [] } };
}

function claimed() {
  return { code: 200, msg: {} };
}

const DIGITS = /^[0-9]+$/;

function claimEventPrize(player, body) {
  if (!DIGITS.test(body.eventId)) return { code: 500, msg: { errorMessage: 'eventId must be digits' } };
  return claimed();
}

const routes = {
  'city.cityHandler.getEvents': { body: [], reply: getEvents },
  'city.eventHandler.claimEventPrize': {
    body: [['prizeId', 'int'], ['eventId', 'string'], ['kvkScope', 'string', OPTIONAL]],
    reply: claimEventPrize,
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

module.exports = { name: 'events', routes };
