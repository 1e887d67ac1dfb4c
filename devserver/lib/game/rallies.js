'use strict';
// The rallies the player sees (fixtures/rallies.json: "rallies", which the player joined, and
// "defensiveRallies", aimed at the player; none in the shared world, whose other players' screens a
// rally would change: fixtures/rallies-world.json, put under DIR/fixtures/rallies.json, has one of
// each; fixtures/rallies-on-ally.json has a rival's rally on an ally of the player, no threat to
// the player; fixtures/rallies-leader.json has the player lead one with another member) and the one rally
// the player leads (marches.js keeps its
// troops and slot). The rally list answers both tables, the player's own rally first; opening the
// player's rally (marches.js's "city.cityHandler.startRally") pushes "onRefreshRally" with it, and
// cancelling it pushes the cancellation; sending a member of the player's rally home removes the
// member and pushes "onRefreshRallyMember" with "isRemoved"; a rally-join march to the leader's
// castle of a joined-table rally makes the player its member (pushed "onRefreshRallyMember"; a
// second join, or one where no rally gathers, is refused); a march speed-up item on the player's
// march to an ally's rally (items.js) shortens it and pushes the member. The monuments of the map answer
// whether they were gathered ("gatheredMonuments": the ids).
const bodies = require('./bodies');
const clock = require('./clock');
const economy = require('./economy');
const marches = require('./marches');
const replies = require('../replies');
const timers = require('./timers');

const { refuse, number } = economy;
const FIXTURE = 'rallies.json';
// A rally's own march, and its "waitingFor" once it marches.
const RALLY = 14;
const MARCHING = 255;
// Tiles a second of a troop type the configuration gives no speed.
const DEFAULT_TROOP_SPEED = 0.1;

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function seed(player, world) {
  const fixture = replies.resolveTimes(replies.fixture(FIXTURE) || {});
  const record = world.init.msg.player;
  player.rallies = {
    joined: Array.isArray(fixture.rallies) ? clone(fixture.rallies) : [],
    onPlayer: Array.isArray(fixture.defensiveRallies) ? clone(fixture.defensiveRallies) : [],
    // A fixture may have the player lead a rally from the start ("ownRally"), with members of its own.
    own: fixture.ownRally && typeof fixture.ownRally === 'object' ? clone(fixture.ownRally) : null,
    gatheredMonuments: new Set((fixture.gatheredMonuments || []).map(Number)),
    name: String(record.name || ''),
    kingdomId: number(record.kingdomId),
    // When each of the player's marches to an ally's rally arrives (march id -> ms).
    arrivals: new Map(),
  };
  for (const march of joinedMarches(player)) {
    player.rallies.arrivals.set(Number(march.id), clock.now() + number(march.time_left) * 1000);
  }
}

// The marches of the members of the rallies the player joined.
function joinedMarches(player) {
  const found = [];
  for (const rally of player.rallies.joined) {
    for (const member of rally.members || []) {
      if (member && member.march && typeof member.march === 'object') found.push(member.march);
    }
  }
  return found;
}

// A joined rally's member marches with their time left now.
function withTimesLeft(player) {
  for (const march of joinedMarches(player)) {
    const at = player.rallies.arrivals.get(Number(march.id));
    if (at !== undefined) march.time_left = Math.max(0, Math.ceil((at - clock.now()) / 1000));
  }
}

function playerId(player) {
  return Number(player.id);
}

function sumTroops(troops) {
  let total = 0;
  for (const types of Object.values(troops || {})) {
    for (const n of Object.values(types || {})) total += number(n);
  }
  return total;
}

// The castle the player's rally aims at, from the map (global x and y), as a rally's target names it.
function targetAt(player, x, y) {
  const castle = marches.mapObjectAt(player, 'castle', x, y);
  const item = castle ? castle.item : {};
  const alliance = number(item.allianceId) > 0 && player.alliances ? player.alliances[String(item.allianceId)] : null;
  return {
    id: number(item.id), name: String(item.name || ''), level: number(item.level), side: number(item.side),
    avatarId: number(item.avatarId), frameId: number(item.frameId), allianceId: number(item.allianceId),
    allianceAcronym: alliance ? String(alliance.acronym || '') : '',
  };
}

// The rally object of the player's own rally, as the list and the pushes send it.
function ownRally(player, started) {
  const home = player.marches.home;
  const k = player.rallies.kingdomId;
  const inKingdom = (v, size) => ((v % size) + size) % size;
  const target = targetAt(player, started.x, started.y);
  return {
    minutes: started.minutes,
    waitingFor: 0,
    troopsRallied: sumTroops(started.troops),
    troopsCapacity: 100000,
    recommendedTroops: started.recommendedTroops,
    startAt: clock.isoDate(started.startedAt + started.minutes * 60 * 1000),
    owner: {
      id: playerId(player), name: player.rallies.name,
      allianceId: player.membership ? number(player.membership.id) : 0,
      coordinates: { x: inKingdom(home.x, 512), y: inKingdom(home.y, 1024), k },
    },
    target: {
      ...target, type: 'Player',
      coordinates3D: { x: inKingdom(started.x, 512), y: inKingdom(started.y, 1024), k: marches.kingdomOf(started.x, started.y) },
    },
    members: [{
      player: { id: String(player.id), name: player.rallies.name, x: home.x, y: home.y },
      troops: clone(started.troops),
    }],
  };
}

