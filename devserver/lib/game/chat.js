'use strict';
// The chat's rooms, shared by every player of this server: the kingdom's room "kingdom", each
// alliance's room "alliance_<id>" and each language's room "language_<Name>", each with its history
// (oldest first) and its members. A player joins a room and gets its last 80 messages
// ("channelHistory"); a message sent to a joined room is kept and pushed as "onChatMessage"
// {"channelId", "message"} to every member, the sender included. The message's "body" is the JSON
// text {"type":"Text","text"} of the plain text sent. Refused with code 500, changing nothing:
// another alliance's room (or an alliance room without an alliance), an unknown room, sending to a
// room not joined or an empty text, translating a message the room does not hold.
//
// The chat bot: with DEVSERVER_CHAT_BOT_SECONDS set, a fixture player (fixtures/chat.json "bot")
// posts to the kingdom room and to every language room with members, each that many seconds.
//
// The chat's routes ("chat.chatHandler.*") are played by the city server, which holds the players'
// state: the connector forwards the chat server type there (app.js).
const { refuse } = require('./economy');
const clock = require('./clock');
const replies = require('../replies');

const HISTORY_SENT = 80;
const HISTORY_KEPT = 200;

let rooms = null; // room id -> { history: [message], members: Map(player id -> player) }
let nextMessageId = 50000;
let botTimer = null;
let botLines = 0;

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function world() {
  return replies.fixture('chat.json') || {};
}

function isoNow() {
  return clock.isoDate(clock.now());
}

function textBody(text) {
  return JSON.stringify({ type: 'Text', text });
}

// The rooms of the fixture, read at the first request after a start or a reset.
function allRooms() {
  if (rooms) return rooms;
  rooms = new Map();
  const now = clock.now();
  for (const [roomId, history] of Object.entries(world().rooms || {})) {
    rooms.set(roomId, {
      history: (history || []).map((entry) => {
        const message = clone(entry);
        message.timestamp = clock.isoDate(now - 1000 * Math.round(Number(message.ago) || 0));
        delete message.ago;
        if (typeof message.text === 'string') {
          message.body = textBody(message.text);
          delete message.text;
        }
        return message;
      }),
      members: new Map(),
    });
  }
  return rooms;
}

function allianceOf(player) {
  return player.membership ? Number(player.membership.id) : 0;
}

// The room of an id the player may join; refuses the others.
function roomFor(player, roomId) {
  const known = allRooms();
  const alliance = /^alliance_(\d+)$/.exec(roomId);
  if (alliance) {
    if (Number(alliance[1]) === 0 || Number(alliance[1]) !== allianceOf(player)) refuse(`${roomId} is another alliance's room`);
  } else if (roomId !== 'kingdom' && !/^language_[A-Za-z]+$/.test(roomId)) {
    refuse(`no room ${JSON.stringify(roomId)}`);
  }
  if (!known.has(roomId)) known.set(roomId, { history: [], members: new Map() });
  return known.get(roomId);
}

function details(player) {
  const user = (player.world.entry && player.world.entry.msg && player.world.entry.msg.user) || {};
  const membership = player.membership;
  const alliance = membership && player.alliances ? player.alliances[membership.id] : null;
  const out = {
    vipLevel: 0, avatarId: Number(user.avatarId) || 0, frameId: Number(user.frameId) || 0,
    activeChatBubbleId: player.chatBubbleId || 0, titleId: 0, k: Number(user.k) || 0,
    countryCode: user.countryCode || '', allianceStatus: '', allianceId: alliance ? alliance.id : 0,
    allianceName: alliance ? alliance.name : '', side: Number(user.side) || 0,
  };
  if (alliance) out.allianceAcronym = alliance.acronym;
  return { name: user.name || 'Commander', details: out };
}

function post(roomId, room, message) {
  room.history.push(message);
  if (room.history.length > HISTORY_KEPT) room.history.shift();
  for (const member of room.members.values()) member.push('onChatMessage', { channelId: roomId, message });
}

function joinChannel(player, body) {
  const room = roomFor(player, body.channelId);
  room.members.set(player.id, player);
  return { code: 200, msg: { channelHistory: clone(room.history.slice(-HISTORY_SENT)) } };
}

function leaveChannel(player, body) {
  const room = allRooms().get(body.channelId);
  if (room) room.members.delete(player.id);
  return { code: 200, msg: {} };
}

