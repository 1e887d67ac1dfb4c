'use strict';
// The routes the game domains play under "city.avaRegistrationHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.avaRegistrationHandler');
