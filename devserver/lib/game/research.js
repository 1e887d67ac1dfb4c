'use strict';
// The researches: every type's level and the research queues (queue 2 with the "secondResearch"
// perk). Plays the timed and the instant research from the configuration's table ("researches":
// type -> level -> "timeToComplete", "totalPower", "requirements": {"resources", "buildings",
// "researches"}; "researchesMaxLevel": type -> highest level).
//
// The levels and the queues of the fixture world are the running game's pushes after the login
// (fixtures/pushes.json: "onRefreshResearches", "onRefreshResearchTimer", "onRefreshResearch2Timer"),
// and every login gets them pushed again. A start pushes the queue's timer; a finish pushes the new
// level ("onRefreshResearches"), then the queue's finish, then the power.
const economy = require('./economy');
const timers = require('./timers');
const city = require('./city');

const { refuse, number } = economy;

const QUEUE_KINDS = { 1: 'research', 2: 'research2' };
const REFRESH_ROUTES = { 1: 'onRefreshResearchTimer', 2: 'onRefreshResearch2Timer' };
const FINISH_ROUTES = { 1: 'onFinishResearchTimer', 2: 'onFinishResearch2Timer' };

function levelOf(config, type, level) {
  const entry = config.researches && config.researches[String(type)];
  return (entry && entry[String(level)]) || null;
}

function totalPower(config, type, level) {
  const def = level > 0 ? levelOf(config, type, level) : null;
  return def ? number(def.totalPower) : 0;
}

function queues(player) {
  const subscriptions = player.world.init.msg.player.subscriptions || [];
  return JSON.stringify(subscriptions).includes('"secondResearch"') ||
    require('./store').hasPerk(player, 'secondResearch') ? 2 : 1;
}

function current(player, type) {
  return number(player.research.levels[String(type)]);
}

function timerBody(timer) {
  return {
    type: timer.data.type,
    level: timer.data.level,
    time_left: timers.secondsLeft(timer),
    real_time: timers.realTime(timer),
    helps_requested: timer.data.helps_requested,
    helps_received: timer.data.helps_received,
  };
}

function setLevel(player, type, level) {
  const before = current(player, type);
  player.research.levels[String(type)] = level;
  player.push('onRefreshResearches', { [String(type)]: level });
  return before;
}

function defineQueue(queue) {
  timers.define(QUEUE_KINDS[queue], {
    speedUpTypes: ['', 'research'],
    finish(player, timer) {
      const before = setLevel(player, timer.data.type, timer.data.level);
      player.push(FINISH_ROUTES[queue], {});
      economy.addPower(player, totalPower(player.config, timer.data.type, timer.data.level) -
        totalPower(player.config, timer.data.type, before));
    },
    refresh(player, timer) {
      player.push(REFRESH_ROUTES[queue], timerBody(timer));
    },
  });
}
defineQueue(1);
defineQueue(2);

function pushed(world, route) {
  const push = (Array.isArray(world.pushes) ? world.pushes : []).find((p) => p && p.route === route);
  return push ? push.body : undefined;
}

function seed(player, world) {
  const levels = {};
  for (const [type, level] of Object.entries(pushed(world, 'onRefreshResearches') || {})) levels[type] = number(level);
  player.research = { levels };
  for (const queue of [1, 2]) {
    const timer = pushed(world, REFRESH_ROUTES[queue]);
    if (timer && number(timer.time_left) > 0) {
      timers.start(player, QUEUE_KINDS[queue], number(timer.real_time, timer.time_left), {
        type: number(timer.type), level: number(timer.level),
        helps_requested: number(timer.helps_requested), helps_received: number(timer.helps_received),
      }, number(timer.time_left));
    }
  }
}

function afterLogin(player) {
  player.push('onRefreshResearches', { ...player.research.levels });
  for (const queue of [1, 2]) {
    const timer = timers.find(player, QUEUE_KINDS[queue]);
    if (timer) player.push(REFRESH_ROUTES[queue], timerBody(timer));
  }
}

function snapshot(player) {
  const running = {};
  for (const queue of [1, 2]) {
    const timer = timers.find(player, QUEUE_KINDS[queue]);
    running[queue] = timer ? timerBody(timer) : null;
  }
  return { researches: { ...player.research.levels }, researchQueues: { available: queues(player), queues: running } };
}

// The level a research of `type` reaches next, checked against the table and the requirements
// (the resources too, unless an item pays for it).
function nextLevel(player, type, level, withResources = true) {
  const def = levelOf(player.config, type, level);
  if (!def) refuse(`Level ${level} of research ${type} is not in the research table`);
  const max = player.config.researchesMaxLevel && player.config.researchesMaxLevel[String(type)];
  if (max !== undefined && level > number(max)) refuse(`Research ${type} ends at level ${max}`);
  if (level !== current(player, type) + 1) refuse(`Research ${type} is at level ${current(player, type)}, not ${level - 1}`);
  for (const queue of [1, 2]) {
    const timer = timers.find(player, QUEUE_KINDS[queue]);
    if (timer && timer.data.type === type) refuse('You have a research in progress');
  }
  const requirements = def.requirements || {};
  for (const [building, at] of Object.entries(requirements.buildings || {})) {
    if (city.highestLevel(player, Number(building)) < number(at)) refuse('Buildings requirement not met');
  }
  for (const [research, at] of Object.entries(requirements.researches || {})) {
    if (current(player, research) < number(at)) refuse(`Research ${research} of level ${at} is needed`);
  }
  if (withResources) economy.requireResources(player, requirements.resources);
  return def;
}

function pay(player, def) {
  const resources = (def.requirements && def.requirements.resources) || {};
  if (Object.keys(resources).length > 0) economy.pay(player, resources);
}

function start(player, body) {
  const def = nextLevel(player, body.researchType, body.level);
  const queue = body.slot;
  if (queue < 1 || queue > queues(player)) refuse(`Research queue ${queue} is not available`);
  if (timers.find(player, QUEUE_KINDS[queue])) refuse(`Research queue ${queue} is busy`);
  pay(player, def);
  const timer = timers.start(player, QUEUE_KINDS[queue], number(def.timeToComplete), {
    type: body.researchType, level: body.level, helps_requested: 0, helps_received: 0,
  });
  player.push(REFRESH_ROUTES[queue], timerBody(timer));
  return { code: 200, msg: {} };
}

function instantResearch(player, body) {
  const def = nextLevel(player, body.researchType, body.level);
  const gold = economy.goldForTime(player.config, number(def.timeToComplete));
  economy.requireGold(player, gold);
  pay(player, def);
  economy.spendGold(player, gold);
  const before = setLevel(player, body.researchType, body.level);
  economy.addPower(player, totalPower(player.config, body.researchType, body.level) -
    totalPower(player.config, body.researchType, before));
  return { code: 200, msg: {} };
}

const routes = {
  'city.researchHandler.start': {
    body: [['researchType', 'int'], ['level', 'int'], ['slot', 'int']],
    reply: start,
  },
  'city.researchHandler.instantResearch': {
    body: [['researchType', 'int'], ['level', 'int'], ['goldCost', 'int'], ['realTime', 'int'], ['slot', 'int']],
    reply: instantResearch,
  },
};

module.exports = { name: 'research', seed, afterLogin, snapshot, routes, QUEUE_KINDS, nextLevel, setLevel, totalPower };
