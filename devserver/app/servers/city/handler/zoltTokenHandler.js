'use strict';
// The routes the game domains play under "city.zoltTokenHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.zoltTokenHandler');
