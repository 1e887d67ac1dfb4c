'use strict';
// The metrics under "city.trackingHandler" (lib/game/services.js): every metric name is taken.
module.exports = require('../../../../lib/game').openHandler('city.trackingHandler');
