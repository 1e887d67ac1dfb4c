'use strict';
// The city's requests: the login's game data, and every route the game domains play under
// "city.cityHandler" (lib/game/).
const replies = require('../../../../lib/replies');
const game = require('../../../../lib/game');

function initGame() {
  return function (msg, session, next) {
    replies.answer(next, replies.replyFor('city.cityHandler.initGame', () => game.initGame(session)));
  };
}

// After the post-init reply the player's state is pushed, as a running game sends it: right after
// the reply (after a scripted delay of it, with it), so that the pushes have come before the game's
// start has had the replies of its last requests, and a test that goes on once the game is loaded
// never meets them half-way.
function postInitGame() {
  return function (msg, session, next) {
    const reply = replies.replyFor('city.cityHandler.postInitGame', () => game.postInitGame(session));
    replies.answer(next, reply);
    if (!session.uid) return;
    setTimeout(() => game.pushAfterLogin(session), reply instanceof replies.Delayed ? reply.ms : 0);
  };
}

module.exports = game.handler('city.cityHandler', { initGame, postInitGame });
