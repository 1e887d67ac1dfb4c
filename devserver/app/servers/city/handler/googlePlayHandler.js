'use strict';
// The Google Play Games link of the game account: each answers code 200 with the request's body,
// unless a test scripted another reply (a "googlePlay" member names another game account).
const replies = require('../../../../lib/replies');

module.exports = replies.echoHandler('city', 'googlePlayHandler', ['connect', 'disconnect', 'selectAccount', 'switchAccount']);
