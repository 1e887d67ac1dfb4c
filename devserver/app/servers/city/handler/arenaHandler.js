'use strict';
// The routes the game domains play under "city.arenaHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.arenaHandler');
