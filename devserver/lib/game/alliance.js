'use strict';
// The alliances of the world and the player's place in one: the alliances with their members,
// admission status, description, invitations and applications (fixtures/alliances.json: alliance
// 77 with its leader of rank 5, a rank-4 officer and a rank-1 member, and the joinable list), the
// player's membership (with the member's fixture, fixtures/initGame-alliance.json, the player is a
// member of 77 at that file's rank; without it the player is in no alliance), and the player's
// alliance gifts and gift level (that file's "allianceGifts" and "allianceGiftLevel").
//
// The server decides what the client only offers: every route checks the player's rank against
// the privileges of the ranks (kick: rank 4 or 5 and above the member; a rank change: rank 3 or
// higher, above the member, the new rank below the player's own, except that the leader hands over
// leadership with rank 5; inviting, answering applications, the admission status and the
// description: rank 4 or 5). Answering an application pushes "onApplicationRefresh" {"playerId",
// "isRemoved": true}; inviting again renews the invitation's "expireAt" by a day. The player's answer
// to an invitation (accept or reject) changes its letter in the mail. Joining, creating and accepting an invitation push "onRefreshUser"
// with the new "allianceId", "allianceRank", "allianceAcronym" and "allianceName"; leaving pushes
// them cleared. Collecting every gift at once needs a VIP level whose configured benefits grant
// "collectAllAllianceGifts" and a VIP that is active ("vip" "active" of the player data).
const replies = require('../replies');
const clock = require('./clock');
const economy = require('./economy');
const allianceResearch = require('./alliance_research');
const { oneOf, table, OPTIONAL } = require('./bodies');

const { refuse, number } = economy;

const MEMBER_FIXTURE = 'initGame-alliance.json';
// A variant a test switches on (fixtures/scenarios/alliance-invitation.json under the state folder
// as alliance-invitation.json): {"allianceId", "fromMemberId"}, that alliance's member has invited
// the player; the mail carries the invitation letter.
const INVITATION_FIXTURE = 'alliance-invitation.json';
const WORLD_FIXTURE = 'alliances.json';
const LEADER = 5;
const OFFICER = 4;
const STATUSES = ['open', 'join', 'closed'];
const KINGDOM_WIDTH = 512;
const KINGDOM_HEIGHT = 1024;
const KINGDOMS_ON_X = 32;

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

// ---- seeding

function seed(player, world) {
  const fixture = replies.fixture(WORLD_FIXTURE) || {};
  player.alliances = {};
  for (const alliance of fixture.alliances || []) {
    player.alliances[alliance.id] = {
      ...clone(alliance),
      members: clone(alliance.members || []),
      invites: replies.resolveTimes(clone(alliance.invites || [])),
      applications: clone(alliance.applications || []),
    };
    const centre = player.alliances[alliance.id].resourceCenter;
    if (centre) centre.finishAt = unixIn(centre.endsIn);
  }
  player.nextAllianceId = 900;
  player.membership = null;
  player.gifts = [];
  player.giftLevel = { level: 0, points: 0, pointsRequired: 0 };
  const points = ((world.init && world.init.msg && world.init.msg.player) || {}).alliancePoints || {};
  player.alliancePoints = { total: number(points.total), pointsFromHelping: number(points.pointsFromHelping) };
  const member = replies.override(MEMBER_FIXTURE);
  if (member && member.user && player.alliances[member.user.allianceId]) {
    const alliance = player.alliances[member.user.allianceId];
    alliance.members.push(ownMember(player, world, number(member.user.allianceRank)));
    player.membership = { id: alliance.id, rank: number(member.user.allianceRank) };
    const data = replies.resolveTimes(member.player || {});
    player.gifts = clone(data.allianceGifts || []);
    player.giftLevel = { ...player.giftLevel, ...clone(data.allianceGiftLevel || {}) };
    if (data.alliancePoints) {
      player.alliancePoints = {
        total: number(data.alliancePoints.total),
        pointsFromHelping: number(data.alliancePoints.pointsFromHelping),
      };
    }
  }
  seedInvitation(player, world);
}

