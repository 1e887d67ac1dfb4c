'use strict';
// The routes the game domains play under "city.researchHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.researchHandler');
