'use strict';
// The event list (fixtures/events.json: its "events" and "shopEvents", dates "{{now+Ns}}" and
// "{{today+Dd+Hh}}" resolved at each request, so that every event runs a few days around today)
// and the claims on it, with each player's claim state: a milestone prize is
// claimed once, when the event's points reach it, and a tasks event's task once it is completed;
// the state shows in the list the player loads next (and in GET /state). A claim of an unknown
// event, prize or task, of a prize not reached, or a second claim is refused with code 500 and
// changes nothing. A cross-promotion task's start answers the task's https link ("oneLink") and
// marks it active; its reward is claimed once it is completed. A wheel-of-fortune event's wheel and
// points are the player's (events_wheel.js). A leaderboard prize is claimed once per event and
// part (the second claim is refused), and the list then shows it claimed. The super wonder's
// members answer as an alliance event's. The calendar is
// fixtures/calendar.json. The store's web-shop token refresh answers a token valid for ten
// minutes. A test scripts other refusals with POST /reply and pushes refreshes with POST /push.
//
// The token shop is played on the player's state: each offer's trades ("purchases", seeded from the
// fixture) and the tokens it costs. A trade ("collectShopItems" {"id", "eventId", "amount"}) is
// refused while the offer has fewer trades left than asked or the player holds too few tokens;
// otherwise the tokens are spent, the offer's items given (both pushed, "onRefreshItems") and the
// trades counted, which the next event list shows.
//
// A grind event is fed by using its token (items.js): feedTokens adds the points and pushes them.
const replies = require('../replies');
const economy = require('./economy');
const wheels = require('./events_wheel');
const clock = require('./clock');
const { OPTIONAL, anyOf, oneOf } = require('./bodies');

const DIGITS = /^[0-9]+$/;

function fixtureEvents() {
  const reply = replies.fixture('events.json');
  return reply && typeof reply === 'object' && reply.msg && Array.isArray(reply.msg.events) ? reply : null;
}

// The prize id of a milestone key: its digits ("prize2", "day2", "level2" -> 2).
function prizeIdOf(key) {
  const digits = String(key).replace(/[^0-9]/g, '');
  return digits === '' ? 0 : Number(digits);
}

function shopEventsOf(reply) {
  return reply && reply.msg && Array.isArray(reply.msg.shopEvents) ? reply.msg.shopEvents : [];
}

function offerKey(eventId, offerId) {
  return `${eventId}:${offerId}`;
}

function seed(player) {
  const list = fixtureEvents();
  const state = { prizes: {}, tasks: {}, external: {}, leaderboard: {} };
  for (const event of list ? list.msg.events : []) {
    const id = String(event.id);
    if (event.claimablePrizes && typeof event.claimablePrizes === 'object') {
      state.prizes[id] = {};
      for (const [key, value] of Object.entries(event.claimablePrizes)) {
        state.prizes[id][key] = value && typeof value === 'object' ? { ...value } : value;
      }
    }
    // A cross-promotion event's "tasks" are external tasks.
    if (Array.isArray(event.tasks)) {
      const kept = event.type === 'cross-promo' ? state.external : state.tasks;
      kept[id] = {};
      for (const task of event.tasks) kept[id][String(task.id)] = task.status;
    }
  }
  player.events = state;
  player.shopPurchases = {};
  for (const event of shopEventsOf(list)) {
    for (const offer of Array.isArray(event.shop) ? event.shop : []) {
      player.shopPurchases[offerKey(event.id, offer.id)] = economy.number(offer.purchases);
    }
  }
}

function snapshot(player) {
  return { events: player.events, shop: { purchases: { ...player.shopPurchases } } };
}

// The dates of an event, and of a shop event's collection, that the fixture writes relative to today.
const DATE_KEYS = ['announceAt', 'startAt', 'finishAt', 'claimBy', 'collectFinishAt'];

