'use strict';
// The player's mail box: conversations (one unread, one of the alliance, and 24 older read ones
// from the neighbour, so that the Personal tab has a second page), single reports (battles, a
// scout report and one of every other kind the mail window shows), groups of gathering returns
// and of deliveries (the larger ones paged 15 at a time by "getReports"), the system
// messages (rewards, a link to the game's own site, an expired one, a web-shop link and one
// whose rewards need a newer client), the blocked players and, with the welcome-back variant
// (fixtures/scenarios/welcome-back.json under DIR/fixtures/welcome-back.json), a welcome-back
// letter; with DIR/fixtures/mail-system-messages.json (fixtures/mail-promotion.json), its system
// messages too. Seeded from fixtures/mail.json, whose times are seconds before the server's now.
//
// The login's player data carries "unreadThreads" (the unread threads per category) and
// "blockedUsers"; the init data the letter until it is dismissed; after the post-init data the
// server pushes "onRefreshUnreadMessages" with the unread system messages.
//
// Requests change that state or are refused with code 500 and change nothing: an unknown thread,
// message, conversation or player id, a second claim, a claim without rewards or for an older
// client, a letter that is not the player's, a block of a blocked player, an unblock of one who is
// not. A claim brings the message's rewards to the player's items. Reading and deleting threads
// push "onRefreshUnreadThreads"; a new conversation to a fixture
// neighbour pushes "onNewMessage" to the player and keeps the recipient's copy (GET /state "mail"
// "delivered"; an unknown recipient is answered 403, a blocked one refused); a reply
// pushes "onNewMessage" to the player. Threads load by tab, 20 to a page, older pages by the oldest
// loaded thread's time ("MM/dd/yyyy HH:mm:ss +00:00") and the ids loaded at that time. The control
// channel's POST /mail/report {"kind"} files a new report of one of the fixture's "newReports"
// kinds (new, unread) and pushes "onNewReport" with it. A pending gift a friend bought ("expireIn"
// seconds after the seeding) is accepted (its items join the player's) or declined once; an
// expired one is refused. An alliance's invitation to the player (lib/game/alliance.js) comes with
// its letter; once answered, an accepted letter turns into the alliance's welcome and a rejected one
// is gone ("onRefreshUnreadThreads" follows).
const { OPTIONAL, anyOf, arrayOf, oneOf } = require('./bodies');
const { refuse, changeItems } = require('./economy');
const clock = require('./clock');
const replies = require('../replies');

const PAGE = 20;
// The reports of a group in one page.
const GROUP_PAGE = 15;
// The client version of the development build (config/product_settings.json).
const CLIENT_VERSION = '0.1.0';
const CATEGORIES = { Personal: 1, Reports: 2, Alliance: 3, System: 4, Favorites: 5 };
const TABS = { PERSONAL: 'Personal', REPORTS: 'Reports', ALLIANCE: 'Alliance', SYSTEM: 'System', FAVORITES: 'Favorites' };

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

// Whole seconds, so that a client's paging time (written to the second) names a thread's time exactly.
function secondsAgo(now, ago) {
  return Math.floor(now / 1000) * 1000 - Math.round(Number(ago) || 0) * 1000;
}

function stampAgo(now, ago) {
  return clock.isoDate(secondsAgo(now, ago));
}

// A thread entry of the fixture with its "ago" times made dates.
// A conversation's run of older messages ("history": how many, the first id, the sender, how long
// before its first written message they start and how far apart), put before its written ones.
function historyOf(thread) {
  const run = thread.history;
  delete thread.history;
  if (!run || !(run.count > 0) || !Array.isArray(thread.messages)) return;
  const newest = thread.messages.reduce((most, message) => Math.max(most, message.ago), 0);
  const older = Array.from({ length: run.count }, (_, i) => ({
    id: run.firstId + i, ago: newest + run.agoFrom + (run.count - 1 - i) * run.every, read: true,
    body: `Older word ${i + 1} on the supply lines.`, sender: clone(run.sender),
  }));
  thread.messages = older.concat(thread.messages);
  thread.count = thread.messages.length;
}

