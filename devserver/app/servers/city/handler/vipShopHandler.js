'use strict';
// The routes the game domains play under "city.vipShopHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.vipShopHandler');
