'use strict';
// The routes the game domains play under "city.miniGameHandler" (lib/game/trail.js).
module.exports = require('../../../../lib/game').handler('city.miniGameHandler');
