'use strict';
// The players' public profiles (fixtures/profiles.json): the own player's is made of the login's
// record and the state (name, power, avatar, frame, castle level, description), the others are the
// fixture's. A variant (fixtures/scenarios/profile-veteran.json copied to DIR/fixtures/profiles.json)
// replaces the own player's part: its "castleLevel" sets the castle's level, its "description" the
// description. The login's player data carries the own description.
//
// Requests change that state or are refused with code 500 and change nothing: a profile of an
// unknown player, an empty description or one of more than 300 characters, an avatar or a frame
// the player may not wear (avatars 1 to 19; 8, 9, 15, 16, 18 and 19 need the player's vanity avatar
// item of that id; frames other than 0 need the vanity frame item). The avatar and the frame are
// kept per player and sent in every later profile; the client sets its own record on the reply.
// A rename (the rename item's use, or "changePlayerName") is refused for another player's name in
// any letter case. The commander line-up is the owned commanders' "favorite" positions; a save
// naming a position outside 1 to 3, an unowned commander or one twice is refused. The player's
// country flag is kept per player; the alliance's is set only by its leader (rank 5). The boards, the
// frequently asked questions and the referrals are profile_boards.js's.
const { refuse } = require('./economy');
const replies = require('../replies');
const boards = require('./profile_boards');

const MAX_DESCRIPTION = 300;
const GATED_AVATARS = new Set([8, 9, 15, 16, 18, 19]);

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function fixture() {
  const document = replies.fixture('profiles.json');
  return document && typeof document === 'object' ? document : {};
}

function seed(player, world) {
  const document = fixture();
  const variant = replies.override('profiles.json');
  const own = { ...(document.own || {}), ...((variant && variant.own) || {}) };
  const user = (world.entry && world.entry.msg && world.entry.msg.user) || {};
  player.publicProfile = {
    description: typeof own.description === 'string' ? own.description : '',
    avatarId: Number.isInteger(user.avatarId) ? user.avatarId : 0,
    frameId: Number.isInteger(user.frameId) ? user.frameId : 0,
    countryCode: typeof user.countryCode === 'string' ? user.countryCode : 'XX',
    others: clone(document.players || {}),
  };
  if (Number.isInteger(own.castleLevel) && player.city) {
    const castle = player.city.buildings.find((b) => b && b.type === 1);
    if (castle) castle.level = own.castleLevel;
  }
  boards.seed(player);
}

function initGame(player, msg) {
  msg.player.description = player.publicProfile.description;
  boards.initGame(player, msg);
}

function castleLevel(player) {
  const castle = player.city && player.city.buildings.find((b) => b && b.type === 1);
  return castle ? castle.level : 0;
}

// The own player's public profile, as another player's client would see it.
function ownProfile(player) {
  const user = (player.world.entry && player.world.entry.msg && player.world.entry.msg.user) || {};
  return {
    id: Number(player.id),
    name: player.profile ? player.profile.name : user.name,
    power: player.power,
    side: user.side,
    avatarId: player.publicProfile.avatarId,
    frameId: player.publicProfile.frameId,
    kingdomId: user.k,
    castleLevel: castleLevel(player),
    countryCode: player.publicProfile.countryCode,
    description: player.publicProfile.description,
    favoriteAchievements: (player.achievements && player.achievements.favoriteAchievements) || [],
  };
}

function getPublicProfile(player, body) {
  if (body.userId === Number(player.id)) return { code: 200, msg: ownProfile(player) };
  const other = player.publicProfile.others[String(body.userId)];
  if (!other) refuse(`No player ${body.userId}`);
  return { code: 200, msg: clone(other) };
}

function changeDescription(player, body) {
  const text = body.description;
  if (text.trim() === '') refuse('An empty description');
  if ([...text].length > MAX_DESCRIPTION) refuse(`A description of more than ${MAX_DESCRIPTION} characters`);
  player.publicProfile.description = text;
  return { code: 200, msg: { description: text } };
}

function getFavoriteAchievement(player, body) {
  if (body.userId === Number(player.id)) {
    return { code: 200, msg: { favoriteAchievements: (player.achievements && player.achievements.favoriteAchievements) || [] } };
  }
  const other = player.publicProfile.others[String(body.userId)];
  if (!other) refuse(`No player ${body.userId}`);
  return { code: 200, msg: { favoriteAchievements: other.favoriteAchievements || [] } };
}

// The vanity items the player holds of a category ("vanityAvatar", "vanityFrame").
function ownedVanity(player, category) {
  const items = player.config.gameItems || {};
  return Object.keys(player.items || {})
    .filter((id) => player.items[id] > 0 && items[id] && items[id].category === category)
    .map((id) => items[id]);
}

function changePlayerAvatar(player, body) {
  const id = body.avatarId;
  if (id < 1 || id > 19) refuse(`No avatar ${id}`);
  if (GATED_AVATARS.has(id)) {
    const owned = ownedVanity(player, 'vanityAvatar').some((def) => (def.avatarId !== undefined ? def.avatarId : def.id) === id);
    if (!owned) refuse(`Avatar ${id} needs its vanity item`);
  }
  player.publicProfile.avatarId = id;
  return { code: 200, msg: {} };
}

function changeVanityFrame(player, body) {
  const id = body.frameId;
  if (id < 0) refuse(`No frame ${id}`);
  if (id !== 0 && !ownedVanity(player, 'vanityFrame').some((def) => def.frameId === id)) {
    refuse(`Frame ${id} needs its vanity item`);
  }
  player.publicProfile.frameId = id;
  return { code: 200, msg: {} };
}

