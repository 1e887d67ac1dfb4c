'use strict';
// The routes the game domains play under "city.wonderHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.wonderHandler');
