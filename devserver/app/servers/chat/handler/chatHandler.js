'use strict';
// The routes the game domains play under "chat.chatHandler" (lib/game/). The city server loads
// this handler: the connector forwards the chat server type there (app.js).
module.exports = require('../../../../lib/game').handler('chat.chatHandler');