function sendMessage(player, body) {
  const room = roomFor(player, body.channelId);
  if (!room.members.has(player.id)) refuse(`the player has not joined ${JSON.stringify(body.channelId)}`);
  if (body.body.trim() === '') refuse('the message is empty');
  const { name, details: playerDetails } = details(player);
  post(body.channelId, room, {
    id: nextMessageId++, timestamp: isoNow(), playerName: name, playerId: Number(player.id), playerDetails,
    body: textBody(body.body),
  });
  return { code: 200, msg: {} };
}

function translateMessage(player, body) {
  const room = roomFor(player, body.channelId);
  const message = room.history.find((m) => Number(m.id) === Number(body.messageId));
  if (!message) refuse(`no message ${body.messageId} in ${body.channelId}`);
  let text = message.body;
  try {
    text = JSON.parse(message.body).text;
  } catch (err) {
    // a plain body is its own text
  }
  return { code: 200, msg: { translation: `[${body.languageCode}] ${text}` } };
}

// One line of the bot to the kingdom room and to every language room someone joined.
function botPosts() {
  const bot = world().bot || { id: 2002, name: 'Neighbour', lines: ['Hello'] };
  const lines = Array.isArray(bot.lines) && bot.lines.length > 0 ? bot.lines : ['Hello'];
  const text = lines[botLines++ % lines.length];
  for (const [roomId, room] of allRooms()) {
    if (roomId !== 'kingdom' && !(roomId.startsWith('language_') && room.members.size > 0)) continue;
    post(roomId, room, {
      id: nextMessageId++, timestamp: isoNow(), playerName: bot.name, playerId: Number(bot.id),
      playerDetails: clone(bot.playerDetails || { side: 2, k: 12, avatarId: 1, frameId: 1 }), body: textBody(text),
    });
  }
}

function startBot() {
  const seconds = Number(process.env.DEVSERVER_CHAT_BOT_SECONDS);
  if (botTimer || !(seconds > 0)) return;
  botTimer = setInterval(botPosts, seconds * 1000);
  if (botTimer.unref) botTimer.unref();
}

function seed(player, world) {
  const record = (world && world.init && world.init.msg && world.init.msg.player) || {};
  player.chatBubbleId = Number(record.activeChatBubbleId) || 0;
  allRooms();
  startBot();
}

function reset() {
  rooms = null;
  nextMessageId = 50000;
  botLines = 0;
}

function snapshot(player) {
  const channels = {};
  const joined = [];
  for (const [roomId, room] of allRooms()) {
    channels[roomId] = room.history.map((m) => {
      try {
        return JSON.parse(m.body).text;
      } catch (err) {
        return m.body;
      }
    });
    if (room.members.has(player.id)) joined.push(roomId);
  }
  return { chat: { joined, channels, chatBubbleId: player.chatBubbleId || 0 } };
}

// The player's chat bubble: 0 (the default) or an owned item of the "vanityChat" category; kept for
// the next login ("activeChatBubbleId") and written into the details of the player's later messages.
function useVanityChatBubble(player, body) {
  const itemId = Number(body.itemId);
  if (itemId !== 0) {
    const def = (player.config.gameItems || {})[String(itemId)];
    if (!def || def.category !== 'vanityChat') refuse(`item ${itemId} is no chat bubble`);
    if (!(Number((player.items || {})[String(itemId)]) > 0)) refuse(`the player owns no chat bubble ${itemId}`);
  }
  player.chatBubbleId = itemId;
  return { code: 200, msg: {} };
}

function initGame(player, msg) {
  if (player.chatBubbleId !== undefined && msg && msg.player) msg.player.activeChatBubbleId = player.chatBubbleId;
}

const routes = {
  'city.cityHandler.useVanityChatBubble': { body: [['itemId', 'int']], reply: useVanityChatBubble },
  'chat.chatHandler.joinChannel': { body: [['channelId', 'string']], reply: joinChannel },
  'chat.chatHandler.leaveChannel': { body: [['channelId', 'string']], reply: leaveChannel },
  'chat.chatHandler.sendMessage': { body: [['channelId', 'string'], ['body', 'string']], reply: sendMessage },
  'chat.chatHandler.translateMessage': {
    body: [['messageId', 'uint'], ['languageCode', 'string'], ['channelId', 'string']], reply: translateMessage,
  },
};

module.exports = { name: 'chat', seed, reset, initGame, snapshot, routes };
