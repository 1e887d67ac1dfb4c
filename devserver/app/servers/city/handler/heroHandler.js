'use strict';
// The routes the game domains play under "city.heroHandler" (lib/game/): the commander items.
module.exports = require('../../../../lib/game').handler('city.heroHandler');
