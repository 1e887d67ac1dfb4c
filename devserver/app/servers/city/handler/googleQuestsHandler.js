'use strict';
// The routes the game domains play under "city.googleQuestsHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.googleQuestsHandler');
