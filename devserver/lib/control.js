'use strict';
// The control channel the integration tests drive: plain HTTP with JSON bodies on the loopback
// address, served by the connector so that it stops answering when the connector is frozen.
const http = require('http');
const replies = require('./replies');
const requests = require('./requests');
const storage = require('./storage');
const faults = require('./faults');
const geo = require('./geo');
const violations = require('./violations');
const settings = require('./settings');

const MAX_BODY_BYTES = 1 << 20;
const HANDSHAKE_DONE = 2; // the hybrid socket's working state: handshake acknowledged

class BadRequest extends Error {}

function send(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

function readJson(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) {
        reject(new BadRequest('body too large'));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => {
      const text = Buffer.concat(chunks).toString('utf8');
      if (text.trim() === '') {
        resolve({});
        return;
      }
      try {
        resolve(JSON.parse(text));
      } catch (err) {
        reject(new BadRequest(`body is not JSON: ${err.message}`));
      }
    });
    req.on('error', reject);
  });
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// Sessions whose handshake is complete: only those can receive pushes and kicks.
function connectedSessions(app) {
  const sessions = [];
  app.get('sessionService').forEachSession((session) => {
    if (session.__socket__ && session.__socket__.state === HANDSHAKE_DONE) {
      sessions.push(session);
    }
  });
  return sessions;
}

function push(app, body) {
  if (!isObject(body) || typeof body.route !== 'string' || body.route === '') {
    throw new BadRequest('push needs a non-empty "route" text');
  }
  // A few routes carry a list (the reinforcement list updates).
  if (body.body !== undefined && !isObject(body.body) && !Array.isArray(body.body)) {
    throw new BadRequest('"body" must be a JSON object or array');
  }
  const sids = connectedSessions(app).map((session) => session.id);
  return new Promise((resolve, reject) => {
    if (sids.length === 0) {
      resolve({ sent: 0 });
      return;
    }
    app.components.__connector__.send(null, body.route, body.body || {}, sids, {}, (err) => {
      if (err) {
        reject(err);
      } else {
        resolve({ sent: sids.length });
      }
    });
  });
}

function kick(app, body) {
  if (body.reason !== undefined && typeof body.reason !== 'string') {
    throw new BadRequest('"reason" must be a text');
  }
  const sessionService = app.get('sessionService');
  const sessions = connectedSessions(app);
  for (const session of sessions) {
    sessionService.kickBySessionId(session.id, body.reason || 'kick');
  }
  return { kicked: sessions.length };
}

function reply(body) {
  if (body.scenario !== undefined) {
    let named;
    try {
      named = replies.scenario(body.scenario);
    } catch (err) {
      throw new BadRequest(err.message);
    }
    body.route = named.route;
    body.reply = named.reply;
    if (body.times === undefined) body.times = named.times;
  }
  if (body.silent === true) {
    body.reply = { silent: true };
  }
  const delayMs = body.delayMs === undefined ? 0 : body.delayMs;
  if (!Number.isInteger(delayMs) || delayMs < 0 || delayMs > 60000) {
    throw new BadRequest('"delayMs" must be a whole number of milliseconds from 0 to 60000');
  }
  // A delay alone answers the route as usual, only later.
  if (delayMs > 0 && body.reply === undefined && body.silent !== true) body.reply = null;
  else if (!isObject(body.reply)) {
    throw new BadRequest('"reply" must be a JSON object');
  }
  const times = body.times === undefined ? 1 : body.times;
  if (!Number.isInteger(times) || times < 1) {
    throw new BadRequest('"times" must be a whole number of at least 1');
  }
  try {
    replies.script(body.route, body.reply, times, body.silent === true, delayMs);
  } catch (err) {
    throw new BadRequest(err.message);
  }
  return { scripted: times };
}

// A call of the game's remote service in the city server, which holds the game state.
function game(app, method, ...args) {
  return serverGame(app, 'city', method, ...args);
}

// The game state of a server type's process: the city server holds the players' state, and the map
// server a copy of its own for the map's routes.
function serverGame(app, type, method, ...args) {
  return new Promise((resolve, reject) => {
    const remote = app.rpc && app.rpc[type] && app.rpc[type].gameRemote;
    if (!remote) {
      reject(new Error(`the ${type} server is not reachable`));
      return;
    }
    remote[method](null, ...args, (err, result) => (err ? reject(new Error(String(err.message || err))) : resolve(result)));
  });
}

