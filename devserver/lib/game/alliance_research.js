'use strict';
// The alliance research of a member: the research levels and their collected points, the
// expertises, the player's donation state of the day (research points, the next gold price, the
// donation chances in thousandths that refill one every 1800 seconds up to the daily maximum), the
// recommended research, the running research and the alliance storage.
//
// The player is a member only while the member's fixture is in place: fixtures/initGame-alliance.json
// copied to DIR/fixtures/ (then POST /reset, or a fresh start) makes the fixture's player a member of
// alliance 77 at rank 4 with that file's research state; its "user" members join the login reply.
// Without it the player is in no alliance and every route here is refused.
//
// The rules come from the configuration ("allianceResearches": type -> levels in order, each with
// "donate" {resource: amount}, "timeToComplete", "startResearch" {"researchPoints", "resources"} and
// "expertise"; "allianceDonation": "maxChancesPerDay", "gold" {"amount", "increaseBy"},
// "defaultRewards" {"researchPoints"}). Recommending, starting and activating need rank 4 or higher.
const replies = require('../replies');
const clock = require('./clock');
const timers = require('./timers');
const economy = require('./economy');
const { OPTIONAL } = require('./bodies');

const { refuse, number } = economy;

const MEMBER_FIXTURE = 'initGame-alliance.json';
const REFILL_SECONDS = 1800;
const OFFICER_RANK = 4;
const EXPERTISES = [45, 46, 47, 48, 49, 50, 51, 52];

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function levelsOf(config, type) {
  const entry = config.allianceResearches && config.allianceResearches[String(type)];
  return entry && typeof entry === 'object' ? Object.values(entry) : null;
}

function donation(config) {
  return config.allianceDonation || {};
}

function member(player) {
  if (!player.alliance) refuse('You are not in an alliance');
  return player.alliance;
}

function officer(player) {
  const alliance = member(player);
  if (alliance.rank < OFFICER_RANK) refuse(`Rank ${alliance.rank} may not do this; rank ${OFFICER_RANK} is needed`);
  return alliance;
}

function research(player, type) {
  const levels = levelsOf(player.config, type);
  if (!levels) refuse(`There is no alliance research ${type}`);
  const alliance = member(player);
  if (!alliance.researches[type]) alliance.researches[type] = { next: 1, points: 0 };
  return { levels, progress: alliance.researches[type] };
}

function expertise(player, type) {
  if (!EXPERTISES.includes(type) || !levelsOf(player.config, type)) refuse(`There is no expertise ${type}`);
  const alliance = member(player);
  if (!alliance.expertises[type]) alliance.expertises[type] = { level: 0, points: 0, activatedAt: 0, resourceType: 0 };
  return { levels: levelsOf(player.config, type), progress: alliance.expertises[type] };
}

// ---- donation chances

function maxChances(player) {
  return number(donation(player.config).maxChancesPerDay);
}

// The thousandths of a chance now: the stored amount plus what refilled since it was stored (one
// thousandth every 1.8 seconds), up to the daily maximum.
function chanceNow(player) {
  const donated = player.alliance.donated;
  const max = maxChances(player) * 1000;
  if (donated.chance >= max) return donated.chance;
  const refilled = Math.max(0, Math.floor((clock.now() - donated.chanceAt) / REFILL_SECONDS));
  return Math.min(max, donated.chance + refilled);
}

function setChance(player, amount) {
  player.alliance.donated.chance = amount;
  player.alliance.donated.chanceAt = clock.now();
}

function chanceBody(player) {
  return { amount: chanceNow(player), updatedAt: clock.isoDate(clock.now()) };
}

// ---- seeding and the login data