function seedInvitation(player, world) {
  const invitation = replies.override(INVITATION_FIXTURE);
  const alliance = invitation && player.alliances[invitation.allianceId];
  if (!alliance || player.membership) return;
  const from = alliance.members.find((m) => m.userId === invitation.fromMemberId) || alliance.members[0] || {};
  alliance.invites.push({
    id: Number(player.id), name: ownMember(player, world, 1).name, power: 0, troopsDestroyed: 0, coordinates: 0,
    alliance_member_id: from.userId || 0, alliance_member_name: from.name || '',
    expireAt: clock.isoDate(clock.now() + 86400 * 1000),
  });
}

// The invitations the player holds: the inviting alliance and its member.
function invitationsTo(player) {
  const held = [];
  for (const alliance of Object.values(player.alliances)) {
    const invite = alliance.invites.find((i) => String(i.id) === player.id);
    if (!invite) continue;
    held.push({
      alliance: { id: alliance.id, name: alliance.name, acronym: alliance.acronym },
      from: { id: number(invite.alliance_member_id), name: invite.alliance_member_name || '' },
    });
  }
  return held;
}

function ownMember(player, world, rank) {
  const user = (world.entry && world.entry.msg && world.entry.msg.user) || {};
  return { userId: Number(player.id), name: user.name || 'Commander', rank, power: number(user.power, 20), last_seen: 0, online: true };
}

// The post-init data lists the applications to the alliance to its officers (rank 4 or 5), and
// none to anybody else.
function postInitGame(player, msg) {
  const alliance = player.membership && player.alliances[player.membership.id];
  msg.allianceApplications = alliance && player.membership.rank >= OFFICER ? clone(alliance.applications) : [];
}

function initGame(player, msg) {
  // A member's player data names the alliance and its flag, as the login's user gives its id.
  const alliance = player.membership && player.alliances[player.membership.id];
  if (alliance) {
    msg.player.allianceName = alliance.name;
    msg.player.allianceCountryCode = alliance.countryCode || 'XX';
  }
  msg.player.allianceGifts = player.gifts;
  msg.player.allianceGiftLevel = player.giftLevel;
  msg.player.alliancePoints = clone(player.alliancePoints);
}

// ---- the alliance store

// A purchase of "city.storeItemsHandler.purchaseItem" with "store": "alliance": the price comes
// from the configuration's "allianceStoreItems" (item id to points), the points from the player's
// balance; the item goes into the inventory and the new balance is pushed.
function purchaseFromStore(player, body) {
  if (!player.membership) refuse('You are not in an alliance');
  const prices = player.config.allianceStoreItems || {};
  const price = prices[String(body.id)];
  if (price === undefined) refuse(`Item ${body.id} is not sold in the alliance store`);
  if (body.amount < 1) refuse('An amount of at least 1 is needed');
  const total = number(price) * body.amount;
  if (player.alliancePoints.total < total) refuse(`${total} alliance points are needed, ${player.alliancePoints.total} held`);
  player.alliancePoints.total -= total;
  economy.changeItems(player, { [body.id]: body.amount });
  player.push('onRefreshAlliancePoints', clone(player.alliancePoints));
  return { code: 200, msg: {} };
}

// ---- who the player is in the alliance

function own(player) {
  if (!player.membership) refuse('You are not in an alliance');
  const alliance = player.alliances[player.membership.id];
  if (!alliance) refuse('Your alliance no longer exists');
  return alliance;
}

function rankAtLeast(player, rank, what) {
  const alliance = own(player);
  if (player.membership.rank < rank) refuse(`Rank ${player.membership.rank} may not ${what}; rank ${rank} is needed`);
  return alliance;
}

function memberOf(alliance, userId) {
  return alliance.members.find((m) => String(m.userId) === String(userId));
}

