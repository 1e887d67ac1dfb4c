'use strict';
// The troops: ready at home, injured, imprisoned, and the three actions on them with their timers:
// training (also the upgrade of troops to a higher tier), healing and liberation. Counts are kept
// as the client reads them, tier -> type -> count ({"1": {"2": 40}}).
//
// The configuration's "troops" entries give per troop kind "trainRequirements" and
// "healRequirements" ({"resources": {"food": n, ..}, "time": seconds per troop}), "power" and
// "liberateRequirements" {"liberationPass": passes per troop}; the prison camp's level gives the
// liberation time ("reviveTime") and capacity ("resurrectCapacity"). Instant actions pay the gold of
// their time as well. Training needs a barracks, healing a hospital (at most its beds), liberation a
// prison camp and liberation passes (instant liberation passes when instant).
//
// The fixture world's counts and training are the running game's pushes after the login
// (fixtures/pushes.json), the imprisoned troops the post-init data's, the heal in progress the
// player record's "healTroopsTimer" (its "troops", which the client does not read, are the troops
// being healed). A finish pushes the timer's finish, then the counts that changed, then the power.
const bodies = require('./bodies');
const economy = require('./economy');
const timers = require('./timers');
const city = require('./city');

const { refuse, number } = economy;
const { OPTIONAL } = bodies;

const PRISON_CAMP = 3;
const BARRACKS = 10;
const HOSPITAL = 12;
const { RESOURCE_NAMES } = economy;

function troopDef(config, type, tier) {
  return (Array.isArray(config.troops) ? config.troops : [])
    .find((t) => number(t.type) === number(type) && number(t.tier) === number(tier)) || null;
}

function count(counts, tier, type) {
  return number(counts[String(tier)] && counts[String(tier)][String(type)]);
}

function change(counts, tier, type, delta) {
  const row = counts[String(tier)] || (counts[String(tier)] = {});
  row[String(type)] = Math.max(0, count(counts, tier, type) + delta);
}

function each(selection, visit) {
  for (const [tier, types] of Object.entries(selection)) {
    for (const [type, n] of Object.entries(types)) visit(Number(tier), Number(type), n);
  }
}

function total(selection) {
  let sum = 0;
  each(selection, (tier, type, n) => { sum += n; });
  return sum;
}

// Resources by type number for `amount` troops of a kind's requirement {"food": 20, ..}.
function resourceCosts(requirements, amount, into = {}) {
  for (const [name, perTroop] of Object.entries((requirements && requirements.resources) || {})) {
    const type = RESOURCE_NAMES[name];
    if (type) into[type] = (into[type] || 0) + number(perTroop) * amount;
  }
  return into;
}

function powerOf(config, selection) {
  let power = 0;
  each(selection, (tier, type, n) => { power += number((troopDef(config, type, tier) || {}).power) * n; });
  return power;
}

function pushReady(player) {
  player.push('onRefreshTroops', { troops: player.troops.ready });
}

function pushInjured(player) {
  player.push('onRefreshTroopsInjured', { troopsInjured: player.troops.injured });
}

function pushImprisoned(player) {
  player.push('onRefreshTroopsImprisoned', { troops: player.troops.imprisoned });
}

// Troops that come home: counts, power.
function comeHome(player, selection) {
  each(selection, (tier, type, n) => change(player.troops.ready, tier, type, n));
  pushReady(player);
  economy.addPower(player, powerOf(player.config, selection));
}

// Troops the player keeps that leave the city or come back to it (a march, a rally, reinforcements
// abroad): the city's counts change, the player's power does not, as troops away are still owned.
function move(player, selection) {
  each(selection, (tier, type, n) => change(player.troops.ready, tier, type, n));
  pushReady(player);
}

function trainBody(timer) {
  const body = {
    time_left: timers.secondsLeft(timer),
    real_time: timers.realTime(timer),
    type: timer.data.type,
    tier: timer.data.tier,
    amount: timer.data.amount,
  };
  if (timer.data.upgradeFrom) body.upgradeFrom = timer.data.upgradeFrom;
  return body;
}

function healBody(timer) {
  return {
    time_left: timers.secondsLeft(timer),
    real_time: timers.realTime(timer),
    amount: timer.data.amount,
    helps_requested: timer.data.helps_requested,
    helps_received: timer.data.helps_received,
  };
}

