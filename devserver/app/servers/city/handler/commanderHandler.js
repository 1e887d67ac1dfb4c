'use strict';
// The routes the game domains play under "city.commanderHandler" (lib/game/): recruiting a
// commander, raising its talents, assigning its skill points and making it mayor or defender.
module.exports = require('../../../../lib/game').handler('city.commanderHandler');