function seed(player) {
  player.alliance = null;
  const fixture = replies.override(MEMBER_FIXTURE);
  if (!fixture) return;
  const user = fixture.user || {};
  const data = replies.resolveTimes(fixture.player || {});
  const research = data.allianceResearch || {};
  const today = research.todayDonated || {};
  const alliance = {
    id: number(user.allianceId),
    rank: number(user.allianceRank),
    storage: clone(user.allianceResources || {}),
    researches: {},
    expertises: {},
    donated: { points: number(today.researchPoints), gold: number(today.goldAmount), chance: 0, chanceAt: clock.now() },
    recommended: null,
    bonuses: clone(data.allianceBonuses || {}),
  };
  const chance = today.chance || {};
  alliance.donated.chance = number(chance.amount);
  const at = Date.parse(chance.updatedAt);
  if (!Number.isNaN(at)) alliance.donated.chanceAt = at;
  for (const [type, byLevel] of Object.entries(research.allianceResearches || {})) {
    for (const [level, entry] of Object.entries(byLevel || {})) {
      alliance.researches[Number(type)] = { next: Number(level), points: number(entry && entry.researchPoints) };
      if (entry && entry.recommended === true) alliance.recommended = { type: Number(type), isExpertise: false };
    }
  }
  for (const [type, byLevel] of Object.entries(data.allianceExpertises || {})) {
    for (const [level, entry] of Object.entries(byLevel || {})) {
      const activatedAt = Date.parse(entry && entry.lastActivatedAt);
      alliance.expertises[Number(type)] = {
        level: Number(level),
        points: number(entry && entry.researchPoints),
        activatedAt: Number.isNaN(activatedAt) ? 0 : activatedAt,
        resourceType: number(entry && entry.resourceType),
      };
    }
  }
  player.alliance = alliance;
}

// A player who joins or founds an alliance mid-session: the research of that alliance with the
// day's donations not yet made (full chances, the first gold donation at the configured price),
// pushed as "onResetAllianceResearch" in the login's form so that the client's donation state is
// the server's.
function joined(player, allianceId, rank) {
  const gold = donation(player.config).gold || {};
  player.alliance = {
    id: number(allianceId),
    rank: number(rank),
    storage: {},
    researches: {},
    expertises: {},
    donated: { points: 0, gold: number(gold.amount), chance: maxChances(player) * 1000, chanceAt: clock.now() },
    recommended: null,
    bonuses: {},
  };
  player.push('onResetAllianceResearch', {
    todayDonated: { researchPoints: 0, goldAmount: player.alliance.donated.gold, chance: chanceBody(player) },
    allianceResearches: {},
  });
}

function runningBody(player) {
  const timer = timers.find(player, 'allianceResearch');
  if (!timer) return null;
  return { type: timer.data.type, level: timer.data.level, time_left: timers.secondsLeft(timer), real_time: timers.realTime(timer) };
}

function levelsBody(alliance) {
  const body = {};
  for (const [type, progress] of Object.entries(alliance.researches)) {
    const entry = { researchPoints: progress.points };
    if (alliance.recommended && !alliance.recommended.isExpertise && alliance.recommended.type === Number(type)) {
      entry.recommended = true;
    }
    body[type] = { [String(progress.next)]: entry };
  }
  return body;
}

function expertiseEntry(progress) {
  const entry = { researchPoints: progress.points };
  if (progress.activatedAt) entry.lastActivatedAt = clock.isoDate(progress.activatedAt);
  if (progress.resourceType) entry.resourceType = progress.resourceType;
  return entry;
}

function expertisesBody(alliance) {
  const body = {};
  for (const [type, progress] of Object.entries(alliance.expertises)) {
    const entry = expertiseEntry(progress);
    if (alliance.recommended && alliance.recommended.isExpertise && alliance.recommended.type === Number(type)) {
      entry.recommended = true;
    }
    body[type] = { [String(progress.level)]: entry };
  }
  return body;
}

function initGame(player, msg) {
  if (!player.alliance) return;
  const alliance = player.alliance;
  msg.player.allianceResearch = {
    todayDonated: { researchPoints: alliance.donated.points, goldAmount: alliance.donated.gold, chance: chanceBody(player) },
    allianceResearches: levelsBody(alliance),
  };
  const running = runningBody(player);
  if (running) msg.player.allianceResearch.allianceResearchTimer = running;
  msg.player.allianceExpertises = expertisesBody(alliance);
  msg.player.allianceBonuses = clone(alliance.bonuses);
}

