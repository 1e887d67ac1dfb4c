'use strict';
// The password reset (lib/game/accounts.js).
module.exports = require('../../../../lib/game').handler('connector.accountHandler');