// A date "{{today+Dd+Hh}}" (D may be negative): 00:00 UTC of today's date D days on, H hours later.
function resolveDays(value) {
  const match = typeof value === 'string' ? /^\{\{today([+-]\d+)d\+(\d+)h\}\}$/.exec(value) : null;
  if (!match) return value;
  const midnight = new Date();
  midnight.setUTCHours(0, 0, 0, 0);
  return new Date(midnight.getTime() + (Number(match[1]) * 24 + Number(match[2])) * 3600 * 1000).toISOString();
}

// The list as the player's claims left it.
function getEvents(player) {
  const list = fixtureEvents();
  if (!list) return { code: 200, msg: { events: [] } };
  const reply = replies.resolveTimes(list);
  for (const event of [...reply.msg.events, ...shopEventsOf(reply)]) {
    for (const key of DATE_KEYS) if (key in event) event[key] = resolveDays(event[key]);
  }
  for (const event of shopEventsOf(reply)) {
    for (const offer of Array.isArray(event.shop) ? event.shop : []) {
      const key = offerKey(event.id, offer.id);
      if (player && player.shopPurchases && key in player.shopPurchases) offer.purchases = player.shopPurchases[key];
    }
  }
  wheels.overlay(player, reply);
  const state = player && player.events;
  if (!state) return reply;
  for (const event of reply.msg.events) {
    const id = String(event.id);
    if (state.points && id in state.points) event.points = state.points[id];
    if (state.passes && state.passes[id]) event.eventPass = true;
    if (state.piggyLevels && id in state.piggyLevels) event.piggyBankLevel = state.piggyLevels[id];
    if (state.videoAds && state.videoAds[id] !== undefined && event.videoAds && typeof event.videoAds === 'object') {
      event.videoAds.viewedAt = clock.isoDate(state.videoAds[id]);
    }
    if (state.prizes[id]) event.claimablePrizes = state.prizes[id];
    for (const scope of (state.leaderboard && state.leaderboard[id]) || []) {
      leaderboardPart(event, scope).claimableLeaderboardPrize = { claimed: 1 };
    }
    const kept = event.type === 'cross-promo' ? state.external[id] : state.tasks[id];
    if (kept && Array.isArray(event.tasks)) {
      for (const task of event.tasks) task.status = kept[String(task.id)];
    }
  }
  return reply;
}

function findEvent(id) {
  const list = fixtureEvents();
  const events = list ? list.msg.events : [];
  return events.find((event) => String(event.id) === String(id));
}

function claimEventPrize(player, body) {
  if (!DIGITS.test(body.eventId)) economy.refuse('eventId must be digits');
  const event = findEvent(body.eventId);
  if (!event || !event.prizes) economy.refuse(`No event ${body.eventId} with prizes`);
  const key = Object.keys(event.prizes).find((name) => prizeIdOf(name) === body.prizeId);
  if (key === undefined) economy.refuse(`No prize ${body.prizeId} in event ${body.eventId}`);
  const prizes = (player.events.prizes[String(event.id)] = player.events.prizes[String(event.id)] || {});
  const kept = prizes[key];
  if (kept && typeof kept === 'object' && kept.claimed === 1) economy.refuse(`Prize ${key} was claimed already`);
  if (event.type === 'recharge-rewards') return claimRechargeDay(player, event, key, prizes);
  const wheelPoints = wheels.pointsOf(player, event.id);
  const points = wheelPoints !== undefined ? wheelPoints : Number(event.points || 0);
  if (points < Number(event.prizes[key].pointsNeeded || 0)) {
    economy.refuse(`Prize ${key} needs ${event.prizes[key].pointsNeeded} points, ${points} reached`);
  }
  if (event.type === 'chainPromo') {
    if (chainLinkOf(event, points) !== key) economy.refuse(`Prize ${key} is not the chain's current link`);
    if (unlockOf(event.prizes[key]) !== 'free') economy.refuse(`Prize ${key} is not free`);
  }
  prizes[key] = { ...(kept && typeof kept === 'object' ? kept : {}), claimed: 1 };
  if (event.type === 'chainPromo') advanceChain(player, event, key);
  return { code: 200, msg: {} };
}

