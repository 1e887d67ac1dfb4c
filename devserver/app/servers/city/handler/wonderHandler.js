'use strict';
// The routes the game domains play under "city.wonderHandler" (lib/game/): the wonders' titles
// (wonders.js) and the kingdom's wonders for the minimap (map_tools.js).
module.exports = require('../../../../lib/game').handler('city.wonderHandler');
