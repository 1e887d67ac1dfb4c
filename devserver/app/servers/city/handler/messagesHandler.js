'use strict';
// The routes the game domains play under "city.messagesHandler" (lib/game/).
module.exports = require('../../../../lib/game').handler('city.messagesHandler');
