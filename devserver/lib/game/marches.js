'use strict';
// The player's marches as the launch requests change them: the marches out and the gatherings of
// the fixture world ("activeMarches", "gatherings"), the one rally the player may lead, and the
// saved march presets ("presets" "march"). A gather march that reaches its tile gathers there
// (its troops' load, at most what the tile holds, at a speed of its level; "onStartGathering"), then
// marches home ("onFinishGathering") with what it gathered, which joins the city's resources with a
// report in the mail's gathering group; a march on a monster takes the monster table's stamina
// cost at its start, wins its battle, brings the monster's loot into the items, files the battle's
// report of the monster attacked and clears the monster's tile ("onRefreshTile" "emptyTile"; the
// map server's copy of the map is told, as it tells this one of the monsters it places). A rally
// (rallies.js) marches as a march of type 14 once its waiting time is over. A march start needs a free march slot (the castle
// table's "activeMarchesCapacity" for the castle's level, against the marches out other than rally
// joins and rallies, the gatherings and the rallies the player leads or joined), the troops at home and, when it names one, a resting
// commander of the player's; the troops leave the city and the commander marches. A rally takes
// the same checks and a slot of its own, one rally at a time; cancelling it brings the troops and the commander back. A
// gathering's recall ("goHome") turns it into a march home; a march-recall item (items.js) turns a
// march of the player's into its returning type. Refusals carry the texts the client looks for
// ("Cannot modify active marches amount", "ER_DUP_ENTRY"). A march started, recalled or called home
// here travels on the game clock (timers.js, "march"): it is told by "onRefreshMarch" and by an
// "onMap" "refreshMarch", turns into its returning type on arrival and goes, with "onRefreshMarch"
// and an "onMap" "refreshMarch" of "time_left" 0 (its figure is home), once home, where its troops and
// commander come back (a gather march's figure ends so on its tile). The slots in use count the
// groups stationed in other cities too. The fixture world's marches keep their times until a recall
// sends them home.
const bodies = require('./bodies');
const economy = require('./economy');
const city = require('./city');
const troops = require('./troops');
const timers = require('./timers');
const clock = require('./clock');

const { refuse, number } = economy;
const { OPTIONAL, oneOf } = bodies;

const CASTLE = 1;
const RALLY_JOIN = 13;
const RALLY = 14;
const MAX_PRESETS = 10;
// A march's type on its way home after a recall.
const RETURNING = { 1: 6, 3: 2, 4: 5, 7: 8, 9: 10, 11: 12, 13: 6, 14: 6 };
// What other domains play when a march of a type reaches its target (a rally's battle, rallies.js).
const ARRIVALS = {};
const FIRST_NEW_ID = 9001;
// Table seconds of a gathering's way home.
const GATHERING_WAY_HOME = 30;
const GATHER = 3;
const RETURN = 2;
const ATTACK_MONSTER = 9;
// What one troop carries home from a resource tile when the troop table names no "load" for it, and
// what a tile of level L yields a second.
const LOAD_PER_TROOP = 2;
const GATHER_PER_SECOND_AND_LEVEL = 25;
// The item a monster of level L leaves, L of them.
const MONSTER_LOOT_ITEM = 1001;

function clone(value) {
  return JSON.parse(JSON.stringify(value));
}

function seed(player, world) {
  const record = world.init.msg.player;
  const presets = record.presets && record.presets.march;
  player.marches = {
    home: { x: number(record.x), y: number(record.y) },
    out: Array.isArray(record.activeMarches) ? clone(record.activeMarches) : [],
    gatherings: Array.isArray(record.gatherings) ? clone(record.gatherings) : [],
    rally: null,
    presets: presets && typeof presets === 'object' ? clone(presets) : {},
    nextId: FIRST_NEW_ID,
    name: (world.entry && world.entry.msg && world.entry.msg.user && world.entry.msg.user.name) || 'Commander',
  };
}

// The running march timers by march id (kept beside the marches, which the snapshot writes out).
const travelling = new WeakMap();

function timersOf(player) {
  if (!travelling.has(player)) travelling.set(player, new Map());
  return travelling.get(player);
}

// The march as "onRefreshMarch" carries it, its times from its timer when it travels.
function marchBody(march, timer) {
  if (timer) {
    march.time_left = timers.secondsLeft(timer);
    march.real_time = timers.realTime(timer);
  }
  return {
    id: march.id, type: march.type, xStart: march.xStart, yStart: march.yStart, xFinish: march.xFinish,
    yFinish: march.yFinish, troops: clone(march.troops || {}), time_left: number(march.time_left),
    real_time: number(march.real_time), commanderId: number(march.commanderId), hero: false,
  };
}

