'use strict';
const replies = require('../../../../lib/replies');

module.exports = function (app) {
  return new MiniGameHandler(app);
};

function MiniGameHandler(app) {
  this.app = app;
}

// The trail mode's configuration and initial data.
MiniGameHandler.prototype.getConfig = function (msg, session, next) {
  replies.answer(next, replies.replyFor('city.miniGameHandler.getConfig', () => ({ code: 200, msg: { stages: [] } })));
};

MiniGameHandler.prototype.initGame = function (msg, session, next) {
  replies.answer(next, replies.replyFor('city.miniGameHandler.initGame', () => ({ code: 200, msg: { stage: 0 } })));
};
