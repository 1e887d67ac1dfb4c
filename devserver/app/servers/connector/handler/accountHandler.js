'use strict';
// The password reset: answers code 200 with the request's body, unless a test scripted another reply.
const replies = require('../../../../lib/replies');

module.exports = replies.echoHandler('connector', 'accountHandler', ['resetPassword']);