// The same march as the map draws it ("onMap" "refreshMarch").
function mapMarch(player, march) {
  return {
    id: march.id, type: march.type, userId: Number(player.id), userName: player.marches.name, playerSide: 1,
    userAllianceId: 0, xStart: march.xStart, yStart: march.yStart, xFinish: march.xFinish, yFinish: march.yFinish,
    speed: 1, real_time: number(march.real_time), time_left: number(march.time_left),
    updatedAt: clock.isoDate(clock.now()),
  };
}

function announce(player, march) {
  player.push('onRefreshMarch', marchBody(march, timersOf(player).get(march.id)));
  player.push('onMap', { refreshMarch: mapMarch(player, march) });
}

// Sends the march on a leg of `seconds` table seconds, replacing a leg under way.
function travel(player, march, seconds) {
  const running = timersOf(player).get(march.id);
  if (running) timers.cancel(running);
  march.seconds = Math.max(1, Math.ceil(seconds));
  timersOf(player).set(march.id, timers.start(player, 'march', march.seconds, { id: march.id }));
  announce(player, march);
}

// The march is home: it goes, its troops and commander come back, and what it gathered joins the
// city's resources, with its report in the mail.
function home(player, march) {
  player.marches.out.splice(player.marches.out.indexOf(march), 1);
  timersOf(player).delete(march.id);
  if (march.troops && Object.keys(march.troops).length > 0) troops.move(player, march.troops);
  const commander = player.commanders.find((c) => c && march.commanderId !== undefined && c.id === march.commanderId);
  if (commander) commander.status = 'resting';
  player.push('onRefreshMarch', { id: march.id, type: march.type, time_left: 0 });
  // The map's figure ends its way now, also when the game clock was moved past its end.
  player.push('onMap', { refreshMarch: { ...mapMarch(player, march), real_time: number(march.seconds), time_left: 0 } });
  const gathered = march.gathered;
  if (gathered && gathered.amount > 0) {
    economy.addResource(player, gathered.resourceType, gathered.amount);
    require('./mail').fileGatherReturn(player, {
      fromTile: { resourceType: gathered.resourceType, resourceLevel: gathered.resourceLevel,
        location: { x: gathered.x, y: gathered.y, k: gathered.k } },
      resources: { [String(gathered.resourceType)]: gathered.amount },
    });
  }
}

function sumTroops(selection) {
  let total = 0;
  for (const types of Object.values(selection || {})) {
    for (const n of Object.values(types || {})) total += number(n);
  }
  return total;
}

// What the troops carry: each troop its table's "load", as a real server counts a gathering's load.
function troopsLoad(player, selection) {
  const table = Array.isArray(player.config && player.config.troops) ? player.config.troops : [];
  let load = 0;
  for (const [tier, types] of Object.entries(selection || {})) {
    for (const [type, n] of Object.entries(types || {})) {
      const def = table.find((t) => number(t.type) === number(type) && number(t.tier) === number(tier));
      const each = def && number(def.load) > 0 ? number(def.load) : LOAD_PER_TROOP;
      load += each * number(n);
    }
  }
  return load;
}

function mapObjectAt(player, type, x, y) {
  const items = (player.map && player.map.items) || [];
  return items.find((entry) => entry && entry.type === type && entry.item &&
    Number(entry.item.x) === x && Number(entry.item.y) === y) || null;
}

// The kingdom of a global position, as the map numbers them.
function kingdomOf(x, y) {
  return Math.floor(x / 512) + 32 * Math.floor(y / 1024);
}

