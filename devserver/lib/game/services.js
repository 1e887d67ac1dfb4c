'use strict';
// The outside services' side of the server: the metrics the client sends on
// "city.trackingHandler." + the metric's name, the link values on "city.ecoHandler.link", and the
// claim of a watched speed-up video on "city.cityHandler.rewardVideoAdd", and the rating's gift.
//
// Every metric is kept (GET /requests) and answered {"code": 200}; a metric whose name has a table
// below must carry exactly that table's keys and types (else it is a violation and answered 500),
// a metric without a table is only kept (trackingHandler.js answers every name of letters, digits
// and "_"). "city.ecoHandler.link" carries one text, "deepLink" (a link the player opened) or
// "deepLinkValue" (an attribution link value), and is answered 200. Scripts (POST /reply) give any
// other reply, 500 included.
const { OPTIONAL, anyOf, oneOf } = require('./bodies');
const economy = require('./economy');

const { refuse } = economy;
const clock = require('./clock');
const timers = require('./timers');

// The configuration's "videoAds" (seconds between two speed-up videos, the share of the time left
// a video takes off), else these.
const VIDEO_ADS = { interval: 600, speedUpPercent: 20 };

function videoAds(player) {
  const configured = (player.config && player.config.videoAds) || {};
  return { ...VIDEO_ADS, ...configured };
}

// A watched speed-up video: the named timer of the player loses the configured share of its time
// left (its refresh is pushed); a second claim inside the interval, or one for no running timer,
// is refused.
function rewardVideoAdd(player, body) {
  const { interval, speedUpPercent } = videoAds(player);
  const now = clock.now();
  if (player.lastVideoAdAt !== undefined && now - player.lastVideoAdAt < interval * 1000) {
    refuse(`A video was claimed ${Math.round((now - player.lastVideoAdAt) / 1000)} s ago; ${interval} s must pass`);
  }
  const timer = timers.find(player, body.speedUpType);
  if (!timer) refuse(`No running timer "${body.speedUpType}"`);
  const seconds = Math.ceil((timers.secondsLeft(timer) * Number(speedUpPercent)) / 100);
  player.lastVideoAdAt = now;
  timers.speedUp(timer, seconds / clock.scale());
  return { code: 200, msg: {} };
}

const TRACKING = 'city.trackingHandler';
const LOCATION = ['location', oneOf('city', 'map')];
// The store sections' names, as the "store" metric's "tab" gives them.
const STORE_SECTIONS = [
  'Featured', 'Promos', 'ChainPromo', 'GoldRush', 'ConversionPath', 'Daily Deals',
  'Auto Renewable Subscriptions', 'Permanent Events', 'GrowthCapital', 'MonsterGrowth', 'ResourceTrove',
  'Resources & Gold Packs', 'Gold Packs', 'Resources', 'Subscriptions', 'Midweek Madness', 'VIP',
  'Beginner Packs', 'Welcome Back Packs',
];

// The metrics' bodies, as the client's screens send them.
const METRICS = {
  tapOnMissionsButton: [LOCATION],
  tapOnCommandersButton: [LOCATION],
  tapOnItemsButton: [LOCATION],
  tapOnMessagesButton: [LOCATION],
  tapOnAllianceButton: [LOCATION],
  tapCityBoostsButton: [LOCATION],
  tapCityEventsButton: [LOCATION],
  tapCityIncomingMarchesButton: [LOCATION],
  tapCityResource: [['resource', 'string'], LOCATION],
  tapOnFreeGoldMine: [LOCATION],
  tapOnHelpAll: [],
  tapCityPiggyBankButton: [['location', oneOf('events')]],
  tapQueueDisplayTabChanged: [['tab', oneOf('city', 'map')], LOCATION],
  openUpgradeWindow: [['building', 'int']],
  tapMapFullscreenButton: [['state', 'bool']],
  logGooglePlayServices: [
    ['googlePlayId', 'string'],
    ['averageSessionLength', 'number', OPTIONAL],
    ['churnProbability', 'number', OPTIONAL],
    ['daysSinceLastPlayed', 'int', OPTIONAL],
    ['numberOfPurchases', 'int', OPTIONAL],
    ['numberOfSessions', 'int', OPTIONAL],
  ],
  tapMapBookmarksButton: [],
  tapMapHomeButton: [],
  tapMapWonderButton: [],
  tapMapKvkWonderButton: [],
  tapMapSuperWonderButton: [],
  tapOnMapCompass: [],
  mapSearchTapGoToCoordinates: [],
  mapSearchPasteCoordinates: [],
  // The store's entry (the gold button, a promotion button, a system message's pack, a
  // subscription's details) and each store section the player is shown, by its section name.
  store: anyOf(
    [LOCATION],
    [LOCATION, ['promoButton', 'one'], ['pack id', 'string']],
    [['systemMessage', 'one'], ['pack id', 'int']],
    [['externalId', 'string']],
    [['tab', oneOf(...STORE_SECTIONS)]],
  ),
  tapOnBoostsWindowTab: [['tab', 'string']],
  tapGetBooster: [['boosterName', 'string']],
  tapUseShield: [['itemId', 'string']],
  resourcesWindowType: [['windowName', 'string']],
  tapOnResourcesWindowTab: [['tab', 'string']],
  openEventDetails: [['name', 'string'], ['scope', 'string'], ['state', 'string']],
  deepLink: [['link', 'string'], ['parameter', 'string'], ['userId', 'uint'], ['tutorialActive', 'true', OPTIONAL]],
  valuePlayer: anyOf(
    [['event', 'string'], ['canlog', 'bool']],
    [['event', 'string'], ['points', 'int'], ['totalPoints', 'int']],
  ),
  appsFlyer: anyOf([['onConversionDataSuccess', 'string']], [['onAppOpenAttribution', 'string']]),
  onConversionDataSuccess: [['Veldtrek', oneOf('enabled')]],
  onAppOpenAttribution: [['Veldtrek', oneOf('enabled')]],
  deferredDeepLink: anyOf([['OnReferrerInformationCollected', 'string']], [['Veldtrek', oneOf('enabled')]]),
};

