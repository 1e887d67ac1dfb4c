'use strict';
// The player's quests: the town quests (the recommended quest and the lists by category), the timed
// daily, alliance and VIP missions, the daily tasks and the chapter book's claims. Seeded from the
// fixture world (pushes.json "onRefreshQuests" and "onRefreshDailyTasks"; the login's
// "dailyQuests", "allianceQuests", "vipQuests" and "chapters"), pushed after every post-init as a
// running game does, so that what a player collected stays collected after a new login.
//
// The claims change that state or are refused with code 500 and change nothing: a town quest is
// collected once, and only while it is in the completed list, and skipped only when it is
// "isSkippable" and not completed (the ids collected and skipped are kept); a mission starts while
// available and is collected once completed, or while available when the player's active VIP level
// completes missions of its kind at once (the level's "benefits" "autoComplete<Kind>Quests"); a daily task is collected once completed (the rest
// is pushed back, "onRefreshDailyTasks"); a chapter's task (its number in the chapter, from 1) and
// its chest are claimed once (a task claim pushes
// "onRefreshChapters", the login's progress is pushed after each login); a daily-task chest opens once its
// threshold (20 to 100) is reached and gives its items. A collect pushes the list it changed ("onRefreshQuests",
// "onRefresh<Kind>Quests"); a mission's start pushes its timer. The platform quests' start and
// collect are recorded.
const { OPTIONAL } = require('./bodies');
const economy = require('./economy');

const { refuse } = economy;
const replies = require('../replies');
const clock = require('./clock');

// A variant a test switches on (fixtures/chapters-finished.json under the state folder): the
// player's chapter book is done, {"current": <a number past the last chapter>}.
const CHAPTERS_FINISHED = 'chapters-finished.json';
const NEW_PLAYER = 'new-player.json';

const TOWN_LISTS = ['completed', 'build', 'train', 'research', 'miscellaneous'];
const KINDS = { Daily: 'dailyQuests', Alliance: 'allianceQuests', Vip: 'vipQuests' };

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function pushedBody(world, route) {
  const push = (Array.isArray(world.pushes) ? world.pushes : []).find((p) => p && p.route === route);
  return push ? push.body : undefined;
}

// The chests a threshold message marks collected, by threshold value (its keys are the chests'
// places, 1 to 5).
function openedChests(thresholds) {
  const opened = [];
  for (const [key, chest] of Object.entries(thresholds || {})) {
    const value = [20, 40, 60, 80, 100][Number(key) - 1];
    if (value !== undefined && chest && chest.status === 'collected') opened.push(value);
  }
  return opened;
}

// The items each chest gives, by threshold value: {"<item id>": amount}.
function chestRewards(thresholds) {
  const rewards = {};
  for (const [key, chest] of Object.entries(thresholds || {})) {
    const value = [20, 40, 60, 80, 100][Number(key) - 1];
    if (value === undefined || !chest || !Array.isArray(chest.rewards)) continue;
    const items = {};
    for (const reward of chest.rewards) {
      const id = Number(reward && reward.id);
      if (id >= 1) items[String(id)] = (items[String(id)] || 0) + (Number(reward.amount) || 0);
    }
    rewards[value] = items;
  }
  return rewards;
}

// The chapter book: the configuration's chapters (their task counts) and the login's progress, a
// task-update object per chapter ({"<task number>": {"status": 0 completed, 1 claimed, "counter"}}).
function seedChapters(world, chapters) {
  const configured = (world.config && world.config.chapters) || {};
  const sizes = {};
  for (const [id, chapter] of Object.entries(configured)) {
    sizes[id] = Array.isArray(chapter && chapter.tasks) ? chapter.tasks.length : 0;
  }
  const tasks = {};
  for (const [id, update] of Object.entries(chapters.tasksByChapter || {})) {
    if (update && typeof update === 'object' && !Array.isArray(update)) tasks[id] = clone(update);
  }
  const claimedTasks = [];
  for (const [id, update] of Object.entries(tasks)) {
    for (const [number, task] of Object.entries(update)) {
      if (task && task.status === 1) claimedTasks.push(`${id}:${number}`);
    }
  }
  const finished = replies.override(CHAPTERS_FINISHED);
  const current = Number((finished && finished.current) ?? chapters.current) || 1;
  const builds = {};
  for (const [id, chapter] of Object.entries(configured)) {
    builds[id] = (Array.isArray(chapter && chapter.tasks) ? chapter.tasks : [])
      .map((task, index) => ({ number: index + 1, task }))
      .filter(({ task }) => task && task.type === 'build');
  }
  return { current, sizes, tasks, claimedTasks, collected: [], builds };
}

