'use strict';
// The chat's channels: each channel of fixtures/chat.json with its history, oldest first. A player
// joins a channel and gets its history ("channelHistory"); a message sent to a joined channel joins
// its history and is pushed back to the player as "onChatMessage", as every member of the channel
// receives it. Joining an unknown channel, and sending to a channel the player has not joined or
// an empty text, are refused with code 500 and change nothing.
//
// The chat's routes ("chat.chatHandler.*") are played by the city server, which holds the players'
// state: the connector forwards the chat server type there (app.js).
const { refuse } = require('./economy');
const clock = require('./clock');
const replies = require('../replies');

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function seed(player) {
  const world = replies.fixture('chat.json') || {};
  const now = clock.now();
  const channels = {};
  for (const [channelId, history] of Object.entries(world.channels || {})) {
    channels[channelId] = (history || []).map((entry) => {
      const message = clone(entry);
      message.channelId = channelId;
      message.timestamp = Math.floor(now / 1000) - Math.round(Number(message.ago) || 0);
      delete message.ago;
      return message;
    });
  }
  player.chat = { channels, joined: [], nextMessageId: 50000 };
}

function channelOf(player, channelId) {
  const channel = player.chat.channels[channelId];
  if (!channel) refuse(`no channel ${JSON.stringify(channelId)}`);
  return channel;
}

function joinChannel(player, body) {
  const channel = channelOf(player, body.channelId);
  if (!player.chat.joined.includes(body.channelId)) player.chat.joined.push(body.channelId);
  return { code: 200, msg: { channelHistory: clone(channel) } };
}

function sendMessage(player, body) {
  const channel = channelOf(player, body.channelId);
  if (!player.chat.joined.includes(body.channelId)) refuse(`the player has not joined ${JSON.stringify(body.channelId)}`);
  if (body.body.trim() === '') refuse('the message is empty');
  const message = {
    id: player.chat.nextMessageId++, channelId: body.channelId, body: body.body,
    sender: { id: Number(player.id), name: 'Commander', allianceAcronym: '' },
    timestamp: Math.floor(clock.now() / 1000),
  };
  channel.push(message);
  player.push('onChatMessage', message);
  return { code: 200, msg: {} };
}

function snapshot(player) {
  const channels = {};
  for (const [channelId, history] of Object.entries(player.chat.channels)) channels[channelId] = history.map((m) => m.body);
  return { chat: { joined: clone(player.chat.joined), channels } };
}

const routes = {
  'chat.chatHandler.joinChannel': { body: [['channelId', 'string']], reply: joinChannel },
  'chat.chatHandler.sendMessage': { body: [['channelId', 'string'], ['body', 'string']], reply: sendMessage },
};

module.exports = { name: 'chat', seed, snapshot, routes };
