'use strict';
// The routes the game domains play under "city.presetsHandler" (lib/game/): saving presets.
module.exports = require('../../../../lib/game').handler('city.presetsHandler');
