'use strict';
// The routes the game domains play under "city.blackMarketHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.blackMarketHandler');
