'use strict';
// The wonders' titles (fixtures/wonderTitles.json): the kingdoms' titles and who holds them
// ("titles": [{"titleId", "kingdomId" (super-wonder titles only), "userId", "userName",
// "allianceAcronym"}]) and the titles of the player ("playerTitles": {real kingdom id: title id},
// written into the login's player data). The title list answers the titles of the kingdom asked
// for (the normal ones carry no "kingdomId") and the super kingdom's; only the king of the kingdom
// (title 1 there) hands out its titles, to a player of "players": the title moves to the player named, and every player gets
// "onRefreshTitle" {"ownerAllianceAcronym", "ownerName", "id", "kingdomId", "type"}. The king's own
// title is not handed out; a title or a player the world does not know is refused.
const bodies = require('./bodies');
const economy = require('./economy');
const replies = require('../replies');

const { refuse, number } = economy;
const FIXTURE = 'wonderTitles.json';
const KING = 1;
const SUPER_KINGDOM = 300;

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function seed(player) {
  let fixture = {};
  try {
    fixture = replies.fixture(FIXTURE) || {};
  } catch (err) {
    if (err.code !== 'ENOENT') throw err;
  }
  player.wonders = {
    titles: Array.isArray(fixture.titles) ? clone(fixture.titles) : [],
    playerTitles: fixture.playerTitles && typeof fixture.playerTitles === 'object' ? clone(fixture.playerTitles) : {},
    players: Array.isArray(fixture.players) ? clone(fixture.players) : [],
  };
}

function initGame(player, msg) {
  if (msg && msg.player) msg.player.titles = clone(player.wonders.playerTitles);
}

function isSuper(entry) {
  return entry.kingdomId !== undefined && number(entry.kingdomId) === SUPER_KINGDOM;
}

// The fixture world holds the titles of one kingdom, the player's, beside the super kingdom's.
function getAssignableTitles(player) {
  return { code: 200, msg: { titles: clone(player.wonders.titles) } };
}

function assignTitle(player, body) {
  const kingdom = number(body.kingdomId);
  const superTitle = kingdom === SUPER_KINGDOM;
  if (number(player.wonders.playerTitles[String(kingdom)]) !== KING) refuse(`Only the king of kingdom ${kingdom} hands out its titles`);
  if (number(body.titleId) === KING) refuse('The king\'s title is not handed out');
  const who = player.wonders.players.find((p) => String(p.userId) === String(body.userId));
  if (!who) refuse(`No player ${body.userId}`);
  const known = (player.config && player.config.newKingdomTitles && player.config.newKingdomTitles[superTitle ? '2' : '1']) || {};
  if (known[String(body.titleId)] === undefined) refuse(`No title ${body.titleId}`);
  const titles = player.wonders.titles.filter((entry) => !(number(entry.titleId) === number(body.titleId) && isSuper(entry) === superTitle));
  const entry = { titleId: number(body.titleId), userId: who.userId, userName: who.userName, allianceAcronym: who.allianceAcronym || '' };
  if (superTitle) entry.kingdomId = SUPER_KINGDOM;
  titles.push(entry);
  player.wonders.titles = titles;
  const notice = { ownerName: who.userName, id: entry.titleId, kingdomId: kingdom, type: superTitle ? 2 : 1 };
  if (who.allianceAcronym) notice.ownerAllianceAcronym = who.allianceAcronym;
  player.push('onRefreshTitle', notice);
  return { code: 200, msg: {} };
}

function snapshot(player) {
  return { wonderTitles: clone(player.wonders.titles) };
}

const routes = {
  'city.wonderHandler.getAssignableTitles': {
    body: [['kingdomId', 'int']],
    reply: getAssignableTitles,
  },
  'city.wonderHandler.assignTitle': {
    body: [['kingdomId', 'int'], ['userId', 'uint'], ['titleId', 'int']],
    reply: assignTitle,
  },
};

module.exports = { name: 'wonders', seed, initGame, snapshot, routes };