function threadOf(now, entry) {
  const thread = clone(entry);
  historyOf(thread);
  thread.updatedAt = stampAgo(now, thread.ago);
  delete thread.ago;
  if (Array.isArray(thread.messages)) {
    for (const message of thread.messages) {
      message.timestamp = stampAgo(now, message.ago);
      message.threadId = thread.threadId;
      message.threadType = thread.threadType;
      message.conversation = { id: thread.id };
      delete message.ago;
    }
  }
  // A gift's expiry, seconds after the seeding ("expireIn"), as the game server writes it.
  if (thread.details && thread.details.expireIn !== undefined) {
    thread.details.expireAt = clock.isoDate(Math.floor(now / 1000) * 1000 + Number(thread.details.expireIn) * 1000);
    delete thread.details.expireIn;
  }
  if (thread.itemType === 'Group' && Array.isArray(thread.details)) {
    for (const report of thread.details) {
      report.timestamp = stampAgo(now, report.ago);
      delete report.ago;
    }
  }
  thread.favorite = false;
  return thread;
}

function systemMessageOf(now, entry) {
  const message = clone(entry);
  message.timestamp = Math.floor(secondsAgo(now, message.ago) / 1000);
  delete message.ago;
  if (message.expireIn !== undefined) {
    message.expireAt = Math.floor(now / 1000) + Number(message.expireIn);
    delete message.expireIn;
  }
  return message;
}

// The fixture's run of older read dispatches: one message each from the neighbour.
function olderPersonal(run) {
  if (!run || !(run.count > 0)) return [];
  const neighbour = { id: 2002, name: 'Neighbour', allianceId: 0, side: 2, avatarId: 4, frameId: 3 };
  return Array.from({ length: run.count }, (_, i) => {
    const threadId = run.firstThreadId + i;
    const ago = run.agoFrom + i * run.every;
    return {
      threadId, id: threadId + 500, itemType: 'Conversation', threadType: 'Personal', ago, status: 'read',
      subject: `dispatch ${i + 1}`, count: 1,
      members: [{ id: 1001, name: 'Commander', allianceId: 0, side: 1 }, neighbour],
      messages: [{ id: 30000 + i, ago, read: true, body: `Dispatch ${i + 1} from the line.`, sender: neighbour }],
    };
  });
}

function seed(player) {
  const world = replies.fixture('mail.json') || {};
  const variant = replies.override('welcome-back.json');
  const extra = replies.override('mail-system-messages.json');
  const now = clock.now();
  player.mail = {
    neighbours: clone(world.neighbours) || [],
    blockedUsers: clone(world.blockedUsers) || [],
    threads: (world.threads || []).concat(olderPersonal(world.olderPersonal)).map((entry) => threadOf(now, entry)),
    systemMessages: (world.systemMessages || []).concat((extra && extra.systemMessages) || [])
      .map((entry) => systemMessageOf(now, entry)),
    letter: variant && variant.welcomeBackLetter ? { ...systemMessageOf(now, variant.welcomeBackLetter), dismissed: false } : null,
    delivered: [],
    nextThreadId: 1000,
    nextMessageId: 20000,
  };
  for (const invitation of require('./alliance').invitationsTo(player)) invitationLetter(player, invitation, now);
}