// ---- donations

// Pays one donation (or every whole chance with `all`) in resources, or one in gold; the count.
function payDonation(player, cost, spendGold, all) {
  const alliance = player.alliance;
  if (spendGold) {
    economy.requireGold(player, alliance.donated.gold);
    economy.spendGold(player, alliance.donated.gold);
    const gold = donation(player.config).gold || {};
    alliance.donated.gold += number(gold.increaseBy);
    return 1;
  }
  const now = chanceNow(player);
  const whole = Math.floor(now / 1000);
  if (whole < 1) refuse('No donation chances left');
  const count = all ? whole : 1;
  const costs = {};
  for (const [type, amount] of Object.entries(cost || {})) costs[type] = number(amount) * count;
  economy.requireResources(player, costs);
  economy.pay(player, costs);
  setChance(player, now - count * 1000);
  return count;
}

function donationReply(player, count) {
  const points = number((donation(player.config).defaultRewards || {}).researchPoints) * count;
  player.alliance.donated.points += points;
  return { points, reply: { code: 200, msg: { donations: count, chance: chanceBody(player), goldAmount: player.alliance.donated.gold } } };
}

function donateToResearch(player, body) {
  const type = Number(body.type);
  const level = Number(body.level);
  const { levels, progress } = research(player, type);
  if (level !== progress.next || level > levels.length) {
    refuse(`Alliance research ${type} takes donations for level ${progress.next}, not ${level}`);
  }
  const def = levels[level - 1];
  const count = payDonation(player, def.donate, body.spendGold === true, body.allChancesAvailable === true);
  const { points, reply } = donationReply(player, count);
  progress.points += points;
  player.push('onRefreshAllianceResearch', { [String(type)]: { [String(level)]: { researchPoints: progress.points } } });
  return reply;
}

function donateToExpertise(player, body) {
  const type = Number(body.type);
  const { levels, progress } = expertise(player, type);
  const def = levels[Math.min(levels.length, Math.max(1, progress.level)) - 1];
  const cost = (def.expertise && def.expertise.donate) || {};
  const count = payDonation(player, cost, body.spendGold === true, body.allChancesAvailable === true);
  const { points, reply } = donationReply(player, count);
  progress.points += points;
  player.push('onRefreshAllianceExpertise', { [String(type)]: { [String(progress.level)]: { researchPoints: progress.points } } });
  return reply;
}

// ---- officers

function setAsRecommended(player, body) {
  const alliance = officer(player);
  const type = Number(body.type);
  const isExpertise = body.isExpertise === true;
  if (isExpertise) expertise(player, type);
  else research(player, type);
  const before = alliance.recommended;
  alliance.recommended = { type, isExpertise };
  const pushOne = (rec, value) => {
    if (rec.isExpertise) {
      const progress = alliance.expertises[rec.type];
      player.push('onRefreshAllianceExpertise', { [String(rec.type)]: { [String(progress.level)]: { recommended: value } } });
    } else {
      const progress = alliance.researches[rec.type];
      player.push('onRefreshAllianceResearch', { [String(rec.type)]: { [String(progress.next)]: { recommended: value } } });
    }
  };
  if (before && (before.type !== type || before.isExpertise !== isExpertise)) pushOne(before, false);
  pushOne(alliance.recommended, true);
  return { code: 200, msg: {} };
}

function storageCosts(alliance, resources) {
  for (const [key, amount] of Object.entries(resources || {})) {
    if (number(alliance.storage[key]) < number(amount)) refuse(`The alliance storage holds too little of ${key}`);
  }
  for (const [key, amount] of Object.entries(resources || {})) alliance.storage[key] = number(alliance.storage[key]) - number(amount);
}

