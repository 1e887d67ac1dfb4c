'use strict';
// The routes the game domains play under "city.storeHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.storeHandler');
