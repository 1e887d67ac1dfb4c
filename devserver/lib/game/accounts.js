'use strict';
// The account requests: e-mail accounts, log-out and deletion, and the links of the Facebook, Google
// Play Games and Apple identities. The local server keeps no accounts: each answers code 200 with
// the request's body under "echo", so a test sees what was sent; tests script the other codes and
// the members that name another game account (POST /reply). Their bodies are checked like all.
const EMPTY = [];

function echo(player, body) {
  return { code: 200, msg: { echo: body } };
}

function account(keys, rules = {}) {
  return { body: { keys, ...rules }, stateless: true, reply: echo };
}

const routes = {
  'auth.authHandler.register': account([['email', 'string'], ['password', 'string']]),
  'connector.accountHandler.resetPassword': account([['email', 'string']]),
  'auth.authHandler.logOut': account(EMPTY),
  'auth.authHandler.deleteAccount': account(EMPTY),
  'city.appleSignInHandler.connect': account([['appleSignInUserId', 'string'], ['appleSignInAccessToken', 'string']]),
  'city.facebookHandler.connect': account(
    [['facebookUserId', 'string'], ['facebookAuthToken', 'string', 'optional'], ['facebookAccessToken', 'string', 'optional']],
    { exactlyOne: ['facebookAuthToken', 'facebookAccessToken'] }),
  'city.facebookHandler.disconnect': account(EMPTY),
  'city.facebookHandler.selectAccount': account([['account', 'string']]),
  'city.googlePlayHandler.connect': account([['googlePlayUserId', 'string'], ['googlePlayAccessToken', 'string']]),
  'city.googlePlayHandler.disconnect': account(EMPTY),
  'city.googlePlayHandler.selectAccount': account([['account', 'string']]),
  'city.googlePlayHandler.switchAccount': account(EMPTY),
};

module.exports = { name: 'accounts', routes };
