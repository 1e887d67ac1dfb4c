'use strict';
// Word from one back-end server's copy of the game state to another's (the map server keeps a
// copy of its own for the map's routes, the city server the one the marches play on): a call of
// the other server type's remote service, fire and forget; a failure is logged.
const log = require('pomelo-logger').getLogger('devserver', __filename);

function tell(type, method, ...args) {
  const app = require('pomelo').app;
  const remote = app && app.rpc && app.rpc[type] && app.rpc[type].gameRemote;
  if (!remote || typeof remote[method] !== 'function' || app.getServerType() === type) return;
  remote[method](null, ...args, (err) => {
    if (err) log.warn(`${type}.gameRemote.${method} failed: ${err.message || err}`);
  });
}

module.exports = { tell };