// The letter of an alliance's invitation (the alliance holds the invitation itself): a conversation
// of details type "invite" naming the alliance (with a subject: the game lists no conversation
// without one), one unread message from the member who invited.
function invitationLetter(player, { alliance, from }, now) {
  const mail = player.mail;
  const threadId = mail.nextThreadId++;
  const details = { type: 'invite', allianceId: alliance.id, allianceName: alliance.name, allianceAcronym: alliance.acronym };
  const sender = { id: from.id, name: from.name, allianceId: alliance.id, allianceAcronym: alliance.acronym, allianceName: alliance.name, side: 2 };
  const timestamp = stampAgo(now, 0);
  mail.threads.push({
    threadId, id: threadId + 5000, itemType: 'Conversation', threadType: 'Personal', updatedAt: timestamp, status: 'new',
    subject: `Invitation to ${alliance.name}`, count: 1, members: [clone(sender)], details, favorite: false,
    messages: [{ id: mail.nextMessageId++, timestamp, read: false, body: '', sender, threadId, threadType: 'Personal', conversation: { id: threadId + 5000 } }],
  });
}

// The player answered an alliance's invitation: accepted, its letter becomes the alliance's welcome
// (details type "welcome", unread again); rejected, the letter leaves the box.
function invitationAnswered(player, allianceId, action) {
  const mail = player.mail;
  const letters = mail.threads.filter((t) => t.details && t.details.type === 'invite' && t.details.allianceId === allianceId);
  if (letters.length === 0) return;
  if (action === 'accept') {
    for (const letter of letters) {
      letter.details.type = 'welcome';
      letter.status = 'new';
      letter.updatedAt = clock.isoDate(Math.floor(clock.now() / 1000) * 1000);
    }
  } else {
    mail.threads = mail.threads.filter((t) => !letters.includes(t));
  }
  pushUnreadThreads(player);
}

function unreadThreads(player) {
  const counts = {};
  for (const thread of player.mail.threads) {
    if (thread.status === 'read') continue;
    const category = CATEGORIES[thread.threadType];
    if (category) counts[String(category)] = (counts[String(category)] || 0) + 1;
  }
  return counts;
}

function unreadSystemMessages(player) {
  return player.mail.systemMessages.filter((message) => !message.read).length;
}

function letterMessage(letter) {
  const { dismissed: _dismissed, ...message } = letter;
  return message;
}

function initGame(player, msg) {
  msg.player.unreadThreads = unreadThreads(player);
  msg.player.blockedUsers = clone(player.mail.blockedUsers);
  const letter = player.mail.letter;
  if (letter && !letter.dismissed) msg.welcomeBackLetter = letterMessage(letter);
}

function afterLogin(player) {
  player.push('onRefreshUnreadMessages', {
    unreadConversations: player.mail.threads.filter((t) => t.itemType === 'Conversation' && t.status !== 'read').length,
    unreadReports: player.mail.threads.filter((t) => t.itemType !== 'Conversation' && t.status !== 'read').length,
    systemMessages: unreadSystemMessages(player),
  });
}

function pushUnreadThreads(player) {
  player.push('onRefreshUnreadThreads', unreadThreads(player));
}

// "MM/dd/yyyy HH:mm:ss +00:00" as milliseconds; refused otherwise.
function pagingTime(text) {
  const match = /^(\d{2})\/(\d{2})\/(\d{4}) (\d{2}):(\d{2}):(\d{2}) \+00:00$/.exec(text);
  if (!match) refuse(`"lastUpdatedAt" ${JSON.stringify(text)} is not a time of the form MM/dd/yyyy HH:mm:ss +00:00`);
  const [, month, day, year, hour, minute, second] = match.map(Number);
  return Date.UTC(year, month - 1, day, hour, minute, second);
}

function inTab(thread, tab) {
  return tab === 'Favorites' ? thread.favorite : thread.threadType === tab;
}

// A thread as the thread list gives it: a conversation with its newest messages only (older ones
// come by "getMessages").
const LISTED_MESSAGES = 10;

function entryOf(thread) {
  const { favorite: _favorite, ...entry } = thread;
  const listed = clone(entry);
  if (Array.isArray(listed.messages) && listed.messages.length > LISTED_MESSAGES)
    listed.messages = listed.messages.slice(-LISTED_MESSAGES);
  // A group comes with its newest page of reports; getReports gives the older ones.
  if (listed.itemType === 'Group' && Array.isArray(listed.details))
    listed.details = newestFirst(listed.details).slice(0, GROUP_PAGE);
  return listed;
}