// A gather march has reached its tile: it stops there and gathers what its troops carry (at most
// what the tile holds), for the time the tile's level takes; "onStartGathering" tells the client.
function startGathering(player, march) {
  player.marches.out.splice(player.marches.out.indexOf(march), 1);
  player.push('onRefreshMarch', { id: march.id, type: march.type, time_left: 0 });
  player.push('onMap', { refreshMarch: { ...mapMarch(player, march), real_time: number(march.seconds), time_left: 0 } });
  const x = number(march.xFinish);
  const y = number(march.yFinish);
  const tile = mapObjectAt(player, 'resource', x, y);
  const resourceType = tile ? number(tile.item.type) : 1;
  const resourceLevel = Math.max(1, tile ? number(tile.item.level) : 1);
  const held = tile && number(tile.item.quantity) > 0 ? number(tile.item.quantity) : Infinity;
  const load = Math.max(1, Math.min(held, troopsLoad(player, march.troops)));
  const speed = GATHER_PER_SECOND_AND_LEVEL * resourceLevel;
  const seconds = Math.max(1, Math.ceil(load / speed));
  const gathering = {
    id: player.marches.nextId++, k: kingdomOf(x, y), x, y, resource_type: resourceType, resourceLevel, speed,
    current_amount: 0, total_amount: load, troops: clone(march.troops || {}), commanderId: march.commanderId,
    real_time: seconds, time_left: seconds,
  };
  // Kept for the way home: as long as the way out.
  Object.defineProperty(gathering, 'wayHome', { value: march.seconds, enumerable: false, writable: true });
  player.marches.gatherings.push(gathering);
  const timer = timers.start(player, 'gathering', seconds, { id: gathering.id });
  Object.defineProperty(gathering, 'timer', { value: timer, enumerable: false, writable: true });
  player.push('onStartGathering', clone(gathering));
}

// A gathering ends (its time is up, or the player calls it home): the troops march home with what
// they gathered so far.
function endGathering(player, gathering, wayHome) {
  const index = player.marches.gatherings.indexOf(gathering);
  if (index >= 0) player.marches.gatherings.splice(index, 1);
  if (gathering.timer) timers.cancel(gathering.timer);
  const share = gathering.timer && gathering.timer.length > 0
    ? Math.min(1, (clock.now() - gathering.timer.startedAt) / 1000 / gathering.timer.length) : 1;
  const amount = Math.floor(number(gathering.total_amount) * share);
  const tile = mapObjectAt(player, 'resource', number(gathering.x), number(gathering.y));
  if (tile && number(tile.item.quantity) > 0) tile.item.quantity = Math.max(0, number(tile.item.quantity) - amount);
  player.push('onFinishGathering', { gatheringId: Number(gathering.id) });
  const march = {
    id: player.marches.nextId++, type: RETURN, xStart: number(gathering.x), yStart: number(gathering.y),
    xFinish: player.marches.home.x, yFinish: player.marches.home.y, troops: clone(gathering.troops || {}),
    commanderId: gathering.commanderId,
    gathered: { resourceType: number(gathering.resource_type), resourceLevel: number(gathering.resourceLevel),
      x: number(gathering.x) % 512, y: number(gathering.y) % 1024, k: number(gathering.k), amount },
  };
  player.marches.out.push(march);
  travel(player, march, wayHome);
}

timers.define('gathering', {
  finish(player, timer) {
    const gathering = player.marches.gatherings.find((g) => number(g.id) === timer.data.id);
    if (!gathering) return;
    gathering.timer = null;
    endGathering(player, gathering, gathering.wayHome || GATHERING_WAY_HOME);
  },
  refresh() {},
  speedUpTypes: [],
});

// A march on a monster has reached it: the battle is won, the monster's loot joins the items and
// the battle's report is filed; the march then turns home. The tutorial's monster (tutorial.js)
// leaves the map: "onRefreshTile" {"emptyTile": {"x", "y"}} clears its tile.
function fightMonster(player, march) {
  const x = number(march.xFinish);
  const y = number(march.yFinish);
  const monster = mapObjectAt(player, 'monster', x, y);
  const level = Math.max(1, monster ? number(monster.item.level) : 1);
  const type = monster ? number(monster.item.type) : 1;
  const sent = sumTroops(march.troops);
  const loot = [{ id: MONSTER_LOOT_ITEM, amount: level }];
  economy.changeItems(player, { [String(MONSTER_LOOT_ITEM)]: level });
  require('./mail').fileMonsterReport(player, {
    result: 'victory', isFirstKill: false, location: { x: x % 512, y: y % 1024, k: kingdomOf(x, y) },
    monster: { level, type }, powerLost: 0, troopSent: sent, troopsLost: 0, troopsRemaining: sent,
    troopsInjuredAmount: 0, troopsImprisonedAmount: 0, troopsKilledAmount: 0, loot: { items: loot },
  });
  // The monster falls for good: its tile is cleared here and in the map server's copy, and the map
  // told (the client's city tutorial waits for that word about its monster).
  if (!monster) return;
  player.map.items.splice(player.map.items.indexOf(monster), 1);
  require('./remotes').tell('map', 'clearMapObject', String(player.id), 'monster', x, y);
  const tutorial = player.tutorial && player.tutorial.monster;
  if (tutorial && Number(tutorial.monster.x) === x && Number(tutorial.monster.y) === y) tutorial.defeated = true;
  player.push('onRefreshTile', { emptyTile: { x, y } });
}

