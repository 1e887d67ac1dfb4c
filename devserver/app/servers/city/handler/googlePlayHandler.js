'use strict';
// The routes the game domains play under "city.googlePlayHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.googlePlayHandler');