// ---- the recharge-rewards event: a day's chest opens once the server marked it available
// ("claimed" 0 in the event's "claimablePrizes"); its claim gives the day's items and marks it
// claimed (1). The other days keep their states.
function claimRechargeDay(player, event, key, prizes) {
  for (const [name, state] of Object.entries(event.claimablePrizes || {})) {
    if (!(name in prizes)) prizes[name] = { ...state };
  }
  if (!prizes[key] || prizes[key].claimed !== 0) economy.refuse(`Day ${key} of event ${event.id} is not available`);
  prizes[key] = { ...prizes[key], claimed: 1 };
  const gains = {};
  for (const item of Array.isArray(event.prizes[key].items) ? event.prizes[key].items : []) {
    gains[String(item.id)] = (gains[String(item.id)] || 0) + economy.number(item.amount);
  }
  if (Object.keys(gains).length > 0) economy.changeItems(player, gains);
  return { code: 200, msg: {} };
}

// ---- the chain promotion: its links ("prizes") are taken in order, the one whose "pointsNeeded"
// equals the event's points being current. Taking it (a free link's claim, a rewarded video of a
// video link, the delivery of a bought link's pack, store.js) gives its items, moves the points one
// on and pushes them ("onRefreshEvent" without a scope, as the chain's items are then shown). Any
// other take is refused and changes nothing.
function unlockOf(prize) {
  return String((prize && prize.unlockedBy) || 'free').toLowerCase();
}

function chainPointsOf(player, event) {
  const points = player.events.points || {};
  return String(event.id) in points ? points[String(event.id)] : Number(event.points || 0);
}

// The key of the chain's current link at these points, or undefined.
function chainLinkOf(event, points) {
  return Object.keys(event.prizes || {}).find((name) => Number(event.prizes[name].pointsNeeded || 0) === points);
}

function chainEvent() {
  const list = fixtureEvents();
  return (list ? list.msg.events : []).find((event) => event.type === 'chainPromo' && event.prizes);
}

function advanceChain(player, event, key) {
  const prizes = (player.events.prizes[String(event.id)] = player.events.prizes[String(event.id)] || {});
  prizes[key] = { ...(typeof prizes[key] === 'object' ? prizes[key] : {}), claimed: 1 };
  const gains = {};
  for (const item of Array.isArray(event.prizes[key].items) ? event.prizes[key].items : []) {
    gains[String(item.id)] = (gains[String(item.id)] || 0) + economy.number(item.amount);
  }
  const points = (player.events.points = player.events.points || {});
  points[String(event.id)] = chainPointsOf(player, event) + 1;
  const next = chainLinkOf(event, points[String(event.id)]);
  if (next && typeof prizes[next] === 'object' && prizes[next].claimed === 2) prizes[next] = { claimed: 0 };
  if (Object.keys(gains).length > 0) economy.changeItems(player, gains);
  player.push('onRefreshEvent', { id: event.id, points: points[String(event.id)], rank: 0 });
}

// A bought pack (store.js): takes the chain's current link when it is a bought one of that pack.
function chainPackBought(player, packId) {
  const event = chainEvent();
  if (!event || !player.events) return;
  const key = chainLinkOf(event, chainPointsOf(player, event));
  if (key === undefined || unlockOf(event.prizes[key]) !== 'purchase') return;
  if (String(event.prizes[key].packId) !== String(packId)) return;
  advanceChain(player, event, key);
}

// A bought pack (store.js) that is an event's own: an event-pass event's pack ("battlePassPackId")
// gives its pass (the next list shows "eventPass" true); the pack of a piggy bank's current level
// opens the bank: it moves to the next level with no coins, pushed as "onRefreshEvent" without a
// scope, as the server tells a bank's new level.
function eventPackBought(player, packId) {
  const list = fixtureEvents();
  if (!list || !player.events) return;
  for (const event of list.msg.events) {
    const id = String(event.id);
    if (event.type === 'battlePass' && String(event.battlePassPackId) === String(packId)) {
      (player.events.passes = player.events.passes || {})[id] = true;
    }
    if (event.type !== 'piggyBank') continue;
    const levels = (player.events.piggyLevels = player.events.piggyLevels || {});
    const level = levels[id] !== undefined ? levels[id] : economy.number(event.piggyBankLevel);
    const prize = (event.prizes || {})[`level${level}`];
    if (!prize || String(prize.packId) !== String(packId)) continue;
    levels[id] = level + 1;
    (player.events.points = player.events.points || {})[id] = 0;
    player.push('onRefreshEvent', { id: event.id, points: 0, rank: Number(event.rank || 0), piggyBankLevel: level + 1 });
  }
}