function setOwnRank(player, rank) {
  player.membership.rank = rank;
  const me = memberOf(own(player), player.id);
  if (me) me.rank = rank;
  pushUser(player);
}

// The whole player record, as the login sends it with the state's name, power and place, and the
// alliance as it now stands: the client's record takes what the push holds, an absent kingdom as 0.
function pushUser(player) {
  const alliance = player.membership && player.alliances[player.membership.id];
  const entry = player.world.entry && player.world.entry.msg && player.world.entry.msg.user;
  const profile = player.profile || {};
  player.push('onRefreshUser', {
    user: {
      ...(entry || { id: Number(player.id) }),
      ...(profile.name !== undefined ? { name: profile.name } : {}),
      power: player.power,
      ...(player.position || {}),
      ...(player.wonders ? { titles: { ...player.wonders.playerTitles } } : {}),
      allianceId: alliance ? alliance.id : 0,
      allianceRank: alliance ? player.membership.rank : 0,
      allianceAcronym: alliance ? alliance.acronym : '',
      allianceName: alliance ? alliance.name : '',
    },
  });
}

function enter(player, alliance, rank) {
  if (player.membership) refuse('Player is already in an alliance');
  alliance.members.push(ownMember(player, player.world, rank));
  player.membership = { id: alliance.id, rank };
  alliance.invites = alliance.invites.filter((i) => String(i.id) !== player.id);
  pushUser(player);
  allianceResearch.joined(player, alliance.id, rank);
  require('./help').refresh(player);
}

// ---- the records the client reads

function allianceRecord(alliance) {
  const leader = alliance.members.find((m) => m.rank === LEADER);
  return {
    id: alliance.id,
    acronym: alliance.acronym,
    name: alliance.name,
    status: alliance.status,
    description: alliance.description || '',
    membersCount: alliance.members.length,
    power: alliance.members.reduce((sum, m) => sum + number(m.power), 0),
    countryCode: alliance.countryCode || 'XX',
    leader: leader ? { id: leader.userId, name: leader.name } : {},
  };
}

function memberRecord(alliance, m) {
  return {
    userId: m.userId,
    name: m.name,
    rank: m.rank,
    power: number(m.power),
    last_seen: number(m.last_seen),
    allianceAcronym: alliance.acronym,
    allianceId: alliance.id,
    countryCode: m.countryCode || 'XX',
    ...placeOf(m),
  };
}

// A member's city as the client reads it: the kingdom and the place inside it, from the member's
// place on the whole map (fixtures/alliances.json "x", "y").
function placeOf(m) {
  if (m.x === undefined || m.y === undefined) return {};
  const x = number(m.x);
  const y = number(m.y);
  return {
    realK: Math.floor(x / KINGDOM_WIDTH) + KINGDOMS_ON_X * Math.floor(y / KINGDOM_HEIGHT),
    displayedX: x % KINGDOM_WIDTH,
    displayedY: y % KINGDOM_HEIGHT,
  };
}

// With an event's id (the duel's registration screen), each member says whether the alliance's
// registration holds it and which time slots it marked (the player's own from its duel state).
function eventRecord(player, body, record) {
  if (body.eventId === undefined || !player.ava) return record;
  const own = String(record.userId) === String(player.id);
  return Object.assign(record, {
    avaRegistered: player.ava.members.map(String).includes(String(record.userId)) ? 1 : 0,
    availabilities: own ? player.ava.availabilities.slice() : [],
  });
}

// ---- reading

function getAlliance(player) {
  if (!player.membership || !player.alliances[player.membership.id]) return { code: 200, msg: {} };
  return { code: 200, msg: { alliance: allianceRecord(player.alliances[player.membership.id]) } };
}

function joinable(player) {
  return Object.values(player.alliances).filter((a) => !player.membership || a.id !== player.membership.id);
}

function getAlliances(player) {
  return { code: 200, msg: { alliances: joinable(player).map(allianceRecord) } };
}

