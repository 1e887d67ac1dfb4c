'use strict';
const replies = require('../../../../lib/replies');

const ROUTE = 'gate.gateHandler.queryEntry';
const NO_SERVER_AVAILABLE = 2001;

module.exports = function (app) {
  return new GateHandler(app);
};

function GateHandler(app) {
  this.app = app;
}

// Names the connector the client should log in on. A client that already holds the fixture's
// configuration version gets no configuration, as the game's gate does for an up-to-date cache.
GateHandler.prototype.queryEntry = function (msg, session, next) {
  const app = this.app;
  const reply = replies.replyFor(ROUTE, () => {
    const connectors = app.getServersByType('connector') || [];
    if (connectors.length === 0) {
      return { code: NO_SERVER_AVAILABLE };
    }
    const reply = replies.fixture('queryEntry.json');
    reply.host = connectors[0].clientHost;
    reply.port = connectors[0].clientPort;
    if (msg && msg.configMd5Json !== undefined && msg.configMd5Json === reply.configMd5Json) {
      delete reply.config;
    }
    return reply;
  });
  replies.answer(next, reply); // silent: a gate that never answers
};
