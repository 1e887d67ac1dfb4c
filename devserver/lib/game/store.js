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
const economy = require('./economy');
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
  player.store = { offers: [], intents: [] };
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
  return { storeOffers: offeredPacks(player), storeIntents: player.store.intents.slice() };
}

// ---- payments: the intent the client registers before every purchase, and the delivery of a
// purchase the server has checked (a game-token payment here; a money purchase once the platform's
// own notification has reached the server, which never takes the client's word for it).

function offerOf(player, internalId) {
  if (!/^[0-9]+$/.test(String(internalId))) return null;
  return player.store.offers.find((offer) => offer.internalId === Number(internalId)) || null;
}

function addIntent(player, request) {
  const offer = offerOf(player, request.packId);
  if (!offer) economy.refuse(`Pack ${request.packId} is not offered`);
  player.store.intents.push(offer.internalId);
  // A unique offer (a timed one) is bought once: the player is warned before paying for it.
  return { code: 200, msg: { showIntentWarning: offer.timer !== null } };
}

// What the pack gives: its gold and items (pushed), and one more purchase on the offers list.
function deliver(player, offer) {
  const pack = configuredPacks(player)[String(offer.internalId)] || {};
  if (economy.number(pack.gold) > 0) economy.addGold(player, economy.number(pack.gold));
  const changes = {};
  for (const item of Array.isArray(pack.items) ? pack.items : []) {
    if (item && item.id !== undefined) changes[String(item.id)] = (changes[String(item.id)] || 0) + economy.number(item.amount);
  }
  economy.changeItems(player, changes);
  offer.timesPurchased += 1;
  refresh(player);
}

function takeIntent(player, internalId) {
  const at = player.store.intents.indexOf(Number(internalId));
  if (at < 0) economy.refuse(`No payment intent for pack ${internalId}`);
  player.store.intents.splice(at, 1);
}

function validateTransaction(player, request) {
  const offer = offerOf(player, request.productId);
  if (!offer) economy.refuse(`Pack ${request.productId} is not offered`);
  const pack = configuredPacks(player)[String(offer.internalId)] || {};
  const limit = economy.number(pack.limit);
  if (limit > 0 && offer.timesPurchased >= limit) economy.refuse(`Pack ${offer.internalId} is sold out`);
  const token = economy.number(pack.packGameTokenId);
  if (token <= 0) economy.refuse(`Pack ${offer.internalId} takes no game token`);
  economy.requireItems(player, token, 1);
  takeIntent(player, offer.internalId);
  economy.changeItems(player, { [String(token)]: -1 });
  deliver(player, offer);
  return { code: 200 };
}

// The platform store's notification of a money purchase (the control channel plays the platform):
// delivered only against a recorded intent and within the pack's limit.
function platformPurchase(player, internalId) {
  const offer = offerOf(player, internalId);
  if (!offer) economy.refuse(`Pack ${internalId} is not offered`);
  const pack = configuredPacks(player)[String(offer.internalId)] || {};
  const limit = economy.number(pack.limit);
  if (limit > 0 && offer.timesPurchased >= limit) economy.refuse(`Pack ${offer.internalId} is sold out`);
  takeIntent(player, offer.internalId);
  deliver(player, offer);
  return { delivered: offer.internalId, timesPurchased: offer.timesPurchased };
}

const routes = {
  // A back-end id is text: the event packs' ids ("piggy2") are not numbers.
  'city.paymentsHandler.addIntent': { body: [['packId', 'string']], reply: addIntent },
  'city.paymentsHandler.validateTransaction': {
    body: [['productId', 'uint'], ['specialStore', { oneOf: ['packGameToken'] }]],
    reply: validateTransaction,
  },
};

module.exports = { name: 'store', seed, afterLogin, snapshot, refresh, platformPurchase, routes };
