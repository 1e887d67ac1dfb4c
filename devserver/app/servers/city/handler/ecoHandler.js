'use strict';
// The routes the game domains play under "city.ecoHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.ecoHandler');
