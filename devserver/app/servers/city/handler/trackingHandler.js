'use strict';
// The routes the game domains play under "city.trackingHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.trackingHandler');