function liberateBody(timer) {
  return { time_left: timers.secondsLeft(timer), real_time: timers.realTime(timer), amount: timer.data.amount };
}

// What a training brings home: the troops trained, less the ones an upgrade took from their tier.
function trained(data) {
  return { [String(data.tier)]: { [String(data.type)]: data.amount } };
}

function finishTraining(player, data) {
  comeHome(player, trained(data));
  if (data.upgradeFrom) {
    economy.addPower(player, -powerOf(player.config, { [String(data.upgradeFrom)]: { [String(data.type)]: data.amount } }));
  }
}

timers.define('train', {
  speedUpTypes: ['', 'train'],
  finish(player, timer) {
    player.push('onFinishTrainTimer', {});
    finishTraining(player, timer.data);
  },
  refresh(player, timer) {
    player.push('onRefreshTrainTimer', trainBody(timer));
  },
});

timers.define('healTroops', {
  speedUpTypes: ['', 'healTroops'],
  finish(player, timer) {
    player.push('onFinishHealTroopsTimer', {});
    comeHome(player, timer.data.troops);
  },
  refresh(player, timer) {
    player.push('onRefreshHealTroopsTimer', healBody(timer));
  },
});

timers.define('liberateTroops', {
  speedUpTypes: [],
  finish(player, timer) {
    player.push('onFinishLiberatedTroopsTimer', {});
    comeHome(player, timer.data.troops);
  },
  refresh(player, timer) {
    player.push('onRefreshLiberateTroopsTimer', liberateBody(timer));
  },
});

// ---- seeding and logins

function pushed(world, route) {
  const push = (Array.isArray(world.pushes) ? world.pushes : []).find((p) => p && p.route === route);
  return push ? push.body : undefined;
}

function copyCounts(counts) {
  const copy = {};
  each(counts && typeof counts === 'object' ? counts : {}, (tier, type, n) => change(copy, tier, type, number(n)));
  return copy;
}

function seed(player, world) {
  const record = world.init.msg.player;
  const ready = pushed(world, 'onRefreshTroops');
  const injured = pushed(world, 'onRefreshTroopsInjured');
  const imprisoned = (world.postInit.msg && world.postInit.msg.troopsImprisoned) || pushed(world, 'onRefreshTroopsImprisoned');
  player.troops = {
    ready: copyCounts(ready && ready.troops),
    injured: copyCounts(injured && injured.troopsInjured),
    imprisoned: copyCounts(imprisoned && imprisoned.troops),
    trainCapacity: number(record.trainCapacity),
  };
  const training = pushed(world, 'onRefreshTrainTimer');
  if (training && number(training.time_left) > 0) {
    timers.start(player, 'train', number(training.real_time, training.time_left), {
      type: number(training.type), tier: number(training.tier), amount: number(training.amount),
      upgradeFrom: number(training.upgradeFrom),
    }, number(training.time_left));
  }
  const heal = record.healTroopsTimer;
  if (heal && number(heal.time_left) > 0) {
    timers.start(player, 'healTroops', number(heal.real_time, heal.time_left), {
      amount: number(heal.amount), troops: copyCounts(heal.troops),
      helps_requested: number(heal.helps_requested), helps_received: number(heal.helps_received),
    }, number(heal.time_left));
  }
  const liberation = record.liberateTroopsTimer;
  if (liberation && number(liberation.time_left) > 0) {
    timers.start(player, 'liberateTroops', number(liberation.real_time, liberation.time_left), {
      amount: number(liberation.amount), troops: copyCounts(liberation.troops),
    }, number(liberation.time_left));
  }
}

function initGame(player, msg) {
  const heal = timers.find(player, 'healTroops');
  const liberation = timers.find(player, 'liberateTroops');
  if (heal) msg.player.healTroopsTimer = healBody(heal);
  else delete msg.player.healTroopsTimer;
  if (liberation) msg.player.liberateTroopsTimer = liberateBody(liberation);
  else delete msg.player.liberateTroopsTimer;
}

function postInitGame(player, msg) {
  msg.troopsImprisoned = { troops: player.troops.imprisoned };
}

