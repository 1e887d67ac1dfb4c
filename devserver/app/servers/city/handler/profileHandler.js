'use strict';
// The routes the game domains play under "city.profileHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.profileHandler');
