'use strict';
// The battlefield requests of the alliance event: the battlefield hospital's heal. Each body is kept
// for the tests (GET /requests) and answered as an accepting server would, unless a test scripted
// the reply. The server keeps no battlefield of its own: its heal timer would come by POST /push.
const replies = require('../../../../lib/replies');
const requests = require('../../../../lib/requests');

module.exports = function (app) {
  return new BattlefieldHandler(app);
};

function BattlefieldHandler(app) {
  this.app = app;
}

BattlefieldHandler.prototype.startHeal = function (msg, session, next) {
  const route = 'city.battlefieldHandler.startHeal';
  const { __route__: _route, ...body } = msg || {};
  requests.record(route, body);
  const reply = replies.replyFor(route, () => ({ code: 200, msg: {} }));
  if (reply !== replies.SILENT) {
    next(null, reply);
  }
};
