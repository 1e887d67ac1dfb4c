'use strict';
// The control channel's way to the game state, which lives in the city server: the state of a
// player (GET /state), the reset of every player (POST /reset), the game clock (POST /clock), the
// platform store's purchase notifications (POST /platform/purchase), the mail's new reports (POST
// /mail/report) and the side a login names (the connector's entry handler, for the new-player
// variant).
const game = require('../../../../lib/game');
const { mapObjectRemotes } = require('../../../../lib/game/remotes');

module.exports = function () {
  return {
    state(player, cb) {
      try {
        cb(null, game.state(player));
      } catch (err) {
        cb(err.message || String(err));
      }
    },
    reset(cb) {
      game.reset();
      cb(null, { reset: true });
    },
    ...mapObjectRemotes(game),
    side(player, cb) {
      try {
        cb(null, game.side(player));
      } catch (err) {
        cb(err.message || String(err));
      }
    },
    advance(seconds, cb) {
      cb(null, game.advance(seconds));
    },
    platformPurchase(player, internalId, productId, cb) {
      try {
        cb(null, game.platformPurchase(player, internalId, productId));
      } catch (err) {
        cb(err.message || String(err));
      }
    },
    fileReport(player, kind, cb) {
      try {
        cb(null, game.fileReport(player, kind));
      } catch (err) {
        cb(err.message || String(err));
      }
    },
  };
};
