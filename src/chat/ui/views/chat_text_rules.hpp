// The texts of a chat row, apart from its widgets: the sender line, the wonder title, the body with
// its coordinate reference found and coloured, and the announcement line. Main thread only (the
// terms, the kingdoms and the blocked players are read).
//
// Points of attention:
// - Every text from players (names, tags, bodies) is cut first and escaped before any markup is
//   added, so that a typed tag shows as typed and a cut never splits an escape.
// - A coordinate reference is "#K:X:Y" (the text from a "#" to the next space, when the text holds
//   at least two ":"), or the part between two "~" when the text holds "~#". It is coloured only
//   when it names an existing displayed kingdom.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chat/model/chat_message.hpp"

namespace bluegray::chat {

// A map place named in a message: displayed kingdom, x and y.
struct ChatCoordinatesValue {
    bool IsValidFront = false;
    std::int32_t coordFront = 0;
    std::int32_t coordX = 0;
    std::int32_t coordY = 0;
};

// The reference of "#K:X:Y" or "~...~" form in `text`, or none.
std::optional<std::string> FindCoordinatesReference(std::string_view text);
// Reads "#K:X:Y" (every "#" dropped, three parts at ":"); a part that is no whole number leaves its
// value unchanged; the kingdom must resolve to a real one.
ChatCoordinatesValue ReadCoordinates(std::string_view reference, ChatCoordinatesValue before = {});

// The body of a text row: the blocked text for a blocked sender, else the body cut to `limit`
// characters, escaped, with a valid coordinate reference coloured. `coordinates` gets the place.
std::string ChatBodyText(const ChatMessage& message, int limit, ChatCoordinatesValue& coordinates);
// "<ABC> Bob" escaped.
std::string ChatSenderText(const ChatMessage& message);
// The picture of a sender's country flag, "flag_<code>": "XX" stands for no code, a code unfit for
// an asset name, or a code the loaded flags atlas has no picture of.
std::string ChatFlagSpriteName(const std::string& countryCode);
// The wonder title line; empty for no title.
std::string ChatTitleText(std::int32_t wonderTitleId, std::int32_t originalKingdomId);
// Titles 1 to 9 are good ones; from 10 on bad ones.
bool IsBadWonderTitle(std::int32_t wonderTitleId);
// The one-line text of an announcement row; empty for an unknown keyword.
std::string ChatAnnouncementText(const ChatMessage& message, std::string_view joinedColor,
                                 std::string_view leftColor);
// Whether the announcement's text holds a map link: the resource-point expertise's, which names
// the position it was activated at.
bool HasAnnouncementMapLink(const ChatMessage& message);

// The lines a body's shown characters (markup left out) take when broken between words at `width`,
// at `fontSize`, with a character counted wider than the average glyph so that the estimate holds
// for capitals too; a word longer than a line is broken inside. An empty text takes one line.
std::int32_t WrappedLineCount(std::string_view shown, float width, float fontSize);

inline constexpr std::int32_t kSuperKingdomDisplayId = 37;
inline constexpr std::int32_t kChatBubbleWithFrame = 623;

}  // namespace bluegray::chat
