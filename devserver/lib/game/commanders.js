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
// The variant fixtures/commanders-world.json, put under DIR/fixtures/commanders.json, replaces the
// player's commanders ("commanders") and sets counts of items ("items", 0 removes one): commander 7
// at the level cap of rank 1 with 5 of the 25 rank points of its promotion and three rank-point
// items, 10 and 12 not recruited and 10's talent parts gone, so that 10 waits for its research and
// 12 for its parts.
const bodies = require('./bodies');
const clock = require('./clock');
const economy = require('./economy');
const timers = require('./timers');
const marches = require('./marches');
const replies = require('../replies');

const { OPTIONAL, anyOf, oneOf } = bodies;
const { refuse } = economy;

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
    if (piece) player.push('onRefreshEquipment', piece);
  },
  refresh(player, timer) {
    const body = equipmentTimerBody(timer);
    delete body.details;
    player.push('onRefreshEquipmentTimer', body);
  },
});

// The variant world of the commanders, or none (see the head of this file).
function variantWorld() {
  const variant = replies.override('commanders.json');
  return variant && typeof variant === 'object' ? variant : null;
}

function seed(player, world) {
  const record = world.init.msg.player;
  const variant = variantWorld();
  const listed = variant && Array.isArray(variant.commanders) ? variant.commanders : record.commanders;
  player.commanders = Array.isArray(listed) ? clone(listed) : [];
  player.hero = record.hero && typeof record.hero === 'object'
    ? clone(record.hero)
    : { level: 1, xp: 0, sp: 0, skills: {}, status: 'resting' };
  player.equipment = Array.isArray(record.equipment) ? clone(record.equipment) : [];
  // A running supply of the fixture names its time left ("finishIn", seconds from the seeding), as
  // a real one ends within days: its end ("finishAt") is that far from the first login.
  player.supplies = (Array.isArray(record.supplies) ? clone(record.supplies) : []).map((supply) => {
    if (!supply || supply.finishIn === undefined) return supply;
    const { finishIn, ...running } = supply;
    return { ...running, finishAt: nowSeconds() + number(finishIn) };
  });
  player.presets = clone((record.presets && record.presets.commander) || {});
  player.stamina = record.stamina && typeof record.stamina === 'object'
    ? clone(record.stamina)
    : { amount: 0, production: 0, capacity: 100, updatedAt: clock.isoDate(clock.now()) };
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
  msg.player.presets = { ...(msg.player.presets || {}), commander: clone(player.presets) };
  msg.player.stamina = clone(player.stamina);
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

// The stamina now: below the capacity it grows by whole points a second (production is an hour's)
// since its update, up to the capacity, as the client counts it between pushes.
function staminaNow(player) {
  const stamina = player.stamina;
  const stored = number(stamina.amount);
  const capacity = number(stamina.capacity);
  const since = Date.parse(stamina.updatedAt);
  if (stored >= capacity || Number.isNaN(since)) return stored;
  const seconds = Math.max(0, Math.floor((clock.now() - since) / 1000));
  return Math.min(capacity, stored + seconds * Math.floor(number(stamina.production) / 3600));
}

// A stamina item's points are added to the stamina of now, above the capacity too, and pushed.
function addStamina(player, points) {
  player.stamina = { ...player.stamina, amount: staminaNow(player) + points, updatedAt: clock.isoDate(clock.now()) };
  player.push('onRefreshStamina', clone(player.stamina));
}

// ---- the commanders' own requests: recruiting, talents, skill points and roles

function ownedCommander(player, commanderId) {
  const commander = player.commanders.find((c) => c && c.id === commanderId && Number(c.level) > 0);
  if (!commander) refuse(`The player has no commander ${commanderId}`);
  return commander;
}

function commanderConfig(player, commanderId) {
  const config = player.config.commanders && player.config.commanders[String(commanderId)];
  if (!config) refuse(`There is no commander ${commanderId}`);
  return config;
}

// The talent's next level and the parts it takes of the talent's item, or a refusal.
function talentStep(player, config, talent, level) {
  const table = config.talents && config.talents[String(talent)];
  if (!table) refuse(`The commander has no talent ${talent}`);
  const next = table.levels && table.levels[String(level + 1)];
  if (!next) refuse(`Talent ${talent} is at its highest level`);
  const item = String(table.item);
  const parts = number(next.requirements);
  if (number(player.items[item]) < parts) refuse(`Talent ${talent} takes ${parts} of item ${item}`);
  return () => {
    player.items[item] = number(player.items[item]) - parts;
    if (player.items[item] <= 0) delete player.items[item];
  };
}

// {"commanderId", "talent"}: a commander not owned yet joins at level 1 for its first talent's parts.
function createCommander(player, body) {
  const config = commanderConfig(player, body.commanderId);
  if (player.commanders.find((c) => c && c.id === body.commanderId && Number(c.level) > 0)) {
    refuse(`The player already has commander ${body.commanderId}`);
  }
  const take = talentStep(player, config, body.talent, 0);
  take();
  const level = config.levels && config.levels['1'];
  const commander = {
    id: body.commanderId, xp: 0, sp: level ? number(level.totalSkillPoints) : 0, rank: 1, rankPoints: 0,
    skills: {}, talents: { [String(body.talent)]: 1 }, status: 'resting', level: 1, favorite: 0,
  };
  player.commanders = player.commanders.filter((c) => !(c && c.id === body.commanderId));
  player.commanders.push(commander);
  player.push('onRefreshCommander', clone(commander));
  return { code: 200, msg: {} };
}

// The highest level of the commander's rank: the level of promotion into the next rank, the
// configured maximum at the last rank.
function levelCap(config, rank) {
  const next = config.ranks && config.ranks[String(rank + 1)];
  if (next && rank < number(config.maxRank)) return number(next.level);
  return number(config.maxLevel);
}

// An experience item used for an owned commander (items.js): the experience of the levels it
// passes, up to its rank's level cap, each level with its skill points; then its state is pushed.
function addExperience(player, commanderId, xp) {
  const commander = ownedCommander(player, commanderId);
  const config = commanderConfig(player, commanderId);
  const cap = levelCap(config, number(commander.rank, 1));
  if (number(commander.level) >= cap) refuse(`Commander ${commanderId} is at the level cap of its rank`);
  return () => {
    commander.xp = number(commander.xp) + xp;
    while (number(commander.level) < cap) {
      const next = config.levels && config.levels[String(number(commander.level) + 1)];
      if (!next || commander.xp < number(next.requiredXp)) break;
      commander.xp -= number(next.requiredXp);
      commander.level = number(commander.level) + 1;
      commander.sp = number(commander.sp) + number(next.rewards && next.rewards.sp);
    }
    if (number(commander.level) >= cap) commander.xp = 0;
    player.push('onRefreshCommander', clone(commander));
  };
}

// Rank points used for an owned commander (items.js): only at the level cap of a rank below its
// last and only of the commander's rarity; once the points reach what the next rank asks, the
// commander is promoted and keeps the points beyond. Its state is pushed.
function addRankPoints(player, commanderId, rarity, points) {
  const commander = ownedCommander(player, commanderId);
  const config = commanderConfig(player, commanderId);
  const rank = number(commander.rank, 1);
  if (number(config.rarity) !== number(rarity)) refuse(`Commander ${commanderId} takes rank points of rarity ${number(config.rarity)}`);
  if (rank >= number(config.maxRank)) refuse(`Commander ${commanderId} is at its last rank`);
  if (number(commander.level) < levelCap(config, rank)) refuse(`Commander ${commanderId} has not reached the level cap of its rank`);
  const next = config.ranks && config.ranks[String(rank + 1)];
  const need = number(next && next.pointsRequired);
  return () => {
    commander.rankPoints = number(commander.rankPoints) + points;
    if (commander.rankPoints >= need) {
      commander.rankPoints -= need;
      commander.rank = rank + 1;
    }
    player.push('onRefreshCommander', clone(commander));
  };
}

// {"commanderId", "talent" from 1}: the talent's next level for its parts.
function upgradeTalent(player, body) {
  const commander = ownedCommander(player, body.commanderId);
  const config = commanderConfig(player, body.commanderId);
  commander.talents = commander.talents || {};
  const level = number(commander.talents[String(body.talent)]);
  const take = talentStep(player, config, body.talent, level);
  take();
  commander.talents[String(body.talent)] = level + 1;
  player.push('onRefreshCommander', clone(commander));
  return { code: 200, msg: {} };
}

// {"skills": {skill id: points as text}, "commanderId"}: within the commander's unspent points and
// the skills its configuration lists, each at most at its highest level.
function useCommanderSkillPoints(player, body) {
  const commander = ownedCommander(player, body.commanderId);
  const config = commanderConfig(player, body.commanderId);
  const added = Object.entries(body.skills).map(([skill, points]) => [skill, Number(points)]);
  if (added.length === 0) refuse('No skill points to assign');
  commander.skills = commander.skills || {};
  for (const [skill, points] of added) {
    const table = config.skills && config.skills[skill];
    if (!table || !Number.isInteger(points) || points < 1) refuse(`Skill ${skill} cannot take ${points} points`);
    if (number(commander.skills[skill]) + points > number(table.maxLevel)) refuse(`Skill ${skill} would pass its highest level`);
  }
  const total = added.reduce((sum, [, points]) => sum + points, 0);
  if (total > number(commander.sp)) refuse(`The commander has ${commander.sp} skill points, not ${total}`);
  commander.sp = number(commander.sp) - total;
  for (const [skill, points] of added) commander.skills[skill] = number(commander.skills[skill]) + points;
  player.push('onRefreshCommander', clone(commander));
  return { code: 200, msg: {} };
}

// {"role": 1 mayor or 2 defender, "commanderId"}: an owned commander takes the role.
function setRole(player, body) {
  ownedCommander(player, body.commanderId);
  player.roles = player.roles || {};
  player.roles[String(body.role)] = body.commanderId;
  return { code: 200, msg: {} };
}

// ---- the commander items: pieces, supplies and presets

// Whole seconds since 1970 of the game clock, as the supplies' end times are written.
function nowSeconds() {
  return Math.floor(clock.now() / 1000);
}

// The equipment definition of that id: "heroEquipment" holds the pieces in groups.
function equipmentDefinition(player, id) {
  for (const group of Object.values(player.config.heroEquipment || {})) {
    if (group && group[String(id)]) return group[String(id)];
  }
  return null;
}

function supplyDefinition(player, id) {
  return (player.config.supplies || {})[String(id)] || null;
}

function levelEntry(definition, level) {
  return (definition && definition.levels && definition.levels[String(level)]) || null;
}

function commanderAtHome(player, commanderId) {
  const commander = player.commanders.find((c) => c && c.id === commanderId);
  if (!commander) refuse(`The player has no commander ${commanderId}`);
  if (!['resting', 'inOffice'].includes(commander.status)) refuse(`Commander ${commanderId} is not in the city`);
  return commander;
}

function ownedPiece(player, id) {
  const piece = player.equipment.find((item) => item && item.id === Number(id));
  if (!piece) refuse(`The player has no equipment piece ${id}`);
  return piece;
}

function pieceType(player, piece) {
  const definition = equipmentDefinition(player, piece.id);
  return definition ? String(definition.type).toLowerCase() : '';
}

// Slot 1, and 2 for accessories.
function requireSlot(player, piece, slot) {
  const slots = pieceType(player, piece) === 'accessory' ? [1, 2] : [1];
  if (!slots.includes(slot)) refuse(`Piece ${piece.id} has no slot ${slot}`);
}

function takeOff(piece) {
  delete piece.commanderId;
  delete piece.slot;
  piece.equipped = false;
}

// The piece on the commander in that slot; the one that held it, and the same piece on another
// commander, come off.
function putOn(player, piece, commanderId, slot) {
  const type = pieceType(player, piece);
  for (const other of player.equipment) {
    if (other && other !== piece && other.commanderId === commanderId && other.slot === slot && pieceType(player, other) === type) takeOff(other);
  }
  piece.commanderId = commanderId;
  piece.slot = slot;
  piece.equipped = true;
}

// The copies and seconds of the steps from the piece's level up to `level`.
function upgradeSteps(player, piece, currentLevel, level) {
  if (currentLevel !== piece.level) refuse(`Piece ${piece.id} is at level ${piece.level}, not ${currentLevel}`);
  const definition = equipmentDefinition(player, piece.id);
  if (!definition) refuse(`Piece ${piece.id} has no definition`);
  if (!(level > currentLevel && level <= economy.number(definition.maxLevel))) refuse(`Piece ${piece.id} cannot reach level ${level}`);
  let copies = 0;
  let seconds = 0;
  for (let l = currentLevel + 1; l <= level; l += 1) {
    copies += economy.number(levelEntry(definition, l) && levelEntry(definition, l).requirements);
    seconds += economy.number(levelEntry(definition, l) && levelEntry(definition, l).time);
  }
  if (economy.number(piece.items) < copies) refuse(`Piece ${piece.id} needs ${copies} copies, ${piece.items || 0} held`);
  return { copies, seconds };
}

function upgradeEquipment(player, body) {
  const piece = ownedPiece(player, body.equipmentId);
  if (timers.find(player, 'upgradeEquipment')) refuse('An equipment upgrade is under way');
  const { copies, seconds } = upgradeSteps(player, piece, body.currentLevel, body.level);
  piece.items = economy.number(piece.items) - copies;
  const timer = timers.start(player, 'upgradeEquipment', seconds, { id: piece.id, level: body.level, helps_requested: 0, helps_received: 0 });
  player.push('onRefreshEquipment', piece);
  return { code: 200, msg: { upgradeEquipmentTimer: equipmentTimerBody(timer) } };
}

// The server charges its own price of the steps' time; "upgradeCost" is the client's figure.
function instantUpgradeEquipment(player, body) {
  const piece = ownedPiece(player, body.equipmentId);
  const { copies, seconds } = upgradeSteps(player, piece, body.currentLevel, body.level);
  const price = economy.goldForTime(player.config, seconds);
  economy.requireGold(player, price);
  economy.spendGold(player, price);
  piece.items = economy.number(piece.items) - copies;
  piece.level = body.level;
  player.push('onRefreshEquipment', piece);
  return { code: 200, msg: {} };
}

function equip(player, body) {
  commanderAtHome(player, body.commanderId);
  const piece = ownedPiece(player, body.equipmentId);
  requireSlot(player, piece, body.slot);
  if (piece.commanderId && piece.commanderId !== body.commanderId) commanderAtHome(player, piece.commanderId);
  putOn(player, piece, body.commanderId, body.slot);
  return { code: 200, msg: {} };
}

function unequip(player, body) {
  commanderAtHome(player, body.commanderId);
  const piece = ownedPiece(player, body.equipmentId);
  if (piece.commanderId !== body.commanderId || piece.slot !== body.slot) {
    refuse(`Piece ${piece.id} is not in slot ${body.slot} of commander ${body.commanderId}`);
  }
  takeOff(piece);
  return { code: 200, msg: {} };
}

function unequipAll(player, body) {
  commanderAtHome(player, body.commanderId);
  for (const piece of player.equipment) {
    if (piece && piece.commanderId === body.commanderId) takeOff(piece);
  }
  return { code: 200, msg: {} };
}

function autoEquip(player, body) {
  commanderAtHome(player, body.commanderId);
  const moves = Object.entries(body.equipment).map(([id, slot]) => [ownedPiece(player, id), Number(slot)]);
  for (const [piece, slot] of moves) {
    requireSlot(player, piece, slot);
    if (piece.commanderId && piece.commanderId !== body.commanderId && !body.fromOthers) {
      refuse(`Piece ${piece.id} is worn by commander ${piece.commanderId}`);
    }
  }
  for (const [piece, slot] of moves) putOn(player, piece, body.commanderId, slot);
  return { code: 200, msg: {} };
}

// Stock stacks have no commander and no end time; running supplies have an end time.
function stockStack(player, id, level) {
  return player.supplies.find((s) => s && s.id === id && s.level === level && !s.commanderId && !(economy.number(s.finishAt) > 0)) || null;
}

function pushStack(player, id, level) {
  const stack = stockStack(player, id, level);
  player.push('onRefreshSupply', { id, level, amount: stack ? stack.amount : 0, commanderId: 0 });
}

function useFromStock(player, stack, count) {
  stack.amount -= count;
  if (stack.amount <= 0) player.supplies.splice(player.supplies.indexOf(stack), 1);
}

function addToStock(player, id, level, count) {
  const stack = stockStack(player, id, level);
  if (stack) stack.amount += count;
  else player.supplies.push({ id, level, amount: count });
}

// A running supply taken off keeps its time; those of one kind pool it.
function takeSupplyOff(player, supply) {
  const pooled = player.supplies.find((s) => s && s !== supply && s.id === supply.id && s.level === supply.level &&
    !s.commanderId && economy.number(s.finishAt) > 0);
  if (pooled) {
    pooled.finishAt += Math.max(0, supply.finishAt - nowSeconds());
    player.supplies.splice(player.supplies.indexOf(supply), 1);
    return;
  }
  delete supply.commanderId;
  delete supply.slot;
}

function runningIn(player, commanderId, slot) {
  return player.supplies.find((s) => s && s.commanderId === commanderId && s.slot === slot) || null;
}

function equipSupply(player, body) {
  commanderAtHome(player, body.commanderId);
  if (![1, 2].includes(body.slot)) refuse(`Commanders have no supply slot ${body.slot}`);
  const definition = supplyDefinition(player, body.id);
  const entry = levelEntry(definition, body.level);
  if (!entry) refuse(`Supply ${body.id} has no level ${body.level}`);
  const duration = economy.number(entry.duration, economy.number(definition.duration));
  const current = runningIn(player, body.commanderId, body.slot);
  const stack = stockStack(player, body.id, body.level);
  if (current && current.id === body.id && current.level === body.level) {
    // The same kind again: one more from stock adds its time.
    if (!stack) refuse(`No supply ${body.id} of level ${body.level} in stock`);
    useFromStock(player, stack, 1);
    current.finishAt = Math.max(current.finishAt, nowSeconds()) + duration;
    return { code: 200, msg: { finishAt: current.finishAt } };
  }
  const takenOff = player.supplies.find((s) => s && s.id === body.id && s.level === body.level && !s.commanderId &&
    economy.number(s.finishAt) > nowSeconds());
  if (!takenOff && !stack) refuse(`No supply ${body.id} of level ${body.level} to put on`);
  if (current) takeSupplyOff(player, current);
  if (takenOff) {
    takenOff.commanderId = body.commanderId;
    takenOff.slot = body.slot;
    return { code: 200, msg: { finishAt: takenOff.finishAt } };
  }
  useFromStock(player, stack, 1);
  const finishAt = nowSeconds() + duration;
  player.supplies.push({ id: body.id, level: body.level, amount: 1, commanderId: body.commanderId, slot: body.slot, finishAt });
  return { code: 200, msg: { finishAt } };
}

function unequipSupply(player, body) {
  commanderAtHome(player, body.commanderId);
  const supply = runningIn(player, body.commanderId, body.slot);
  if (!supply) refuse(`Slot ${body.slot} of commander ${body.commanderId} holds no supply`);
  takeSupplyOff(player, supply);
  return { code: 200, msg: {} };
}

// The level-1 supplies a supply of `level` is worth: each level takes "requirements" of the one below.
function supplyWorth(definition, level) {
  let worth = 1;
  for (let l = 2; l <= level; l += 1) worth *= Math.max(1, economy.number(levelEntry(definition, l) && levelEntry(definition, l).requirements));
  return worth;
}

// Crafting ("consumed": level → count) or the timed form ("id", "level" only), which this server
// finishes at once. "cost" is the client's figure of the silver. The client takes the consumed
// stacks off itself; only the made supply's stack is pushed.
function upgradeSupply(player, body) {
  const definition = supplyDefinition(player, body.id);
  if (!definition || !levelEntry(definition, body.level) || body.level < 2) refuse(`Supply ${body.id} cannot be made at level ${body.level}`);
  if (('cost' in body) !== ('consumed' in body)) refuse('A craft sends both "cost" and "consumed"');
  const uses = body.consumed
    ? Object.entries(body.consumed).map(([level, count]) => [Number(level), count])
    : [[body.level - 1, economy.number(levelEntry(definition, body.level).requirements)]];
  let worth = 0;
  for (const [level, count] of uses) {
    const stack = stockStack(player, body.id, level);
    if (!stack || stack.amount < count) refuse(`Not enough supplies ${body.id} of level ${level}: ${count} needed`);
    if (level >= body.level) refuse(`Supplies of level ${level} do not make level ${body.level}`);
    worth += count * supplyWorth(definition, level);
  }
  if (worth < supplyWorth(definition, body.level)) refuse(`The consumed supplies do not make level ${body.level}`);
  for (const [level, count] of uses) useFromStock(player, stockStack(player, body.id, level), count);
  addToStock(player, body.id, body.level, 1);
  pushStack(player, body.id, body.level);
  return { code: 200, msg: {} };
}

// ---- chests and presets (used through items.js's useItem)

// A chest of commander equipment gives its "chestEquipment" [{id, amount}]: a new piece at level 1
// (the further copies as upgrade material), copies of an owned one; each pushed.
function openEquipmentChest(player, contents, times) {
  const given = [];
  for (const entry of contents) {
    const id = economy.number(entry.id);
    const amount = economy.number(entry.amount) * times;
    if (!equipmentDefinition(player, id) || amount < 1) continue;
    let piece = player.equipment.find((item) => item && item.id === id);
    if (piece) {
      piece.items = economy.number(piece.items) + amount;
    } else {
      piece = { id, level: 1, amount: 0, items: amount - 1 };
      player.equipment.push(piece);
    }
    player.push('onRefreshEquipment', piece);
    given.push({ id, amount });
  }
  return { chestEquipment: given };
}

// A chest of supplies gives level-1 stock; the reply lists it (the client books it from the reply).
function openSuppliesChest(player, contents, times) {
  const given = [];
  for (const entry of contents) {
    const id = economy.number(entry.id);
    const amount = economy.number(entry.amount) * times;
    if (!supplyDefinition(player, id) || amount < 1) continue;
    addToStock(player, id, 1, amount);
    given.push({ id, amount });
  }
  return { supplies: given };
}

function presetOf(player, commanderId, slot) {
  const presets = player.presets[String(commanderId)] || {};
  return presets[String(slot)] || null;
}

// The preset item puts the slot's saved pieces on the commander (from other commanders too) and
// spreads its skill points as saved.
function applyPreset(player, body) {
  const commander = commanderAtHome(player, body.commanderId);
  const preset = presetOf(player, body.commanderId, body.slot);
  if (!preset) refuse(`Commander ${body.commanderId} has no preset in slot ${body.slot}`);
  const pieces = Object.entries((preset.preset && preset.preset.equipment) || {})
    .map(([id, slot]) => [player.equipment.find((item) => item && item.id === Number(id)), Number(slot)])
    .filter(([piece]) => piece);
  return () => {
    for (const piece of player.equipment) {
      if (piece && piece.commanderId === commander.id) takeOff(piece);
    }
    for (const [piece, slot] of pieces) putOn(player, piece, commander.id, slot);
    const skills = {};
    for (const [skill, points] of Object.entries((preset.preset && preset.preset.skills) || {})) skills[skill] = Number(points);
    const total = Object.values(commander.skills || {}).reduce((sum, points) => sum + Number(points), 0) + Number(commander.sp || 0);
    const assigned = Object.values(skills).reduce((sum, points) => sum + points, 0);
    commander.skills = skills;
    commander.sp = Math.max(0, total - assigned);
  };
}

function resetPreset(player, body) {
  if (!presetOf(player, body.commanderId, body.slot)) refuse(`Commander ${body.commanderId} has no preset in slot ${body.slot}`);
  return () => {
    delete player.presets[String(body.commanderId)][String(body.slot)];
  };
}

// "commander": the slot's preset of that commander, its pieces owned; "march": the marches' preset.
function savePreset(player, body) {
  if (body.type === 'march') return marches.savePreset(player, body);
  if (!(body.slot >= 1 && body.slot <= 10)) refuse(`There is no preset slot ${body.slot}`);
  if (!player.commanders.find((c) => c && c.id === body.commanderId)) refuse(`The player has no commander ${body.commanderId}`);
  for (const id of Object.keys(body.preset.equipment)) ownedPiece(player, id);
  const presets = player.presets[String(body.commanderId)] || (player.presets[String(body.commanderId)] = {});
  presets[String(body.slot)] = { name: body.name, preset: { equipment: clone(body.preset.equipment), skills: clone(body.preset.skills) } };
  return { code: 200, msg: {} };
}

function snapshot(player) {
  const upgrade = timers.find(player, 'upgradeEquipment');
  return {
    commanders: player.commanders,
    hero: player.hero,
    equipment: player.equipment,
    supplies: player.supplies,
    commanderPresets: player.presets,
    commanderRoles: player.roles || {},
    stamina: player.stamina,
    upgradeEquipmentTimer: upgrade ? equipmentTimerBody(upgrade) : null,
  };
}

const PIECE_SLOT = [['equipmentId', 'uint'], ['slot', 'uint'], ['commanderId', 'uint']];

const routes = {
  'city.commanderHandler.create': { body: [['commanderId', 'uint'], ['talent', 'uint']], reply: createCommander },
  'city.commanderHandler.upgradeTalent': { body: [['commanderId', 'uint'], ['talent', 'uint']], reply: upgradeTalent },
  'city.commanderHandler.useHeroSkillPoints': {
    body: [['skills', 'textMap'], ['commanderId', 'uint']],
    reply: useCommanderSkillPoints,
  },
  'city.commanderHandler.setRole': { body: [['role', oneOf(1, 2)], ['commanderId', 'uint']], reply: setRole },
  'city.cityHandler.useHeroSkillPoints': { body: [['skills', 'textMap']], reply: useHeroSkillPoints },
  'city.heroHandler.upgradeEquipment': {
    body: [['equipmentId', 'uint'], ['level', 'uint'], ['currentLevel', 'uint']],
    reply: upgradeEquipment,
  },
  'city.heroHandler.instantUpgradeEquipment': {
    body: [['equipmentId', 'uint'], ['currentLevel', 'uint'], ['level', 'uint'], ['upgradeCost', 'uint']],
    reply: instantUpgradeEquipment,
  },
  'city.heroHandler.equip': { body: PIECE_SLOT, reply: equip },
  'city.heroHandler.unequip': { body: PIECE_SLOT, reply: unequip },
  'city.heroHandler.unequipAll': { body: [['commanderId', 'uint']], reply: unequipAll },
  'city.heroHandler.autoEquip': {
    body: [['equipment', 'textMap'], ['commanderId', 'uint'], ['fromOthers', 'bool'], ['preset', 'string']],
    reply: autoEquip,
  },
  'city.heroHandler.equipSupply': {
    body: [['id', 'uint'], ['level', 'uint'], ['slot', 'uint'], ['commanderId', 'uint']],
    reply: equipSupply,
  },
  'city.heroHandler.unequipSupply': { body: [['slot', 'uint'], ['commanderId', 'uint']], reply: unequipSupply },
  'city.heroHandler.upgradeSupply': {
    body: [['id', 'uint'], ['level', 'uint'], ['cost', 'uint', OPTIONAL], ['consumed', 'countMap', OPTIONAL]],
    reply: upgradeSupply,
  },
  // The commander presets, and the march presets on the same route with their own body.
  'city.presetsHandler.save': {
    body: anyOf(
      [['type', oneOf('commander')], ['name', 'string'], ['slot', 'uint'], ['commanderId', 'uint'],
        ['preset', [['equipment', 'textMap'], ['skills', 'textMap']]]],
      marches.MARCH_PRESET_BODY,
    ),
    reply: savePreset,
  },
};

module.exports = {
  name: 'commanders', seed, initGame, snapshot, routes, resetSkills, addStamina, staminaNow, addExperience, addRankPoints, variantWorld, openEquipmentChest, openSuppliesChest, applyPreset, resetPreset,
};
