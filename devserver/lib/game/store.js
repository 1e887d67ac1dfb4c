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
const events = require('./events');
const timers = require('./timers');
const replies = require('../replies');
const { OPTIONAL } = require('./bodies');

const OFFERS_FILE = path.join(__dirname, '..', '..', 'fixtures', 'storeOffers.json');
const ROUTE = 'onRefreshStorePacks';

function configuredPacks(player) {
  const packs = player.config && player.config.storePacks;
  return packs !== null && typeof packs === 'object' ? packs : {};
}

// The offers at the start: fixtures/storeOffers.json, or a variant world's own
// (fixtures/scenarios/store-show-once.json under DIR/fixtures/store-offers.json). A variant that
// says "addsToDefault" offers its packs besides the default ones.
function startOffers() {
  const variant = replies.override('store-offers.json');
  const defaults = () => (fs.existsSync(OFFERS_FILE) ? offersOf(JSON.parse(fs.readFileSync(OFFERS_FILE, 'utf8'))) : []);
  if (!variant) return defaults();
  return variant.addsToDefault === true ? defaults().concat(offersOf(variant)) : offersOf(variant);
}

function offersOf(document) {
  return document && Array.isArray(document.offers) ? document.offers : [];
}

function seed(player, world) {
  const packs = configuredPacks(player);
  player.store = {
    offers: [], intents: [], subscriptions: seedSubscriptions(player), funds: seedFunds(world),
    daily: seedDailyBonus(world), conversion: seedConversion(),
  };
  // A variant's entry of a pack the start's offers hold already takes its place.
  const entries = new Map();
  for (const entry of startOffers().concat(troveOffers(), monsterFundVariant().offers || [])) {
    if (entry && packs[String(entry.internalId)]) entries.set(Number(entry.internalId), entry);
  }
  for (const entry of entries.values()) {
    const offer = {
      internalId: Number(entry.internalId),
      timesPurchased: Number(entry.timesPurchased) || 0,
      streak: entry.streak === undefined ? null : Number(entry.streak),
      notify: entry.notify === undefined ? null : String(entry.notify),
      discountValue: entry.discountValue === undefined ? null : Number(entry.discountValue),
      // A unique offer the server drops from the list once bought this often (sold out).
      soldOutAt: Number.isInteger(entry.soldOutAt) && entry.soldOutAt > 0 ? entry.soldOutAt : null,
      timer: null,
    };
    if (Number.isFinite(entry.timeLeftSeconds)) {
      offer.timer = timers.start(player, 'storeOffer', entry.timeLeftSeconds, { internalId: offer.internalId });
    }
    player.store.offers.push(offer);
  }
  if (player.store.offers.some((offer) => isTrove(player, offer))) startTroveReset(player);
}

// ---- the resource trove: single resource packs bought once a day and the bundle of them all
// (store section "resourceTrove"), offered in the fixture world (fixtures/storeOffers.json) and in a
// variant world (fixtures/scenarios/store-trove.json copied to DIR/fixtures/trove-offers.json). At the next server midnight the day's purchases are
// forgotten and the list is pushed again; the reset repeats every day. A pack bought up to its
// daily limit is not offered until then (the bundle counts each of its crates as bought). A trove whose variant says
// "endsAtReset" (fixtures/scenarios/store-trove-last-day.json) is taken off the list at that reset
// instead.
const TROVE_FILE = 'trove-offers.json';

function troveVariant() {
  return replies.override(TROVE_FILE) || {};
}

function troveOffers() {
  const variant = troveVariant();
  return Array.isArray(variant.offers) ? variant.offers : [];
}

function isTrove(player, offer) {
  const pack = configuredPacks(player)[String(offer.internalId)];
  return Boolean(pack) && pack.storeSection === 'resourceTrove';
}

// Midnight is a moment of the clock, not a length: the timer scale does not move it.
function startTroveReset(player) {
  const midnight = (serverDay(clock.now()) + 1) * DAY_MS;
  const seconds = Math.max(1, Math.ceil((midnight - clock.now()) / 1000));
  timers.start(player, 'troveReset', seconds / clock.scale(), {});
}