// A delivered purchase (store.js) counts toward each recharge-rewards event: its gold ("buyGold" 1),
// or one for any pack in the buy-packs variant ("makePurchase" 1), is added to the event's points;
// once they reach the current day's target ("pointsNeeded" of "day" + "currentPrizeId"), that day's
// chest is available ("claimed" 0). The new points are pushed ("onRefreshEvent") and the list with
// the day's state ("onRefreshEvents").
function purchaseRecharged(player, gold) {
  const list = fixtureEvents();
  if (!list || !player.events) return;
  for (const event of list.msg.events) {
    if (event.type !== 'recharge-rewards') continue;
    const counted = Number(event.makePurchase) === 1 ? 1 : Math.max(0, Number(gold) || 0);
    if (counted === 0) continue;
    const id = String(event.id);
    const points = (player.events.points = player.events.points || {});
    points[id] = (id in points ? points[id] : Number(event.points || 0)) + counted;
    const key = `day${Number(event.currentPrizeId || 0)}`;
    const day = (event.prizes || {})[key];
    const prizes = (player.events.prizes[id] = player.events.prizes[id] || {});
    const closed = !prizes[key] || prizes[key].claimed === 2;
    if (day && closed && points[id] >= Number(day.pointsNeeded || 0)) prizes[key] = { claimed: 0 };
    player.push('onRefreshEvent', { id: event.id, scope: 'solo', points: points[id], rank: 0 });
    player.push('onRefreshEvents', getEvents(player).msg.events);
  }
}

function claimEventTaskRewards(player, body) {
  const tasks = player.events.tasks[String(body.eventId)];
  if (!tasks || !(String(body.taskId) in tasks)) economy.refuse(`No task ${body.taskId} in event ${body.eventId}`);
  if (tasks[String(body.taskId)] !== 'completed') economy.refuse(`Task ${body.taskId} is ${tasks[String(body.taskId)]}`);
  tasks[String(body.taskId)] = 'collected';
  return { code: 200, msg: {} };
}

function externalTasks(player, body) {
  const tasks = player.events.external[String(body.eventId)];
  if (!tasks || !(String(body.taskId) in tasks)) economy.refuse(`No external task ${body.taskId} in event ${body.eventId}`);
  return tasks;
}

function startQuest(player, body) {
  const tasks = externalTasks(player, body);
  if (tasks[String(body.taskId)] === 0 || tasks[String(body.taskId)] === 'notStarted') tasks[String(body.taskId)] = 'active';
  return { code: 200, msg: { oneLink: `https://localhost/promo/${body.eventId}/${body.taskId}` } };
}

function claimQuest(player, body) {
  const tasks = externalTasks(player, body);
  const status = tasks[String(body.taskId)];
  if (status !== 2 && status !== 'completed') economy.refuse(`External task ${body.taskId} is not completed`);
  tasks[String(body.taskId)] = 'collected';
  return { code: 200, msg: {} };
}

// A leaderboard prize: claimed once per event and part ("user", "alliance", or none for a solo or
// alliance event); the claim is kept in the player's state and the list then shows the part claimed.
// A second claim, or one for an event not listed, is refused.
function claimLeaderboardPrize(player, body) {
  const event = findEvent(body.eventId);
  if (!event) economy.refuse(`No event ${body.eventId}`);
  const scope = body.kvkScope === undefined ? '' : body.kvkScope;
  const claims = (player.events.leaderboard = player.events.leaderboard || {});
  const kept = (claims[String(event.id)] = claims[String(event.id)] || []);
  if (kept.includes(scope)) economy.refuse(`The leaderboard prize of event ${event.id} (${scope || 'event'}) was claimed already`);
  kept.push(scope);
  return { code: 200, msg: {} };
}

