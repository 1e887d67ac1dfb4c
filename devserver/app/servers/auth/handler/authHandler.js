'use strict';
// E-mail accounts, log-out and deletion (lib/game/accounts.js).
module.exports = require('../../../../lib/game').handler('auth.authHandler');
