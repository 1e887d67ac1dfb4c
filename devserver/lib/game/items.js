'use strict';
// The items: the owned counts, the running boosts, and the use and purchase requests. The item
// catalogue is the configuration's "gameItems" (id -> {"category", ..}); the gold store's prices are
// "storeItems" (id -> gold).
//
// Using an item spends it (or, with "spendGold", buys it at the store price) and applies it by its
// category: a speed-up shortens the timer "speedUpType" names (one of its kind: the general ones fit
// constructions, researches, trainings and heals), a resource item adds its quantity, gold adds
// gold, a chest or a pass pack adds its contents, a troop item its troops, a boost becomes active (or runs longer), a name change renames
// the player, bookmark slots, VIP points and VIP time add to theirs, an instant castle upgrade raises
// the castle a level, a march recall ("marchId") sends a march of the player's home (marches.js).
// Universal talent parts used for "talentPartId": as many of that talent part, which must be one
// the universal part converts into.
function convertTalentParts(player, id, amount, body) {
  const part = definition(player, body.talentPartId);
  if (body.talentPartId === undefined || !part || part.category !== 'commanderTalentParts') {
    refuse('A universal talent part needs the "talentPartId" of a talent part');
  }
  if (String(part.convert) !== String(id)) refuse(`Item ${id} does not convert into item ${body.talentPartId}`);
  return () => economy.changeItems(player, { [String(body.talentPartId)]: amount });
}

// A teleport moves the castle to its "destination". A token feeds the events that count its
// spending (events.js). Kinds whose domain the local server does not
// play (march speed-ups, commander items,
// ...) are spent and have no further effect. The counts that change are pushed
// ("onRefreshItems"), as are the gold and the resources.
const bodies = require('./bodies');
const clock = require('./clock');
const economy = require('./economy');
const timers = require('./timers');
const city = require('./city');
const research = require('./research');
const troops = require('./troops');
const commanders = require('./commanders');
const rallies = require('./rallies');
const marches = require('./marches');
const violations = require('../violations');

const { OPTIONAL, arrayOf, anyOf } = bodies;
const { refuse, number } = economy;

// The boost items' categories are the client's booster names; the player record's "boosts" are keyed
// by the server's kind of boost. Mostly the name less "Booster"; these differ.
const BOOST_KINDS = {
  antiscoutBooster: 'antiScout',
  lordXpBooster: 'moreLordXp',
  castleSkin: 'castelSkin',
  peaceShield: 'peaceShield',
  allianceDonationsCapacity: 'allianceDonationsCapacity',
};
// Categories that are not boosts although their items carry "seconds".
const NOT_BOOSTS = new Set(['speedUp', 'vipTime', 'castleSkin', 'marchSpeedUp']);

function definition(player, id) {
  const items = player.config.gameItems || {};
  return items[String(id)] || null;
}

function isBoost(def) {
  return !NOT_BOOSTS.has(def.category) && (def.category.endsWith('Booster') || def.category in BOOST_KINDS);
}

function boostKind(category) {
  return BOOST_KINDS[category] || category.replace(/Booster$/, '');
}

function storePrice(player, id) {
  const price = player.config.storeItems && player.config.storeItems[String(id)];
  return price === undefined ? null : number(price);
}

// ---- seeding and logins

function seed(player, world) {
  const record = world.init.msg.player;
  player.items = {};
  for (const [id, count] of Object.entries(record.items || {})) {
    if (number(count) > 0) player.items[id] = number(count);
  }
  // The commanders' variant world sets counts of its own (0 removes the item).
  const variant = commanders.variantWorld();
  for (const [id, count] of Object.entries((variant && variant.items) || {})) {
    if (number(count) > 0) player.items[id] = number(count);
    else delete player.items[id];
  }
  player.boosts = {};
  for (const [kind, boost] of Object.entries(record.boosts || {})) {
    const end = Date.parse(boost && boost.finishAt);
    player.boosts[kind] = { bonus: number(boost && boost.bonus), finishAt: Number.isNaN(end) ? null : end };
  }
  player.profile = {
    name: record.name,
    bookmarkCapacity: number(record.bookmarkCapacity),
    vip: { ...(record.vip || {}) },
  };
}

