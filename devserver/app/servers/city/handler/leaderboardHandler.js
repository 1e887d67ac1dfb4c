'use strict';
// The routes the game domains play under "city.leaderboardHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.leaderboardHandler');
