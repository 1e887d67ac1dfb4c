'use strict';
// The framework's master (admin) and RPC servers call listen(port) without a host, which binds every
// interface. This server is for local tests only, so any listen() that names a port but no host is
// bound to the loopback address instead. Required before the framework creates any server.
const net = require('net');

const LOOPBACK = '127.0.0.1';
const originalListen = net.Server.prototype.listen;

function isPort(value) {
  return typeof value === 'number' || (typeof value === 'string' && /^\d+$/.test(value));
}

net.Server.prototype.listen = function listen(...args) {
  if (args.length > 0 && isPort(args[0]) && typeof args[1] !== 'string') {
    args.splice(1, 0, LOOPBACK);
  } else if (args.length > 0 && args[0] !== null && typeof args[0] === 'object' &&
             !(args[0] instanceof net.Server) && args[0].path === undefined && args[0].fd === undefined &&
             args[0].handle === undefined && args[0]._handle === undefined && !args[0].host) {
    args[0] = Object.assign({}, args[0], { host: LOOPBACK });
  }
  return originalListen.apply(this, args);
};

module.exports = { LOOPBACK };