function getByName(player, body) {
  const key = body.name.toLowerCase();
  return { code: 200, msg: { alliances: joinable(player).filter((a) => a.name.toLowerCase().includes(key)).map(allianceRecord) } };
}

function getAllianceMembers(player, body) {
  const alliance = body.allianceId === undefined ? own(player) : player.alliances[body.allianceId];
  if (!alliance) refuse(`There is no alliance ${body.allianceId}`);
  return {
    code: 200,
    msg: {
      members: alliance.members.map((m) => eventRecord(player, body, memberRecord(alliance, m))),
      onlineMembers: alliance.members.filter((m) => m.online).map((m) => m.userId),
    },
  };
}

function getAllianceMemberInfo(player, body) {
  const alliance = own(player);
  const m = alliance.members.find((x) => number(x.x) === body.x && number(x.y) === body.y);
  if (!m) refuse(`No member of your alliance at (${body.x}, ${body.y})`);
  const info = m.info || {};
  return {
    code: 200,
    msg: {
      reinforcements: { received: number(info.received), sent: number(info.sent) },
      wonderReinforcements: { sent: number(info.wonderSent) },
      marches: { outgoing: number(info.outgoing), incoming: number(info.incoming) },
    },
  };
}

function getAllianceDetails(player, body) {
  const alliance = player.alliances[body.id];
  if (!alliance) refuse(`There is no alliance ${body.id}`);
  return { code: 200, msg: allianceRecord(alliance) };
}

// ---- creating, joining, leaving

function taken(player, key, value) {
  return Object.values(player.alliances).some((a) => a[key].toLowerCase() === value.toLowerCase());
}

function checkName(player, body) {
  return { code: 200, msg: { nameTaken: taken(player, 'name', body.name) } };
}

function checkAcronym(player, body) {
  return { code: 200, msg: { acronymTaken: taken(player, 'acronym', body.acronym) } };
}

function createAlliance(player, body) {
  if (player.membership) refuse('Player is already in an alliance');
  if (body.name.trim() === '' || body.acronym.trim().length !== 3) refuse('A name and an acronym of 3 characters are needed');
  if (taken(player, 'name', body.name) || taken(player, 'acronym', body.acronym)) refuse('The name or the acronym is taken');
  const id = player.nextAllianceId++;
  player.alliances[id] = { id, acronym: body.acronym, name: body.name, status: 'open', description: '', members: [], invites: [], applications: [] };
  enter(player, player.alliances[id], LEADER);
  return { code: 200, msg: {} };
}

function join(player, body) {
  const alliance =
    body.id !== undefined
      ? player.alliances[body.id]
      : Object.values(player.alliances).find((a) => a.acronym === body.allianceAcronym);
  if (!alliance) refuse('There is no such alliance');
  const invited = alliance.invites.some((i) => String(i.id) === player.id);
  if (alliance.status !== 'open' && !invited) refuse(`Alliance ${alliance.id} does not take members directly`);
  enter(player, alliance, 1);
  return { code: 200, msg: {} };
}

function leave(player) {
  const alliance = own(player);
  if (player.membership.rank === LEADER && alliance.members.length > 1) refuse('The leader cannot leave while members remain');
  alliance.members = alliance.members.filter((m) => String(m.userId) !== player.id);
  player.membership = null;
  player.gifts = [];
  // The alliance research goes with the alliance.
  player.alliance = null;
  pushUser(player);
  return { code: 200, msg: {} };
}

// ---- managing members

function kick(player, body) {
  const alliance = rankAtLeast(player, OFFICER, 'kick members');
  const target = memberOf(alliance, body.memberId);
  if (!target || String(target.userId) === player.id) refuse(`${body.memberId} is not another member of your alliance`);
  if (target.rank >= player.membership.rank) refuse(`Rank ${player.membership.rank} may not kick a member of rank ${target.rank}`);
  alliance.members = alliance.members.filter((m) => m !== target);
  return { code: 200, msg: {} };
}

