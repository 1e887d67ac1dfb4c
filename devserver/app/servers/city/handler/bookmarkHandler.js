'use strict';
// The routes the game domains play under "city.bookmarkHandler" (lib/game/map_tools.js).
module.exports = require('../../../../lib/game').handler('city.bookmarkHandler');
