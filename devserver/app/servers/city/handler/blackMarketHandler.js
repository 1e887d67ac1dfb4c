'use strict';
const replies = require('../../../../lib/replies');
const requests = require('../../../../lib/requests');

module.exports = function (app) {
  return new BlackMarketHandler(app);
};

function BlackMarketHandler(app) {
  this.app = app;
}

// The offers of the fixture world: a discount of a gold-store item and an exclusive resource offer.
function market(refreshes) {
  return {
    refreshes,
    firstItem: { itemId: '1001', currency: 6, price: 30 },
    secondItem: { itemId: 1003, currency: 4, price: 5000 },
  };
}

// Each body is kept for the tests (GET /requests).
function keep(route, msg) {
  const { __route__: _route, ...body } = msg || {};
  requests.record(route, body);
}

// Each reply echoes the request's body as "request" beside the offers.
BlackMarketHandler.prototype.init = function (msg, session, next) {
  keep('city.blackMarketHandler.init', msg);
  next(null, replies.replyFor('city.blackMarketHandler.init', () => ({ code: 200, msg: { request: msg, blackMarket: market(0) } })));
};

BlackMarketHandler.prototype.refresh = function (msg, session, next) {
  keep('city.blackMarketHandler.refresh', msg);
  const count = Number(msg && msg.count) || 0;
  next(null, replies.replyFor('city.blackMarketHandler.refresh', () => ({ code: 200, msg: { request: msg, blackMarket: market(count + 1) } })));
};

BlackMarketHandler.prototype.purchaseItem = function (msg, session, next) {
  keep('city.blackMarketHandler.purchaseItem', msg);
  next(null, replies.replyFor('city.blackMarketHandler.purchaseItem', () => ({ code: 200, msg: { request: msg, blackMarket: market(0) } })));
};