// The player's rally, kept beside marches.js's record of its troops and slot. Its waiting time
// runs on the game clock ("rallyStart"); then it marches.
function afterStart(player) {
  const started = player.marches.rally;
  if (!started) return;
  started.startedAt = clock.now();
  player.rallies.own = ownRally(player, started);
  player.rallies.waiting = timers.start(player, 'rallyStart', started.minutes * 60, {});
  player.push('onRefreshRally', player.rallies.own);
}

function afterCancel(player) {
  if (player.rallies.waiting) timers.cancel(player.rallies.waiting);
  player.rallies.waiting = null;
  player.rallies.own = null;
  player.push('onRefreshRally', { cancelled: true, owner: { id: playerId(player) } });
}

// The seconds a rally takes to its target: the straight way at the pace of its slowest troop type
// (the configuration's "realSpeed", tiles a second).
function rallyMarchSeconds(player, started) {
  const home = player.marches.home;
  const distance = Math.hypot(number(started.x) - home.x, number(started.y) - home.y);
  const table = Array.isArray(player.config.troops) ? player.config.troops : [];
  let slowest = Infinity;
  for (const [tier, types] of Object.entries(started.troops || {})) {
    for (const [type, count] of Object.entries(types || {})) {
      if (!(number(count) > 0)) continue;
      const row = table.find((t) => t && number(t.tier) === Number(tier) && number(t.type) === Number(type));
      const speed = row ? Number(row.realSpeed) : NaN;
      if (speed > 0) slowest = Math.min(slowest, speed);
    }
  }
  return Math.max(1, Math.ceil(distance / (Number.isFinite(slowest) ? slowest : DEFAULT_TROOP_SPEED)));
}

// The waiting time is over: the rally marches to its target as one army, the player's march of
// type 14 ("onRefreshMarch"), and its rally object says so ("waitingFor" 255, its "march" end).
function rallyMarches(player) {
  const started = player.marches.rally;
  const own = player.rallies.own;
  player.rallies.waiting = null;
  if (!started || !own) return;
  const seconds = rallyMarchSeconds(player, started);
  started.marching = true;
  marches.launch(player, {
    type: RALLY, xFinish: number(started.x), yFinish: number(started.y), troops: clone(started.troops || {}),
    commanderId: started.commanderId,
  }, seconds);
  own.waitingFor = MARCHING;
  own.march = { finishAtDate: clock.isoDate(clock.now() + seconds * clock.scale() * 1000) };
  player.push('onRefreshRally', clone(own));
}

timers.define('rallyStart', {
  finish: rallyMarches,
  refresh() {},
  speedUpTypes: [],
});

// The rally's march has reached the castle: the battle is won, its report filed, and the rally is
// over (pushed as its end, "cancelled"); its troops march home (marches.js turns the march round).
function rallyArrives(player, march) {
  const own = player.rallies.own;
  const started = player.marches.rally;
  player.marches.rally = null;
  player.rallies.own = null;
  if (!own) return;
  const target = own.target || {};
  const sent = sumTroops(march.troops);
  const member = {
    player: { id: playerId(player), name: player.rallies.name }, troopsCount: sent, troops: clone(march.troops || {}),
    troopsKilled: {}, troopsInjured: {}, troopsRemaining: clone(march.troops || {}),
  };
  require('./mail').fileBattleReport(player, 'rally', {
    winner: 'attacker', targetType: 'Player', battleAt: { x: number(march.xFinish), y: number(march.yFinish) },
    attacker: {
      id: playerId(player), name: player.rallies.name, initialTroopsAmount: sent, troopsLostAmount: 0,
      troopsKilledAmount: 0, troopsInjuredAmount: 0, powerLost: 0, members: [member],
    },
    defender: {
      id: number(target.id), name: String(target.name || ''), allianceAcronym: String(target.allianceAcronym || ''),
      initialTroopsAmount: 0, troopsKilledAmount: 0, troopsInjuredAmount: 0, powerLost: 0, members: [],
    },
  });
  if (started) started.marching = false;
  player.push('onRefreshRally', { cancelled: true, owner: { id: playerId(player) } });
}
marches.whenArrives(RALLY, rallyArrives);

// The rally routes of marches.js also tell the rallies (their pushes follow their reply).
function alsoAfter(route, then) {
  const handling = marches.routes[route];
  const reply = handling.reply;
  handling.reply = (player, body) => {
    const answer = reply(player, body);
    if (answer && answer.code === 200) then(player);
    return answer;
  };
}
alsoAfter('city.cityHandler.startRally', afterStart);
alsoAfter('city.cityHandler.cancelRally', afterCancel);

