'use strict';
// The routes the game domains play under "city.wonderHandler" (lib/game/): the wonders' titles.
module.exports = require('../../../../lib/game').handler('city.wonderHandler');