function advanceClock(app, body) {
  if (!isObject(body) || typeof body.advance !== 'number' || !Number.isFinite(body.advance) || body.advance < 0) {
    throw new BadRequest('"advance" must be a number of seconds of at least 0');
  }
  return game(app, 'advance', body.advance);
}

// The platform store's server notification of a money purchase: {"packId": internal id, "player"},
// or {"productId": the platform's product id, "player"} for a purchase by product id.
function platformPurchase(app, body) {
  const byProduct = isObject(body) && body.productId !== undefined;
  if (byProduct && (typeof body.productId !== 'string' || !/^[A-Za-z0-9._-]{1,100}$/.test(body.productId))) {
    throw new BadRequest('"productId" must be a platform product id');
  }
  if (!byProduct && (!isObject(body) || !Number.isInteger(body.packId) || body.packId < 0)) {
    throw new BadRequest('"packId" must be a pack\'s internal id');
  }
  if (body.player !== undefined && !/^[0-9]{1,20}$/.test(String(body.player))) {
    throw new BadRequest('"player" must be a player id');
  }
  return game(app, 'platformPurchase', body.player === undefined ? null : String(body.player), body.packId,
    byProduct ? body.productId : null);
}

// A new mail report filed by the game: {"kind": a kind of the mail fixture's "newReports", "player"}.
function mailReport(app, body) {
  if (!isObject(body) || typeof body.kind !== 'string' || !/^[A-Za-z]{1,40}$/.test(body.kind)) {
    throw new BadRequest('"kind" must be a report kind of the mail fixture');
  }
  if (body.player !== undefined && !/^[0-9]{1,20}$/.test(String(body.player))) {
    throw new BadRequest('"player" must be a player id');
  }
  return game(app, 'fileReport', body.player === undefined ? null : String(body.player), body.kind);
}

async function handle(app, req) {
  const url = new URL(req.url, 'http://localhost');
  const key = `${req.method} ${url.pathname}`;
  switch (key) {
    case 'GET /health':
      return { ok: true, sessions: connectedSessions(app).length };
    case 'POST /push':
      return push(app, await readJson(req));
    case 'POST /kick':
      return kick(app, await readJson(req));
    case 'POST /reply':
      return reply(await readJson(req));
    case 'GET /requests': {
      const route = url.searchParams.get('route');
      try {
        return { requests: requests.list(route) };
      } catch (err) {
        throw new BadRequest(err.message);
      }
    }
    case 'POST /reset':
      replies.reset();
      requests.reset();
      violations.reset();
      storage.reset();
      faults.reset();
      geo.reset();
      await game(app, 'reset');
      await serverGame(app, 'map', 'reset');
      return { reset: true };
    case 'GET /state': {
      const player = url.searchParams.get('player');
      if (player !== null && !/^[0-9]{1,20}$/.test(player)) throw new BadRequest('"player" must be a player id');
      return game(app, 'state', player);
    }
    case 'GET /violations':
      return { violations: violations.list() };
    case 'POST /clock':
      return advanceClock(app, await readJson(req));
    case 'POST /mail/report':
      return mailReport(app, await readJson(req));
    case 'POST /platform/purchase':
      return platformPurchase(app, await readJson(req));
    case 'POST /faults':
      try {
        return faults.setMode(await readJson(req));
      } catch (err) {
        throw new BadRequest(err.message);
      }
    case 'POST /geo':
      try {
        return geo.script(await readJson(req));
      } catch (err) {
        throw new BadRequest(err.message);
      }
    case 'GET /geo':
      return { requests: geo.requests() };
    case 'GET /storage':
      return { requests: storage.requests.slice() };
    case 'POST /storage/fail':
      try {
        return storage.scriptFailure(await readJson(req));
      } catch (err) {
        if (err instanceof BadRequest) throw err;
        throw new BadRequest(err.message);
      }
    default:
      return null;
  }
}

function start(app, log) {
  const server = http.createServer((req, res) => {
    handle(app, req).then(
      (body) => (body === null ? send(res, 404, { error: `no such control call: ${req.method} ${req.url}` })
                               : send(res, 200, body)),
      (err) => {
        if (err instanceof BadRequest) {
          send(res, 400, { error: err.message });
        } else {
          log.error(`control call ${req.method} ${req.url} failed: ${err.stack || err}`);
          send(res, 500, { error: String(err.message || err) });
        }
      });
  });
  server.on('error', (err) => {
    log.error(`control channel could not listen on ${settings.host}:${settings.controlPort()}: ${err.message}`);
    process.exit(1);
  });
  server.listen(settings.controlPort(), settings.host);
  return server;
}

module.exports = { start };
