'use strict';
const replies = require('../../../../lib/replies');

module.exports = function (app) {
  return new StoreItemsHandler(app);
};

function StoreItemsHandler(app) {
  this.app = app;
}

// A gold-store purchase: success, with the request's body echoed back as "request".
StoreItemsHandler.prototype.purchaseItem = function (msg, session, next) {
  next(null, replies.replyFor('city.storeItemsHandler.purchaseItem', () => ({ code: 200, msg: { request: msg } })));
};
