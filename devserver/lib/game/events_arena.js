'use strict';
// The arena event's own routes, recorded with their bodies for the client's tests: the queue and
// the arena left, a preset slot unlocked ("slot" a text of digits) and the event's history. The
// arena itself is not played here: each answers code 200 with an empty message. Joining the arena
// ("useItem" {"id", "troops"}) and buying a ticket ("purchaseItem" {"id"}) are the items' routes.
const routes = {
  'city.eventHandler.leaveQueue': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.eventHandler.leaveArena': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.arenaHandler.unlockPreset': { body: [['slot', 'digits']], reply: () => ({ code: 200, msg: {} }) },
  'city.cityHandler.getRoyaleEventHistory': { body: [], reply: () => ({ code: 200, msg: {} }) },
};

module.exports = { name: 'events_arena', routes };
