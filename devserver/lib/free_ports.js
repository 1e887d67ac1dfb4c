// node lib/free_ports.js N [SLOT]: prints N distinct ports of 127.0.0.1 on one line, each free at
// this moment (a listener could bind it), picked at random from 20000 to 32767: below the system's
// range of outgoing ports, so that no connection of the machine takes one meanwhile. With SLOT (0
// to 9, the shard of a test run) the ports come from that slot's own tenth of the range, so that
// the servers of one run, started side by side, never choose the same port. Another process may
// still take one before the server binds it; devserver/start then tries again with others.
const net = require('net');

const LOWEST = 20000;
const HIGHEST = 32767;
const SLOTS = 10;
const wanted = Number(process.argv[2]);
const slot = process.argv[3] === undefined ? null : Number(process.argv[3]);
if (!Number.isInteger(wanted) || wanted < 1 || wanted > 64 ||
    (slot !== null && (!Number.isInteger(slot) || slot < 0 || slot >= SLOTS))) {
  console.error('usage: node lib/free_ports.js N [SLOT] (N from 1 to 64, SLOT from 0 to 9)');
  process.exit(2);
}
const width = Math.floor((HIGHEST - LOWEST + 1) / SLOTS);
const FIRST = slot === null ? LOWEST : LOWEST + slot * width;
const LAST = slot === null ? HIGHEST : FIRST + width - 1;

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
