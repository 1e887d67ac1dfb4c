'use strict';
// The routes the game domains play under "city.eventHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.eventHandler');
