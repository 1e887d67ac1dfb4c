'use strict';
// The Apple ID link of the game account: answers code 200 with the request's body, unless a test
// scripted another reply (an "appleSignIn" member names another game account).
const replies = require('../../../../lib/replies');

module.exports = replies.echoHandler('city', 'appleSignInHandler', ['connect']);
