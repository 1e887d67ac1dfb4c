'use strict';
// The commander requests the city makes: the change of the mayor or the defender. Each body is kept
// for the tests (GET /requests) and answered as an accepting server would, unless a test scripted
// the reply. The server keeps no commanders of its own.
const replies = require('../../../../lib/replies');
const requests = require('../../../../lib/requests');

module.exports = function (app) {
  return new CommanderHandler(app);
};

function CommanderHandler(app) {
  this.app = app;
}

CommanderHandler.prototype.setRole = function (msg, session, next) {
  const route = 'city.commanderHandler.setRole';
  const { __route__: _route, ...body } = msg || {};
  requests.record(route, body);
  const reply = replies.replyFor(route, () => ({ code: 200, msg: {} }));
  if (reply !== replies.SILENT) {
    next(null, reply);
  }
};
