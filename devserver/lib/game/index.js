'use strict';
// The game the local server plays: one state per player, seeded from the fixture world (the
// merged fixtures, fragments included) at the player's first request after a start or a reset, and
// the request routes of the domains in lib/game/domains.js, each answered from that state.
//
// Every request of a domain route goes the same way (handlerMethod):
//   1. its body is kept for the tests (GET /requests);
//   2. a body that does not match the route's table of keys and types is kept as a violation
//      (GET /violations) and answered {"code": 500}; nothing else happens;
//   3. a reply a test scripted (POST /reply) is answered as it stands and the state is not touched;
//   4. otherwise the domain plays it: it changes the state and answers, or refuses with
//      {"code": 500, "msg": {"errorMessage": why}} and changes nothing. The pushes it made follow.
//
// The state lives in the city server; the control channel (in the connector) reaches it through
// the remote service app/servers/city/remote/gameRemote.js.
const log = require('pomelo-logger').getLogger('devserver', __filename);
const replies = require('../replies');
const requests = require('../requests');
const violations = require('../violations');
const bodies = require('./bodies');
const clock = require('./clock');
const timers = require('./timers');
const economy = require('./economy');
const Player = require('./player_state');
const DOMAINS = require('./domains');

const FAIL = 500;

const ROUTES = {};
for (const domain of DOMAINS) {
  for (const [route, handling] of Object.entries(domain.routes || {})) {
    if (ROUTES[route]) throw new Error(`route ${route} is played by ${ROUTES[route].domain.name} and ${domain.name}`);
    ROUTES[route] = { domain, ...handling };
  }
}

const players = new Map();
let sender = null;

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

