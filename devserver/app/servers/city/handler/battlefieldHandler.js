'use strict';
// The routes the game domains play under "city.battlefieldHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.battlefieldHandler');