function startResearch(player, body) {
  const alliance = officer(player);
  const type = Number(body.type);
  const level = Number(body.level);
  const { levels, progress } = research(player, type);
  if (level !== progress.next || level > levels.length) refuse(`Alliance research ${type} is at level ${progress.next - 1}`);
  if (timers.find(player, 'allianceResearch')) refuse('The alliance is researching already');
  const def = levels[level - 1];
  const start = def.startResearch || {};
  if (progress.points < number(start.researchPoints)) {
    refuse(`Alliance research ${type} has ${progress.points} of ${number(start.researchPoints)} research points`);
  }
  for (const [required, at] of Object.entries(def.requirements || {})) {
    const other = alliance.researches[Number(required)];
    if (!other || other.next - 1 < number(at)) refuse(`Alliance research ${required} of level ${at} is needed`);
  }
  storageCosts(alliance, start.resources);
  timers.start(player, 'allianceResearch', number(def.timeToComplete), { type, level });
  player.push('onStartUnlockAllianceResearch', { allianceResearchTimer: runningBody(player) });
  player.push('onRefreshAllianceStorage', { allianceResources: clone(alliance.storage) });
  return { code: 200, msg: {} };
}

timers.define('allianceResearch', {
  speedUpTypes: [],
  finish(player, timer) {
    const progress = player.alliance && player.alliance.researches[timer.data.type];
    if (!progress) return;
    progress.next = timer.data.level + 1;
    progress.points = 0;
    player.push('onRefreshAllianceResearch', { [String(timer.data.type)]: { [String(progress.next)]: { researchPoints: 0 } } });
  },
  refresh() {},
});

function activateExpertise(player, body) {
  officer(player);
  const type = body.type;
  const { levels, progress } = expertise(player, type);
  if (progress.level < 1) refuse(`Expertise ${type} has no level yet`);
  const data = levels[Math.min(levels.length, progress.level) - 1].expertise || {};
  const until = progress.activatedAt + (number(data.duration) + number(data.cooldown)) * 1000;
  if (progress.activatedAt && until > clock.now()) refuse(`Expertise ${type} is active or cooling down`);
  const resourceId = body.resourceId === undefined ? 0 : body.resourceId;
  if ((type === 50 || type === 51) && (resourceId < 1 || resourceId > 5)) refuse(`Expertise ${type} needs a resource`);
  progress.activatedAt = clock.now();
  progress.resourceType = resourceId;
  player.push('onRefreshAllianceExpertise', { [String(type)]: { [String(progress.level)]: expertiseEntry(progress) } });
  return { code: 200, msg: {} };
}

function snapshot(player) {
  const alliance = player.alliance;
  if (!alliance) return { alliance: null };
  return {
    alliance: {
      id: alliance.id,
      rank: alliance.rank,
      storage: clone(alliance.storage),
      researches: clone(alliance.researches),
      expertises: clone(alliance.expertises),
      donated: { points: alliance.donated.points, gold: alliance.donated.gold, chances: Math.floor(chanceNow(player) / 1000) },
      recommended: clone(alliance.recommended),
      running: runningBody(player),
    },
  };
}

const FLAG = ['true'];
const routes = {
  'city.allianceHandler.donateToResearch': {
    body: [['type', 'digits'], ['level', 'digits'], ['spendGold', ...FLAG, OPTIONAL], ['allChancesAvailable', ...FLAG, OPTIONAL]],
    reply: donateToResearch,
  },
  'city.allianceHandler.donateToExpertise': {
    body: [['type', 'digits'], ['spendGold', ...FLAG, OPTIONAL], ['allChancesAvailable', ...FLAG, OPTIONAL]],
    reply: donateToExpertise,
  },
  'city.allianceHandler.setAsRecommended': {
    body: [['type', 'digits'], ['isExpertise', ...FLAG, OPTIONAL]],
    reply: setAsRecommended,
  },
  'city.allianceHandler.startResearch': {
    body: [['type', 'digits'], ['level', 'digits']],
    reply: startResearch,
  },
  'city.allianceHandler.activateExpertise': {
    body: [['type', 'int'], ['resourceId', 'nonzero', OPTIONAL]],
    reply: activateExpertise,
  },
};

module.exports = { name: 'alliance research', seed, initGame, snapshot, routes, joined };