// The new player (fixtures/scenarios/new-player.json under DIR/fixtures/new-player.json) starts the
// chapter book at its first chapter with no task done.
function isNewPlayer() {
  const variant = replies.override(NEW_PLAYER);
  return Boolean(variant && typeof variant === 'object');
}

function newPlayerChapters(chapters) {
  return isNewPlayer() ? { current: 1, tasksByChapter: {} } : chapters;
}

// A building put up completes the current chapter's build tasks it meets (its type as the task's
// "what", at the task's level or above) that are not done yet; each is pushed ("onRefreshChapters").
function buildingPlaced(player, type, level) {
  const state = player.quests && player.quests.chapters;
  if (!state || !state.builds) return;
  const chapter = String(state.current);
  for (const { number, task } of state.builds[chapter] || []) {
    if (String(task.what) !== String(type) || level < (Number(task.level) || 1)) continue;
    const done = state.tasks[chapter] && state.tasks[chapter][String(number)];
    if (done && (done.status === 0 || done.status === 1)) continue;
    state.tasks[chapter] = state.tasks[chapter] || {};
    state.tasks[chapter][String(number)] = { status: 0, counter: level };
    player.push('onRefreshChapters', { [chapter]: { [String(number)]: { status: 0, counter: level } } });
  }
}

// The next 00:00 UTC of the game's clock, in seconds since 1970: when the alliance and VIP missions
// are dealt anew, as the game server deals them once a day.
function nextMissionsRefresh() {
  const midnight = new Date(clock.now());
  midnight.setUTCHours(24, 0, 0, 0);
  return Math.floor(midnight.getTime() / 1000);
}

// The login carries the player's chapter and progress as they stand, and the missions' next refresh.
function initGame(player, msg) {
  if (!msg || !msg.player) return;
  const state = player.quests.chapters;
  msg.player.chapters = { current: state.current, tasksByChapter: clone(state.tasks) };
  // A new player has counted nothing yet (troops trained, ...): no other player's task progress.
  if (isNewPlayer()) msg.player.counterCollection = {};
  if (msg.player.repetitiveQuestsTimer && typeof msg.player.repetitiveQuestsTimer === 'object') {
    msg.player.repetitiveQuestsTimer = { ...msg.player.repetitiveQuestsTimer, refreshAt: nextMissionsRefresh() };
  }
}

function seed(player, world) {
  const pushed = pushedBody(world, 'onRefreshQuests');
  const quests = (pushed && pushed.quests) || {};
  const lists = quests.questsLists || {};
  const record = (world.init.msg && world.init.msg.player) || {};
  const chapters = newPlayerChapters(record.chapters || {});
  player.quests = {
    recommendedQuest: clone(quests.recommendedQuest),
    lists: Object.fromEntries(TOWN_LISTS.map((key) => [key, Array.isArray(lists[key]) ? clone(lists[key]) : []])),
    collected: [],
    skipped: [],
    resetsAsked: 0,
    missions: Object.fromEntries(Object.values(KINDS).map((key) => [key, Array.isArray(record[key]) ? clone(record[key]) : []])),
    dailyTasks: clone(pushedBody(world, 'onRefreshDailyTasks')) || [],
    dailyTasksCollected: [],
    chapters: seedChapters(world, chapters),
    points: Number((pushedBody(world, 'onRefreshPoints') || {}).points ?? record.points) || 0,
    chestsOpened: openedChests(pushedBody(world, 'onRefreshThreshold')),
    chestRewards: chestRewards(pushedBody(world, 'onRefreshThreshold')),
    platformQuests: [],
  };
}

