'use strict';
// The player's settings the server keeps: coupons and push-notification settings.
//
// Coupons (fixtures/coupons.json, "codes": code -> {rewards, left, createdBefore}): a code redeems
// once per player, giving its rewards' items (pushed, "onRefreshItems"); a code with "left" 0 is
// used up, one with "createdBefore" only for players whose account is older than that date. A
// refusal answers code 500 with {"errorMessage": <text>} and changes nothing: "Invalid coupon code",
// "Already redeemed", "No coupons left", "Invalid user age".
//
// Push-notification settings: kind number (decimal text) -> "off" / "textOnly" / "on", kept per
// player, sent in each login's "device" data and changed by "changePushNotificationSettings"
// (a value other than the three, or a key that is no number, refuses the whole change).
//
// Social links (the configuration's "socialLinks": key -> {link, gold}, null entries left out): a
// claim on "city.trackingHandler.socialLink" {"linkId"} credits the link's gold once (pushed,
// "onRefreshGold") and marks it collected in the player data's "socialLinks" {key: true}; an
// unknown or already claimed link is refused (500) and changes nothing. The secret gift
// ("city.cityHandler.collectSecretGift" {}) is answered 200 with nothing given: no screen sends it.
const economy = require('./economy');
const replies = require('../replies');

const PUSH_VALUES = new Set(['off', 'textOnly', 'on']);

function coupons() {
  const document = replies.fixture('coupons.json');
  return (document && document.codes) || {};
}

function seed(player, world) {
  const record = (world.init && world.init.msg && world.init.msg.player) || {};
  player.settings = {
    redeemed: [],
    createdAt: record.createdAt || null,
    pushNotificationSettings: {},
    socialLinks: { ...(record.socialLinks || {}) },
  };
}

function initGame(player, msg) {
  msg.device = msg.device && typeof msg.device === 'object' ? msg.device : {};
  msg.device.pushNotificationSettings = { ...player.settings.pushNotificationSettings };
  if (msg.player && typeof msg.player === 'object') msg.player.socialLinks = { ...player.settings.socialLinks };
}

function socialLink(player, body) {
  const links = (player.config && player.config.socialLinks) || {};
  const link = links[body.linkId];
  if (!link || typeof link !== 'object') economy.refuse(`There is no social link "${body.linkId}"`);
  if (player.settings.socialLinks[body.linkId]) economy.refuse(`The social link "${body.linkId}" was claimed already`);
  player.settings.socialLinks[body.linkId] = true;
  economy.addGold(player, Number(link.gold) || 0);
  return { code: 200, msg: {} };
}

function couponError(text) {
  return { code: 500, msg: { errorMessage: text } };
}

function validate(player, body) {
  const coupon = coupons()[body.code];
  if (!coupon) return couponError('Invalid coupon code');
  if (player.settings.redeemed.includes(body.code)) return couponError('Already redeemed');
  if (coupon.left === 0) return couponError('No coupons left');
  if (coupon.createdBefore) {
    const created = Date.parse(player.settings.createdAt);
    if (Number.isNaN(created) || created >= Date.parse(coupon.createdBefore)) return couponError('Invalid user age');
  }
  const rewards = coupon.rewards || [];
  const changes = {};
  for (const reward of rewards) changes[String(reward.id)] = (changes[String(reward.id)] || 0) + reward.amount;
  economy.changeItems(player, changes);
  player.settings.redeemed.push(body.code);
  return { code: 200, msg: { rewards } };
}

function changePushNotificationSettings(player, body) {
  const changes = body.pushNotificationSettings;
  for (const [key, value] of Object.entries(changes)) {
    if (!/^[0-9]+$/.test(key)) economy.refuse(`Push kind "${key}" is no number`);
    if (!PUSH_VALUES.has(value)) economy.refuse(`Push kind ${key}: no value "${value}"`);
  }
  Object.assign(player.settings.pushNotificationSettings, changes);
  player.settings.pushChanges = (player.settings.pushChanges || 0) + 1;
  return { code: 200, msg: {} };
}

function snapshot(player) {
  return {
    settings: {
      redeemedCoupons: [...player.settings.redeemed],
      pushNotificationSettings: { ...player.settings.pushNotificationSettings },
      pushSettingsChanges: player.settings.pushChanges || 0,
      socialLinks: { ...player.settings.socialLinks },
    },
  };
}

const routes = {
  'city.couponsHandler.validate': { body: [['code', 'string']], reply: validate },
  'city.cityHandler.changePushNotificationSettings': {
    body: [['pushNotificationSettings', 'object']],
    reply: changePushNotificationSettings,
  },
  'city.trackingHandler.socialLink': { body: [['linkId', 'string']], reply: socialLink },
  'city.cityHandler.collectSecretGift': { body: [], reply: () => ({ code: 200, msg: {} }) },
};

module.exports = { name: 'settings', seed, initGame, snapshot, routes };
