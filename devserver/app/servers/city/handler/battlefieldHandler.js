'use strict';
// The battlefield requests of the alliance event: the battlefield hospital's heal. Each body is kept
// for the tests (GET /requests) and answered as an accepting server would, unless a test scripted
// the reply. The server keeps no battlefield of its own: its heal timer would come by POST /push.
const requests = require('../../../../lib/requests');

module.exports = function (app) {
  return new BattlefieldHandler(app);
};

function BattlefieldHandler(app) {
  this.app = app;
}

BattlefieldHandler.prototype.startHeal = requests.recordedHandler('city.battlefieldHandler.startHeal', () => ({ code: 200, msg: {} }));