function townMessage(player) {
  const state = player.quests;
  const msg = { questsLists: clone(state.lists) };
  if (state.recommendedQuest) msg.recommendedQuest = clone(state.recommendedQuest);
  return { quests: msg };
}

function afterLogin(player) {
  player.push('onRefreshQuests', townMessage(player));
  if (Object.keys(player.quests.chapters.tasks).length > 0) player.push('onRefreshChapters', clone(player.quests.chapters.tasks));
  player.push('onRefreshDailyTasks', player.quests.dailyTasks);
}

function takeQuest(list, id) {
  const at = list.findIndex((quest) => quest && Number(quest.id) === id);
  return at < 0 ? null : list.splice(at, 1)[0];
}

// Gives a quest's or mission's rewards ({"power", "gold", "resources": {"food", ..}, "items":
// [{"id", "amount"}]}) and pushes what changed.
function grantRewards(player, rewards) {
  if (!rewards || typeof rewards !== 'object') return;
  economy.addPower(player, economy.number(rewards.power));
  if (economy.number(rewards.gold) > 0) economy.addGold(player, economy.number(rewards.gold));
  const resources = rewards.resources && typeof rewards.resources === 'object' ? rewards.resources : {};
  let changed = false;
  for (const [name, amount] of Object.entries(resources)) {
    const type = economy.RESOURCE_NAMES[name];
    if (type === undefined || !player.resources[String(type)] || economy.number(amount) <= 0) continue;
    economy.settle(player);
    player.resources[String(type)].amount += economy.number(amount);
    changed = true;
  }
  if (changed) economy.pushResources(player);
  const items = {};
  for (const reward of Array.isArray(rewards.items) ? rewards.items : []) {
    const id = Number(reward && reward.id);
    if (id >= 1 && economy.number(reward.amount) > 0) items[String(id)] = (items[String(id)] || 0) + economy.number(reward.amount);
  }
  economy.changeItems(player, items);
}

function collectQuest(player, body) {
  const state = player.quests;
  if (state.collected.includes(body.questId)) refuse(`quest ${body.questId} is already collected`);
  const quest = takeQuest(state.lists.completed, body.questId);
  if (!quest) refuse(`quest ${body.questId} is not completed`);
  state.collected.push(body.questId);
  grantRewards(player, quest.rewards);
  if (body.resetQuests === true) state.resetsAsked += 1;
  player.push('onRefreshQuests', townMessage(player));
  return { code: 200, msg: {} };
}

function skipQuest(player, body) {
  const state = player.quests;
  for (const key of TOWN_LISTS) {
    const quest = state.lists[key].find((q) => q && Number(q.id) === body.questId);
    if (!quest) continue;
    if (key === 'completed' || quest.isSkippable !== true) refuse(`quest ${body.questId} may not be skipped`);
    takeQuest(state.lists[key], body.questId);
    state.skipped.push(body.questId);
    return { code: 200, msg: {} };
  }
  return refuse(`quest ${body.questId} is not listed`);
}

function collectAllQuests(player) {
  const state = player.quests;
  const taken = state.lists.completed.splice(0, state.lists.completed.length);
  for (const quest of taken) {
    state.collected.push(Number(quest.id));
    grantRewards(player, quest && quest.rewards);
  }
  player.push('onRefreshQuests', townMessage(player));
  return { code: 200, msg: {} };
}

function mission(player, kind, id) {
  const found = player.quests.missions[KINDS[kind]].find((m) => m && Number(m.id) === id);
  if (!found) refuse(`no ${kind.toLowerCase()} mission ${id}`);
  return found;
}

