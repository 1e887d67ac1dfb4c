'use strict';
// A variant world's store packs and the temporary items (items that vanish at a date). The shared
// world offers the store's packs (store.js) and has no temporary item; the variant
// fixtures/temporary-items.json put under DIR/fixtures/ brings both: its "storePacks" (the pack
// objects) are what the store (store.js) pushes on "onRefreshStorePacks" after every login in
// place of its own offers, and its "temporaryItems" (item id to a date, "{{now+Ns}}" counted from
// the seeding on the game clock) are what "city.cityHandler.getTemporaryItemsList" answers, each
// with its date as the server writes it.
const clock = require('./clock');
const replies = require('../replies');

const VARIANT = 'temporary-items.json';

// "{{now+Ns}}" as a time on the game clock; any other text as a date; null when it reads as neither.
function expiry(text) {
  const relative = /^\{\{now([+-]\d+)s\}\}$/.exec(String(text));
  if (relative) return clock.now() + Number(relative[1]) * 1000;
  const parsed = Date.parse(text);
  return Number.isNaN(parsed) ? null : parsed;
}

function seed(player) {
  const variant = replies.override(VARIANT);
  player.storePacks = variant && Array.isArray(variant.storePacks) ? variant.storePacks : null;
  player.temporaryItems = {};
  const listed = (variant && variant.temporaryItems) || {};
  for (const [id, date] of Object.entries(listed)) {
    const at = expiry(date);
    if (at !== null) player.temporaryItems[id] = at;
  }
}

// The variant's packs are pushed by the store (store.js), the one owner of "onRefreshStorePacks".
function afterLogin() {}

function temporaryItems(player) {
  const dates = {};
  for (const [id, at] of Object.entries(player.temporaryItems)) dates[id] = clock.isoDate(at);
  return dates;
}

function snapshot(player) {
  return { storePacks: player.storePacks || [], temporaryItems: temporaryItems(player) };
}

const routes = {
  'city.cityHandler.getTemporaryItemsList': {
    body: [],
    reply: (player) => ({ code: 200, msg: { temporaryItems: temporaryItems(player) } }),
  },
};

module.exports = { name: 'store packs', seed, afterLogin, snapshot, routes };