timers.define('troveReset', {
  finish(player) {
    if (troveVariant().endsAtReset === true) {
      player.store.offers = player.store.offers.filter((offer) => !isTrove(player, offer));
    } else {
      for (const offer of player.store.offers) if (isTrove(player, offer)) offer.timesPurchased = 0;
      startTroveReset(player);
    }
    refresh(player);
  },
  refresh() {},
  speedUpTypes: [],
});

// One offer as the server pushes it: the pack's internal id and the player's values; a pack that a
// game token pays for names its token item ("packGameTokenId" of the configured pack).
function packObject(offer, configured) {
  const pack = { internalId: offer.internalId, timesPurchased: offer.timesPurchased };
  const token = economy.number((configured[String(offer.internalId)] || {}).packGameTokenId);
  if (token > 0) pack.packGameTokenId = token;
  if (offer.streak !== null) pack.streak = offer.streak;
  if (offer.notify !== null) pack.notify = offer.notify;
  if (offer.discountValue !== null && offer.discountValue !== undefined) pack.discountValue = offer.discountValue;
  if (offer.timer) {
    pack.timeLeft = timers.secondsLeft(offer.timer);
    pack.endAt = clock.isoDate(offer.timer.endsAt);
  }
  return pack;
}

// A subscription the player holds and that still runs is not offered again, nor a trove pack
// bought up to its daily limit until the next reset.
function offeredPacks(player) {
  return player.store.offers.filter((offer) => {
    const held = heldOf(player, offer.internalId);
    return (!held || !isActive(held)) && !troveBoughtToday(player, offer);
  }).map((offer) => packObject(offer, configuredPacks(player)));
}

function troveBoughtToday(player, offer) {
  if (!isTrove(player, offer)) return false;
  const limit = economy.number((configuredPacks(player)[String(offer.internalId)] || {}).limit);
  return limit > 0 && offer.timesPurchased >= limit;
}

// The trove's bundle buys the day's crates with it: each of its crates counts as bought.
function troveBundleBought(player, pack) {
  if (!Array.isArray(pack.childList) || pack.storeSection !== 'resourceTrove') return;
  for (const child of pack.childList) {
    const crate = offerOf(player, child);
    if (crate) crate.timesPurchased += 1;
  }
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
  return {
    storeOffers: offeredPacks(player),
    storeIntents: player.store.intents.map((intent) => intent.packId),
    seenPacks: (player.store.seen || []).slice(),
    growthFunds: JSON.parse(JSON.stringify(player.store.funds)),
    conversionPath: player.store.conversion ? { ...player.store.conversion } : null,
    dailyBonus: { ...player.store.daily, available: dailyAvailable(player.store.daily) },
    subscriptions: player.store.subscriptions.map((held) => ({
      packId: held.packId, collected: held.collected, streak: held.streak, active: held.endsAt > clock.now(),
      expirationDate: clock.isoDate(held.endsAt),
    })),
  };
}

// ---- subscriptions: a pack bought for a period, whose daily content the player collects once a
// server day; while it runs its perks hold (the second builder, the second research queue). The
// end of a period is a timer of the game clock that pushes the record once more.

const SUBSCRIPTIONS_FILE = 'subscriptions.json';
const SUBSCRIPTION_ROUTE = 'onSubscriptionUpdated';
const DAY_MS = 86400000;

function serverDay(ms) {
  return Math.floor(ms / DAY_MS);
}

function seedSubscriptions(player) {
  const document = replies.fixture(SUBSCRIPTIONS_FILE) || {};
  const held = [];
  for (const entry of Array.isArray(document.held) ? document.held : []) {
    if (!entry || !Number.isFinite(Number(entry.packId))) continue;
    const subscription = {
      packId: Number(entry.packId),
      rewards: entry.rewards || {},
      streak: Number(entry.streak) || 0,
      specialTitle: String(entry.specialTitle || ''),
      collected: entry.collected === true,
      collectedDay: entry.collected === true ? serverDay(clock.now()) : null,
      endsAt: clock.now() + Number(entry.finishInSeconds || 0) * 1000,
      timer: null,
    };
    startSubscriptionTimer(player, subscription);
    held.push(subscription);
  }
  return held;
}