function setUserRank(player, body) {
  const alliance = rankAtLeast(player, 3, 'change ranks');
  const mine = player.membership.rank;
  const target = memberOf(alliance, body.memberId);
  if (!target || String(target.userId) === player.id) refuse(`${body.memberId} is not another member of your alliance`);
  if (target.rank >= mine) refuse(`Rank ${mine} may not change the rank of a member of rank ${target.rank}`);
  const handOver = mine === LEADER && body.newRank === LEADER;
  if (body.newRank < 1 || (body.newRank >= mine && !handOver)) refuse(`Rank ${mine} may not give rank ${body.newRank}`);
  target.rank = body.newRank;
  if (handOver) setOwnRank(player, OFFICER);
  return { code: 200, msg: {} };
}

function setStatus(player, body) {
  const alliance = rankAtLeast(player, OFFICER, 'change the admission status');
  alliance.status = body.status;
  return { code: 200, msg: {} };
}

function updateDescription(player, body) {
  const alliance = rankAtLeast(player, OFFICER, 'edit the description');
  alliance.description = body.description;
  return { code: 200, msg: { description: alliance.description } };
}

function invites(player) {
  const alliance = rankAtLeast(player, OFFICER, 'see the invitations');
  return { code: 200, msg: { invites: clone(alliance.invites) } };
}

function applications(player) {
  const alliance = rankAtLeast(player, OFFICER, 'see the applications');
  return { code: 200, msg: { applications: clone(alliance.applications) } };
}

function allianceManagement(player, body) {
  const alliance = rankAtLeast(player, OFFICER, `${body.action} players`);
  const id = String(body.userId);
  const listed = (list) => list.find((e) => String(e.id) === id);
  if (body.action === 'invite') {
    if (memberOf(alliance, id)) refuse('Player is already in an alliance');
    const invite = listed(alliance.invites);
    const expireAt = clock.isoDate(clock.now() + 86400 * 1000);
    const me = memberOf(alliance, player.id);
    if (invite) invite.expireAt = expireAt;
    else alliance.invites.push({ id: body.userId, name: `Player ${id}`, power: 0, alliance_member_name: me ? me.name : '', expireAt });
  } else if (body.action === 'cancel') {
    if (!listed(alliance.invites)) refuse(`No invitation to ${id}`);
    alliance.invites = alliance.invites.filter((e) => String(e.id) !== id);
  } else {
    const application = listed(alliance.applications);
    if (!application) refuse(`No application of ${id}`);
    alliance.applications = alliance.applications.filter((e) => e !== application);
    if (body.action === 'accept') alliance.members.push({ userId: body.userId, name: application.name, rank: 1, power: number(application.power), last_seen: 0 });
    player.push('onApplicationRefresh', { playerId: body.userId, isRemoved: true });
  }
  return { code: 200, msg: {} };
}

function playerManagement(player, body) {
  const alliance = player.alliances[body.allianceId];
  if (!alliance) refuse(`There is no alliance ${body.allianceId}`);
  if (player.membership) refuse('Player is already in an alliance');
  const invited = alliance.invites.some((i) => String(i.id) === player.id);
  if (body.action === 'apply') {
    if (alliance.status === 'closed') refuse(`Alliance ${alliance.id} takes no applications`);
    if (!alliance.applications.some((a) => String(a.id) === player.id)) {
      // The application carries the player's power, as the officers' list shows it.
      const own = ownMember(player, player.world, 1);
      alliance.applications.push({ id: Number(player.id), name: own.name, power: number(player.power, own.power) });
    }
  } else {
    if (!invited) refuse(`Alliance ${alliance.id} has not invited you`);
    if (body.action === 'accept') enter(player, alliance, 1);
    else alliance.invites = alliance.invites.filter((i) => String(i.id) !== player.id);
    // The invitation's letter follows its answer.
    require('./mail').invitationAnswered(player, alliance.id, body.action);
  }
  return { code: 200, msg: {} };
}