// The rating's gift: the thank-you modal's 500 gold, which the client never asks for. The player
// data's "shouldShowRateMyApp" and "shouldShowRateMyAppGift" (the world's, then as the answers leave
// them) say whether the player may be asked and whether the gift applies; the configuration's
// "rateMyAppVersion" (InAppDefault, 4, when absent) which answer earns it, as the client's gift
// marker has it: "YES" under 2 (text, store), 3, 5 and 6, "NO" under the text versions 2 and 5.
// The "rateMyApp" metric that earns it credits it once (pushed, "onRefreshGold"); a "YES" or "NO"
// clears both flags, as the client does, and "LATER" keeps them.
const RATE_GIFT_GOLD = 500;
const GIFT_ON_YES = [2, 3, 5, 6];
const GIFT_ON_NO = [2, 5];

function seed(player, world) {
  const record = (world.init && world.init.msg && world.init.msg.player) || {};
  player.rating = {
    ask: record.shouldShowRateMyApp === true,
    gift: record.shouldShowRateMyAppGift === true,
    // The init data carry the flags once the world has them or an answer changed them.
    told: 'shouldShowRateMyApp' in record || 'shouldShowRateMyAppGift' in record,
    credited: false,
  };
}

function initGame(player, msg) {
  if (!player.rating.told || !msg.player || typeof msg.player !== 'object') return;
  msg.player.shouldShowRateMyApp = player.rating.ask;
  msg.player.shouldShowRateMyAppGift = player.rating.gift;
}

function rateMyApp(player, body) {
  const rating = player.rating;
  if (body.rated === 'LATER') return ok();
  const configured = player.config && player.config.rateMyAppVersion;
  const version = configured === undefined ? 4 : Number(configured);
  const earns = body.rated === 'YES' ? GIFT_ON_YES : GIFT_ON_NO;
  if (rating.gift && !rating.credited && earns.includes(version)) {
    rating.credited = true;
    economy.addGold(player, RATE_GIFT_GOLD);
  }
  rating.ask = false;
  rating.gift = false;
  rating.told = true;
  return ok();
}

function snapshot(player) {
  return { rating: { ...player.rating } };
}

// A metric name the server takes: letters, digits and "_", at most 64.
const METRIC_NAME = /^[A-Za-z0-9_]{1,64}$/;

function ok() {
  return { code: 200, msg: {} };
}

const routes = {
  'city.cityHandler.rewardVideoAdd': { body: [['speedUpType', 'string']], reply: rewardVideoAdd },
  [`${TRACKING}.rateMyApp`]: {
    body: [['rated', oneOf('YES', 'NO', 'LATER')], ['trigger', 'string']],
    reply: rateMyApp,
  },
  'city.ecoHandler.link': {
    body: anyOf([['deepLink', 'string']], [['deepLinkValue', 'string']]),
    reply: ok,
  },
};
for (const [name, body] of Object.entries(METRICS)) {
  routes[`${TRACKING}.${name}`] = { body, reply: ok };
}

module.exports = { name: 'services', seed, initGame, snapshot, routes, TRACKING, METRIC_NAME, ok };