function runningBoosts(player) {
  const boosts = {};
  for (const [kind, boost] of Object.entries(player.boosts)) {
    if (boost.finishAt === null || boost.finishAt > clock.now()) {
      boosts[kind] = boost.finishAt === null ? { bonus: boost.bonus } : { finishAt: clock.isoDate(boost.finishAt), bonus: boost.bonus };
    }
  }
  return boosts;
}

function initGame(player, msg) {
  msg.player.items = { ...player.items };
  msg.player.boosts = runningBoosts(player);
  msg.player.name = player.profile.name;
  msg.player.bookmarkCapacity = player.profile.bookmarkCapacity;
  msg.player.vip = { ...player.profile.vip };
}

function snapshot(player) {
  return { items: { ...player.items }, boosts: runningBoosts(player), profile: { ...player.profile } };
}

// The player record as the login sends it (fixtures/entry.json's user), with the state's name,
// power and wonder titles: what "onRefreshUser" carries (a record without "titles" has none).
function pushUser(player) {
  const entry = player.world.entry && player.world.entry.msg && player.world.entry.msg.user;
  const titles = player.wonders ? { titles: { ...player.wonders.playerTitles } } : {};
  player.push('onRefreshUser', { user: { ...(entry || { id: Number(player.id) }), name: player.profile.name, power: player.power, ...titles } });
}

// ---- applying items

function applySpeedUp(player, def, amount, body) {
  const timer = body.speedUpType ? timers.find(player, body.speedUpType) : null;
  if (!timer) refuse(`No running timer "${body.speedUpType || ''}" to speed up`);
  const type = ['upgrade', 'research', 'train', 'healTroops'].includes(def.type) ? def.type : '';
  if (!timers.kindOf(timer.kind).speedUpTypes.includes(type)) {
    refuse(`A ${type || 'general'} speed-up does not fit the timer "${timer.kind}"`);
  }
  return () => timers.speedUp(timer, number(def.seconds) * amount);
}

function applyBoost(player, def, amount) {
  const kind = boostKind(def.category);
  return () => {
    const boost = player.boosts[kind];
    const from = boost && boost.finishAt !== null && boost.finishAt > clock.now() ? boost.finishAt : clock.now();
    player.boosts[kind] = { bonus: number(def.bonusValue), finishAt: from + number(def.seconds) * amount * 1000 };
  };
}

// The item's "level" is the level it raises the castle to.
function applyCastleUpgrade(player, def) {
  const castle = player.city.buildings[0];
  if (!castle) refuse('No castle to upgrade');
  if (def.level !== undefined && number(def.level) !== castle.level + 1) {
    refuse(`The item raises a castle of level ${number(def.level) - 1}, not ${castle.level}`);
  }
  const next = player.config.buildings && player.config.buildings['1'] && player.config.buildings['1'].levels[String(castle.level + 1)];
  if (!next) refuse(`Level ${castle.level + 1} of the castle is not in the level table`);
  const building = Object.values(city.SLOT_KINDS).map((kind) => timers.find(player, kind));
  if (building.some((timer) => timer && timer.data.tile_id === 0)) refuse('The castle is under construction');
  return () => {
    const before = castle.level;
    player.city.buildings[0] = { type: 1, level: before + 1 };
    player.push('onRefreshBuildings', [[0, 1, before + 1]]);
    const power = (level) => number((player.config.buildings['1'].levels[String(level)] || {}).totalPower);
    economy.addPower(player, power(before + 1) - power(before));
  };
}

// The server's own messages, which the client turns into its texts.
function applyInstantResearch(player, def) {
  const type = number(def.type);
  const level = number(def.level) || number(player.research.levels[String(type)]) + 1;
  if (number(player.research.levels[String(type)]) >= level) refuse('You already have this research');
  research.nextLevel(player, type, level, false);
  return () => {
    const before = research.setLevel(player, type, level);
    economy.addPower(player, research.totalPower(player.config, type, level) - research.totalPower(player.config, type, before));
  };
}

