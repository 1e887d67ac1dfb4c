'use strict';
// The routes the game domains play under "city.allianceHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.allianceHandler');
