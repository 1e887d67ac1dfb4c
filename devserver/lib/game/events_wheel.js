'use strict';
// The wheel-of-fortune events of the event list (fixtures/events.json, type "wheelOfFortune"),
// played on each player's state: the wheel's prizes, the spin counters and the event's points.
//
// A spin ("spinWheelOfFortune" {"eventId", one of "free", "discount", "normal", "fiveSpin": true})
// uses a free or discounted spin when asked for one and one is left, costs the spin's price in gold
// otherwise (five spins cost "fiveSpin"), and counts against the day's allowance ("normal"). The
// draw is fixed so that tests know it: the slots of "chances", the likeliest first, then the
// other slots by number, round and round. Each spin gives its prize (pushed, "onRefreshItems") and 10
// points (pushed, "onRefreshEvent"). The reply holds "rewards" (one per spin, with its "slotId") and a "wheel" with the new
// "spins" only. A refresh ("refreshWheel" {"eventId"}) costs "refreshCost" gold and turns the
// prizes one slot further round. Refusals (code 500, nothing changed): an unknown event, no kind or
// two kinds, a free or discounted spin with none left, the day's allowance used up, too little gold.
// A test scripts a 409 with the server's wheel with POST /reply.
const replies = require('../replies');
const economy = require('./economy');
const { OPTIONAL } = require('./bodies');

const KINDS = ['free', 'discount', 'normal', 'fiveSpin'];
const POINTS_PER_SPIN = 10;

function wheelEvents() {
  const reply = replies.fixture('events.json');
  const events = reply && reply.msg && Array.isArray(reply.msg.events) ? reply.msg.events : [];
  return events.filter((event) => event && event.type === 'wheelOfFortune' && event.wheel);
}

function seed(player) {
  player.wheels = {};
  for (const event of wheelEvents()) {
    const wheel = JSON.parse(JSON.stringify(event.wheel));
    player.wheels[String(event.id)] = { wheel, points: economy.number(event.points), draws: 0, spins: [] };
  }
}

function snapshot(player) {
  return { wheels: player.wheels };
}

function stateOf(player, eventId) {
  const state = player.wheels && player.wheels[String(eventId)];
  if (!state) economy.refuse(`No wheel-of-fortune event ${eventId}`);
  return state;
}

// The slots in the order the draw takes them: those of "chances", the likeliest first, then the
// others by number.
function drawOrder(wheel) {
  const table = wheel.chances || {};
  const chances = Object.keys(table).map(Number).sort((a, b) => economy.number(table[b]) - economy.number(table[a]) || a - b);
  const others = (wheel.items || []).map((item) => Number(item.slotId)).filter((slot) => !chances.includes(slot));
  others.sort((a, b) => a - b);
  return [...chances, ...others];
}

function draw(state) {
  const order = drawOrder(state.wheel);
  const slot = order[state.draws % order.length];
  state.draws += 1;
  const item = (state.wheel.items || []).find((entry) => Number(entry.slotId) === slot);
  return { item: { id: item.item.id, amount: item.item.amount }, slotId: slot };
}

function gold(price) {
  return economy.number(price && price.gold);
}

function spinWheelOfFortune(player, body) {
  const state = stateOf(player, body.eventId);
  const kinds = KINDS.filter((kind) => body[kind] === true);
  if (kinds.length !== 1) economy.refuse(`One spin kind is needed, got ${kinds.length}`);
  const kind = kinds[0];
  const spins = state.wheel.spins;
  const count = kind === 'fiveSpin' ? 5 : 1;
  if (economy.number(spins.normal) < count) economy.refuse(`${spins.normal} spins left today, ${count} asked`);
  let price = 0;
  if (kind === 'free') {
    if (economy.number(spins.free) < 1) economy.refuse('No free spin left');
  } else if (kind === 'discount') {
    if (economy.number(spins.discount) < 1) economy.refuse('No discounted spin left');
    price = Math.round(Math.fround(Math.fround(spins.discountValue) * gold(spins.cost.normal)));
  } else {
    price = gold(spins.cost[kind]);
  }
  economy.requireGold(player, price);
  economy.spendGold(player, price);
  if (kind === 'free') spins.free -= 1;
  if (kind === 'discount') spins.discount -= 1;
  spins.normal -= count;
  const rewards = [];
  const changes = {};
  for (let i = 0; i < count; i += 1) {
    const reward = draw(state);
    rewards.push(reward);
    changes[reward.item.id] = (changes[reward.item.id] || 0) + economy.number(reward.item.amount);
  }
  economy.changeItems(player, changes);
  state.points += POINTS_PER_SPIN * count;
  openReachedPrizes(player, body.eventId, state.points);
  state.spins.push(kind);
  // The event's new points reach the client as the event's refresh.
  const listed = wheelEvents().find((entry) => Number(entry.id) === Number(body.eventId));
  player.push('onRefreshEvent', {
    id: Number(body.eventId), scope: 'solo', points: state.points, rank: Number((listed && listed.rank) || 0),
  });
  return { code: 200, msg: { rewards, wheel: { spins: JSON.parse(JSON.stringify(spins)) } } };
}

// The milestone prizes the points now reach become claimable in the player's claim state.
function openReachedPrizes(player, eventId, points) {
  const event = wheelEvents().find((entry) => Number(entry.id) === Number(eventId));
  if (!event || !event.prizes || !player.events) return;
  const claims = (player.events.prizes[String(eventId)] = player.events.prizes[String(eventId)] || {});
  for (const [key, prize] of Object.entries(event.prizes)) {
    if (!(key in claims) && points >= economy.number(prize && prize.pointsNeeded)) claims[key] = { claimed: 0 };
  }
}

function refreshWheel(player, body) {
  const state = stateOf(player, body.eventId);
  const price = gold(state.wheel.refreshCost);
  economy.requireGold(player, price);
  economy.spendGold(player, price);
  const items = state.wheel.items || [];
  const slots = items.map((item) => item.slotId);
  state.wheel.items = items.map((item, i) => ({ ...item, slotId: slots[(i + 1) % slots.length] }));
  state.draws = 0;
  return { code: 200, msg: { wheel: JSON.parse(JSON.stringify(state.wheel)) } };
}

// The event list's wheel events as the player's spins left them.
function overlay(player, reply) {
  if (!player || !player.wheels || !reply || !reply.msg || !Array.isArray(reply.msg.events)) return reply;
  for (const event of reply.msg.events) {
    const state = player.wheels[String(event.id)];
    if (!state) continue;
    event.wheel = JSON.parse(JSON.stringify(state.wheel));
    event.points = state.points;
  }
  return reply;
}

// The points a claim of the event's prizes reads; undefined for an event without a wheel.
function pointsOf(player, eventId) {
  const state = player && player.wheels && player.wheels[String(eventId)];
  return state ? state.points : undefined;
}

const routes = {
  'city.eventHandler.spinWheelOfFortune': {
    body: [
      ['eventId', 'int'],
      ['free', 'true', OPTIONAL],
      ['discount', 'true', OPTIONAL],
      ['normal', 'true', OPTIONAL],
      ['fiveSpin', 'true', OPTIONAL],
    ],
    reply: spinWheelOfFortune,
  },
  'city.eventHandler.refreshWheel': { body: [['eventId', 'int']], reply: refreshWheel },
};

module.exports = { name: 'events_wheel', seed, snapshot, routes, overlay, pointsOf };
