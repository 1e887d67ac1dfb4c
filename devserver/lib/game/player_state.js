'use strict';
// One player's game on the local server: who it is, where its pushes go, the fixture world it was
// seeded from, and the slices of state the domains keep on it (player.city, player.research, ...).
// Pushes are queued and sent on the next turn of the event loop, in the order they were made, so
// that the pushes a request causes follow its reply. Each body is copied when it is pushed: a body
// that is a slice of the state (the troops, the resources) is sent as it was then, not as later
// changes in the same turn (a second timer finishing) left it.
class Player {
  constructor(id, world) {
    this.id = String(id);
    this.world = world;
    this.config = world.config;
    this.frontendId = null; // the connector of the player's session; no pushes before the first login
    this.outbox = [];
    this.flushing = false;
    this.sender = null;
  }

  // The connector session the pushes go to; set by every request of the player.
  online(frontendId, sender) {
    this.frontendId = frontendId;
    this.sender = sender;
  }

  push(route, body) {
    this.outbox.push({ route, body: body === undefined ? body : JSON.parse(JSON.stringify(body)) });
    if (this.flushing) return;
    this.flushing = true;
    setImmediate(() => this.flush());
  }

  flush() {
    this.flushing = false;
    const pushes = this.outbox.splice(0, this.outbox.length);
    if (!this.sender || !this.frontendId) return;
    for (const { route, body } of pushes) this.sender(route, body, this.id, this.frontendId);
  }
}

module.exports = Player;