function startSubscriptionTimer(player, subscription) {
  const seconds = (subscription.endsAt - clock.now()) / 1000;
  if (seconds <= 0) return;
  // The period's end on the unscaled game clock: the record's expiry is a date the client reads.
  subscription.timer = timers.start(player, 'subscriptionEnd', seconds / clock.scale(), { packId: subscription.packId });
}

function heldOf(player, packId) {
  return player.store.subscriptions.find((held) => held.packId === Number(packId)) || null;
}

function isActive(subscription) {
  return subscription.endsAt > clock.now();
}

// A running subscription grants this perk.
function hasPerk(player, perk) {
  if (!player.store) return false;
  return player.store.subscriptions.some((held) => isActive(held) &&
    Array.isArray(held.rewards.perks) && held.rewards.perks.includes(perk));
}

// Today's content is collected once a server day; a new day opens it again.
function collectedToday(subscription) {
  return subscription.collected && subscription.collectedDay === serverDay(clock.now());
}

// The record as the server pushes it.
function subscriptionObject(subscription) {
  return {
    storePackId: subscription.packId,
    rewards: subscription.rewards,
    streak: subscription.streak,
    expirationDate: clock.isoDate(subscription.endsAt),
    specialTitle: subscription.specialTitle,
    isCollected: collectedToday(subscription),
  };
}

// The record in the login's player object.
function loginSubscription(subscription) {
  return {
    packId: subscription.packId,
    collected: collectedToday(subscription),
    specialTitle: subscription.specialTitle,
    finishAt: clock.serverDate(subscription.endsAt),
    streak: subscription.streak,
    rewards: subscription.rewards,
  };
}

function initGame(player, msg) {
  if (!msg || !msg.player) return;
  const daily = player.store.daily;
  msg.player.dailyBonus = {
    daysInARow: daily.daysInARow, available: dailyAvailable(daily), rewards: daily.rewards, rewardId: daily.rewardId,
  };
  for (const fund of FUNDS) {
    msg.player[fund.owned] = player.store.funds[fund.key].owned;
    msg.player[fund.claimed] = player.store.funds[fund.key].claimed.slice();
  }
  if (player.store.subscriptions.length) msg.player.subscriptions = player.store.subscriptions.map(loginSubscription);
  const monsterLevel = player.store.funds.monsterGrowthFund.monsterLevel;
  if (monsterLevel > 0) msg.player.killedMonsterLevelByType = { ...msg.player.killedMonsterLevelByType, 1: monsterLevel };
}

// ---- the daily login reward: one item a server day, the day's entry of the reward list by the
// days in a row; a collection after a rewarded video is recorded as such.

function seedDailyBonus(world) {
  const player = (world && world.init && world.init.msg && world.init.msg.player) || {};
  const bonus = player.dailyBonus || {};
  return {
    daysInARow: Number(bonus.daysInARow) || 1,
    rewards: Array.isArray(bonus.rewards) ? bonus.rewards : [],
    rewardId: Number(bonus.rewardId) || 1,
    collectedDay: bonus.available === false ? serverDay(clock.now()) : null,
    videoAd: null,
  };
}

function dailyAvailable(daily) {
  return daily.collectedDay !== serverDay(clock.now());
}

function collectDailyBonus(player, request) {
  const daily = player.store.daily;
  if (!dailyAvailable(daily)) economy.refuse('The daily reward was collected today');
  const entry = daily.rewards.find((reward) => reward && Number(reward.day) === daily.rewardId);
  if (!entry || entry.itemId === undefined) economy.refuse(`No reward for day ${daily.rewardId}`);
  daily.collectedDay = serverDay(clock.now());
  daily.videoAd = request.videoAd === true;
  // A video doubles the reward.
  economy.changeItems(player, { [String(entry.itemId)]: daily.videoAd ? 2 : 1 });
  economy.pushResources(player);
  return { code: 200 };
}

// ---- growth funds: a pack bought once that pays gold at each milestone of its table (the
// configuration's "growthFund" and "monsterGrowthFund": the pack and the levels with their gold),
// once each; the city fund's milestones are castle levels, the monster fund's monster levels
// defeated.

const FUNDS = [
  { key: 'growthFund', owned: 'growthFund', claimed: 'growthFundPrizes', route: 'city.paymentsHandler.collectGrowthFund' },
  { key: 'monsterGrowthFund', owned: 'monsterGrowthFund', claimed: 'monsterGrowthFundPrizes',
    route: 'city.paymentsHandler.collectMonsterGrowthFund' },
];

