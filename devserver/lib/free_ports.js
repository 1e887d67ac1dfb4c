'use strict';
// node lib/free_ports.js N: prints N distinct ports of 127.0.0.1 on one line, each free at this
// moment (a listener could bind it), picked at random from 20000 to 32767: below the system's range
// of outgoing ports, so that no connection of the machine takes one meanwhile. Another process may
// still take one before the server binds it; devserver/start then tries again with others.
const net = require('net');

const FIRST = 20000;
const LAST = 32767;
const wanted = Number(process.argv[2]);
if (!Number.isInteger(wanted) || wanted < 1 || wanted > 64) {
  console.error('usage: node lib/free_ports.js N (1 to 64)');
  process.exit(2);
}

function free(port) {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.once('error', () => resolve(false));
    server.listen({ port, host: '127.0.0.1', exclusive: true }, () => server.close(() => resolve(true)));
  });
}

async function main() {
  const chosen = new Set();
  for (let tries = 0; chosen.size < wanted; tries += 1) {
    if (tries > 2000) throw new Error(`no ${wanted} free ports from ${FIRST} to ${LAST}`);
    const port = FIRST + Math.floor(Math.random() * (LAST - FIRST + 1));
    if (!chosen.has(port) && (await free(port))) chosen.add(port);
  }
  console.log([...chosen].join(' '));
}

main().catch((err) => {
  console.error(`free_ports: ${err.message}`);
  process.exit(1);
});
