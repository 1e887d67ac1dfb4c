'use strict';
// The profile's boards and help (fixtures/leaderboards.json), played for the profile domain
// (profile.js takes these routes into its own table):
// - the players' and alliances' boards by the four measures, in the fixture's order; the own
//   player's row carries the player's current name and country flag; a board of no rows has no
//   leader; an unknown board is refused;
// - the player's own ranks: the own player's position on each players' board (a board without the
//   player leaves its key out); another player's only when it stands on the boards too;
// - the frequently asked questions as the fixture holds them (one of them has no answer);
// - referrals: a friend's code is taken once; the own code, an unknown one and the code of a
//   player who already referred the limit are refused with the server's texts; the referrer is
//   kept and sent in the next login's player data; two players used the own code.
const { refuse } = require('./economy');
const replies = require('../replies');

const PLAYER_BOARDS = ['playersByPower', 'playersByResourcesGathered', 'playersByTroopsKilled', 'playersByMonstersKilled'];
const ALLIANCE_BOARDS = ['alliancesByPower', 'alliancesByResourcesGathered', 'alliancesByTroopsKilled', 'alliancesByMonstersKilled'];

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function fixture() {
  const document = replies.fixture('leaderboards.json');
  return document && typeof document === 'object' ? document : {};
}

function seed(player) {
  const document = fixture();
  const referrals = document.referrals || {};
  player.boards = {
    boards: clone(document.boards || {}),
    faq: clone(document.faq || []),
    codes: clone(referrals.codes || {}),
    limit: Number.isInteger(referrals.limit) ? referrals.limit : 2,
    referred: clone(referrals.referred || []),
    referrer: undefined,
  };
}

function initGame(player, msg) {
  if (player.boards.referrer) msg.player.referrer = clone(player.boards.referrer);
}

// A board's rows, the own row brought up to date.
function rowsOf(player, name) {
  const rows = clone(player.boards.boards[name] || []);
  const own = Number(player.id);
  for (const row of rows) {
    if (row.id !== own || !PLAYER_BOARDS.includes(name)) continue;
    if (player.profile && player.profile.name) row.name = player.profile.name;
    if (player.publicProfile && player.publicProfile.countryCode) row.countryCode = player.publicProfile.countryCode;
  }
  return rows;
}

function getLeaderboards(player) {
  const leaders = {};
  for (const name of [...PLAYER_BOARDS, ...ALLIANCE_BOARDS]) {
    const [first] = rowsOf(player, name);
    if (!first) continue;
    leaders[name] = { name: first.name, value: first.value };
    if (first.allianceAcronym) leaders[name].allianceAcronym = first.allianceAcronym;
  }
  return { code: 200, msg: leaders };
}

function getLeaderboard(player, body) {
  if (!PLAYER_BOARDS.includes(body.type) && !ALLIANCE_BOARDS.includes(body.type)) refuse(`No board "${body.type}"`);
  return { code: 200, msg: { rows: rowsOf(player, body.type) } };
}

// The older boards by one measure, as the client's request interface names them.
function byMeasure(board, scoreKey) {
  return (player) => {
    const rows = rowsOf(player, board).map((row) => {
      if (scoreKey === 'value') return row;
      if (board.startsWith('alliances')) return { name: row.name, power: row.value, acronym: row.allianceAcronym || '' };
      const { value, ...rest } = row;
      return { ...rest, power: value };
    });
    return { code: 200, msg: { rows } };
  };
}

function getPlayerRankings(player, body) {
  const ranks = {};
  for (const name of PLAYER_BOARDS) {
    const row = rowsOf(player, name).find((r) => r.id === body.userId);
    if (row) ranks[`by${name.slice('playersBy'.length)}`] = { rank: row.rank };
  }
  return { code: 200, msg: ranks };
}

function getFaq(player) {
  return { code: 200, msg: { faq: clone(player.boards.faq) } };
}

function ownCode(player) {
  return player.world.init.msg.player.referralCode;
}

function setReferrer(player, body) {
  const code = body.referralCode.trim();
  if (player.boards.referrer) refuse('A referrer is recorded already');
  if (code === ownCode(player)) refuse('User cannot refer himself');
  const friend = player.boards.codes[code];
  if (!friend) refuse('Invalid referral code');
  if ((friend.referred || 0) >= player.boards.limit) refuse('max number of referrals reached');
  friend.referred = (friend.referred || 0) + 1;
  const { referred, ...card } = friend;
  player.boards.referrer = card;
  return { code: 200, msg: { referrer: clone(card) } };
}

function getReferrals(player) {
  return { code: 200, msg: { referrals: clone(player.boards.referred) } };
}

function snapshot(player) {
  return { boards: { referrer: clone(player.boards.referrer) } };
}

const routes = {
  'city.leaderboardHandler.getLeaderboards': { body: [], reply: getLeaderboards },
  'city.leaderboardHandler.getLeaderboard': { body: [['type', 'string']], reply: getLeaderboard },
  'city.leaderboardHandler.getPlayersByPower': { body: [], reply: byMeasure('playersByPower', 'power') },
  'city.leaderboardHandler.getAlliancesByPower': { body: [], reply: byMeasure('alliancesByPower', 'power') },
  'city.leaderboardHandler.getPlayersByResourcesGathered': { body: [], reply: byMeasure('playersByResourcesGathered', 'value') },
  'city.leaderboardHandler.getAlliancesByResourcesGathered': { body: [], reply: byMeasure('alliancesByResourcesGathered', 'value') },
  'city.leaderboardHandler.getPlayersByTroopsKilled': { body: [], reply: byMeasure('playersByTroopsKilled', 'value') },
  'city.leaderboardHandler.getAlliancesByTroopsKilled': { body: [], reply: byMeasure('alliancesByTroopsKilled', 'value') },
  'city.profileHandler.getPlayerRankings': { body: [['userId', 'uint']], reply: getPlayerRankings },
  'city.cityHandler.getFaq': { body: [], reply: getFaq },
  'city.facebookHandler.setReferrer': { body: [['referralCode', 'string']], reply: setReferrer },
  'city.facebookHandler.getReferrals': { body: [], reply: getReferrals },
  'city.facebookHandler.logInviteRequest': { body: [], reply: () => ({ code: 200, msg: {} }) },
};

module.exports = { seed, initGame, snapshot, routes };