function afterLogin(player) {
  pushReady(player);
  pushInjured(player);
  const training = timers.find(player, 'train');
  if (training) player.push('onRefreshTrainTimer', trainBody(training));
}

function snapshot(player) {
  const running = (kind, body) => {
    const timer = timers.find(player, kind);
    return timer ? body(timer) : null;
  };
  return {
    troops: {
      ready: player.troops.ready,
      injured: player.troops.injured,
      imprisoned: player.troops.imprisoned,
      training: running('train', trainBody),
      healing: running('healTroops', (t) => ({ ...healBody(t), troops: t.data.troops })),
      liberating: running('liberateTroops', (t) => ({ ...liberateBody(t), troops: t.data.troops })),
    },
  };
}

// ---- requests

function requireBuilding(player, type, name) {
  if (city.highestLevel(player, type) < 1) refuse(`No ${name} in the city`);
}

// A training: what it costs and how long it runs, checked against the table and the state.
function training(player, body) {
  const def = troopDef(player.config, body.type, body.tier);
  if (!def) refuse(`No troop of type ${body.type} and tier ${body.tier}`);
  requireBuilding(player, BARRACKS, 'barracks');
  if (body.amount < 1 || body.amount > player.troops.trainCapacity) {
    refuse(`${body.amount} troops are not between 1 and the training capacity ${player.troops.trainCapacity}`);
  }
  const time = number(def.trainRequirements && def.trainRequirements.time) * body.amount;
  const costs = resourceCosts(def.trainRequirements, body.amount);
  if (body.upgradeFrom !== undefined) {
    const from = troopDef(player.config, body.type, body.upgradeFrom);
    if (!from || body.upgradeFrom >= body.tier) refuse(`Troops cannot be upgraded from tier ${body.upgradeFrom} to ${body.tier}`);
    if (count(player.troops.ready, body.upgradeFrom, body.type) < body.amount) {
      refuse(`Not enough troops of tier ${body.upgradeFrom} to upgrade`);
    }
    const fromCosts = resourceCosts(from.trainRequirements, body.amount);
    for (const type of Object.keys(costs)) costs[type] = Math.max(0, costs[type] - number(fromCosts[type]));
    const fromTime = number(from.trainRequirements && from.trainRequirements.time) * body.amount;
    return { costs, time: Math.max(1, time - fromTime) };
  }
  return { costs, time };
}

function takeForUpgrade(player, body) {
  if (body.upgradeFrom === undefined) return;
  change(player.troops.ready, body.upgradeFrom, body.type, -body.amount);
  pushReady(player);
}

function data(body) {
  return { type: body.type, tier: body.tier, amount: body.amount, upgradeFrom: body.upgradeFrom || 0 };
}

function startTrain(player, body) {
  const { costs, time } = training(player, body);
  if (timers.find(player, 'train')) refuse('A training is in progress');
  economy.requireResources(player, costs);
  economy.pay(player, costs);
  takeForUpgrade(player, body);
  const timer = timers.start(player, 'train', time, data(body));
  player.push('onRefreshTrainTimer', trainBody(timer));
  return { code: 200, msg: {} };
}

function instantTrain(player, body) {
  const { costs, time } = training(player, body);
  const gold = economy.goldForTime(player.config, time);
  economy.requireResources(player, costs);
  economy.requireGold(player, gold);
  economy.pay(player, costs);
  economy.spendGold(player, gold);
  takeForUpgrade(player, body);
  finishTraining(player, data(body));
  return { code: 200, msg: {} };
}

// The troops of a heal or liberation: the body's text, each count at most what `from` holds.
function selectionOf(body, from, what) {
  const selection = copyCounts(JSON.parse(body.troops));
  let bad = null;
  each(JSON.parse(body.troops), (tier, type, n) => {
    if (!Number.isInteger(n) || n < 0) bad = `the count of tier ${tier} type ${type} is not a whole number`;
    else if (n > count(from, tier, type)) bad = `${n} troops of tier ${tier} type ${type} are not ${what}`;
  });
  if (bad) refuse(bad);
  if (total(selection) < 1) refuse('No troops are selected');
  return selection;
}

