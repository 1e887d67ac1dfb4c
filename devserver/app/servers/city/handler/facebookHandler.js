'use strict';
// The Facebook link of the game account: each answers code 200 with the request's body, unless a
// test scripted another reply (a "facebook" member names another game account). The gold mine's
// gift exchange: the bodies are kept (GET /requests) and answered as a server with no gifts would:
// no waits, a gift sent, nothing collected.
const replies = require('../../../../lib/replies');
const requests = require('../../../../lib/requests');

const Accounts = replies.echoHandler('city', 'facebookHandler', ['connect', 'disconnect', 'selectAccount']);

const kept = requests.recordedHandler;

module.exports = function (app) {
  const handler = Accounts(app);
  handler.getGoldSent = kept('city.facebookHandler.getGoldSent', () => ({ code: 200, msg: { goldSent: [] } }));
  handler.sendGold = kept('city.facebookHandler.sendGold', () => ({ code: 200, msg: {} }));
  handler.collectGoldReceived = kept('city.facebookHandler.collectGoldReceived', () => ({ code: 200, msg: { collectCount: 0 } }));
  return handler;
};
