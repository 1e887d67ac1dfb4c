'use strict';
// The player's achievements (fixtures/achievements.json, kept per player): the achievements load
// answers the four categories with their chests and the player's favourite slots as they stand; a
// favourite pins an achievement the player has (by id and category) to a slot numbered from 1,
// replacing what the slot held; removing empties a slot that holds one. The completed platform
// quests answer the fixture's list. A test pushes progress, points and chests with POST /push.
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
  return { achievementFavourites: player.achievements.favoriteAchievements };
}

function getAchievements(player) {
  return { code: 200, msg: { achievements: player.achievements } };
}

function held(player, taskId, type) {
  const category = player.achievements[CATEGORY_KEYS[type]];
  const list = category && Array.isArray(category.achievements) ? category.achievements : [];
  return list.find((entry) => entry && entry.id === taskId);
}

function setFavoriteAchievement(player, body) {
  if (body.slot < 1) economy.refuse(`No favourite slot ${body.slot}`);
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
};

module.exports = { name: 'achievements', seed, snapshot, routes };