function newestFirst(reports) {
  return reports.slice().sort((a, b) => Date.parse(b.timestamp) - Date.parse(a.timestamp));
}

function getThreads(player, body) {
  const tab = TABS[body.type];
  let threads = player.mail.threads.filter((thread) => inTab(thread, tab))
    .sort((a, b) => Date.parse(b.updatedAt) - Date.parse(a.updatedAt) || b.threadId - a.threadId);
  if (body.lastUpdatedAt !== undefined) {
    const last = body.lastUpdatedAt === '' ? Infinity : pagingTime(body.lastUpdatedAt);
    const loaded = new Set(body.lastIds);
    threads = threads.filter((thread) => {
      const at = Date.parse(thread.updatedAt);
      return at < last || (at === last && !loaded.has(thread.threadId));
    });
  }
  // The system messages come with the System tab's threads only: the other tabs list their own.
  const systemMessages = {};
  if (tab === TABS.SYSTEM) {
    for (const message of player.mail.systemMessages) systemMessages[String(message.id)] = clone(message);
    if (player.mail.letter) systemMessages[String(player.mail.letter.id)] = letterMessage(player.mail.letter);
  }
  return { code: 200, msg: { threads: threads.slice(0, PAGE).map(entryOf), systemMessages } };
}

function threadById(player, threadId) {
  const thread = player.mail.threads.find((t) => t.threadId === threadId);
  if (!thread) refuse(`no thread ${threadId}`);
  return thread;
}

function conversationById(player, conversationId) {
  const thread = player.mail.threads.find((t) => t.itemType === 'Conversation' && t.id === conversationId);
  if (!thread) refuse(`no conversation ${conversationId}`);
  return thread;
}

function threadsByIds(player, ids) {
  return ids.map((id) => threadById(player, id));
}

function getMessages(player, body) {
  const thread = conversationById(player, body.conversationId);
  const older = thread.messages.filter((message) => message.id < body.fromId);
  return { code: 200, msg: clone(older) };
}

// The group's next page: the entries after the one named (newest first), 15 at most.
function getReports(player, body) {
  const thread = threadById(player, body.threadId);
  if (thread.itemType !== 'Group') refuse(`thread ${body.threadId} is not a group`);
  const reports = newestFirst(thread.details);
  const at = reports.findIndex((report) => report.id === body.fromId);
  if (at < 0) refuse(`group ${body.threadId} has no report ${body.fromId}`);
  return { code: 200, msg: clone(reports.slice(at + 1, at + 1 + GROUP_PAGE)) };
}

// Files a new report of `kind` (one of the fixture's "newReports") in the player's box, as the
// game files one after a battle, a purchase or an event, and pushes "onNewReport" with it.
function fileReport(player, kind) {
  const world = replies.fixture('mail.json') || {};
  const template = (world.newReports || {})[kind];
  if (!template) refuse(`no new report of kind ${kind}`);
  const threadId = player.mail.nextThreadId++;
  const thread = threadOf(clock.now(), { ...clone(template), threadId, id: threadId + 500, ago: 0, status: 'new' });
  player.mail.threads.push(thread);
  const { details, ...listed } = entryOf(thread);
  player.push('onNewReport', { report: { thread: listed, details: clone(details) } });
  return { threadId, kind };
}

