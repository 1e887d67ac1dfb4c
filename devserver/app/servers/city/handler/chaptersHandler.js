'use strict';
// The routes the game domains play under "city.chaptersHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.chaptersHandler');
