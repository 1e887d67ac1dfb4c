'use strict';
// The store: the packs the player is offered now, with the player's live values: how often the
// player bought each, a subscription's streak, the promotion mark ("notify") and, for a timed
// offer, its end. The packs themselves are the configuration's ("storePacks",
// fixtures/queryEntry.d/store.json); the offers at the start are fixtures/storeOffers.json (an
// offer whose pack the configuration lacks is left out). The whole list is pushed on
// "onRefreshStorePacks" once the post-init data is sent and again on every change: a timed
// offer's end (a timer of the game clock, scaled like every timer) takes it off the list.
const fs = require('fs');
const path = require('path');
const clock = require('./clock');
const timers = require('./timers');

const OFFERS_FILE = path.join(__dirname, '..', '..', 'fixtures', 'storeOffers.json');
const ROUTE = 'onRefreshStorePacks';

function configuredPacks(player) {
  const packs = player.config && player.config.storePacks;
  return packs !== null && typeof packs === 'object' ? packs : {};
}

function startOffers() {
  if (!fs.existsSync(OFFERS_FILE)) return [];
  const document = JSON.parse(fs.readFileSync(OFFERS_FILE, 'utf8'));
  return Array.isArray(document.offers) ? document.offers : [];
}

function seed(player) {
  const packs = configuredPacks(player);
  player.store = { offers: [] };
  for (const entry of startOffers()) {
    if (!entry || !packs[String(entry.internalId)]) continue;
    const offer = {
      internalId: Number(entry.internalId),
      timesPurchased: Number(entry.timesPurchased) || 0,
      streak: entry.streak === undefined ? null : Number(entry.streak),
      notify: entry.notify === undefined ? null : String(entry.notify),
      timer: null,
    };
    if (Number.isFinite(entry.timeLeftSeconds)) {
      offer.timer = timers.start(player, 'storeOffer', entry.timeLeftSeconds, { internalId: offer.internalId });
    }
    player.store.offers.push(offer);
  }
}

// One offer as the server pushes it: the pack's internal id and the player's values.
function packObject(offer) {
  const pack = { internalId: offer.internalId, timesPurchased: offer.timesPurchased };
  if (offer.streak !== null) pack.streak = offer.streak;
  if (offer.notify !== null) pack.notify = offer.notify;
  if (offer.timer) {
    pack.timeLeft = timers.secondsLeft(offer.timer);
    pack.endAt = clock.isoDate(offer.timer.endsAt);
  }
  return pack;
}

function offeredPacks(player) {
  return player.store.offers.map(packObject);
}

// The whole list again, as after every change of the offers. A variant world that brings its own
// packs (fixtures/temporary-items.json, read by store_packs.js) offers those instead.
function refresh(player) {
  player.push(ROUTE, player.storePacks || offeredPacks(player));
}

timers.define('storeOffer', {
  finish(player, timer) {
    player.store.offers = player.store.offers.filter((offer) => offer.timer !== timer);
    refresh(player);
  },
  refresh() {},
  speedUpTypes: [],
});

function afterLogin(player) {
  refresh(player);
}

function snapshot(player) {
  return { storeOffers: offeredPacks(player) };
}

module.exports = { name: 'store', seed, afterLogin, snapshot, refresh, routes: {} };