// A gathering's return, filed in the player's gathering group (made when there is none) as the
// newest report of it, and pushed "onNewReport".
function fileGatherReturn(player, details) {
  let group = player.mail.threads.find((t) => t.itemType === 'Group' && t.type === 'gather' && Array.isArray(t.details));
  if (!group) {
    const threadId = player.mail.nextThreadId++;
    group = threadOf(clock.now(), { threadId, itemId: 'Gather', itemType: 'Group', threadType: 'Reports', ago: 0,
      status: 'new', type: 'gather', readAt: '1970-01-01T00:00:00.000Z', details: [] });
    player.mail.threads.push(group);
  }
  const stamp = clock.isoDate(Math.floor(clock.now() / 1000) * 1000);
  const ids = group.details.map((r) => Number(r.id) || 0);
  const report = { id: Math.max(90000, ...ids) + 1, user_id: Number(player.id), timestamp: stamp, details: clone(details) };
  group.details.push(report);
  group.status = 'new';
  group.updatedAt = stamp;
  // The report as a group entry ("id", "timestamp", "details"), with the group's thread beside.
  const { details: _page, ...listed } = entryOf(group);
  player.push('onNewReport', { report: { ...clone(report), thread: listed } });
  return report;
}

// A battle with a monster, filed as a new report of its own and pushed "onNewReport".
function fileMonsterReport(player, details) {
  return fileBattleReport(player, 'monsterAttack', details);
}

// A battle's new report of `type` ("monsterAttack", "rally", "attack"), filed and pushed.
function fileBattleReport(player, type, details) {
  const threadId = player.mail.nextThreadId++;
  const thread = threadOf(clock.now(), { threadId, id: threadId + 500, itemType: 'Report', threadType: 'Reports',
    ago: 0, status: 'new', type, details: clone(details) });
  player.mail.threads.push(thread);
  const { details: filed, ...listed } = entryOf(thread);
  player.push('onNewReport', { report: { thread: listed, details: clone(filed) } });
  return thread;
}

function own(player) {
  return { id: Number(player.id), name: 'Commander', allianceId: 0, side: 1 };
}

function newMessage(player, thread, body, sender, isNew) {
  const message = {
    id: player.mail.nextMessageId++, threadId: thread.threadId, threadType: thread.threadType,
    conversation: { id: thread.id }, read: sender.id === Number(player.id), isNew,
    timestamp: clock.isoDate(Math.floor(clock.now() / 1000) * 1000), body, sender,
  };
  thread.messages.push(message);
  thread.count = thread.messages.length;
  thread.updatedAt = message.timestamp;
  return message;
}

function startConversation(player, body) {
  const recipient = player.mail.neighbours.find((n) => n.id === body.recipientId);
  if (body.recipientId !== 0 && !recipient) return { code: 403, msg: { errorMessage: `no player ${body.recipientId}` } };
  if (body.recipientId === 0) refuse('the player is in no alliance');
  if (player.mail.blockedUsers.some((b) => b.id === body.recipientId)) refuse(`player ${body.recipientId} is blocked`);
  const threadId = player.mail.nextThreadId++;
  const thread = {
    threadId, id: threadId + 5000, itemType: 'Conversation', threadType: 'Personal', status: 'read',
    subject: body.subject, count: 0, members: [own(player), { id: recipient.id, name: recipient.name, allianceId: recipient.allianceId }],
    messages: [], favorite: false, updatedAt: clock.isoDate(clock.now()),
  };
  player.mail.threads.push(thread);
  const message = newMessage(player, thread, body.body, own(player), true);
  const pushed = { ...clone(message), conversation: entryOf(thread) };
  player.push('onNewMessage', pushed);
  // The recipient is no player of this server's sessions: its copy is kept for GET /state.
  player.mail.delivered.push({ to: recipient.id, threadId, subject: body.subject });
  return { code: 200, msg: { threadId } };
}

function replyToConversation(player, body) {
  const thread = conversationById(player, body.conversation_id);
  const message = newMessage(player, thread, body.body, own(player), false);
  player.push('onNewMessage', { ...clone(message), conversation: entryOf(thread) });
  return { code: 200, msg: {} };
}

function leaveConversation(player, body) {
  const thread = conversationById(player, body.conversationId);
  player.mail.threads.splice(player.mail.threads.indexOf(thread), 1);
  return { code: 200, msg: {} };
}

function addThreadToFavorites(player, body) {
  threadById(player, body.threadId).favorite = true;
  return { code: 200, msg: {} };
}

