/*
 * Turns the fields of a chat message into the strings its row shows, and estimates how many lines
 * a body takes. A body passes through a fixed order of steps: blocked check, right-to-left fixing,
 * cut, escape, then the search for a coordinate reference and its colouring. Titles and
 * announcements are put together from localized terms. No function here keeps anything between
 * calls, but the results follow the current language, kingdoms and blocked players.
 */
#include "chat/ui/views/chat_text_rules.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "chat/model/chat_blocked.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "foundation/text/text_direction.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/assets/assets.hpp"
#include "platform/localization/localization.hpp"
#include "platform/localization/unicode_text.hpp"

namespace bluegray::chat {
namespace {

// The position is the title id less one, and each word is the end of a term key, so order and
// spelling both matter. The tenth entry is the first that IsBadWonderTitle counts as bad.
constexpr std::array<const char*, 17> kTitleNames = {
    "King",   "Queen",       "Hand",      "Gladiator", "Palladin",   "Marksman",
    "Squire", "Philosopher", "Architect", "Buffoon",   "StableBoy",  "DonkeyHerder",
    "Beggar", "Convict",     "Madman",    "Fool",      "WhippingBoy"};

std::optional<std::int32_t> WholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" is read, while "12a", "+12", an empty text and a number
    // too large for 32 bits give none. A leading minus is accepted.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> FindCoordinatesReference(std::string_view text) {
    if (text.find("~#") != std::string_view::npos) {
        // The first "~...~" pair: what lies between them.
        const std::size_t open = text.find('~');
        const std::size_t close = text.find('~', open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return std::string(text.substr(open + 1, close - open - 1));
    }
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    const std::size_t firstColon = text.find(':');
    // Equal first and last positions mean a single colon. The colons may stand anywhere in the
    // text, so the result can be something like "#hi", which ReadCoordinates then leaves invalid.
    if (firstColon == std::string_view::npos || firstColon == text.rfind(':')) return std::nullopt;
    std::size_t end = hash;
    while (end < text.size() && text[end] != ' ') ++end;
    return std::string(text.substr(hash, end - hash));
}

ChatCoordinatesValue ReadCoordinates(std::string_view reference, ChatCoordinatesValue before) {
    ChatCoordinatesValue value = before;
    // Cleared before any return, so a reference that does not have three parts is never valid,
    // whatever was passed in.
    value.IsValidFront = false;
    std::string plain;
    for (char c : reference) {
        if (c != '#') plain += c;
    }
    std::vector<std::string_view> parts;
    // The parts are views into plain, which has to stay alive and unchanged until they are read.
    std::string_view rest(plain);
    for (std::size_t colon = rest.find(':'); colon != std::string_view::npos; colon = rest.find(':')) {
        parts.push_back(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    parts.push_back(rest);
    if (parts.size() != 3) return value;
    if (const auto front = WholeNumber(parts[0])) {
        value.coordFront = *front;
        // Validity speaks for the kingdom alone. With "#5:a:20" the x keeps its earlier value and
        // y becomes 20.
        value.IsValidFront = KingdomsHandler::GetRealKingdomId(*front) != -1;
    }
    if (const auto x = WholeNumber(parts[1])) value.coordX = *x;
    if (const auto y = WholeNumber(parts[2])) value.coordY = *y;
    return value;
}

std::string ChatBodyText(const ChatMessage& message, int limit, ChatCoordinatesValue& coordinates) {
    coordinates = {};
    if (IsSenderBlocked(message.PlayerId)) return texts::Term("BlockedUserMessage");
    std::string text = message.Body.value_or(std::string());
    if (Utils::HasArabicGlyphs(text)) text = Localization::FixRTL(text);
    // The limit is counted in UTF-16 units, not in the bytes of the string.
    if (Utf16Length(text) > limit) text = StringExtensions::UnicodeSafeSubstring(text, 0, limit);
    std::string shown = Utils::EscapeRichText(text);
    if (const auto reference = FindCoordinatesReference(text)) {
        coordinates = ReadCoordinates(*reference);
        if (coordinates.IsValidFront) {
            // The reference was found in the unescaped text, so it is escaped the same way before
            // it is looked for in the shown text. Every occurrence gets the colour.
            const std::string escaped = Utils::EscapeRichText(*reference);
            shown =
                Utils::ReplaceAll(std::move(shown), escaped, "<color=#40E0D0><i>" + escaped + "</i></color>");
        }
    }
    return shown;
}

std::string ChatSenderText(const ChatMessage& message) {
    return Utils::EscapeRichText(message.SenderAcronym + " " + message.SenderName);
}

std::string ChatTitleText(std::int32_t wonderTitleId, std::int32_t originalKingdomId) {
    if (wonderTitleId < 1 || wonderTitleId > static_cast<std::int32_t>(kTitleNames.size())) return {};
    const std::int32_t displayed = KingdomsHandler::GetDisplayKingdomId(originalKingdomId);
    // Title 2 in displayed kingdom 5 uses the term "TheQueen" followed by ", F5"; in the super
    // kingdom the term is "SuperWonderTheQueen".
    const std::string prefix = displayed == kSuperKingdomDisplayId ? "SuperWonderThe" : "The";
    return texts::Term(prefix + kTitleNames[static_cast<std::size_t>(wonderTitleId - 1)]) + ", F" +
           std::to_string(displayed);
}

bool IsBadWonderTitle(std::int32_t wonderTitleId) {
    return wonderTitleId > 9;
}

namespace {

std::string LowerKeyword(const ChatMessage& message) {
    std::string lower;
    // The cast matters because tolower is undefined for negative values, which bytes of non-ASCII
    // text can be.
    for (char c : message.Body.value_or(std::string()))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

// The whole body has to be the keyword, in upper or lower case: "Joined" matches, "joined us"
// gives an empty text. An expertise message without its data is empty too.
std::string ChatAnnouncementText(const ChatMessage& message, std::string_view joinedColor,
                                 std::string_view leftColor) {
    const std::string lower = LowerKeyword(message);
    const std::string name = Utils::EscapeRichText(message.SenderName);
    if (lower == "joined")
        return name + " <color=#" + std::string(joinedColor) + ">" +
               texts::Term("UserJoinedAllianceChatMessage");
    if (lower == "left")
        return name + " <color=#" + std::string(leftColor) + ">" + texts::Term("UserLeftAllianceChatMessage");
    if (lower == "activatedexpertise")
        return message.ExpertiseData ? message.ExpertiseData->GetMessage(message.SenderName) : "";
    return {};
}

bool HasAnnouncementMapLink(const ChatMessage& message) {
    return LowerKeyword(message) == "activatedexpertise" && message.ExpertiseData &&
           message.ExpertiseData->ExpertiseId == kResourcePointExpertiseId;
}

std::int32_t WrappedLineCount(std::string_view shown, float width, float fontSize) {
    // Two thirds of the font size per character: wider than the average glyph of a text font.
    const float cell = fontSize * (2.0f / 3.0f);
    // At width 200 and font size 30 a cell is 20 wide, so 10 characters fit. The minimum of 1 also
    // keeps the divisions below from dividing by zero.
    const auto perLine =
        cell > 0 ? std::max<std::int64_t>(1, static_cast<std::int64_t>(width / cell)) : std::int64_t{1};
    std::int32_t lines = 1;
    std::int64_t used = 0;  // characters on the current line
    std::int64_t word = 0;  // characters of the word under way
    auto placeWord = [&] {
        // Makes a run of blanks count as one, since only the first blank has a word to place.
        if (word == 0) return;
        const std::int64_t needed = used == 0 ? word : used + 1 + word;
        if (needed <= perLine) {
            used = needed;
        } else {
            // The word starts a new line (a line that held words), and a word longer than a
            // line runs on over the lines it fills.
            if (used > 0) ++lines;
            // With 10 per line, a word of 25 adds two further lines and leaves 5 characters on the
            // last. Subtracting one first keeps a word of exactly 20 at two full lines, with no
            // empty third.
            lines += static_cast<std::int32_t>((word - 1) / perLine);
            used = (word - 1) % perLine + 1;
        }
        word = 0;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte of the character before
        if (byte == '\n') {
            placeWord();
            ++lines;
            used = 0;
        } else if (byte == ' ' || byte == '\t') {
            placeWord();
        } else {
            ++word;
        }
    }
    // The last word has no blank after it and is placed here.
    placeWord();
    return lines;
}

std::string ChatFlagSpriteName(const std::string& countryCode) {
    std::string shown =
        countryCode.empty() || !IsSafeName(countryCode, "country flag") ? std::string("XX") : countryCode;
    ResourcesHelper* resources = ResourcesHelper::Instance();
    // Without a loaded atlas the picture cannot be checked, and the code stands as given.
    if (resources != nullptr && resources->FlagsAtlas.HasAtlas() && !resources->FlagsAtlas.GetSprite(shown))
        shown = "XX";
    return "flag_" + shown;
}

}  // namespace bluegray::chat
