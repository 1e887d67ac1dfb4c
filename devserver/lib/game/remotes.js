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

// The answering side of that word, which both servers' remote services hold: a map object placed or
// cleared in this server's copy of the state, answered with the result or the error's message.
function mapObjectRemotes(game) {
  const answer = (cb, operation) => {
    try {
      cb(null, operation());
    } catch (err) {
      cb(err.message || String(err));
    }
  };
  return {
    placeMapObject(player, entry, cb) {
      answer(cb, () => game.placeMapObject(player, entry));
    },
    clearMapObject(player, type, x, y, cb) {
      answer(cb, () => game.clearMapObject(player, type, x, y));
    },
  };
}

module.exports = { tell, mapObjectRemotes };
