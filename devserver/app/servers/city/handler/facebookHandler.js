'use strict';
// The routes the game domains play under "city.facebookHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.facebookHandler');