function deleteThreads(player, body) {
  const threads = threadsByIds(player, body.ids);
  player.mail.threads = player.mail.threads.filter((thread) => !threads.includes(thread));
  pushUnreadThreads(player);
  return { code: 200, msg: {} };
}

function readThreads(player, body) {
  for (const thread of threadsByIds(player, body.ids)) {
    thread.status = 'read';
    thread.readAt = clock.isoDate(clock.now());
  }
  pushUnreadThreads(player);
  return { code: 200, msg: {} };
}

function systemMessageById(player, id) {
  const message = player.mail.systemMessages.find((m) => m.id === id);
  if (!message) refuse(`no system message ${id}`);
  return message;
}

function readSystemMessage(player, body) {
  if (body.type === 'welcomeBackLetter') {
    const letter = player.mail.letter;
    if (!letter || letter.id !== body.messageId) refuse(`no welcome-back letter ${body.messageId}`);
    letter.read = true;
    return { code: 200, msg: {} };
  }
  systemMessageById(player, body.messageId).read = true;
  return { code: 200, msg: {} };
}

// "3.2.1" as its parts; a missing part counts as 0.
function newerOrSame(version, required) {
  const a = String(version).split('.').map(Number);
  const b = String(required).split('.').map(Number);
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const x = a[i] || 0;
    const y = b[i] || 0;
    if (x !== y) return x > y;
  }
  return true;
}

function claimItemsFromSystemMessage(player, body) {
  const message = systemMessageById(player, body.messageId);
  if (!Array.isArray(message.items) || message.items.length === 0) refuse(`system message ${body.messageId} has no rewards`);
  if (message.claimed) refuse(`the rewards of system message ${body.messageId} are claimed already`);
  if (message.clientVersionClaimRewards && !newerOrSame(CLIENT_VERSION, message.clientVersionClaimRewards)) {
    refuse(`the rewards of system message ${body.messageId} need client ${message.clientVersionClaimRewards}`);
  }
  message.claimed = true;
  // The rewards join the player's items (and the client hears of it through "onRefreshItems").
  const changes = {};
  for (const item of message.items) changes[String(item.id)] = (changes[String(item.id)] || 0) + Number(item.amount || 0);
  changeItems(player, changes);
  return { code: 200, msg: {} };
}

// The player's answer to a pack a friend bought for them: only a pending gift that has not expired;
// an accepted one brings its items.
function manageBuyForAFriendPack(player, body) {
  const thread = threadById(player, body.threadId);
  const details = thread.details || {};
  if (thread.type !== 'pendingBuyForAFriend') refuse(`thread ${body.threadId} is no gift`);
  if (details.status !== 'pending') refuse(`the gift of thread ${body.threadId} is ${details.status} already`);
  if (details.expireAt && Date.parse(details.expireAt) <= clock.now()) {
    details.status = 'expired';
    refuse(`the gift of thread ${body.threadId} has expired`);
  }
  details.status = body.action === 'accept' ? 'accepted' : 'rejected';
  if (body.action === 'accept') {
    const changes = {};
    for (const item of details.items || []) changes[String(item.id)] = (changes[String(item.id)] || 0) + Number(item.amount || 0);
    changeItems(player, changes);
  }
  return { code: 200, msg: {} };
}

function dismissWelcomeBackLetter(player, body) {
  const letter = player.mail.letter;
  if (!letter || letter.id !== body.messageId) refuse(`no welcome-back letter ${body.messageId}`);
  if (letter.dismissed) refuse(`the welcome-back letter ${body.messageId} is dismissed already`);
  letter.dismissed = true;
  return { code: 200, msg: {} };
}

function blockUser(player, body) {
  const neighbour = player.mail.neighbours.find((n) => n.id === body.userId);
  if (!neighbour) refuse(`no player ${body.userId}`);
  if (player.mail.blockedUsers.some((b) => b.id === body.userId)) refuse(`player ${body.userId} is blocked already`);
  player.mail.blockedUsers.push({ id: neighbour.id, userName: neighbour.name, allianceAcronym: neighbour.allianceAcronym });
  return { code: 200, msg: {} };
}

