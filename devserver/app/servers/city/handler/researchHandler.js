'use strict';
// The research requests: each body is kept for the tests (GET /requests) and answered as an
// accepting server would, unless a test scripted the reply. The server keeps no research of its
// own: the timer and the levels would come by push, which tests send through POST /push.
const requests = require('../../../../lib/requests');

module.exports = function (app) {
  return new ResearchHandler(app);
};

function ResearchHandler(app) {
  this.app = app;
}

function research(route) {
  return requests.recordedHandler(route, () => ({ code: 200, msg: {} }));
}

ResearchHandler.prototype.start = research('city.researchHandler.start');
ResearchHandler.prototype.instantResearch = research('city.researchHandler.instantResearch');
