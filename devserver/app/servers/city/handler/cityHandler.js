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

CityHandler.prototype.postInitGame = function (msg, session, next) {
  next(null, replies.replyFor('city.cityHandler.postInitGame', () => replies.fixture('postInitGame.json')));
};
