'use strict';
// The routes the game domains play under "city.questsHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.questsHandler');
