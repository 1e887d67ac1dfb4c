'use strict';
// The routes the game domains play under "city.paymentsHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.paymentsHandler');