// What using `amount` of the item does, checked first: returns the change to make.
function effectOf(player, id, def, amount, body) {
  switch (def.category) {
    case 'speedUp':
      return applySpeedUp(player, def, amount, body);
    case 'lordXp':
      if (body.commanderId === undefined) return () => {};
      return commanders.addExperience(player, body.commanderId, number(def.quantity !== undefined ? def.quantity : def.amount) * amount);
    case 'rankPoints':
      if (body.commanderId === undefined) return () => {};
      return commanders.addRankPoints(player, body.commanderId, def.rarity, number(def.amount) * amount);
    case 'resources':
      if (!economy.RESOURCE_TYPES.includes(String(def.resourceType))) refuse(`Item ${id} names no resource`);
      return () => economy.addResource(player, def.resourceType, number(def.quantity) * amount);
    case 'gold':
      return () => economy.addGold(player, number(def.amount) * amount);
    case 'troopsItem':
      if (!Number.isInteger(def.type) || !Number.isInteger(def.tier)) refuse(`Item ${id} names no troop`);
      return () => troops.comeHome(player, { [String(def.tier)]: { [String(def.type)]: number(def.amount) * amount } });
    case 'chest':
      if (typeof def.type === 'string' && def.type.includes('equipment')) {
        return () => ({ reply: commanders.openEquipmentChest(player, Array.isArray(def.chestEquipment) ? def.chestEquipment : [], amount) });
      }
      if (typeof def.type === 'string' && def.type.includes('supplies')) {
        return () => ({ reply: commanders.openSuppliesChest(player, Array.isArray(def.chestSupplies) ? def.chestSupplies : [], amount) });
      }
    // falls through: a chest of game items
    case 'liberationPassPack':
    case 'instantLiberationPassPack': {
      const contents = Array.isArray(def.gameItems) ? def.gameItems : [];
      return () => {
        const gains = {};
        for (const entry of contents) gains[String(entry.id)] = (gains[String(entry.id)] || 0) + number(entry.amount) * amount;
        economy.changeItems(player, gains);
      };
    }
    case 'changeName': {
      const name = typeof body.name === 'string' ? body.name.trim() : '';
      if (name === '') refuse('A name change needs a name');
      if (!/^[A-Za-z0-9 ]+$/.test(name)) refuse('The name holds characters other than letters, digits and blanks');
      // The profiles' table knows the other players (required here, at the call).
      if (require('./profile').nameTaken(player, name)) refuse(`The name "${name}" is taken`);
      return () => {
        player.profile.name = name;
        pushUser(player);
      };
    }
    case 'bookmarkSlots':
      return () => { player.profile.bookmarkCapacity += number(def.amount) * amount; };
    case 'lootCrateKey': {
      const tavern = require('./tavern');
      tavern.requireChest(player, def);
      return () => ({ reply: tavern.openWithKeys(player, def, amount) });
    }
    case 'lootChest':
      return () => ({ reply: require('./tavern').openLootChests(player, amount) });
    case 'vipPoints':
      return () => require('./vip').addPoints(player, number(def.amount) * amount);
    case 'vipTime':
      return () => require('./vip').addTime(player, number(def.seconds) * amount);
    case 'instantUpgrade':
      return applyCastleUpgrade(player, def);
    case 'instantResearch':
      return applyInstantResearch(player, def);
    case 'marchSpeedUp':
      // A march to an ally's rally is the rallies', the player's own march the marches'.
      if (body.isAllianceMarch === true) return rallies.speedUpAllianceMarch(player, def, body);
      return marches.speedUp(player, def, body);
    case 'heroStamina':
      return () => commanders.addStamina(player, number(def.amount) * amount);
    case 'resetHeroSkills':
      return commanders.resetSkills(player, body.commanderId);
    case 'equipHeroPreset':
      return commanders.applyPreset(player, body);
    case 'resetHeroPreset':
      return commanders.resetPreset(player, body);
    case 'marchRecall':
      return marches.recall(player, body);
    case 'resetMarchPreset':
      return marches.resetPreset(player, body);
    case 'commanderUniversalTalentParts':
      return convertTalentParts(player, id, amount, body);
    case 'teleport':
      return applyTeleport(player, body);
    // An event token feeds the events that count it (events.js, required here, at the call).
    case 'token':
      return () => require('./events').feedTokens(player, id, amount);
    // The side change is the tutorial's (tutorial.js, required here, at the call).
    case 'changeSide':
      return require('./tutorial').changeSide(player);
    default:
      if (isBoost(def)) return applyBoost(player, def, amount);
      return () => {};
  }
}

