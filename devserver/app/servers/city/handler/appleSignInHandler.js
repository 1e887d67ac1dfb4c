'use strict';
// The routes the game domains play under "city.appleSignInHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.appleSignInHandler');