// ---- the alliance's buildings: its resource centre (fixtures/alliances.json "resourceCenter", its
// end "endsIn" seconds after the start), who gathers there ("gatherings") and who marches there
// ("incomingMarches"), their times "startedIn" and "endsIn" seconds from the start

function unixIn(seconds) {
  return Math.floor(clock.now() / 1000) + number(seconds);
}

function getAllianceBuildings(player) {
  const alliance = own(player);
  const centre = alliance.resourceCenter;
  if (!centre) return { code: 200, msg: { resourceCenter: {} } };
  const { endsIn, ...shown } = centre;
  return { code: 200, msg: { resourceCenter: { ...shown, finishAt: centre.finishAt, status: centre.status || 0 } } };
}

function gatherer(entry) {
  const { startedIn, endsIn, ...shown } = entry;
  return { ...shown, startedAt: unixIn(startedIn), finishAt: unixIn(endsIn) };
}

function getAllianceGatherings(player) {
  const alliance = own(player);
  return {
    code: 200,
    msg: {
      allianceGatherings: (alliance.gatherings || []).map(gatherer),
      incomingMarches: (alliance.incomingMarches || []).map(gatherer),
    },
  };
}

// The player's troops leave the centre: refused when the player gathers or marches at none.
function stopAllianceGathering(player) {
  const alliance = own(player);
  const centre = alliance.resourceCenter;
  if (!centre || !centre.status) refuse('You have no troops at the alliance resource centre');
  centre.status = 0;
  return { code: 200, msg: {} };
}

// ---- gifts

function giftDefinition(player, type) {
  const gifts = player.config.allianceGifts || {};
  return gifts[String(type)] || {};
}

function expired(gift) {
  const at = Date.parse(gift.expireAt);
  return gift.status === 'expired' || (gift.status === 'available' && !Number.isNaN(at) && at < clock.now());
}

function collectable(gift) {
  return gift.status === 'available' && !expired(gift);
}

function collectOne(player, gift) {
  const points = number(giftDefinition(player, gift.giftType).points);
  gift.status = 'collected';
  gift.reward = gift.giftType === 100 ? { gold: 5000 } : { loyaltyPoints: points };
  const level = player.giftLevel;
  level.points = number(level.points) + points;
  while (number(level.pointsRequired) > 0 && level.points >= level.pointsRequired) {
    level.points -= level.pointsRequired;
    level.level = number(level.level) + 1;
  }
  return gift;
}

function gift(player, id) {
  own(player);
  const found = player.gifts.find((g) => g.id === id);
  if (!found) refuse(`There is no gift ${id}`);
  return found;
}

function collectGift(player, body) {
  const found = gift(player, body.id);
  if (!collectable(found)) refuse(`Gift ${body.id} is not available`);
  collectOne(player, found);
  player.push('onRefreshAllianceGiftLevel', player.giftLevel);
  return { code: 200, msg: clone(found) };
}

function clearGift(player, body) {
  const found = gift(player, body.id);
  if (collectable(found)) refuse(`Gift ${body.id} is still to be collected`);
  player.gifts = player.gifts.filter((g) => g !== found);
  return { code: 200, msg: {} };
}

function vipGrantsCollectAll(player) {
  const vip = player.world.init.msg.player.vip || {};
  const level = (player.config.vipLevels || {})[String(vip.level)] || {};
  return Boolean(level.benefits) && level.benefits.collectAllAllianceGifts === true && vip.active === true;
}

function collectAllGifts(player) {
  own(player);
  if (!vipGrantsCollectAll(player)) refuse('Collecting all gifts needs an active VIP level that grants it');
  const collected = player.gifts.filter(collectable).map((g) => clone(collectOne(player, g)));
  if (collected.length > 0) player.push('onRefreshAllianceGiftLevel', player.giftLevel);
  return { code: 200, msg: { collectedGifts: collected } };
}

