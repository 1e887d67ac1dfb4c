'use strict';
// Every TCP socket of the servers sends what is written at once. The framework's remote calls
// between the connector and the back-end servers write a message in more than one piece; with
// Nagle's algorithm a later piece waits until the peer acknowledges the first, and the peer
// delays its acknowledgement (40 ms on Linux), so each request forwarded to the city server, and
// each reply coming back, waited about 45 ms. A server accepts its connections with the option
// set, and a socket that connects has it set before its handle opens, so no write goes out
// without it. Required before the framework makes any socket.
const net = require('net');

const listen = net.Server.prototype.listen;
net.Server.prototype.listen = function listenWithoutDelay(...args) {
  this.noDelay = true;
  return listen.apply(this, args);
};

const connect = net.Socket.prototype.connect;
net.Socket.prototype.connect = function connectWithoutDelay(...args) {
  this.setNoDelay(true);
  return connect.apply(this, args);
};
