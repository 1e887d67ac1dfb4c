'use strict';
// The player's commanders and single hero: their states from the fixture world's "commanders" and
// "hero" (a hero of level 1 without points when the world has none), written back into each
// login's init message. The hero's skill points are spent against its unspent points and the new
// record is pushed ("onRefreshHero"); a skill-reset item (items.js) empties a commander's skills,
// gives back every point of its level and pushes its state ("onRefreshCommander").
// The commander items: the owned equipment ("equipment": level, copies, the commander and slot
// that wear a piece) and supplies ("supplies": stacks in stock, running supplies with their end
// time) as the fixture world holds them, and the one equipment upgrade that may run
// ("upgradeEquipmentTimer", details {"id", "level"}): a timer of kind "upgradeEquipment" whose end
// raises the piece to its level and pushes "onFinishEquipmentTimer", and whose speed-ups and help
// requests push "onRefreshEquipmentTimer".
const economy = require('./economy');
const timers = require('./timers');

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function number(value, fallback = 0) {
  const n = Number(value);
  return Number.isFinite(n) ? n : fallback;
}

function equipmentTimerBody(timer) {
  return {
    time_left: timers.secondsLeft(timer),
    real_time: timers.realTime(timer),
    details: { id: timer.data.id, level: timer.data.level },
    helps_requested: timer.data.helps_requested || 0,
    helps_received: timer.data.helps_received || 0,
  };
}

timers.define('upgradeEquipment', {
  speedUpTypes: ['', 'equipment'],
  refreshOnHelp: true,
  finish(player, timer) {
    const piece = player.equipment.find((item) => item && item.id === timer.data.id);
    if (piece) piece.level = timer.data.level;
    player.push('onFinishEquipmentTimer', {});
  },
  refresh(player, timer) {
    const body = equipmentTimerBody(timer);
    delete body.details;
    player.push('onRefreshEquipmentTimer', body);
  },
});

function seed(player, world) {
  const record = world.init.msg.player;
  player.commanders = Array.isArray(record.commanders) ? clone(record.commanders) : [];
  player.hero = record.hero && typeof record.hero === 'object'
    ? clone(record.hero)
    : { level: 1, xp: 0, sp: 0, skills: {}, status: 'resting' };
  player.equipment = Array.isArray(record.equipment) ? clone(record.equipment) : [];
  player.supplies = Array.isArray(record.supplies) ? clone(record.supplies) : [];
  const upgrade = record.upgradeEquipmentTimer;
  if (upgrade && number(upgrade.time_left) > 0 && upgrade.details) {
    timers.start(player, 'upgradeEquipment', number(upgrade.real_time, upgrade.time_left), {
      id: number(upgrade.details.id), level: number(upgrade.details.level),
      helps_requested: number(upgrade.helps_requested), helps_received: number(upgrade.helps_received),
    }, number(upgrade.time_left));
  }
}

function initGame(player, msg) {
  msg.player.commanders = clone(player.commanders);
  msg.player.equipment = clone(player.equipment);
  msg.player.supplies = clone(player.supplies);
  const upgrade = timers.find(player, 'upgradeEquipment');
  if (upgrade) msg.player.upgradeEquipmentTimer = equipmentTimerBody(upgrade);
  else delete msg.player.upgradeEquipmentTimer;
}

// {"skills": {skill id: points added}}: every count a whole number above 0, all of them within the
// hero's unspent points.
function useHeroSkillPoints(player, body) {
  const added = Object.entries(body.skills).map(([skill, points]) => [skill, Number(points)]);
  if (added.length === 0) economy.refuse('No skill points to assign');
  for (const [skill, points] of added) {
    if (!/^[1-9][0-9]*$/.test(skill) || !Number.isInteger(points) || points < 1) {
      economy.refuse(`Skill ${skill} cannot take ${points} points`);
    }
  }
  const total = added.reduce((sum, [, points]) => sum + points, 0);
  if (total > player.hero.sp) economy.refuse(`The hero has ${player.hero.sp} skill points, not ${total}`);
  player.hero.sp -= total;
  player.hero.skills = player.hero.skills || {};
  for (const [skill, points] of added) player.hero.skills[skill] = (Number(player.hero.skills[skill]) || 0) + points;
  player.push('onRefreshHero', clone(player.hero));
  return { code: 200, msg: {} };
}

// A skill-reset item used on a commander: its skills go and every point of its level comes back.
function resetSkills(player, commanderId) {
  const commander = player.commanders.find((c) => c && c.id === commanderId);
  if (!commander) economy.refuse(`The player has no commander ${commanderId}`);
  return () => {
    const levels = player.config.commanders && player.config.commanders[String(commanderId)];
    const level = levels && levels.levels && levels.levels[String(commander.level)];
    const spent = Object.values(commander.skills || {}).reduce((sum, points) => sum + Number(points), 0);
    commander.sp = level ? Number(level.totalSkillPoints) : Number(commander.sp || 0) + spent;
    commander.skills = {};
    player.push('onRefreshCommander', clone(commander));
  };
}

function snapshot(player) {
  const upgrade = timers.find(player, 'upgradeEquipment');
  return {
    commanders: player.commanders,
    hero: player.hero,
    equipment: player.equipment,
    supplies: player.supplies,
    upgradeEquipmentTimer: upgrade ? equipmentTimerBody(upgrade) : null,
  };
}

const routes = {
  'city.cityHandler.useHeroSkillPoints': { body: [['skills', 'textMap']], reply: useHeroSkillPoints },
};

module.exports = { name: 'commanders', seed, initGame, snapshot, routes, resetSkills };