// The part of an event a leaderboard claim's scope names.
function leaderboardPart(event, scope) {
  if (scope === 'user' && event.solo) return event.solo;
  if (scope === 'alliance' && event.alliance) return event.alliance;
  return event;
}

// The calendar: fixtures/calendar.json as one array, its dates resolved as the event list's.
function getCalendar() {
  const calendar = replies.resolveTimes(replies.fixture('calendar.json'));
  if (!Array.isArray(calendar)) return { code: 200, msg: [] };
  for (const event of calendar) {
    if (event && typeof event === 'object') {
      for (const key of DATE_KEYS) if (key in event) event[key] = resolveDays(event[key]);
    }
  }
  return { code: 200, msg: calendar };
}

// One event's boards, by the body's "type" (fixtures/rankings.json; no "type", the battle-royale
// scope, reads "royale"), the player's own rows under the player's name.
function getUserEventRankings(player, body) {
  const boards = replies.fixture('rankings.json') || {};
  const rows = JSON.parse(JSON.stringify(boards[body.type === undefined ? 'royale' : body.type] || {}));
  const name = (player && player.profile && player.profile.name) || 'Player';
  for (const list of Object.values(rows)) {
    for (const row of Array.isArray(list) ? list : []) if (row && row.name === '{{playerName}}') row.name = name;
  }
  standOnBoard(player, body, rows, name);
  // A player's score travels as "value", as the client's member record reads it.
  for (const row of Array.isArray(rows.users) ? rows.users : []) {
    if (row && row.value === undefined && row.points !== undefined) row.value = row.points;
  }
  return { code: 200, msg: { rows } };
}

// A solo event's players' board holds the player at the event's own rank and points (those the
// event list and its refreshes give), so that opening the rankings tells the same standing.
function standOnBoard(player, body, rows, name) {
  if (body.type !== 'user' || !Array.isArray(rows.users)) return;
  const event = findEvent(body.eventId);
  const rank = Number((event && event.rank) || 0);
  if (!event || event.scope !== 'solo' || !(rank > 0)) return;
  const wheelPoints = wheels.pointsOf(player, event.id);
  const earned = player.events && player.events.points ? player.events.points[String(event.id)] : undefined;
  const points = wheelPoints !== undefined ? wheelPoints : earned !== undefined ? earned : Number(event.points || 0);
  let own = rows.users.find((row) => row && (Number(row.userId) === Number(player.id) || row.name === name));
  if (!own) {
    own = { userId: Number(player.id), name };
    rows.users.push(own);
  }
  own.rank = rank;
  own.points = points;
  // The others keep their order around the player's place.
  const others = rows.users.filter((row) => row !== own);
  others.forEach((row, i) => { row.rank = i + 1 < rank ? i + 1 : i + 2; });
  rows.users = [...others.slice(0, rank - 1), own, ...others.slice(rank - 1)];
}

// The alliance's members of an alliance event: the state's alliance members with their points.
function eventMembers(player, body) {
  const members = [
    { userId: Number(player.id), name: (player.profile && player.profile.name) || 'Player', rank: 5, points: 1200 },
    { userId: 2, name: 'Rival', rank: 3, points: 600 },
  ];
  return { code: 200, msg: { eventId: body.eventId, members } };
}

