'use strict';
// Every TCP socket of the servers sends what is written at once. The framework's remote calls
// between the connector and the back-end servers write a message in more than one piece; with
// Nagle's algorithm a later piece waits until the peer acknowledges the first, and the peer
// delays its acknowledgement (40 ms on Linux), so each request forwarded to the city server, and
// each reply coming back, waited about 45 ms. Sockets a server accepts and sockets it opens are
// both covered; required before the framework makes any.
const net = require('net');

const connect = net.Socket.prototype.connect;
net.Socket.prototype.connect = function (...args) {
  this.once('connect', () => this.setNoDelay(true));
  return connect.apply(this, args);
};

const emit = net.Server.prototype.emit;
net.Server.prototype.emit = function (event, socket, ...rest) {
  if (event === 'connection' && socket instanceof net.Socket) socket.setNoDelay(true);
  return emit.call(this, event, socket, ...rest);
};