// The stamina an attack on a monster takes: the kingdom's monster table's "staminaCost" (the normal
// kingdom's), refused when the commander's stamina is short of it.
function spendStamina(player) {
  const table = player.config.newMonsters && player.config.newMonsters['1'];
  const cost = number(table && table.staminaCost);
  if (cost <= 0 || !player.stamina) return null;
  const commanders = require('./commanders');
  if (commanders.staminaNow(player) < cost) refuse(`Not enough stamina: ${cost} needed`);
  return () => commanders.addStamina(player, -cost);
}

timers.define('march', {
  finish(player, timer) {
    const march = player.marches.out.find((m) => m.id === timer.data.id);
    if (!march) return;
    timersOf(player).delete(march.id);
    if (number(march.type) === GATHER) return startGathering(player, march);
    if (number(march.type) === ATTACK_MONSTER) fightMonster(player, march);
    const arrival = ARRIVALS[number(march.type)];
    if (arrival) arrival(player, march);
    const returning = RETURNING[number(march.type)];
    if (returning === undefined) return home(player, march);
    // Arrived: the march turns round and comes back the way it went.
    march.type = returning;
    [march.xStart, march.yStart, march.xFinish, march.yFinish] = [march.xFinish, march.yFinish, march.xStart, march.yStart];
    return travel(player, march, march.seconds);
  },
  refresh(player, timer) {
    const march = player.marches.out.find((m) => m.id === timer.data.id);
    if (march) announce(player, march);
  },
  speedUpTypes: [],
});

function initGame(player, msg) {
  msg.player.activeMarches = player.marches.out.map((m) => ({ ...clone(m), ...marchBody(m, timersOf(player).get(m.id)) }));
  msg.player.gatherings = player.marches.gatherings.map((g) => (g.timer ? { ...clone(g), time_left: timers.secondsLeft(g.timer) } : clone(g)));
  msg.player.presets = msg.player.presets || {};
  msg.player.presets.march = clone(player.marches.presets);
}

function capacity(player) {
  const level = city.highestLevel(player, CASTLE);
  const castle = player.config.buildings && player.config.buildings[String(CASTLE)];
  const row = castle && castle.levels && castle.levels[String(level)];
  return Math.max(0, number(row && row.activeMarchesCapacity));
}

// The rallies of the player's alliance that hold one of the player's slots: the one the player
// leads (opened here, or the fixture's "ownRally" of rallies.js) and each one the player joined.
function ralliesInvolved(player) {
  const rallies = player.rallies || {};
  const leads = player.marches.rally || rallies.own ? 1 : 0;
  const joined = (rallies.joined || []).filter((rally) =>
    (rally.members || []).some((m) => m && m.player && String(m.player.id) === String(player.id)));
  return leads + joined.length;
}

// The slots in use, counted as the client counts them: a group of troops stationed in another city
// holds one as well.
function marchesOut(player) {
  const counted = player.marches.out.filter((m) => number(m.type) !== RALLY_JOIN && number(m.type) !== RALLY);
  const stationed = player.reinforcements && Array.isArray(player.reinforcements.sent) ? player.reinforcements.sent.length : 0;
  return counted.length + player.marches.gatherings.length + ralliesInvolved(player) + stationed;
}

function requireTroops(player, selection) {
  for (const [tier, types] of Object.entries(selection || {})) {
    for (const [type, n] of Object.entries(types)) {
      const home = number(player.troops.ready[tier] && player.troops.ready[tier][type]);
      if (n > home) refuse(`Not enough troops: ${n} of tier ${tier} type ${type} wanted, ${home} at home`);
    }
  }
}

function requireRestingCommander(player, commanderId) {
  if (commanderId === undefined) return null;
  const commander = player.commanders.find((c) => c && c.id === commanderId);
  if (!commander || number(commander.level) < 1) refuse(`The player has no commander ${commanderId}`);
  if (commander.status !== 'resting') refuse(`Commander ${commanderId} is ${commander.status}`);
  return commander;
}

function leave(player, selection, commander) {
  const away = {};
  for (const [tier, types] of Object.entries(selection || {})) {
    for (const [type, n] of Object.entries(types)) {
      if (!n) continue;
      (away[tier] || (away[tier] = {}))[type] = -n;
    }
  }
  if (Object.keys(away).length > 0) troops.move(player, away);
  if (commander) commander.status = 'marching';
}

