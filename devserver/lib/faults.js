'use strict';
// A server that misbehaves on purpose, for the tests of the client's time limits: HTTPS with the
// devserver's certificate on 127.0.0.1:faultsPort, so that TCP and TLS complete, and then, by the
// mode the control channel set (POST /faults):
//   "silent":  accepts the WebSocket upgrade and never sends a byte (a connector that never
//              answers the protocol handshake);
//   "decline": answers the upgrade with 403 and a body without length, and keeps the connection
//              open (a server that declines the upgrade and never finishes its answer).
// Served by the connector, like the control channel.
const crypto = require('crypto');
const https = require('https');
const settings = require('./settings');

const WS_GUID = '258EAFA5-E914-47DA-95CA-C5AB0DC85B11';
const MODES = ['silent', 'decline'];
let mode = 'silent';
// Connections held open, so that a reset can end them.
const held = new Set();

function setMode(body) {
  if (body === null || typeof body !== 'object' || !MODES.includes(body.mode)) {
    throw new Error(`"mode" must be one of ${MODES.join(', ')}`);
  }
  mode = body.mode;
  return { mode };
}

function reset() {
  mode = 'silent';
  for (const socket of held) socket.destroy();
  held.clear();
}

function hold(socket) {
  held.add(socket);
  socket.on('close', () => held.delete(socket));
  socket.on('error', () => held.delete(socket));
  socket.on('data', () => {}); // read and ignore whatever the client sends
}

function onUpgrade(req, socket) {
  hold(socket);
  if (mode === 'decline') {
    socket.write('HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain\r\nConnection: keep-alive\r\n\r\nnot here');
    return;
  }
  const key = req.headers['sec-websocket-key'] || '';
  const accept = crypto.createHash('sha1').update(key + WS_GUID).digest('base64');
  socket.write('HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n' +
               `Sec-WebSocket-Accept: ${accept}\r\n\r\n`);
}

function start(log) {
  const server = https.createServer(settings.tlsOptions(), (req, res) => {
    res.writeHead(404, { 'Content-Length': 0 });
    res.end();
  });
  server.on('upgrade', onUpgrade);
  server.on('error', (err) => {
    log.error(`faults server could not listen on ${settings.host}:${settings.faultsPort()}: ${err.message}`);
    process.exit(1);
  });
  server.listen(settings.faultsPort(), settings.host);
  return server;
}

module.exports = { start, setMode, reset };