// A variant world (fixtures/scenarios/store-monster-fund.json copied to
// DIR/fixtures/monster-fund.json) offers the monster fund's pack ("offers"), gives the player the
// fund ("owned") and the highest monster level defeated in a normal kingdom ("monsterLevel"), which
// the login's player object tells the client ("killedMonsterLevelByType" "1").
function monsterFundVariant() {
  return replies.override('monster-fund.json') || {};
}

function seedFunds(world) {
  const player = (world && world.init && world.init.msg && world.init.msg.player) || {};
  const monster = monsterFundVariant();
  const funds = {};
  for (const fund of FUNDS) {
    funds[fund.key] = {
      owned: player[fund.owned] === true,
      claimed: Array.isArray(player[fund.claimed]) ? player[fund.claimed].map(Number) : [],
      monsterLevel: 0,
    };
  }
  if (monster.owned === true) funds.monsterGrowthFund.owned = true;
  funds.monsterGrowthFund.monsterLevel = economy.number(monster.monsterLevel);
  return funds;
}

function fundConfig(player, key) {
  const config = player.config && player.config[key];
  return config !== null && typeof config === 'object' ? config : {};
}

function fundOfPack(player, internalId) {
  return FUNDS.find((fund) => String(fundConfig(player, fund.key).storePackId) === String(internalId)) || null;
}

function fundProgress(player, fund) {
  if (fund.key === 'growthFund') return require('./city').highestLevel(player, 1);
  return player.store.funds[fund.key].monsterLevel;
}

function collectFund(fund) {
  return (player, request) => {
    const state = player.store.funds[fund.key];
    const levels = fundConfig(player, fund.key).levels || {};
    const level = Number(request.level);
    if (!state.owned) economy.refuse(`The ${fund.key} was not bought`);
    if (levels[String(level)] === undefined) economy.refuse(`The ${fund.key} has no level ${level}`);
    if (state.claimed.includes(level)) economy.refuse(`Level ${level} of the ${fund.key} was claimed`);
    if (fundProgress(player, fund) < level) economy.refuse(`Level ${level} of the ${fund.key} is not reached`);
    state.claimed.push(level);
    // A level's object holds its gold as its last member.
    const reward = levels[String(level)];
    const values = reward !== null && typeof reward === 'object' ? Object.values(reward) : [reward];
    economy.addGold(player, economy.number(values[values.length - 1]));
    return { code: 200 };
  };
}

// The day's gold: the first month's, grown by the streak up to the cap.
function dailyGold(rewards, streak) {
  const gold = economy.number(rewards.gold);
  if (rewards.increase === undefined) return gold;
  return Math.min(gold + economy.number(rewards.increase) * Math.max(streak, 0), economy.number(rewards.cap));
}

function collectDailySubscription(player, request) {
  const subscription = heldOf(player, request.packId);
  if (!subscription || !isActive(subscription)) economy.refuse(`No running subscription ${request.packId}`);
  if (collectedToday(subscription)) economy.refuse(`Subscription ${request.packId} was collected today`);
  const gold = dailyGold(subscription.rewards, subscription.streak);
  if (gold > 0) economy.addGold(player, gold);
  const changes = {};
  for (const item of Array.isArray(subscription.rewards.items) ? subscription.rewards.items : []) {
    if (item && item.id !== undefined) changes[String(item.id)] = (changes[String(item.id)] || 0) + economy.number(item.amount);
  }
  economy.changeItems(player, changes);
  subscription.collected = true;
  subscription.collectedDay = serverDay(clock.now());
  player.push(SUBSCRIPTION_ROUTE, subscriptionObject(subscription));
  return { code: 200 };
}

