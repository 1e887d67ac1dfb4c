'use strict';
// The routes the game domains play under "city.lootCratesHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.lootCratesHandler');
