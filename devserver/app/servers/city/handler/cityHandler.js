'use strict';
const replies = require('../../../../lib/replies');
const requests = require('../../../../lib/requests');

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

// The building requests: each body is kept for the tests (GET /requests) and answered as an
// accepting server would, unless a test scripted the reply. The server keeps no city of its own:
// the default replies only echo what the request asked for.
const CONSTRUCTION_SECONDS = 60;

const building = requests.recordedHandler;

CityHandler.prototype.startUpgrade = building('city.cityHandler.startUpgrade', (body) => ({
  code: 200,
  msg: {
    upgradeTimer: {
      tile_id: body.tile_id, type_id: body.type_id, level: 1,
      time_left: CONSTRUCTION_SECONDS, real_time: CONSTRUCTION_SECONDS, helps_requested: 0, helps_received: 0,
    },
  },
}));

CityHandler.prototype.instantBuild = building('city.cityHandler.instantBuild', (body) => ({
  code: 200,
  msg: { building: { tile_id: body.tile_id, type_id: body.type_id, level: body.level } },
}));

CityHandler.prototype.instantDemolish = building('city.cityHandler.instantDemolish', () => ({ code: 200, msg: {} }));

CityHandler.prototype.useSkin = building('city.cityHandler.useSkin', () => ({ code: 200, msg: {} }));

// The temporary items of the player: none unless a test scripts them.
CityHandler.prototype.getTemporaryItemsList = function (msg, session, next) {
  next(null, replies.replyFor('city.cityHandler.getTemporaryItemsList', () => ({ code: 200, msg: { temporaryItems: {} } })));
};

// Item use and the speed-up requests: success, with the request's body echoed back as "request" and
// kept (GET /requests), so that tests see what the client sent; a test scripts other codes.
function echo(route) {
  return function (msg, session, next) {
    const { __route__: _route, ...body } = msg || {};
    requests.record(route, body);
    next(null, replies.replyFor(route, () => ({ code: 200, msg: { request: msg } })));
  };
}

CityHandler.prototype.useItem = echo('city.cityHandler.useItem');
CityHandler.prototype.useItems = echo('city.cityHandler.useItems');
CityHandler.prototype.useFreeSpeedUp = echo('city.cityHandler.useFreeSpeedUp');
CityHandler.prototype.instantSpeedup = echo('city.cityHandler.instantSpeedup');
// The single hero's skill points; the hero's new record comes only by POST /push ("onRefreshHero").
CityHandler.prototype.useHeroSkillPoints = echo('city.cityHandler.useHeroSkillPoints');

// The troop requests (training, instant training, healing, liberation), kept and accepted the same
// way. The server keeps no troops of its own: the timers and counts come only by POST /push.
const accepted = () => ({ code: 200, msg: {} });
CityHandler.prototype.startTrain = building('city.cityHandler.startTrain', accepted);
CityHandler.prototype.instantTrain = building('city.cityHandler.instantTrain', accepted);
CityHandler.prototype.startHeal = building('city.cityHandler.startHeal', accepted);
CityHandler.prototype.startLiberate = building('city.cityHandler.startLiberate', accepted);

// The alliance help requests: kept and accepted. The help request answers with one help asked.
CityHandler.prototype.helpAll = building('city.cityHandler.helpAll', accepted);
CityHandler.prototype.requestHelp = building('city.cityHandler.requestHelp', () => ({ code: 200, msg: { helps_requested: 1 } }));