// A bought subscription pack starts (or renews) the player's subscription for its days. A new one
// starts at the offer's streak, the month whose daily gold the offer showed.
function subscribe(player, offer, pack) {
  const internalId = offer.internalId;
  const daily = pack.dailyRewards || {};
  let subscription = heldOf(player, internalId);
  const days = economy.number(daily.days, 30);
  if (!subscription) {
    const streak = offer.streak !== null && offer.streak !== undefined ? Math.max(0, Number(offer.streak)) : 0;
    subscription = { packId: Number(internalId), streak, collected: false, collectedDay: null, timer: null };
    player.store.subscriptions.push(subscription);
  } else if (isActive(subscription)) {
    subscription.streak += 1;
  }
  const rewards = { gold: economy.number(daily.gold) };
  for (const key of ['increase', 'cap', 'items']) if (daily[key] !== undefined) rewards[key] = daily[key];
  if (pack.perks !== undefined) rewards.perks = pack.perks;
  if (pack.bonuses !== undefined) rewards.bonuses = pack.bonuses;
  subscription.rewards = rewards;
  subscription.specialTitle = String(pack.specialTitle || '');
  subscription.endsAt = Math.max(clock.now(), subscription.endsAt || 0) + days * DAY_MS;
  if (subscription.timer) timers.cancel(subscription.timer);
  startSubscriptionTimer(player, subscription);
  player.push(SUBSCRIPTION_ROUTE, subscriptionObject(subscription));
}

timers.define('subscriptionEnd', {
  finish(player, timer) {
    const subscription = heldOf(player, timer.data.packId);
    if (!subscription || subscription.timer !== timer) return;
    subscription.timer = null;
    player.push(SUBSCRIPTION_ROUTE, subscriptionObject(subscription));
    refresh(player);
  },
  refresh() {},
  speedUpTypes: [],
});

// ---- the conversion path: the configuration's numbered offer steps ("conversionPath": a type,
// "purchase" any purchase or "buyGold" the gold of the packs bought, a target "amount", a
// "goldValue" and reward items) and the player's current step with the progress towards its
// target. A variant world (fixtures/scenarios/store-conversion.json copied to
// DIR/fixtures/conversion-path.json) starts the player on a step; without it the player has none.
// A claim of a reached step gives its items and moves the player on (pushed); the last step's
// claim completes the path.
const CONVERSION_FILE = 'conversion-path.json';
const CONVERSION_ROUTE = 'onRefreshConversionPath';

function seedConversion() {
  const variant = replies.override(CONVERSION_FILE);
  if (!variant || !Number.isFinite(variant.step)) return null;
  return { step: Number(variant.step), progress: economy.number(variant.progress), completed: false };
}

function conversionSteps(player) {
  const steps = player.config && player.config.conversionPath;
  return Array.isArray(steps) ? steps : [];
}

// The current step as the client reads it: the configured step's values with the progress as its
// amount, "completed" 1 once the path is done.
function conversionObject(player) {
  const state = player.store.conversion;
  const configured = conversionSteps(player)[state.step - 1] || {};
  return {
    step: state.step, type: configured.type, amount: state.progress, goldValue: configured.goldValue,
    rewards: Array.isArray(configured.rewards) ? configured.rewards : [], completed: state.completed ? 1 : 0,
  };
}

function postInitGame(player, msg) {
  if (player.store.conversion) msg.conversionPath = conversionObject(player);
}

// A delivered pack counts towards the current step: one purchase, or the pack's gold.
function conversionProgress(player, pack) {
  const state = player.store.conversion;
  if (!state || state.completed) return;
  const configured = conversionSteps(player)[state.step - 1];
  if (!configured) return;
  if (configured.type === 'purchase') state.progress += 1;
  else if (configured.type === 'buyGold') state.progress += economy.number(pack.gold);
  else return;
  player.push(CONVERSION_ROUTE, conversionObject(player));
}

