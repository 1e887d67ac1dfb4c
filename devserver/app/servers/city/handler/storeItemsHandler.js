'use strict';
// The routes the game domains play under "city.storeItemsHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.storeItemsHandler');
