'use strict';
// The routes the game domains play under "city.couponsHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.couponsHandler');