// Another player's name, in any letter case, is taken.
function nameTaken(player, name) {
  const wanted = name.toLowerCase();
  return Object.values(player.publicProfile.others).some((other) => typeof other.name === 'string' && other.name.toLowerCase() === wanted);
}

// The older rename: the name itself, checked as the rename item's use checks it, without an item.
function changePlayerName(player, body) {
  const name = body.name.trim();
  if (name.length < 3 || name.length > 12) refuse('A name of 3 to 12 characters is needed');
  if (!/^[A-Za-z0-9 ]+$/.test(name)) refuse('The name holds characters other than letters, digits and blanks');
  if (nameTaken(player, name)) refuse(`The name "${name}" is taken`);
  player.profile.name = name;
  require('./items').pushUser(player);
  return { code: 200, msg: {} };
}

// The line-up: the owned commanders' "favorite" positions (1 to 3, 0 for none); a guest's comes
// from the fixture player's "lineUp".
function lineUpOf(player) {
  return (player.commanders || [])
    .filter((c) => c && c.favorite > 0)
    .sort((a, b) => a.favorite - b.favorite)
    .map((c) => ({ commanderId: c.id, level: c.level, rank: c.rank, favorite: c.favorite }));
}

function getFavoritesCommanders(player, body) {
  if (body.userId === Number(player.id)) return { code: 200, msg: lineUpOf(player) };
  const other = player.publicProfile.others[String(body.userId)];
  if (!other) refuse(`No player ${body.userId}`);
  return { code: 200, msg: clone(other.lineUp || []) };
}

// {"commanders": {"<position>": id}}: positions 1 to 3 each once, owned commanders each once; the
// commanders not named leave the line-up.
function changeFavoritesCommanders(player, body) {
  const entries = Object.entries(body.commanders);
  if (entries.length > 3) refuse('A line-up holds at most 3 commanders');
  const positions = new Map();
  for (const [key, id] of entries) {
    const position = Number(key);
    if (!/^[1-3]$/.test(key)) refuse(`No line-up position "${key}"`);
    if (!Number.isInteger(id)) refuse(`The commander of position ${key} is not a number`);
    const owned = (player.commanders || []).find((c) => c && c.id === id && c.level > 0);
    if (!owned) refuse(`Commander ${id} is not the player's`);
    if ([...positions.values()].includes(id)) refuse(`Commander ${id} is named twice`);
    positions.set(position, id);
  }
  for (const commander of player.commanders || []) {
    const found = [...positions.entries()].find(([, id]) => id === commander.id);
    commander.favorite = found ? found[0] : 0;
  }
  return { code: 200, msg: {} };
}

// The country flags: the player's own, and the alliance's, which only its leader (rank 5) sets.
function countryCodeOf(body) {
  if (!/^[A-Z]{2}$/.test(body.code)) refuse(`No country "${body.code}"`);
  return body.code;
}

function setCountryCode(player, body) {
  player.publicProfile.countryCode = countryCodeOf(body);
  return { code: 200, msg: {} };
}

function setAllianceCountryCode(player, body) {
  const code = countryCodeOf(body);
  const membership = player.membership;
  const alliance = membership && membership.id ? (player.alliances || {})[membership.id] : undefined;
  if (!alliance) refuse('The player is in no alliance');
  if (membership.rank < 5) refuse(`Rank ${membership.rank} may not set the alliance's flag`);
  alliance.countryCode = code;
  return { code: 200, msg: {} };
}

function snapshot(player) {
  return {
    publicProfile: {
      name: player.profile ? player.profile.name : undefined,
      description: player.publicProfile.description,
      avatarId: player.publicProfile.avatarId,
      frameId: player.publicProfile.frameId,
      lineUp: lineUpOf(player),
      countryCode: player.publicProfile.countryCode,
      allianceCountryCode: player.membership && player.alliances && player.alliances[player.membership.id]
        ? player.alliances[player.membership.id].countryCode : undefined,
    },
    ...boards.snapshot(player),
  };
}

const routes = {
  'city.profileHandler.getPublicProfile': { body: [['userId', 'uint']], reply: getPublicProfile },
  'city.profileHandler.changeDescription': { body: [['description', 'string']], reply: changeDescription },
  'city.profileHandler.getFavoriteAchievement': { body: [['userId', 'uint']], reply: getFavoriteAchievement },
  'city.cityHandler.changePlayerAvatar': { body: [['avatarId', 'int']], reply: changePlayerAvatar },
  'city.cityHandler.changeVanityFrame': { body: [['frameId', 'int']], reply: changeVanityFrame },
  'city.cityHandler.changePlayerName': { body: [['name', 'string']], reply: changePlayerName },
  'city.cityHandler.setCountryCode': { body: [['code', 'string']], reply: setCountryCode },
  'city.allianceHandler.setCountryCode': { body: [['code', 'string']], reply: setAllianceCountryCode },
  'city.profileHandler.getFavoritesCommanders': { body: [['userId', 'uint']], reply: getFavoritesCommanders },
  'city.profileHandler.changeFavoritesCommanders': { body: [['commanders', 'object']], reply: changeFavoritesCommanders },
  ...boards.routes,
};

module.exports = { name: 'profile', seed, initGame, snapshot, routes, nameTaken };