function collectShopItems(player, body) {
  const event = shopEventsOf(replies.resolveTimes(replies.fixture('events.json'))).find((e) => e && Number(e.id) === body.eventId);
  if (!event) economy.refuse(`no shop event ${body.eventId}`);
  const offer = (Array.isArray(event.shop) ? event.shop : []).find((o) => o && Number(o.id) === body.id);
  if (!offer) economy.refuse(`no offer ${body.id} in shop event ${body.eventId}`);
  if (body.amount < 1) economy.refuse('An amount of at least 1 is needed');
  const key = offerKey(body.eventId, body.id);
  const left = economy.number(offer.limit) - player.shopPurchases[key];
  if (body.amount > left) economy.refuse(`offer ${body.id} has ${left} trades left`);
  const changes = {};
  for (const token of Array.isArray(offer.tokens) ? offer.tokens : []) {
    const cost = economy.number(token.amount) * body.amount;
    economy.requireItems(player, token.id, cost + Math.max(0, -(changes[token.id] || 0)));
    changes[token.id] = (changes[token.id] || 0) - cost;
  }
  for (const item of Array.isArray(offer.items) ? offer.items : []) {
    changes[item.id] = (changes[item.id] || 0) + economy.number(item.amount) * body.amount;
  }
  economy.changeItems(player, changes);
  player.shopPurchases[key] += body.amount;
  return { code: 200, msg: {} };
}

// Tokens spent (used, or bought and used): every listed event that counts "spendToken<id>" gains
// its points per token, kept in the player's state and pushed ("onRefreshEvent" for a player
// event, "onRefreshAllianceEventPoints" for an alliance event), and gives the items its
// "sources" name for that token, per token.
function feedTokens(player, id, amount) {
  const list = fixtureEvents();
  const key = `spendToken${id}`;
  const points = (player.events.points = player.events.points || {});
  for (const event of list ? list.msg.events : []) {
    const each = event.howToEarnPoints && Number(event.howToEarnPoints[key]);
    if (!(each > 0)) continue;
    const eventId = String(event.id);
    const before = eventId in points ? points[eventId] : Number(event.points || 0);
    points[eventId] = before + each * amount;
    if (event.scope === 'alliance') {
      player.push('onRefreshAllianceEventPoints', { id: event.id, scope: 'alliance', points: points[eventId] });
    } else {
      player.push('onRefreshEvent', { id: event.id, scope: 'solo', points: points[eventId], rank: Number(event.rank || 0) });
    }
    const gains = {};
    for (const source of (event.sources && event.sources[key]) || []) {
      for (const item of Array.isArray(source.items) ? source.items : []) {
        gains[String(item.id)] = (gains[String(item.id)] || 0) + economy.number(item.amount) * amount;
      }
    }
    if (Object.keys(gains).length > 0) economy.changeItems(player, gains);
  }
}

// A grind event's pass bought with gold ("buyEventPass" {"eventId": digits}): its
// "eventPassGoldPrice" is spent and the next event list shows "eventPass" true. A second purchase,
// an event without a gold price (an event-pass event's pass is a store pack) or too little gold is
// refused.
function buyEventPass(player, body) {
  const event = findEvent(body.eventId);
  if (!event) economy.refuse(`No event ${body.eventId}`);
  const passes = (player.events.passes = player.events.passes || {});
  if (passes[String(event.id)] || event.eventPass === true) economy.refuse(`The pass of event ${event.id} is held already`);
  const price = economy.number(event.eventPassGoldPrice);
  if (event.type !== 'grind' || !(price > 0)) economy.refuse(`Event ${event.id} sells no pass for gold`);
  economy.requireGold(player, price);
  economy.spendGold(player, price);
  passes[String(event.id)] = true;
  return { code: 200, msg: {} };
}

// A piggy bank's rewarded video ("videoAdsReward" {"eventId": digits}): refused for an event not
// listed, one that is no piggy bank or has no "videoAds", one not running, and within its "videoAds"
// "interval" seconds of the last rewarded video (the game's clock); otherwise the view time is kept
// (the state's "videoAds", the next list's "videoAds" "viewedAt") and the bank gains its "videoAds"
// "gold" coins, pushed as "onRefreshEvent".
function videoAdsReward(player, body) {
  const listed = getEvents(player).msg.events.find((event) => String(event.id) === String(body.eventId));
  if (!listed) economy.refuse(`No event ${body.eventId}`);
  if (listed.type !== 'piggyBank' || !listed.videoAds || typeof listed.videoAds !== 'object') {
    economy.refuse(`Event ${listed.id} rewards no videos`);
  }
  const now = clock.now();
  if (now < Date.parse(listed.startAt) || now >= Date.parse(listed.finishAt)) economy.refuse(`Event ${listed.id} is not running`);
  const views = (player.events.videoAds = player.events.videoAds || {});
  const id = String(listed.id);
  const interval = economy.number(listed.videoAds.interval) * 1000;
  if (views[id] !== undefined && now - views[id] < interval) {
    economy.refuse(`The video of event ${id} is cooling down for ${Math.ceil((interval - (now - views[id])) / 1000)} s`);
  }
  views[id] = now;
  const points = (player.events.points = player.events.points || {});
  points[id] = economy.number(listed.points) + economy.number(listed.videoAds.gold);
  player.push('onRefreshEvent', { id: listed.id, scope: 'solo', points: points[id], rank: Number(listed.rank || 0) });
  return { code: 200, msg: {} };
}

