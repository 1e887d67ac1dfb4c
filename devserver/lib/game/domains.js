'use strict';
// The game domains the local server plays, in this order (seeding, login data, pushes after the
// login, GET /state). A domain is a file of lib/game/ exporting:
//   name                      its name in logs and errors
//   routes                    route -> { body, reply, stateless }:
//                               body: the table of the request's keys and types (lib/game/bodies.js);
//                                     a body that does not match is answered code 500
//                               reply(player, body): the reply; throw economy.refuse(why) to answer
//                                     code 500 with nothing changed
//                               stateless: the route needs no player (answered in any server)
//   seed(player, world)       puts the domain's state on a new player from the fixture world
//                             ({entry, init, postInit, pushes, config}: the merged fixtures)
//   initGame(player, msg)     writes the state into a login's init message (msg.player ...)
//   postInitGame(player, msg) writes it into the post-init message
//   afterLogin(player)        pushes what a running game pushes once the post-init data is sent
//   snapshot(player)          its part of GET /state
// and defining its timer kinds with timers.define. A route of a new handler also needs the handler's
// file, app/servers/<server>/handler/<handler>.js, made with require('lib/game').handler(prefix).
module.exports = [
  require('./purse'),
  require('./city'),
  require('./research'),
  require('./troops'),
  require('./commanders'),
  require('./items'),
  require('./store_packs'),
  require('./speedups'),
  require('./black_market'),
  require('./gold_mine'),
  require('./help'),
  require('./accounts'),
  require('./events'),
  require('./events_wheel'),
  require('./events_immigration'),
  require('./events_arena'),
  require('./ava'),
  require('./map'),
  require('./map_tools'),
  require('./marches'),
  require('./rallies'),
  require('./incoming'),
  require('./wonders'),
  require('./reinforcements'),
  require('./alliance_research'),
  require('./alliance'),
  require('./quests'),
  require('./achievements'),
  require('./store'),
  require('./vip'),
  require('./vip_shop'),
  require('./tavern'),
  require('./mail'),
  require('./chat'),
  require('./profile'),
  require('./settings'),
  require('./tutorial'),
  require('./trail'),
  require('./services'),
];
