'use strict';
// The map server's own copy of the game state (its players are seeded on their first map request):
// the control channel's reset (POST /reset) empties it as it empties the city server's, so that a
// test's login, castle and placed monsters do not outlive it.
const game = require('../../../../lib/game');
const { mapObjectRemotes } = require('../../../../lib/game/remotes');

module.exports = function () {
  return {
    reset(cb) {
      game.reset();
      cb(null, { reset: true });
    },
    ...mapObjectRemotes(game),
  };
};