// A teleport moves the castle to "destination" (global x, y) in the map (its castle object and
// the marches' home) and pushes the player record with the new "x", "y" and "k" before the reply.
// A target on another castle or outside the world is refused.
const KINGDOM_WIDTH = 512;
const KINGDOM_HEIGHT = 1024;
const KINGDOMS_ON_X = 32;

function applyTeleport(player, body) {
  if (!body.destination) refuse('A teleport needs its "destination"');
  const x = Number(body.destination.x);
  const y = Number(body.destination.y);
  if (!(x >= 0 && y >= 0 && x < KINGDOM_WIDTH * KINGDOMS_ON_X)) refuse('Destination is outside the world');
  const items = player.map ? player.map.items : [];
  const own = items.find((entry) => entry.type === 'castle' && String(entry.item.id) === String(player.id));
  if (items.some((entry) => entry !== own && Number(entry.item.x) === x && Number(entry.item.y) === y)) {
    refuse('Destination is taken');
  }
  return () => {
    require('./map').moveOwnCastle(player, x, y);
    if (player.marches && player.marches.home) player.marches.home = { x, y };
    const k = Math.floor(x / KINGDOM_WIDTH) + KINGDOMS_ON_X * Math.floor(y / KINGDOM_HEIGHT);
    player.position = { x, y, k };
    const entry = player.world.entry && player.world.entry.msg && player.world.entry.msg.user;
    const titles = player.wonders ? { titles: { ...player.wonders.playerTitles } } : {};
    player.push('onRefreshUser', {
      user: { ...(entry || { id: Number(player.id) }), name: player.profile.name, power: player.power, ...titles, x, y, k },
    });
  };
}

// The two preset items' bodies: the application's keys in the general order, the reset's with
// "spendGold" before "commanderId".
const PRESET_FORMS = {
  equipHeroPreset: [['id', 'string'], ['slot', 'uint'], ['commanderId', 'nonzero'], ['spendGold', 'true', OPTIONAL]],
  resetHeroPreset: [['id', 'string'], ['slot', 'uint'], ['spendGold', 'true', OPTIONAL], ['commanderId', 'uint']],
  resetMarchPreset: [['id', 'string'], ['slot', 'uint']],
};

function requirePresetForm(route, def, body) {
  const form = PRESET_FORMS[def.category];
  if (!form) {
    if (body.slot !== undefined) refuse('Only a preset item names a preset slot');
    return;
  }
  const problems = bodies.check(form, body);
  if (problems.length > 0) {
    violations.record(route, body, problems);
    refuse(`The ${def.category} body does not match: ${problems.join('; ')}`);
  }
}

function useItem(player, body, context = {}) {
  const id = body.id;
  const def = definition(player, id);
  if (!def) refuse(`Unknown item ${id}`);
  requirePresetForm(context.route || 'city.cityHandler.useItem', def, body);
  const single = ['resetHeroSkills', 'equipHeroPreset', 'resetHeroPreset'].includes(def.category);
  // An experience or rank-point item names the commander that takes it, with an amount.
  const forCommander = ['lordXp', 'rankPoints'].includes(def.category) && body.commanderId !== undefined;
  if (!forCommander && single !== (body.commanderId !== undefined)) refuse('Only a skill reset or a preset item names a commander, and it needs one');
  // These, a march recall and a teleport use one item and name no amount.
  const amount = single || ['marchRecall', 'teleport', 'resetMarchPreset'].includes(def.category) ? 1 : body.amount;
  if (!(amount >= 1)) refuse('An amount of at least 1 is needed');
  let price = 0;
  if (body.spendGold === true) {
    const each = storePrice(player, id);
    if (each === null) refuse(`Item ${id} is not sold for gold`);
    price = each * amount;
    economy.requireGold(player, price);
  } else {
    economy.requireItems(player, id, amount);
  }
  const effect = effectOf(player, id, def, amount, body);
  if (price > 0) economy.spendGold(player, price);
  else economy.changeItems(player, { [id]: -amount });
  // A commander chest's reply lists what it gave.
  const done = effect();
  return { code: 200, msg: done && done.reply ? done.reply : {} };
}