function startMarch(player, body) {
  if (marchesOut(player) >= capacity(player)) refuse('Cannot modify active marches amount');
  requireTroops(player, body.troops);
  // The resources a trade march carries leave the city with it.
  if (body.resources) economy.requireResources(player, body.resources);
  const commander = requireRestingCommander(player, body.useCommander);
  // The tutorial's monster is attacked without stamina.
  const stamina = number(body.type) === ATTACK_MONSTER && body.onboarding !== true ? spendStamina(player) : null;
  leave(player, body.troops, commander);
  if (body.resources) economy.pay(player, body.resources);
  if (stamina) stamina();
  player.marches.out.push({
    id: player.marches.nextId++,
    type: Number(body.type),
    xStart: player.marches.home.x,
    yStart: player.marches.home.y,
    xFinish: Number(body.finishCoordinateX),
    yFinish: Number(body.finishCoordinateY),
    troops: clone(body.troops || {}),
    resources: body.resources ? clone(body.resources) : undefined,
    commanderId: body.useCommander,
    real_time: Math.ceil(number(body.marchTime)),
    time_left: Math.ceil(number(body.marchTime)),
  });
  const march = player.marches.out[player.marches.out.length - 1];
  // A scout names no time: it travels the shortest leg.
  travel(player, march, number(body.marchTime) || 1);
  return { code: 200, msg: {} };
}

function startRally(player, body) {
  if (player.marches.rally) refuse('ER_DUP_ENTRY');
  if (marchesOut(player) >= capacity(player)) refuse('Cannot modify active marches amount');
  requireTroops(player, body.troops);
  const commander = requireRestingCommander(player, body.useCommander);
  leave(player, body.troops, commander);
  player.marches.rally = {
    minutes: Number(body.minutes), x: Number(body.x), y: Number(body.y), troops: clone(body.troops),
    commanderId: body.useCommander, recommendedTroops: body.recommendedTroops,
  };
  return { code: 200, msg: {} };
}

function cancelRally(player) {
  const rally = player.marches.rally;
  if (!rally) refuse('No rally to cancel');
  if (rally.marching) refuse('The rally is marching and can no longer be cancelled');
  player.marches.rally = null;
  troops.move(player, rally.troops);
  const commander = player.commanders.find((c) => c && c.id === rally.commanderId);
  if (commander) commander.status = 'resting';
  return { code: 200, msg: {} };
}

function goHome(player, body) {
  const gathering = player.marches.gatherings.find((g) => number(g.id) === body.gatheringId);
  if (!gathering) refuse(`No gathering ${body.gatheringId}`);
  // A gathering of the fixture world has gathered its "current_amount" so far.
  if (!gathering.timer) {
    const amount = number(gathering.current_amount);
    gathering.total_amount = amount;
  }
  endGathering(player, gathering, gathering.wayHome || GATHERING_WAY_HOME);
  return { code: 200, msg: {} };
}

// A march-recall item on a march (items.js): checked now, applied once the item is paid for.
function recall(player, body) {
  if (body.marchId === undefined) refuse('A march recall names its march');
  if (body.isAllianceMarch === true) refuse(`No alliance march ${body.marchId}`);
  const march = player.marches.out.find((m) => number(m.id) === body.marchId);
  if (!march) refuse(`No march ${body.marchId}`);
  if (number(march.type) === RALLY) refuse(`March ${body.marchId} is a rally's, which marches on as one army`);
  const returning = RETURNING[number(march.type)];
  if (returning === undefined) refuse(`March ${body.marchId} is already on its way home`);
  return () => {
    // The way back is as long as the way out so far.
    const running = timersOf(player).get(march.id);
    const gone = running ? (clock.now() - running.startedAt) / 1000 / clock.scale()
      : number(march.real_time) - number(march.time_left);
    march.type = returning;
    [march.xStart, march.yStart, march.xFinish, march.yFinish] = [march.xFinish, march.yFinish, march.xStart, march.yStart];
    travel(player, march, gone);
  };
}