// A chain promotion's rewarded video ("chainPromoVideoAdReward" {}): counted in the state's
// "chainPromoVideos" and takes the chain's current link when it is a video link; refused when the
// chain has no current video link.
function chainPromoVideoAdReward(player) {
  const event = chainEvent();
  const key = event ? chainLinkOf(event, chainPointsOf(player, event)) : undefined;
  if (key === undefined || unlockOf(event.prizes[key]) !== 'videoad') economy.refuse('No video link is current');
  player.events.chainPromoVideos = (player.events.chainPromoVideos || 0) + 1;
  advanceChain(player, event, key);
  return { code: 200, msg: {} };
}

const TASK_BODY = [['eventId', 'int'], ['taskId', 'int']];

const routes = {
  'city.cityHandler.getEvents': { body: [], reply: getEvents },
  'city.eventHandler.claimEventPrize': {
    body: [['prizeId', 'int'], ['eventId', 'string'], ['kvkScope', 'string', OPTIONAL]],
    reply: claimEventPrize,
  },
  'city.eventHandler.getCalendar': { body: [], reply: getCalendar },
  'city.leaderboardHandler.getUserEventRankings': {
    body: [['eventId', 'digits'], ['type', oneOf('user', 'alliance', 'kvk', 'superwonder'), OPTIONAL]],
    reply: getUserEventRankings,
  },
  'city.allianceHandler.eventMembers': { body: [['eventId', 'int']], reply: eventMembers },
  'city.allianceHandler.superWonderEventMembers': { body: [], reply: (player) => eventMembers(player, {}) },
  // The histories: nobody reads their replies.
  'city.allianceHandler.getEventsHistory': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.cityHandler.getEventsHistory': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.cityHandler.getKingdomEventsHistory': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.cityHandler.getSuperWonderEventHistory': { body: [], reply: () => ({ code: 200, msg: {} }) },
  'city.eventHandler.collectShopItems': {
    body: [['id', 'int'], ['eventId', 'int'], ['amount', 'int']],
    reply: collectShopItems,
  },
  // The events' loading claims with the id as a number, the rankings modal with the id as text.
  'city.eventHandler.claimLeaderboardPrize': {
    body: anyOf(
      [['eventId', 'int'], ['kvkScope', 'string', OPTIONAL]],
      [['eventId', 'digits'], ['kvkScope', 'string', OPTIONAL]],
    ),
    reply: claimLeaderboardPrize,
  },
  'city.eventHandler.claimEventTaskRewards': { body: TASK_BODY, reply: claimEventTaskRewards },
  'city.eventHandler.buyEventPass': { body: [['eventId', 'digits']], reply: buyEventPass },
  'city.eventHandler.videoAdsReward': { body: [['eventId', 'digits']], reply: videoAdsReward },
  'city.eventHandler.chainPromoVideoAdReward': { body: [], reply: chainPromoVideoAdReward },
  'city.eventHandler.startQuest': { body: TASK_BODY, reply: startQuest },
  'city.eventHandler.claimQuest': { body: TASK_BODY, reply: claimQuest },
};

module.exports = { name: 'events', seed, snapshot, routes, feedTokens, chainPackBought, eventPackBought, purchaseRecharged };
