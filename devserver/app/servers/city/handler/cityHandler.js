'use strict';
const replies = require('../../../../lib/replies');

module.exports = function (app) {
  return new CityHandler(app);
};

function CityHandler(app) {
  this.app = app;
}

// The initial game data of a login, then the data the client asks for once the game runs.
CityHandler.prototype.initGame = function (msg, session, next) {
  next(null, replies.replyFor('city.cityHandler.initGame', () => replies.fixture('initGame.json')));
};

// After the post-init reply, the pushes of fixtures/pushes.json go to the player who asked, as a
// running game would send them (resources, gold, power).
const FIRST_PUSHES_DELAY_MS = 200;

CityHandler.prototype.postInitGame = function (msg, session, next) {
  next(null, replies.replyFor('city.cityHandler.postInitGame', () => replies.fixture('postInitGame.json')));
  if (!session.uid) {
    return;
  }
  const target = [{ uid: session.uid, sid: session.frontendId }];
  const channels = this.app.get('channelService');
  setTimeout(() => {
    for (const push of replies.fixture('pushes.json')) {
      channels.pushMessageByUids(push.route, push.body, target, () => {});
    }
  }, FIRST_PUSHES_DELAY_MS);
};