// The fixture world a new player starts in, read now (fragments merged in): the login, the init and
// post-init data, the pushes after the login and the gate's configuration; its texts
// "{{now+Ns}}" (the end of a boost, say) become the date N seconds from now.
function loadWorld() {
  const gate = replies.fixture('queryEntry.json');
  const init = replies.resolveTimes(replies.fixture('initGame.json'));
  const postInit = replies.resolveTimes(replies.fixture('postInitGame.json'));
  // A fixture without a player or a message still seeds a player: one with nothing.
  init.msg = isObject(init.msg) ? init.msg : {};
  init.msg.player = isObject(init.msg.player) ? init.msg.player : {};
  postInit.msg = isObject(postInit.msg) ? postInit.msg : {};
  return {
    init,
    postInit,
    pushes: replies.resolveTimes(replies.fixture('pushes.json')),
    entry: replies.fixture('entry.json'),
    config: (gate && isObject(gate.config)) ? gate.config : {},
  };
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function fixturePlayerId() {
  const init = replies.fixture('initGame.json');
  return String(init && init.msg && init.msg.player && init.msg.player.id);
}

function seed(id) {
  const player = new Player(id, loadWorld());
  for (const domain of DOMAINS) {
    if (domain.seed) domain.seed(player, player.world);
  }
  return player;
}

function playerById(id) {
  const key = String(id);
  if (!players.has(key)) players.set(key, seed(key));
  return players.get(key);
}

// The player of a session (the fixture's player before a login has bound one), reachable by push
// from now on.
function playerOf(session) {
  const player = playerById(session && session.uid ? session.uid : fixturePlayerId());
  if (session && session.frontendId) player.online(session.frontendId, sender);
  return player;
}

// The channel service of the city server (and of the map server, for the map's pushes) carries the
// pushes; the other servers push nothing.
function attach(app) {
  if (sender || !['city', 'map'].includes(app.getServerType())) return;
  const channels = app.get('channelService');
  sender = (route, body, uid, sid) => {
    channels.pushMessageByUids(route, body, [{ uid, sid }], (err) => {
      if (err) log.warn(`push ${route} to player ${uid} failed: ${err.message || err}`);
    });
  };
}

function failure(message) {
  return { code: FAIL, msg: { errorMessage: message } };
}

// The domain's answer; a refusal (or a fault of the domain, logged) is a failure reply.
function play(route, handling, body, session) {
  const player = handling.stateless ? null : playerOf(session);
  try {
    return handling.reply(player, body, { session, route });
  } catch (err) {
    if (err instanceof economy.Refusal) {
      log.info(`${route} refused: ${err.message}`);
      return failure(err.message);
    }
    log.error(`${route} failed: ${err.stack || err}`);
    return failure(`the server could not play ${route}: ${err.message}`);
  }
}

// The check of a body against its route's table; the problems are kept and logged.
function violationsOf(route, handling, body) {
  if (!handling.body) return [];
  const problems = bodies.check(handling.body, body);
  if (problems.length > 0) {
    violations.record(route, body, problems);
    log.warn(`${route}: the body ${JSON.stringify(body)} does not match: ${problems.join('; ')}`);
  }
  return problems;
}

function handlerMethod(route) {
  const handling = ROUTES[route];
  return function (msg, session, next) {
    const { __route__: _route, ...body } = msg || {};
    requests.record(route, body);
    const problems = violationsOf(route, handling, body);
    if (problems.length > 0) {
      next(null, failure(`the request body does not match ${route}: ${problems.join('; ')}`));
      return;
    }
    replies.answer(next, replies.replyFor(route, () => play(route, handling, body, session)));
  };
}

// A handler of the framework for every domain route under `prefix` ("city.cityHandler"), with the
// handler's own methods in `own` (name: function(app) returning the method).
function handler(prefix, own = {}) {
  return function (app) {
    attach(app);
    const methods = {};
    for (const route of Object.keys(ROUTES)) {
      const rest = route.slice(prefix.length + 1);
      if (route.startsWith(`${prefix}.`) && !rest.includes('.')) methods[rest] = handlerMethod(route);
    }
    for (const [name, make] of Object.entries(own)) methods[name] = make(app);
    return methods;
  };
}

// A handler under `prefix` that also takes every method name of letters, digits and "_" (at most
// 64) that no domain route names: such a request is kept (GET /requests) and answered 200, or as a
// script says. The metrics' routes are open like this, as every feature names its own metric.
function openHandler(prefix) {
  const make = handler(prefix);
  const { METRIC_NAME, ok } = require('./services');
  return function (app) {
    const methods = make(app);
    return new Proxy(methods, {
      get(target, property) {
        if (typeof property !== 'string' || property === 'name') return target[property];
        if (Object.prototype.hasOwnProperty.call(target, property)) return target[property];
        if (!METRIC_NAME.test(property)) return undefined;
        const route = `${prefix}.${property}`;
        return function (msg, session, next) {
          const { __route__: _route, ...body } = msg || {};
          requests.record(route, body);
          replies.answer(next, replies.replyFor(route, () => ok()));
        };
      },
    });
  };
}

// ---- logins

// The initial data of a login: the fixture world's reply with the player's state written in.
function initGame(session) {
  const player = playerOf(session);
  const reply = clone(player.world.init);
  for (const domain of DOMAINS) {
    if (domain.initGame) domain.initGame(player, reply.msg);
  }
  return reply;
}

function postInitGame(session) {
  const player = playerOf(session);
  const reply = clone(player.world.postInit);
  for (const domain of DOMAINS) {
    if (domain.postInitGame) domain.postInitGame(player, reply.msg);
  }
  return reply;
}

// What a running game pushes once the client has its post-init data: the state of every domain,
// then the fixture's pushes (fixtures/pushes.json) of the routes no domain pushed.
function pushAfterLogin(session) {
  const player = playerOf(session);
  const from = player.outbox.length;
  for (const domain of DOMAINS) {
    if (domain.afterLogin) domain.afterLogin(player);
  }
  const pushed = new Set(player.outbox.slice(from).map((push) => push.route));
  for (const push of Array.isArray(player.world.pushes) ? player.world.pushes : []) {
    if (push && typeof push.route === 'string' && !pushed.has(push.route)) player.push(push.route, push.body || {});
  }
}

// ---- the control channel's view (through the remote service)

function state(id) {
  const player = playerById(id === undefined || id === null || id === '' ? fixturePlayerId() : id);
  const snapshot = { player: Number(player.id), now: clock.isoDate(clock.now()), timerScale: clock.scale() };
  for (const domain of DOMAINS) {
    if (domain.snapshot) Object.assign(snapshot, domain.snapshot(player));
  }
  snapshot.timers = timers.ofPlayer(player).map((timer) => ({
    kind: timer.kind,
    timeLeft: timers.secondsLeft(timer),
    realTime: timers.realTime(timer),
    ...timer.data,
  }));
  return snapshot;
}

function reset() {
  timers.cancelAll();
  players.clear();
  for (const domain of DOMAINS) {
    if (domain.reset) domain.reset();
  }
  clock.reset();
}

// Moves the game clock forward; the timers that are then due finish, in order.
function advance(seconds) {
  clock.advance(seconds);
  timers.tick();
  return { now: clock.isoDate(clock.now()) };
}

// The platform store's notification of a money purchase of pack `internalId` (or of the platform
// product `productId`, bought by product id) by the player (the fixture's player by default); a
// refusal (no intent, sold out) answers {refused: reason}.
function platformPurchase(id, internalId, productId) {
  const player = playerById(id === undefined || id === null || id === '' ? fixturePlayerId() : id);
  try {
    return require('./store').platformPurchase(player, internalId, productId);
  } catch (err) {
    if (err instanceof economy.Refusal) return { refused: err.message };
    throw err;
  }
}

// A new mail report of `kind` filed for the player (the fixture's player by default) and pushed;
// an unknown kind answers {refused: reason}.
function fileReport(id, kind) {
  const player = playerById(id === undefined || id === null || id === '' ? fixturePlayerId() : id);
  try {
    return require('./mail').fileReport(player, kind);
  } catch (err) {
    if (err instanceof economy.Refusal) return { refused: err.message };
    throw err;
  }
}

// A map object placed by the other server's copy of the state (a monster the map server placed),
// and one it took away (a monster slain by a march the city server played), in this copy too.
function placeMapObject(id, entry) {
  require('./map').place(playerById(id), entry);
  return { placed: true };
}

function clearMapObject(id, type, x, y) {
  require('./map').clear(playerById(id), type, x, y);
  return { cleared: true };
}

// The side a login names for the player of `id` (the tutorial's state: 0 for a new player who
// has not chosen yet).
function side(id) {
  return require('./tutorial').sideOf(playerById(id));
}

module.exports = {
  handler,
  openHandler,
  initGame,
  postInitGame,
  pushAfterLogin,
  state,
  reset,
  advance,
  platformPurchase,
  side,
  fileReport,
  placeMapObject,
  clearMapObject,
};
