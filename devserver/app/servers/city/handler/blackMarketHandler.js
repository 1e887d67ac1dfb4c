'use strict';
const replies = require('../../../../lib/replies');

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

// Each reply echoes the request's body as "request" beside the offers.
BlackMarketHandler.prototype.init = function (msg, session, next) {
  next(null, replies.replyFor('city.blackMarketHandler.init', () => ({ code: 200, msg: { request: msg, blackMarket: market(0) } })));
};

BlackMarketHandler.prototype.refresh = function (msg, session, next) {
  const count = Number(msg && msg.count) || 0;
  next(null, replies.replyFor('city.blackMarketHandler.refresh', () => ({ code: 200, msg: { request: msg, blackMarket: market(count + 1) } })));
};

BlackMarketHandler.prototype.purchaseItem = function (msg, session, next) {
  next(null, replies.replyFor('city.blackMarketHandler.purchaseItem', () => ({ code: 200, msg: { request: msg, blackMarket: market(0) } })));
};