function unblockUser(player, body) {
  const at = player.mail.blockedUsers.findIndex((b) => b.id === body.userId);
  if (at < 0) refuse(`player ${body.userId} is not blocked`);
  player.mail.blockedUsers.splice(at, 1);
  return { code: 200, msg: {} };
}

function snapshot(player) {
  const mail = player.mail;
  const letter = mail.letter;
  return {
    mail: {
      threads: mail.threads.map((t) => ({ threadId: t.threadId, category: t.threadType, status: t.status, favorite: t.favorite,
        conversationType: t.itemType === 'Conversation' && t.details ? t.details.type : undefined,
        messages: Array.isArray(t.messages) ? t.messages.length : undefined,
        gift: t.type === 'pendingBuyForAFriend' && t.details ? t.details.status : undefined })),
      unreadThreads: unreadThreads(player),
      systemMessages: mail.systemMessages.map((m) => ({ id: m.id, read: !!m.read, claimed: !!m.claimed })),
      blockedUsers: mail.blockedUsers.map((b) => b.id),
      delivered: clone(mail.delivered),
      welcomeBackLetter: letter ? { id: letter.id, read: !!letter.read, dismissed: letter.dismissed } : null,
    },
  };
}

const MESSAGE_ID = [['messageId', 'uint']];
const routes = {
  'city.messagesHandler.getThreads': {
    body: anyOf(
      [['type', oneOf(...Object.keys(TABS))]],
      [['type', oneOf(...Object.keys(TABS))], ['lastUpdatedAt', 'string'], ['lastIds', arrayOf('uint')]],
    ),
    reply: getThreads,
  },
  'city.messagesHandler.getMessages': { body: [['conversationId', 'uint'], ['fromId', 'uint']], reply: getMessages },
  'city.messagesHandler.getReports': { body: [['threadId', 'uint'], ['fromId', 'uint']], reply: getReports },
  'city.messagesHandler.startConversation': {
    body: [['recipientId', 'uint'], ['subject', 'string'], ['body', 'string']], reply: startConversation,
  },
  'city.messagesHandler.replyToConversation': { body: [['conversation_id', 'uint'], ['body', 'string']], reply: replyToConversation },
  'city.messagesHandler.leaveConversation': { body: [['conversationId', 'uint']], reply: leaveConversation },
  'city.messagesHandler.addThreadToFavorites': { body: [['threadId', 'uint']], reply: addThreadToFavorites },
  'city.messagesHandler.deleteThreads': { body: [['ids', arrayOf('uint')]], reply: deleteThreads },
  'city.messagesHandler.readThreads': { body: [['ids', arrayOf('uint')]], reply: readThreads },
  'city.messagesHandler.readSystemMessage': {
    body: [['messageId', 'uint'], ['type', oneOf('welcomeBackLetter'), OPTIONAL]], reply: readSystemMessage,
  },
  'city.messagesHandler.claimItemsFromSystemMessage': { body: MESSAGE_ID, reply: claimItemsFromSystemMessage },
  'city.messagesHandler.dismissWelcomeBackLetter': { body: MESSAGE_ID, reply: dismissWelcomeBackLetter },
  'city.cityHandler.manageBuyForAFriendPack': {
    body: [['threadId', 'uint'], ['action', oneOf('accept', 'reject')]], reply: manageBuyForAFriendPack,
  },
  'city.messagesHandler.blockUser': { body: [['userId', 'uint']], reply: blockUser },
  'city.messagesHandler.unblockUser': { body: [['userId', 'uint']], reply: unblockUser },
};

module.exports = {
  name: 'mail', seed, initGame, afterLogin, snapshot, fileReport, fileGatherReturn, fileMonsterReport, fileBattleReport, invitationAnswered, routes,
};
