'use strict';
// E-mail accounts, log-out and deletion: each answers code 200 with the request's body, unless a
// test scripted another reply.
const replies = require('../../../../lib/replies');

module.exports = replies.echoHandler('auth', 'authHandler', ['register', 'logOut', 'deleteAccount']);