function startMission(kind) {
  return (player, body) => {
    const found = mission(player, kind, body.questId);
    if (found.status !== 'available') refuse(`mission ${body.questId} is ${found.status}, not available`);
    found.status = 'started';
    const seconds = Number(found.timeNeeded) || 0;
    player.push(`onRefresh${kind}QuestsTimer`, { time_left: seconds, real_time: seconds });
    return { code: 200, msg: {} };
  };
}

// Whether the player's VIP is active and its level completes the missions of `kind` at once.
function vipCompletes(player, kind) {
  const vip = player.vip;
  if (!vip || vip.expireAt === null || vip.expireAt <= clock.now()) return false;
  const levels = (player.config && player.config.vipLevels) || {};
  const benefits = (levels[String(vip.level)] || {}).benefits || {};
  return benefits[`autoComplete${kind}Quests`] === true;
}

function collectable(player, kind, m) {
  return !!m && (m.status === 'completed' || (m.status === 'available' && vipCompletes(player, kind)));
}

function collectMission(kind) {
  return (player, body) => {
    const found = mission(player, kind, body.questId);
    if (!collectable(player, kind, found)) refuse(`mission ${body.questId} is ${found.status}, not completed`);
    const list = player.quests.missions[KINDS[kind]];
    list.splice(list.indexOf(found), 1);
    grantRewards(player, found.rewards);
    player.push(`onRefresh${kind}Quests`, clone(list));
    return { code: 200, msg: {} };
  };
}

function collectAllMissions(kind) {
  return (player) => {
    const list = player.quests.missions[KINDS[kind]];
    const kept = list.filter((m) => !collectable(player, kind, m));
    for (const m of list) if (collectable(player, kind, m)) grantRewards(player, m.rewards);
    list.splice(0, list.length, ...kept);
    player.push(`onRefresh${kind}Quests`, clone(list));
    return { code: 200, msg: {} };
  };
}

function collectDailyTask(player, body) {
  const state = player.quests;
  const ready = state.dailyTasks.filter((task) => task && task.status === 'completed' &&
    (body.taskId === undefined || Number(task.id) === body.taskId));
  if (ready.length === 0) {
    refuse(body.taskId === undefined ? 'no daily task is ready' : `daily task ${body.taskId} is not ready`);
  }
  for (const task of ready) {
    state.dailyTasksCollected.push(Number(task.id));
    grantRewards(player, task.rewards);
  }
  state.dailyTasks = state.dailyTasks.filter((task) => !ready.includes(task));
  player.push('onRefreshDailyTasks', state.dailyTasks);
  return { code: 200, msg: {} };
}

// The number of tasks of a configured chapter; refused when the configuration has no such chapter.
function chapterSize(player, chapterId) {
  const size = player.quests.chapters.sizes[String(chapterId)];
  if (size === undefined) refuse(`no chapter ${chapterId}`);
  return size;
}

// A task is claimed once; the claim is pushed back as the task's new status.
function collectTask(player, body) {
  const size = chapterSize(player, body.chapterId);
  if (body.taskId < 1 || body.taskId > size) refuse(`chapter ${body.chapterId} has no task ${body.taskId}`);
  const key = `${body.chapterId}:${body.taskId}`;
  const state = player.quests.chapters;
  if (state.claimedTasks.includes(key)) refuse(`task ${body.taskId} of chapter ${body.chapterId} is already claimed`);
  state.claimedTasks.push(key);
  const chapter = String(body.chapterId);
  state.tasks[chapter] = state.tasks[chapter] || {};
  const task = state.tasks[chapter][String(body.taskId)] || {};
  task.status = 1;
  state.tasks[chapter][String(body.taskId)] = task;
  player.push('onRefreshChapters', { [chapter]: { [String(body.taskId)]: clone(task) } });
  return { code: 200, msg: {} };
}

// A chest is claimed once; the player then moves on to the next chapter.
function collectChapter(player, body) {
  chapterSize(player, body.chapterId);
  const state = player.quests.chapters;
  if (state.collected.includes(body.chapterId)) refuse(`chapter ${body.chapterId} is already collected`);
  state.collected.push(body.chapterId);
  const count = Object.keys(state.sizes).length;
  if (body.chapterId === state.current && state.current < count) state.current += 1;
  return { code: 200, msg: {} };
}

