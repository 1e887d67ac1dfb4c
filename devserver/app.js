'use strict';
// One process of the local game server: the master, the gate or the connector, chosen by the
// key=value arguments devserver/start passes. Every port is on the loopback address.
require('./lib/loopback');
require('./lib/no_delay');

const fs = require('fs');
const path = require('path');
const pomelo = require('pomelo');
const settings = require('./lib/settings');
const control = require('./lib/control');
const storage = require('./lib/storage');
const i18n = require('./lib/i18n');
const faults = require('./lib/faults');
const log = require('pomelo-logger').getLogger('devserver', __filename);

// A timer scale that is not a number stops the start here, with the reason in the log.
settings.timerScale();

const app = pomelo.createApp();
app.set('name', 'bluegray-devserver');

// The config files hold the default ports; the environment may move them. The objects are the ones
// the framework already loaded, so they are changed in place.
Object.assign(app.getMaster(), { host: settings.host, port: settings.masterPort() });
const ports = {
  gate: { port: settings.gateRpcPort(), clientPort: settings.gatePort() },
  connector: { port: settings.connectorRpcPort(), clientPort: settings.connectorPort() },
  city: { port: settings.cityRpcPort() },
  auth: { port: settings.authRpcPort() },
  map: { port: settings.mapRpcPort() },
};
const servers = app.get('servers');
for (const type of Object.keys(ports)) {
  for (const server of servers[type] || []) {
    const client = server.frontend ? { clientHost: settings.host } : {};
    Object.assign(server, { host: settings.host }, client, ports[type]);
  }
}
// A server process is started with its type and id only; the rest of its entry comes from the
// config, with "frontend" as the text the framework compares against.
if (app.getServerType() !== 'master') {
  const entry = app.getServerFromConfig(app.getServerId());
  if (!entry) {
    throw new Error(`no server "${app.getServerId()}" in config/servers.json`);
  }
  Object.assign(app.getCurServer(), entry, entry.frontend ? { frontend: String(entry.frontend) } : {});
}

// The servers' remote calls to each other ping every 30 s and count a server gone after a minute
// without its answer (the framework's 10 s and 20 s otherwise): every process is on this machine,
// where a closed socket tells a stopped one at once, and a machine short of memory can hold a
// process back for longer than 20 s, which would drop a connection that is still sound.
app.set('proxyConfig', { keepalive: 30 * 1000 });

app.configure('development', 'gate|connector', () => {
  app.set('connectorConfig', {
    connector: pomelo.connectors.hybridconnector,
    heartbeat: settings.heartbeatInterval(),
    timeout: settings.heartbeatTimeout(),
    useDict: true,
    useProtobuf: false,
    distinctHost: true,
    ssl: settings.tlsOptions(),
  });
});

app.start((err) => {
  if (err) {
    log.error(`could not start ${app.getServerId()}: ${err.stack || err}`);
    process.exit(1);
  }
  if (app.getServerType() === 'connector') {
    control.start(app, log);
    storage.start(log);
    i18n.start(log);
    faults.start(log);
    // Before it knows the city, auth and map servers the connector could not forward their routes.
    markReadyOnceKnown('connector', ['city', 'auth', 'map']);
    forwardChatToCity();
  }
  if (app.getServerType() === 'gate') {
    markReadyOnceKnown('gate', 'connector');
  }
});

// devserver/start (and restart) wait for these marks: before them this server could not name or
// reach the server type it depends on.
function markReadyOnceKnown(mark, needed) {
  const types = Array.isArray(needed) ? needed : [needed];
  const timer = setInterval(() => {
    if (types.every((type) => (app.getServersByType(type) || []).length > 0)) {
      clearInterval(timer);
      const dir = path.join(settings.stateDir(), 'ready');
      fs.mkdirSync(dir, { recursive: true });
      fs.writeFileSync(path.join(dir, mark), `${process.pid}\n`);
    }
  }, 100);
}

// The chat's routes ("chat.chatHandler.*") need the players' state, which the city server holds:
// the connector forwards the chat server type to the city servers, which load the chat's handler
// (app/servers/chat/handler/), instead of running a chat server of its own.
function forwardChatToCity() {
  Object.defineProperty(app.sysrpc, 'chat', { get: () => app.sysrpc.city, enumerable: true, configurable: true });
}

process.on('uncaughtException', (err) => {
  log.error(`uncaught exception in ${app.getServerId()}: ${err.stack || err}`);
});