function clearExpiredGifts(player) {
  own(player);
  player.gifts = player.gifts.filter(collectable);
  return { code: 200, msg: {} };
}

function snapshot(player) {
  const alliance = player.membership && player.alliances[player.membership.id];
  return {
    membership: alliance ? { id: alliance.id, rank: player.membership.rank } : null,
    alliances: clone(player.alliances),
    gifts: clone(player.gifts),
    giftLevel: clone(player.giftLevel),
    alliancePoints: clone(player.alliancePoints),
  };
}

const EMPTY = [];
const routes = {
  'city.allianceHandler.checkName': { body: [['name', 'string']], reply: checkName },
  'city.allianceHandler.checkAcronym': { body: [['acronym', 'string']], reply: checkAcronym },
  'city.allianceHandler.createAlliance': { body: [['name', 'string'], ['acronym', 'string']], reply: createAlliance },
  'city.allianceHandler.join': {
    body: table([['id', 'int', OPTIONAL], ['allianceAcronym', 'string', OPTIONAL]], { exactlyOne: ['id', 'allianceAcronym'] }),
    reply: join,
  },
  'city.allianceHandler.leave': { body: EMPTY, reply: leave },
  'city.allianceHandler.kick': { body: [['memberId', 'uint']], reply: kick },
  'city.allianceHandler.setUserRank': { body: [['memberId', 'uint'], ['newRank', 'int']], reply: setUserRank },
  'city.allianceHandler.setStatus': { body: [['status', oneOf(...STATUSES)]], reply: setStatus },
  'city.allianceHandler.getByName': { body: [['name', 'string']], reply: getByName },
  'city.allianceHandler.invites': { body: EMPTY, reply: invites },
  'city.allianceHandler.applications': { body: EMPTY, reply: applications },
  'city.allianceHandler.allianceManagement': {
    body: [['action', oneOf('invite', 'accept', 'reject', 'cancel')], ['userId', 'uint']],
    reply: allianceManagement,
  },
  'city.allianceHandler.playerManagement': {
    body: [['action', oneOf('apply', 'accept', 'reject')], ['allianceId', 'int']],
    reply: playerManagement,
  },
  'city.allianceHandler.getAllianceDetails': { body: [['id', 'int']], reply: getAllianceDetails },
  'city.allianceHandler.updateDescription': { body: [['description', 'string']], reply: updateDescription },
  'city.allianceHandler.collectGift': { body: [['id', 'uint']], reply: collectGift },
  'city.allianceHandler.clearGift': { body: [['id', 'uint']], reply: clearGift },
  'city.allianceHandler.collectAllGifts': { body: EMPTY, reply: collectAllGifts },
  'city.allianceHandler.clearExpiredGifts': { body: EMPTY, reply: clearExpiredGifts },
  'city.allianceHandler.getAllianceBuildings': { body: EMPTY, reply: getAllianceBuildings },
  'city.allianceHandler.getAllianceGatherings': { body: EMPTY, reply: getAllianceGatherings },
  'city.allianceHandler.stopAllianceGathering': { body: EMPTY, reply: stopAllianceGathering },
  'city.cityHandler.getAlliance': { body: EMPTY, reply: getAlliance },
  'city.cityHandler.getAlliances': { body: EMPTY, reply: getAlliances },
  'city.cityHandler.getAllianceMembers': {
    body: [['allianceId', 'nonzero', OPTIONAL], ['eventId', 'nonzero', OPTIONAL]],
    reply: getAllianceMembers,
  },
  'city.cityHandler.getAllianceMemberInfo': { body: [['x', 'uint'], ['y', 'uint']], reply: getAllianceMemberInfo },
};

module.exports = {
  name: 'alliance', seed, initGame, postInitGame, snapshot, routes, own: (player) => player.membership, purchaseFromStore, invitationsTo,
};
