'use strict';
// The city's requests: the login's game data, and every route the game domains play under
// "city.cityHandler" (lib/game/).
const replies = require('../../../../lib/replies');
const game = require('../../../../lib/game');

// The pushes of a running game follow the post-init reply by this much.
const FIRST_PUSHES_DELAY_MS = 200;

function initGame() {
  return function (msg, session, next) {
    replies.answer(next, replies.replyFor('city.cityHandler.initGame', () => game.initGame(session)));
  };
}

// After the post-init reply the player's state is pushed, as a running game sends it.
function postInitGame() {
  return function (msg, session, next) {
    replies.answer(next, replies.replyFor('city.cityHandler.postInitGame', () => game.postInitGame(session)));
    if (!session.uid) return;
    setTimeout(() => game.pushAfterLogin(session), FIRST_PUSHES_DELAY_MS);
  };
}

module.exports = game.handler('city.cityHandler', { initGame, postInitGame });
