'use strict';
const replies = require('../../../../lib/replies');
const requests = require('../../../../lib/requests');

// The login body's keys kept for the tests (GET /requests "connector.entryHandler.entry"): the
// device's outside-service facts, never its credentials.
const KEPT_LOGIN_KEYS = ['pushNotificationId', 'windowLocationHref', 'deviceScore', 'detectedCountry'];

const OK = 200;

module.exports = function (app) {
  return new EntryHandler(app);
};

function EntryHandler(app) {
  this.app = app;
}

// With the alliance member's fixture in place (DIR/fixtures/initGame-alliance.json), the login's
// user is that member: its "user" members (alliance, rank, storage) join the login reply's user.
function memberLogin(reply) {
  const member = replies.override('initGame-alliance.json');
  const user = reply && reply.msg && reply.msg.user;
  if (member && member.user && user) Object.assign(user, member.user);
  return reply;
}

// Logs the client in: answers the login fixture and binds the session to its user.
EntryHandler.prototype.entry = function (msg, session, next) {
  const kept = {};
  for (const key of KEPT_LOGIN_KEYS) if (msg && msg[key] !== undefined) kept[key] = msg[key];
  requests.record('connector.entryHandler.entry', kept);
  const reply = replies.replyFor('connector.entryHandler.entry', () => memberLogin(replies.fixture('entry.json')));
  if (reply === replies.SILENT) return; // a login that is never answered
  if (reply instanceof replies.Delayed) {
    setTimeout(() => login(reply.reply, session, next), reply.ms);
    return;
  }
  login(reply, session, next);
};

// Answers the login reply, binding the session to its user when it is a success.
function login(reply, session, next) {
  const user = reply && reply.msg && reply.msg.user;
  if (reply.code !== OK || !user || user.id === undefined || session.uid) {
    next(null, reply);
    return;
  }
  session.bind(String(user.id), (err) => {
    next(err ? new Error(`could not bind the session: ${err.message}`) : null, reply);
  });
}

// Test-only: answers the request body back, without the route member the framework adds to it.
EntryHandler.prototype.echo = function (msg, session, next) {
  replies.answer(next, replies.replyFor('connector.entryHandler.echo', () => {
    const { __route__: _route, ...body } = msg;
    return { code: OK, echo: body };
  }));
};
