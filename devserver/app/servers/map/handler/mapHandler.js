'use strict';
// The routes the kingdom map plays under "map.mapHandler" (lib/game/map.js).
module.exports = require('../../../../lib/game').handler('map.mapHandler');