const CHEST_THRESHOLDS = [20, 40, 60, 80, 100];

function collectThresholdChest(player, body) {
  const state = player.quests;
  if (!CHEST_THRESHOLDS.includes(body.threshold)) refuse(`no chest at ${body.threshold} points`);
  if (state.points < body.threshold) refuse(`${state.points} points do not reach ${body.threshold}`);
  if (state.chestsOpened.includes(body.threshold)) refuse(`the chest at ${body.threshold} is already open`);
  state.chestsOpened.push(body.threshold);
  economy.changeItems(player, (state.chestRewards || {})[body.threshold] || {});
  player.push('onCollectThresholdChest', { threshold: body.threshold });
  return { code: 200, msg: {} };
}

function startPlatformQuest(player, body) {
  player.quests.platformQuests.push({ action: 'start', ...clone(body) });
  return { code: 200, msg: {} };
}

function collectPlatformQuest(player, body) {
  player.quests.platformQuests.push({ action: 'collect', questId: body.questId });
  return { code: 200, msg: {} };
}

function snapshot(player) {
  const state = player.quests;
  const ids = (list) => list.map((quest) => Number(quest && quest.id));
  return {
    quests: {
      town: Object.fromEntries(TOWN_LISTS.map((key) => [key, ids(state.lists[key])])),
      collected: state.collected.slice(),
      skipped: state.skipped.slice(),
      resetsAsked: state.resetsAsked,
      missions: Object.fromEntries(Object.entries(state.missions)
        .map(([key, list]) => [key, list.map((m) => ({ id: Number(m.id), status: m.status }))])),
      dailyTasks: ids(state.dailyTasks),
      dailyTasksCollected: state.dailyTasksCollected.slice(),
      chapters: {
        current: state.chapters.current,
        claimedTasks: state.chapters.claimedTasks.slice(),
        collected: state.chapters.collected.slice(),
      },
      points: state.points,
      chestsOpened: state.chestsOpened.slice(),
      platformQuests: clone(state.platformQuests),
    },
  };
}

const QUEST_ID = [['questId', 'int']];
const routes = {
  'city.cityHandler.collectQuest': { body: [['questId', 'int'], ['resetQuests', 'true', OPTIONAL]], reply: collectQuest },
  'city.cityHandler.skipQuest': { body: QUEST_ID, reply: skipQuest },
  'city.questsHandler.collectAllQuests': { body: [], reply: collectAllQuests },
  'city.cityHandler.collectDailyTask': { body: [['taskId', 'int', OPTIONAL]], reply: collectDailyTask },
  'city.chaptersHandler.collectTask': { body: [['chapterId', 'int'], ['taskId', 'int']], reply: collectTask },
  'city.chaptersHandler.collectChapter': { body: [['chapterId', 'int']], reply: collectChapter },
  'city.cityHandler.collectThresholdChest': { body: [['threshold', 'int']], reply: collectThresholdChest },
  'city.googleQuestsHandler.start': {
    body: [['startAt', 'string'], ['finishAt', 'string'], ['milestone', 'int'], ['questId', 'string'], ['eventId', 'string']],
    reply: startPlatformQuest,
  },
  'city.googleQuestsHandler.collect': { body: [['questId', 'string']], reply: collectPlatformQuest },
};
for (const kind of Object.keys(KINDS)) {
  routes[`city.cityHandler.start${kind}Quest`] = { body: QUEST_ID, reply: startMission(kind) };
  routes[`city.cityHandler.collect${kind}Quest`] = { body: QUEST_ID, reply: collectMission(kind) };
  routes[`city.cityHandler.collectAll${kind}Quests`] = { body: [], reply: collectAllMissions(kind) };
}

module.exports = { name: 'quests', seed, initGame, afterLogin, snapshot, routes, buildingPlaced };