function collectConversionPath(player) {
  const state = player.store.conversion;
  const steps = conversionSteps(player);
  const configured = state && !state.completed ? steps[state.step - 1] : null;
  if (!configured) economy.refuse('No conversion path step to claim');
  if (state.progress < economy.number(configured.amount)) {
    economy.refuse(`Step ${state.step} of the conversion path is not reached`);
  }
  const changes = {};
  for (const item of Array.isArray(configured.rewards) ? configured.rewards : []) {
    if (item && item.id !== undefined) changes[String(item.id)] = (changes[String(item.id)] || 0) + economy.number(item.amount);
  }
  economy.changeItems(player, changes);
  if (state.step >= steps.length) {
    state.completed = true;
  } else {
    state.step += 1;
    state.progress = 0;
  }
  player.push(CONVERSION_ROUTE, conversionObject(player));
  return { code: 200 };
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
  if (!offer && trailStore().sellsPack(player, request.packId)) return trailIntent(player, request.packId);
  if (!offer) economy.refuse(`Pack ${request.packId} is not offered`);
  // A pack bought up to its limit takes no payment: its delivery would be refused.
  const pack = configuredPacks(player)[String(offer.internalId)] || {};
  const limit = economy.number(pack.limit);
  if (limit > 0 && offer.timesPurchased >= limit) economy.refuse(`Pack ${offer.internalId} is sold out`);
  // A purchase of the pack already under way (an intent no delivery has taken yet, younger than the
  // platform's purchase sheet stays open): the player is warned before paying for it a second time.
  // The pack's older intents were backed out of (the drawer closed, the sheet dismissed): the new
  // one takes their place, so that a late notice of one still finds an intent to match.
  lapseIntents(player, offer.internalId);
  const underWay = player.store.intents.some((intent) => intent.packId === offer.internalId);
  recordIntent(player, offer.internalId);
  return { code: 200, msg: { showIntentWarning: underWay } };
}

// How long after its intent a purchase counts as under way.
const INTENT_UNDER_WAY_MS = 120 * 1000;

function recordIntent(player, packId) {
  player.store.intents.push({ packId: Number(packId), at: clock.now() });
}

// Drops the pack's intents older than a purchase stays under way.
function lapseIntents(player, packId) {
  const since = clock.now() - INTENT_UNDER_WAY_MS;
  player.store.intents = player.store.intents.filter((intent) => intent.packId !== Number(packId) || intent.at > since);
}

// A pack the trail offers (its init data's "store"): the intent answers a payload that the
// platform's receipt carries back; the purchase, once the platform has told the server, makes the
// trail start afresh.
function trailStore() {
  return require('./trail');
}

function trailIntent(player, packId) {
  recordIntent(player, packId);
  return { code: 200, msg: { showIntentWarning: false, payload: { intent: player.store.intents.length, packId: String(packId) } } };
}

function trailPurchase(player, internalId) {
  takeIntent(player, internalId);
  trailStore().packBought(player, internalId);
  return { delivered: Number(internalId), trail: true };
}

// What the pack gives: its gold and items (pushed), and one more purchase on the offers list.
function deliver(player, offer) {
  const pack = configuredPacks(player)[String(offer.internalId)] || {};
  // The pack's gold and its bonus on top, as its card lists them.
  const gold = economy.number(pack.gold) + economy.number(pack.goldBonus);
  if (gold > 0) economy.addGold(player, gold);
  const changes = {};
  for (const item of Array.isArray(pack.items) ? pack.items : []) {
    if (item && item.id !== undefined) changes[String(item.id)] = (changes[String(item.id)] || 0) + economy.number(item.amount);
  }
  economy.changeItems(player, changes);
  offer.timesPurchased += 1;
  troveBundleBought(player, pack);
  if (offer.soldOutAt !== null && offer.timesPurchased >= offer.soldOutAt) dropOffer(player, offer);
  if (pack.dailyRewards) subscribe(player, offer, pack);
  const fund = fundOfPack(player, offer.internalId);
  if (fund) player.store.funds[fund.key].owned = true;
  conversionProgress(player, pack);
  events.chainPackBought(player, offer.internalId);
  events.eventPackBought(player, offer.internalId);
  events.purchaseRecharged(player, gold);
  refresh(player);
}

// A sold-out unique offer leaves the list (the refresh after the delivery pushes it without).
function dropOffer(player, offer) {
  player.store.offers = player.store.offers.filter((other) => other !== offer);
  if (offer.timer) timers.cancel(offer.timer);
  offer.timer = null;
}