// A march speed-up item on a march of the player's under way: what is left of its leg shrinks by
// the item's "multiplier" (0.5: half as long); checked now, applied once the item is paid for.
function speedUp(player, def, body) {
  if (body.marchId === undefined) refuse('A march speed-up names its march');
  const multiplier = Number(def.multiplier);
  if (!(multiplier >= 0 && multiplier < 1)) refuse('The march speed-up has no multiplier below 1');
  const march = player.marches.out.find((m) => number(m.id) === body.marchId);
  if (!march) refuse(`No march ${body.marchId}`);
  const timer = timersOf(player).get(march.id);
  if (!timer) refuse(`March ${body.marchId} is not under way`);
  return () => {
    const leftTableSeconds = Math.max(0, timer.endsAt - clock.now()) / 1000 / clock.scale();
    timers.speedUp(timer, leftTableSeconds * (1 - multiplier));
  };
}

// A march of another domain's making (a rally's march to its target) sets out from the player's
// castle on a leg of `seconds` table seconds, counted and pushed as the player's own.
function launch(player, march, seconds) {
  march.id = player.marches.nextId++;
  march.xStart = player.marches.home.x;
  march.yStart = player.marches.home.y;
  march.real_time = Math.ceil(seconds);
  march.time_left = Math.ceil(seconds);
  player.marches.out.push(march);
  travel(player, march, seconds);
  return march;
}

function whenArrives(type, play) {
  ARRIVALS[type] = play;
}

// {"type": "march", "name", "slot": "1".."10", "preset": {"troops", "commanderId"}}.
const MARCH_PRESET_BODY = [
  ['type', oneOf('march')], ['name', 'string'], ['slot', 'digits'],
  ['preset', [['troops', 'troops'], ['commanderId', 'digits']]],
];

function savePreset(player, body) {
  const slot = Number(body.slot);
  if (!(slot >= 1 && slot <= MAX_PRESETS)) refuse(`No preset slot ${body.slot}`);
  const commanderId = Number(body.preset.commanderId);
  const commander = player.commanders.find((c) => c && c.id === commanderId);
  if (commanderId !== 0 && (!commander || number(commander.level) < 1)) refuse(`The player has no commander ${commanderId}`);
  // Kept in the form the login data lists it.
  player.marches.presets[String(slot)] = { name: body.name, preset: { troops: clone(body.preset.troops), commanderId } };
  return { code: 200, msg: {} };
}

// A reset item empties a saved slot (refused for an empty one); it applies once the item is paid.
function resetPreset(player, body) {
  const slot = String(body.slot);
  if (!player.marches.presets[slot]) refuse(`No march preset in slot ${slot}`);
  return () => { delete player.marches.presets[slot]; };
}

function snapshot(player) {
  return {
    marches: {
      capacity: capacity(player),
      out: player.marches.out,
      gatherings: player.marches.gatherings,
      rally: player.marches.rally,
      presets: player.marches.presets,
    },
  };
}

const ROUTES_START_MARCH = [
  // a trade march carries resources and no troops; a scout sends no troops
  ['resources', 'countMap', OPTIONAL],
  ['troops', 'troops', OPTIONAL],
  ['finishCoordinateX', 'digits'], ['finishCoordinateY', 'digits'],
  ['marchTime', 'decimal', OPTIONAL], ['type', 'digits'],
  ['usedAutoSelect', oneOf('True', 'False'), OPTIONAL],
  ['useHero', oneOf('1'), OPTIONAL],
  ['useCommander', 'uint', OPTIONAL], ['isResourceCenter', 'bool', OPTIONAL],
  ['onboarding', 'true', OPTIONAL],
];

const routes = {
  'city.cityHandler.startMarch': { body: ROUTES_START_MARCH, reply: startMarch },
  'city.cityHandler.startRally': {
    body: [
      ['minutes', 'digits'], ['troops', 'troops'], ['x', 'digits'], ['y', 'digits'],
      ['usedAutoSelect', oneOf('True', 'False')], ['useHero', oneOf('1'), OPTIONAL],
      ['useCommander', 'uint', OPTIONAL], ['recommendedTroops', 'uint', OPTIONAL],
    ],
    reply: startRally,
  },
  'city.cityHandler.cancelRally': { body: bodies.EMPTY, reply: cancelRally },
  'city.cityHandler.goHome': { body: [['gatheringId', 'uint']], reply: goHome },
};

// The march presets arrive on the commanders' preset route ("city.presetsHandler.save"), which
// hands the march form to savePreset.
module.exports = {
  name: 'marches', seed, initGame, snapshot, routes, recall, speedUp, savePreset, resetPreset, MARCH_PRESET_BODY,
  launch, whenArrives, mapObjectAt, kingdomOf, sumTroops,
};