const RALLY_JOIN = 13;

// The ally's rally that gathers at a global position (its leader's castle), or none.
function rallyAt(player, x, y) {
  return player.rallies.joined.find((rally) => {
    const at = rally && rally.owner && rally.owner.coordinates;
    if (!at) return false;
    const k = number(at.k);
    return (k % 32) * 512 + number(at.x) === x && Math.floor(k / 32) * 1024 + number(at.y) === y;
  }) || null;
}

// A march of the player to an ally's rally (a rally join, to the leader's castle) is sent only to a
// rally gathering there that the player has not joined yet; once it is sent, the player is the
// rally's member with that march on its way, and the member is pushed.
function beforeJoin(player, body) {
  if (number(body.type) !== RALLY_JOIN) return null;
  const rally = rallyAt(player, number(body.finishCoordinateX), number(body.finishCoordinateY));
  if (!rally) refuse(`No rally gathers at ${body.finishCoordinateX},${body.finishCoordinateY}`);
  if ((rally.members || []).some((m) => m && m.player && String(m.player.id) === String(player.id))) {
    refuse('ER_DUP_ENTRY');
  }
  return rally;
}

function afterJoin(player, rally) {
  const march = player.marches.out[player.marches.out.length - 1];
  if (!march) return;
  const home = player.marches.home;
  const seconds = number(march.real_time);
  const member = {
    player: { id: String(player.id), name: player.rallies.name, x: home.x % 512, y: home.y % 1024 },
    troops: clone(march.troops || {}),
    march: { id: Number(march.id), type: RALLY_JOIN, time_left: seconds, real_time: seconds },
  };
  rally.members = rally.members || [];
  rally.members.push(member);
  rally.troopsRallied = number(rally.troopsRallied) + sumTroops(member.troops);
  player.rallies.arrivals.set(Number(march.id), clock.now() + seconds * 1000);
  player.push('onRefreshRallyMember', { rallyId: Number(rally.owner.id), member: clone(member) });
}

{
  const handling = marches.routes['city.cityHandler.startMarch'];
  const reply = handling.reply;
  handling.reply = (player, body) => {
    const rally = beforeJoin(player, body);
    const answer = reply(player, body);
    if (rally && answer && answer.code === 200) afterJoin(player, rally);
    return answer;
  };
}

function getRallies(player) {
  withTimesLeft(player);
  const offensive = player.rallies.own ? [player.rallies.own, ...player.rallies.joined] : player.rallies.joined;
  return { code: 200, msg: { rallies: clone(offensive), defensiveRallies: clone(player.rallies.onPlayer) } };
}

function releaseRallyMember(player, body) {
  const rally = player.rallies.own;
  if (!rally) refuse('The player leads no rally');
  const from = String(body.fromUserId);
  if (from === String(player.id)) refuse('The owner cannot be sent home');
  const index = rally.members.findIndex((m) => String(m.player.id) === from);
  if (index < 0) refuse(`No member ${from} in the rally`);
  const [member] = rally.members.splice(index, 1);
  player.push('onRefreshRallyMember', { rallyId: playerId(player), member, isRemoved: true });
  return { code: 200, msg: {} };
}

// A march speed-up item ("multiplier" of the time left) on the player's march to an ally's rally
// ("marchId" with "isAllianceMarch"): the march arrives sooner and its rally's member is pushed.
function speedUpAllianceMarch(player, def, body) {
  const id = Number(body.marchId);
  const multiplier = Number(def.multiplier);
  if (!(multiplier >= 0 && multiplier < 1)) refuse('The march speed-up has no multiplier below 1');
  withTimesLeft(player);
  for (const rally of player.rallies.joined) {
    const member = (rally.members || []).find((m) => m && m.march && Number(m.march.id) === id);
    if (!member) continue;
    return () => {
      const left = Math.floor(number(member.march.time_left) * multiplier);
      player.rallies.arrivals.set(id, clock.now() + left * 1000);
      member.march.time_left = left;
      player.push('onRefreshRallyMember', { rallyId: Number(rally.owner.id), member: clone(member) });
    };
  }
  return refuse(`No march ${body.marchId} of the player to an ally's rally`);
}

function isMonumentGathered(player, body) {
  return { code: 200, msg: { gathered: player.rallies.gatheredMonuments.has(Number(body.monumentId)) } };
}

function snapshot(player) {
  return { rallies: { own: player.rallies.own, joined: player.rallies.joined, onPlayer: player.rallies.onPlayer } };
}

const routes = {
  'city.cityHandler.getRallies': { body: bodies.EMPTY, reply: getRallies },
  'city.cityHandler.releaseRallyMember': { body: [['fromUserId', 'uint']], reply: releaseRallyMember },
  'map.mapHandler.isMonumentGathered': { body: [['monumentId', 'uint']], reply: isMonumentGathered },
};

module.exports = { name: 'rallies', seed, snapshot, routes, speedUpAllianceMarch };