// A delivery takes the pack's oldest intent; its others that lapsed were backed out of.
function takeIntent(player, internalId) {
  const at = player.store.intents.findIndex((intent) => intent.packId === Number(internalId));
  if (at < 0) economy.refuse(`No payment intent for pack ${internalId}`);
  player.store.intents.splice(at, 1);
  lapseIntents(player, internalId);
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
// delivered only against a recorded intent and within the pack's limit. A purchase by product id
// (`productId`: the platform's product, a held subscription bought again) registers no intent; its
// pack is the configured one sold as that product.
function platformPurchase(player, internalId, productId) {
  if (productId !== undefined && productId !== null) return productPurchase(player, String(productId));
  const offer = offerOf(player, internalId);
  if (!offer && trailStore().sellsPack(player, internalId)) return trailPurchase(player, internalId);
  if (!offer) economy.refuse(`Pack ${internalId} is not offered`);
  const pack = configuredPacks(player)[String(offer.internalId)] || {};
  const limit = economy.number(pack.limit);
  if (limit > 0 && offer.timesPurchased >= limit) economy.refuse(`Pack ${offer.internalId} is sold out`);
  takeIntent(player, offer.internalId);
  deliver(player, offer);
  return { delivered: offer.internalId, timesPurchased: offer.timesPurchased };
}

function productPurchase(player, productId) {
  const packs = configuredPacks(player);
  const internalId = Object.keys(packs).find((id) => {
    const external = packs[id] && packs[id].externalId;
    return external !== null && typeof external === 'object' && Object.values(external).includes(productId);
  });
  if (internalId === undefined) economy.refuse(`No pack is sold as product ${productId}`);
  if (!packs[internalId].dailyRewards) economy.refuse(`Product ${productId} is not a subscription`);
  const offer = offerOf(player, internalId) || { internalId: Number(internalId), timesPurchased: 0, streak: null, soldOutAt: null, timer: null };
  deliver(player, offer);
  return { delivered: Number(internalId), productId };
}

// ---- the web shop's sign-in token: a fresh one at each request, valid for thirty minutes.
const WEB_SHOP_TOKEN_SECONDS = 1800;

function refreshWebShopToken(player) {
  player.store.webShopTokens = (player.store.webShopTokens || 0) + 1;
  return {
    code: 200,
    msg: {
      zoltToken: {
        token: `token-${player.id}-${player.store.webShopTokens}+/=&`,
        expireAt: clock.isoDate(clock.now() + WEB_SHOP_TOKEN_SECONDS * 1000),
      },
    },
  };
}

// A show-once pack the player has seen ({"packId"} its internal id): recorded in the state's
// "seenPacks" and no longer offered (pushed); a pack not offered or not show-once is refused.
function markAsSeen(player, body) {
  const id = Number(body.packId);
  const pack = configuredPacks(player)[String(id)];
  const index = player.store.offers.findIndex((offer) => offer.internalId === id);
  if (!pack || !pack.shownOnce || index < 0) economy.refuse(`Pack ${body.packId} is not an offered show-once pack`);
  const [offer] = player.store.offers.splice(index, 1);
  if (offer.timer) timers.cancel(offer.timer);
  player.store.seen = (player.store.seen || []).concat([id]);
  refresh(player);
  return { code: 200, msg: {} };
}

const routes = {
  'city.storeHandler.markAsSeen': { body: [['packId', 'uint']], reply: markAsSeen },
  // A back-end id is the pack's internal id as text.
  'city.paymentsHandler.addIntent': { body: [['packId', 'string']], reply: addIntent },
  'city.paymentsHandler.validateTransaction': {
    body: [['productId', 'uint'], ['specialStore', { oneOf: ['packGameToken'] }]],
    reply: validateTransaction,
  },
  'city.cityHandler.collectDailySubscription': { body: [['packId', 'uint']], reply: collectDailySubscription },
  'city.cityHandler.collectDailyBonus': {
    body: [['videoAd', 'bool', OPTIONAL], ['facebookLike', 'bool', OPTIONAL], ['autoClose', 'bool', OPTIONAL]],
    reply: collectDailyBonus,
  },
  'city.paymentsHandler.collectGrowthFund': { body: [['level', 'uint']], reply: collectFund(FUNDS[0]) },
  'city.paymentsHandler.collectMonsterGrowthFund': { body: [['level', 'uint']], reply: collectFund(FUNDS[1]) },
  'city.zoltTokenHandler.refresh': { body: [], reply: refreshWebShopToken },
  'city.paymentsHandler.collectConversionPathRewards': { body: [], reply: collectConversionPath },
};

module.exports = { name: 'store', seed, initGame, postInitGame, afterLogin, snapshot, refresh, platformPurchase, hasPerk, routes };