function startHeal(player, body) {
  requireBuilding(player, HOSPITAL, 'hospital');
  const selection = selectionOf(body, player.troops.injured, 'injured');
  const beds = city.capacities(player)[1];
  if (total(selection) > beds) refuse(`${total(selection)} troops do not fit the hospital's ${beds} beds`);
  if (!body.instant && timers.find(player, 'healTroops')) refuse('A heal is in progress');
  let time = 0;
  const costs = {};
  each(selection, (tier, type, n) => {
    const def = troopDef(player.config, type, tier) || {};
    time += Math.trunc(number(def.healRequirements && def.healRequirements.time) * n);
    resourceCosts(def.healRequirements, n, costs);
  });
  const gold = body.instant && time > 0 ? economy.goldForTime(player.config, time) : 0;
  economy.requireResources(player, costs);
  economy.requireGold(player, gold);
  economy.pay(player, costs);
  economy.spendGold(player, gold);
  each(selection, (tier, type, n) => change(player.troops.injured, tier, type, -n));
  pushInjured(player);
  if (body.instant) {
    comeHome(player, selection);
  } else {
    const timer = timers.start(player, 'healTroops', time, {
      amount: total(selection), troops: selection, helps_requested: 0, helps_received: 0,
    });
    player.push('onRefreshHealTroopsTimer', healBody(timer));
  }
  return { code: 200, msg: {} };
}

function passOf(config, category) {
  const items = config.gameItems || {};
  return Object.keys(items).find((id) => items[id] && items[id].category === category) || null;
}

function startLiberate(player, body) {
  requireBuilding(player, PRISON_CAMP, 'prison camp');
  const selection = selectionOf(body, player.troops.imprisoned, 'imprisoned');
  const camp = player.city.buildings.find((b) => b && b.type === PRISON_CAMP);
  const level = ((player.config.buildings || {})[String(PRISON_CAMP)] || { levels: {} }).levels[String(camp.level)] || {};
  if (level.resurrectCapacity !== undefined && total(selection) > number(level.resurrectCapacity)) {
    refuse(`${total(selection)} troops are more than the camp frees at once (${level.resurrectCapacity})`);
  }
  if (!body.instant && timers.find(player, 'liberateTroops')) refuse('A liberation is in progress');
  let passes = 0;
  each(selection, (tier, type, n) => {
    const def = troopDef(player.config, type, tier) || {};
    passes += number(def.liberateRequirements && def.liberateRequirements.liberationPass) * n;
  });
  const pass = passOf(player.config, body.instant ? 'instantLiberationPass' : 'liberationPass');
  if (passes > 0) {
    if (!pass) refuse('The game sells no liberation passes');
    economy.requireItems(player, pass, passes);
    economy.changeItems(player, { [pass]: -passes });
  }
  each(selection, (tier, type, n) => change(player.troops.imprisoned, tier, type, -n));
  pushImprisoned(player);
  if (body.instant) {
    comeHome(player, selection);
  } else {
    const timer = timers.start(player, 'liberateTroops', number(level.reviveTime), { amount: total(selection), troops: selection });
    player.push('onRefreshLiberateTroopsTimer', liberateBody(timer));
  }
  return { code: 200, msg: {} };
}

const TRAIN = [['tier', 'int'], ['type', 'int'], ['amount', 'int']];
const SELECTION = [['troops', 'jsonObject'], ['instant', 'bool']];

const routes = {
  'city.cityHandler.startTrain': {
    body: [...TRAIN, ['upgradeFrom', 'nonzero', OPTIONAL]],
    reply: startTrain,
  },
  'city.cityHandler.instantTrain': {
    body: [...TRAIN, ['goldCost', 'nonzero'], ['upgradeFrom', 'nonzero', OPTIONAL]],
    reply: instantTrain,
  },
  'city.cityHandler.startHeal': { body: SELECTION, reply: startHeal },
  'city.cityHandler.startLiberate': { body: SELECTION, reply: startLiberate },
  // The alliance event's battlefield hospital: the server keeps no battlefield; it accepts.
  'city.battlefieldHandler.startHeal': { body: SELECTION, stateless: true, reply: () => ({ code: 200, msg: {} }) },
};

module.exports = { name: 'troops', seed, initGame, postInitGame, afterLogin, snapshot, routes, comeHome, move };
