'use strict';
// The routes the game domains play under "city.presetsHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.presetsHandler');
