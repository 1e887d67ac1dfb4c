'use strict';
// The player's achievements (fixtures/achievements.json, kept per player): the achievements load
// answers the four categories with their chests and the player's favourite slots as they stand; a
// favourite pins an achievement the player has (by id and category) to a slot numbered from 1,
// replacing what the slot held; removing empties a slot that holds one. The completed platform
// quests answer the fixture's list. A test pushes progress, points and chests with POST /push.
//
// The claims: a completed achievement is collected once (its points go to its category and to the
// overall points, both pushed); a chest (of a category, or overall) opens once its points are
// reached, and its collection is pushed; anything else is refused with code 500 and changes nothing.
// A favourite slot is numbered 1 to 3.
const economy = require('./economy');
const replies = require('../replies');

const CATEGORY_KEYS = {
  1: 'warfareAchievements',
  2: 'coalitionAchievements',
  3: 'administrationAchievements',
  4: 'communityAchievements',
};

function fixture() {
  const document = replies.fixture('achievements.json');
  return document && typeof document === 'object' ? document : {};
}

function seed(player) {
  const document = fixture();
  const achievements = document.achievements && typeof document.achievements === 'object' ? document.achievements : {};
  player.achievements = JSON.parse(JSON.stringify(achievements));
  if (!Array.isArray(player.achievements.favoriteAchievements)) player.achievements.favoriteAchievements = [];
  player.completedPlatformQuests = Array.isArray(document.completedPlatformQuests) ? document.completedPlatformQuests : [];
}

function snapshot(player) {
  const statuses = {};
  for (const [type, key] of Object.entries(CATEGORY_KEYS)) {
    const category = player.achievements[key];
    for (const entry of (category && Array.isArray(category.achievements) ? category.achievements : [])) {
      if (entry) statuses[`${type}:${entry.id}`] = entry.status;
    }
  }
  const opened = (holder) => Object.entries((holder && holder.threshold) || {})
    .filter(([, chest]) => chest && chest.status === 'collected').map(([points]) => Number(points));
  const chests = { overall: opened(player.achievements.achievementsOverallThreshold) };
  for (const [type, key] of Object.entries(CATEGORY_KEYS)) chests[type] = opened(player.achievements[key]);
  return { achievementFavourites: player.achievements.favoriteAchievements, achievementStatuses: statuses, achievementChests: chests };
}

function getAchievements(player) {
  return { code: 200, msg: { achievements: player.achievements } };
}

function held(player, taskId, type) {
  const category = player.achievements[CATEGORY_KEYS[type]];
  const list = category && Array.isArray(category.achievements) ? category.achievements : [];
  return list.find((entry) => entry && entry.id === taskId);
}

const FAVOURITE_SLOTS = 3;
const CATEGORY_NAMES = { 1: 'Warfare', 2: 'Coalition', 3: 'Administration', 4: 'Community' };

function categoryOf(player, type) {
  const category = player.achievements[CATEGORY_KEYS[type]];
  if (!category || typeof category !== 'object') economy.refuse(`No achievement category ${type}`);
  return category;
}

function overall(player) {
  if (!player.achievements.achievementsOverallThreshold) player.achievements.achievementsOverallThreshold = { points: 0, threshold: {} };
  return player.achievements.achievementsOverallThreshold;
}

function collectAchievement(player, body) {
  const category = categoryOf(player, body.type);
  const entry = held(player, body.taskId, body.type);
  if (!entry) economy.refuse(`No achievement ${body.taskId} of category ${body.type}`);
  if (entry.status !== 'completed') economy.refuse(`Achievement ${body.taskId} is ${entry.status}, not completed`);
  entry.status = 'collected';
  const points = Number(entry.points) || 0;
  category.points = (Number(category.points) || 0) + points;
  const total = overall(player);
  total.points = (Number(total.points) || 0) + points;
  player.push(`onRefresh${CATEGORY_NAMES[body.type]}AchievementPoints`, { points: category.points });
  player.push('onRefreshAchievementPoints', { points: total.points });
  return { code: 200, msg: {} };
}

function openChest(holder, threshold) {
  const chest = holder.threshold && holder.threshold[String(threshold)];
  if (!chest) economy.refuse(`No chest at ${threshold} points`);
  if ((Number(holder.points) || 0) < threshold) economy.refuse(`${holder.points} points do not reach ${threshold}`);
  if (chest.status === 'collected') economy.refuse(`The chest at ${threshold} is already open`);
  chest.status = 'collected';
}

function collectAchievementsThreshold(player, body) {
  openChest(categoryOf(player, body.type), body.threshold);
  player.push(`onCollect${CATEGORY_NAMES[body.type]}AchievementThreshold`, { threshold: body.threshold });
  return { code: 200, msg: {} };
}

function collectAchievementsOverallThreshold(player, body) {
  openChest(overall(player), body.threshold);
  player.push('onCollectAchievementThresholdChest', { threshold: body.threshold });
  return { code: 200, msg: {} };
}

function setFavoriteAchievement(player, body) {
  if (body.slot < 1 || body.slot > FAVOURITE_SLOTS) economy.refuse(`No favourite slot ${body.slot}`);
  if (!held(player, body.taskId, body.type)) economy.refuse(`No achievement ${body.taskId} of category ${body.type}`);
  const favourites = player.achievements.favoriteAchievements;
  const pinned = { taskId: body.taskId, type: body.type, slot: body.slot };
  const at = favourites.findIndex((entry) => entry.slot === body.slot);
  if (at >= 0) favourites[at] = pinned;
  else favourites.push(pinned);
  return { code: 200, msg: {} };
}

function removeFavoriteAchievement(player, body) {
  const favourites = player.achievements.favoriteAchievements;
  const at = favourites.findIndex((entry) => entry.slot === body.slot);
  if (at < 0) economy.refuse(`No favourite in slot ${body.slot}`);
  favourites.splice(at, 1);
  return { code: 200, msg: {} };
}

function getCompletedQuests(player) {
  return { code: 200, msg: { quests: player.completedPlatformQuests } };
}

const routes = {
  'city.cityHandler.getAchievements': { body: [], reply: getAchievements },
  'city.profileHandler.setFavoriteAchievement': {
    body: [['taskId', 'int'], ['type', 'int'], ['slot', 'int']],
    reply: setFavoriteAchievement,
  },
  'city.profileHandler.removeFavoriteAchievement': { body: [['slot', 'int']], reply: removeFavoriteAchievement },
  'city.googleQuestsHandler.getCompletedQuests': { body: [], reply: getCompletedQuests },
  'city.cityHandler.collectAchievement': { body: [['taskId', 'int'], ['type', 'int']], reply: collectAchievement },
  'city.cityHandler.collectAchievementsThreshold': {
    body: [['threshold', 'int'], ['type', 'int']],
    reply: collectAchievementsThreshold,
  },
  'city.cityHandler.collectAchievementsOverallThreshold': {
    body: [['threshold', 'int']],
    reply: collectAchievementsOverallThreshold,
  },
};

module.exports = { name: 'achievements', seed, snapshot, routes };
