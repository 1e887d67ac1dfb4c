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

// The calendar: the event list's events, each as the calendar lists it.
function getCalendar() {
  const list = getEvents();
  const events = list && list.msg && Array.isArray(list.msg.events) ? list.msg.events : [];
  return { code: 200, msg: events };
}

// One event's boards: the player first among two players, one alliance row.
function getUserEventRankings(player, body) {
  if (!DIGITS.test(body.eventId)) return { code: 500, msg: { errorMessage: 'eventId must be digits' } };
  const name = (player && player.name) || 'Player';
  return {
    code: 200,
    msg: {
      rows: {
        users: [
          { userId: 1, name, rank: 1, points: 1500 },
          { userId: 2, name: 'Rival', rank: 2, points: 900 },
        ],
        alliances: [{ allianceId: 1, name: 'Bluegray', acronym: 'BG', rank: 1, points: 2400 }],
        kingdoms: [],
        wonder: [],
      },
    },
  };
}

const routes = {
  'city.cityHandler.getEvents': { body: [], reply: getEvents },
  'city.eventHandler.claimEventPrize': {
    body: [['prizeId', 'int'], ['eventId', 'string'], ['kvkScope', 'string', OPTIONAL]],
    reply: claimEventPrize,
  },
  'city.eventHandler.getCalendar': { body: [], reply: getCalendar },
  'city.leaderboardHandler.getUserEventRankings': {
    body: [['eventId', 'string'], ['type', 'string', OPTIONAL]],
    reply: getUserEventRankings,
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