// Several resource items at once: the owned ones used, the others bought and used.
function useItems(player, body) {
  const uses = body.items || [];
  const buys = body.buyItems || [];
  let price = 0;
  const spent = {};
  const effects = [];
  for (const entry of [...uses, ...buys]) {
    const def = definition(player, entry.id);
    if (!def) refuse(`Unknown item ${entry.id}`);
    // The resources window also uses the bookmark slots and the commander's stamina by amount.
    if (!['resources', 'bookmarkSlots', 'heroStamina'].includes(def.category)) refuse(`Item ${entry.id} is not a resource item`);
  }
  for (const entry of uses) spent[entry.id] = (spent[entry.id] || 0) + entry.amount;
  for (const [id, amount] of Object.entries(spent)) economy.requireItems(player, id, amount);
  for (const entry of buys) {
    const each = storePrice(player, entry.id);
    if (each === null) refuse(`Item ${entry.id} is not sold for gold`);
    price += each * entry.amount;
  }
  economy.requireGold(player, price);
  for (const entry of [...uses, ...buys]) effects.push(effectOf(player, entry.id, definition(player, entry.id), entry.amount, {}));
  economy.changeItems(player, Object.fromEntries(Object.entries(spent).map(([id, amount]) => [id, -amount])));
  if (price > 0) economy.spendGold(player, price);
  for (const effect of effects) effect();
  return { code: 200, msg: {} };
}

function purchaseItem(player, requested) {
  // A purchase without an amount (an arena ticket) buys one.
  const body = requested.amount === undefined ? { ...requested, amount: 1 } : requested;
  // The alliance store sells for alliance points; the alliance keeps that table (required here, at
  // the call, so that the two modules need not load each other first).
  if (body.store === 'alliance') return require('./alliance').purchaseFromStore(player, body);
  if (!definition(player, body.id)) refuse(`Unknown item ${body.id}`);
  const each = storePrice(player, body.id);
  if (each === null) refuse(`Item ${body.id} is not sold for gold`);
  if (body.amount < 1) refuse('An amount of at least 1 is needed');
  economy.requireGold(player, each * body.amount);
  economy.spendGold(player, each * body.amount);
  economy.changeItems(player, { [body.id]: body.amount });
  return { code: 200, msg: {} };
}

const ID_AMOUNTS = arrayOf([['id', 'int'], ['amount', 'uint']]);

const routes = {
  'city.cityHandler.useItem': {
    body: anyOf(
      [
        ['id', 'string'],
        // a teleport's target, its numbers written as text
        ['destination', [['x', 'digits'], ['y', 'digits']], OPTIONAL],
        ['amount', 'uint', OPTIONAL], ['speedUpType', 'string', OPTIONAL], ['marchId', 'uint', OPTIONAL],
        // a commander preset's slot
        ['slot', 'uint', OPTIONAL],
        // a commander's skill reset and a preset item, which name the commander instead of an amount
        ['commanderId', 'uint', OPTIONAL],
        ['name', 'string', OPTIONAL], ['spendGold', 'true', OPTIONAL],
        // the speed-up window's extra parameter for a reinforcement march
        ['isAllianceMarch', 'bool', OPTIONAL],
        // the talent part that universal talent parts convert into
        ['talentPartId', 'uint', OPTIONAL],
      ],
      // an arena ticket used with the troops that enter the arena
      [['id', 'string'], ['troops', 'troops']],
      // a preset slot cleared with a bought reset item
      PRESET_FORMS.resetHeroPreset,
    ),
    reply: useItem,
  },
  'city.cityHandler.useItems': {
    body: [['items', ID_AMOUNTS, OPTIONAL], ['buyItems', ID_AMOUNTS, OPTIONAL]],
    reply: useItems,
  },
  'city.storeItemsHandler.purchaseItem': {
    // an arena ticket is bought one at a time, without an amount
    body: anyOf([['id', 'string'], ['amount', 'uint'], ['store', 'string', OPTIONAL]], [['id', 'string']]),
    reply: purchaseItem,
  },
};

module.exports = { name: 'items', seed, initGame, snapshot, routes, definition, storePrice, pushUser };
