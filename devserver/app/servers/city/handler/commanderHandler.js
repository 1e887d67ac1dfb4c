'use strict';
// The commander requests the city makes: the change of the mayor or the defender. Each body is kept
// for the tests (GET /requests) and answered as an accepting server would, unless a test scripted
// the reply. The server keeps no commanders of its own.
const requests = require('../../../../lib/requests');

module.exports = function (app) {
  return new CommanderHandler(app);
};

function CommanderHandler(app) {
  this.app = app;
}

CommanderHandler.prototype.setRole = requests.recordedHandler('city.commanderHandler.setRole', () => ({ code: 200, msg: {} }));
