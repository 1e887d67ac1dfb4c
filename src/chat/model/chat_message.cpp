/*
 * Turns the JSON of a chat message into fields and builds its preview texts. The JSON constructor
 * unwraps the message, copies the fields that are present and ends in ReadBody, which sets the
 * type, the body and, for an activated expertise, its data. GetPreviewString then chooses by that
 * type: text goes through GetBodyPreviewMessage, announcements through term lookups or the
 * expertise data's GetMessage. Previews are computed anew at each call, so they follow the current
 * blocked list and terms.
 */
#include "chat/model/chat_message.hpp"

#include <cctype>
#include <string_view>
#include <utility>

#include "chat/model/chat_blocked.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "foundation/text/text_direction.hpp"
#include "foundation/text/utf8.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/localization/unicode_text.hpp"
#include "platform/log/log.hpp"

namespace bluegray::chat {
namespace {

const JsonNode* Member(const JsonObject& object, std::string_view key) {
    return object.if_contains(key);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters: tolower is undefined for negative values, which UTF-8 bytes from 0x80
        // up become where char is signed. Letters are compared byte by byte, which is enough for
        // the English keywords used here.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string Trimmed(std::string text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0;
    while (begin < text.size() && blank(text[begin])) ++begin;
    std::size_t end = text.size();
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// "d MMM - HH:mm" of the announcement's time, after a line break.
std::string TimeText(const std::optional<DateTime>& time) {
    const DateTime at = time.value_or(DateTime{});
    // Appended rather than "\n" + text: the optimiser of the compiler in use warns of a copy of
    // impossible length in that operator's inlined code once the file shares a unit with others.
    std::string text = "\n";
    text += Utils::FormatTimestamp(static_cast<double>(Extensions::TotalSeconds(at)));
    return text;
}

// An unknown id or a null definition gives an empty title, so the announcement is still built,
// only without the name.
std::string ExpertiseTitle(std::int32_t expertiseId) {
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(expertiseId);
    return found != definitions.end() && found->second ? found->second->GetResearchTitle() : std::string();
}

// The body with every malformed byte and every lone surrogate replaced by U+FFFD, so that one bad
// character leaves the rest of a JSON body readable.
std::string RepairedBodyUtf8(std::string_view body) {
    std::string repaired;
    repaired.reserve(body.size());
    std::size_t pos = 0;
    while (pos < body.size()) {
        const std::size_t start = pos;
        const char32_t cp = utf8::Next(body, pos);
        // U+FFFD from the decoder has two meanings. A genuine one takes three bytes in UTF-8 and
        // is copied as it stands; the same result from any other number of bytes marks malformed
        // input. Code points D800 to DFFF are surrogates, which UTF-8 does not allow, so they are
        // replaced as well.
        const bool replaced = (cp == U'\uFFFD' && pos - start != 3) || (cp >= 0xD800 && cp <= 0xDFFF);
        if (replaced)
            repaired += "\xEF\xBF\xBD";
        else
            repaired.append(body.substr(start, pos - start));
    }
    return repaired;
}

}  // namespace

// Takes the whole body object, since these keys sit beside "type" and "text". Unlike in the
// message constructor, the numbers are assigned unconditionally, and a missing key hands the
// converter a null pointer.
ChatMessage::ExpertiseActivatedData::ExpertiseActivatedData(const JsonObject& body) {
    ExpertiseId = ConvertJson::ToInt32(Member(body, "expertiseId"));
    Level = ConvertJson::ToInt32(Member(body, "level"));
    if (const JsonNode* time = Member(body, "timestamp"); time != nullptr && time->is_string())
        Time = Utils::ParseExactUtc(time->get_string(), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
    Duration = ConvertJson::ToInt32(Member(body, "duration"));
    // Anything but an object leaves the coordinates unset, and GetMessage then shows no map link.
    // The type needs its namespace below because the member of the same name hides it.
    if (const JsonNode* coordinates = Member(body, "coordinates");
        coordinates != nullptr && coordinates->is_object())
        Coordinates = bluegray::Coordinates(*coordinates);
}

// Fills the placeholders of a translated term. Expects the raw player name: it is escaped here, so
// a name escaped by the caller would be escaped twice.
std::string ChatMessage::ExpertiseActivatedData::GetMessage(const std::string& playerName) const {
    if (ExpertiseId == 0) return {};
    const std::string title = Utils::EscapeRichText(ExpertiseTitle(ExpertiseId));
    const std::string name = Utils::EscapeRichText(playerName);
    const std::string duration = Utils::FormatTime(static_cast<double>(Duration));
    std::string text;
    if (ExpertiseId == kResourcePointExpertiseId) {
        text = texts::Term("ExpertiseActivatedResourcePointChatMessage");
        text = Utils::ReplaceAll(std::move(text), "{RESOURCE_BUILDING_NAME}", title);
        text = Utils::ReplaceAll(std::move(text), "{LEVEL}", std::to_string(Level));
        text = Utils::ReplaceAll(std::move(text), "{DURATION}", duration);
        text = Utils::ReplaceAll(std::move(text), "{TIMESTAMP}", TimeText(Time));
        text = Utils::ReplaceAll(std::move(text), "{PLAYER_NAME}", name + "\n");
        // Stays empty without coordinates, so that the placeholder vanishes from the text instead
        // of being shown.
        std::string link;
        if (Coordinates) {
            link =
                "<link=openMap?kingdom=" +
                std::to_string(KingdomsHandler::GetDisplayKingdomId(Coordinates->K)) +
                "&x=" + std::to_string(Coordinates->X) + "&y=" + std::to_string(Coordinates->Y) +
                "><u><color=#1c11f0>" +
                Utils::EscapeRichText(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(*Coordinates)) +
                "</color></u></link>";
        }
        text = Utils::ReplaceAll(std::move(text), "{COORDINATES}", link);
        return text;
    }
    text = texts::Term("ExpertiseActivatedChatMessage");
    text = Utils::ReplaceAll(std::move(text), "{EXPERTISE_NAME}", title);
    text = Utils::ReplaceAll(std::move(text), "{LEVEL}", std::to_string(Level));
    text = Utils::ReplaceAll(std::move(text), "{DURATION}", duration);
    text = Utils::ReplaceAll(std::move(text), "{TIME_UNIT}", Utils::GetTimeUnitFromDuration(Duration));
    text = Utils::ReplaceAll(std::move(text), "{TIMESTAMP}", TimeText(Time));
    // The name goes in last, so a player called "{LEVEL}" keeps that name; replaced earlier, it
    // would turn into the level number.
    text = Utils::ReplaceAll(std::move(text), "{PLAYER_NAME}", name);
    return text;
}

ChatMessage::ChatMessage(const JsonNode& json) {
    if (!json.is_object()) {
        // Reading an empty body makes this a Text message with an empty body, with the other
        // fields at their defaults.
        ReadBody({});
        return;
    }
    const JsonObject* object = &json.get_object();
    // Must be read before the switch to the wrapped object: in {"channelId": "a", "message":
    // {"id": 5}} the channel sits on the wrapper and the id inside it. A "channelId" within the
    // wrapped message is not looked at.
    if (const JsonNode* channel = Member(*object, "channelId")) Channel = ConvertJson::ToString(channel);
    if (const JsonNode* message = Member(*object, "message")) {
        // Every later key is the wrapped message's; a wrapper whose message is no object has none.
        static const JsonObject empty;
        object = message->is_object() ? &message->get_object() : &empty;
    }
    if (const JsonNode* id = Member(*object, "id")) Id = ConvertJson::To_UInt64(ConvertJson::ToString(id));
    if (const JsonNode* time = Member(*object, "timestamp")) Timestamp = ConvertJson::ToString(time);
    if (const JsonNode* name = Member(*object, "playerName")) SenderName = ConvertJson::ToString(name);
    if (const JsonNode* player = Member(*object, "playerId")) PlayerId = ConvertJson::ToUInt64(player);
    if (const JsonNode* details = Member(*object, "playerDetails");
        details != nullptr && details->is_object()) {
        const JsonObject& d = details->get_object();
        // Both helpers touch the field only when the key is present, so an absent key keeps the
        // default declared in the class.
        const auto int32 = [&d](std::string_view key, std::int32_t& field) {
            if (const JsonNode* value = Member(d, key)) field = ConvertJson::ToInt32(value);
        };
        const auto text = [&d](std::string_view key, std::string& field) {
            if (const JsonNode* value = Member(d, key)) field = ConvertJson::ToString(value);
        };
        int32("vipLevel", VipLevel);
        int32("avatarId", AvatarId);
        int32("frameId", FrameId);
        int32("activeChatBubbleId", ActiveChatBubbleId);
        int32("titleId", WonderTitleId);
        int32("k", OriginalKingdomId);
        text("countryCode", CountryCode);
        text("allianceStatus", AllianceStatus);
        int32("allianceId", AllianceId);
        // The angle brackets are part of the stored value: "ABC" becomes "<ABC>". A missing key
        // leaves the field empty rather than "<>".
        if (const JsonNode* acronym = Member(d, "allianceAcronym"))
            SenderAcronym = "<" + ConvertJson::ToString(acronym) + ">";
        text("allianceName", AllianceName);
        // Read as a plain number first because the helper fills integers; without the key, 0 is
        // what gets cast.
        std::int32_t side = 0;
        int32("side", side);
        PlayerSide = static_cast<bluegray::PlayerSide>(side);
    }
    const JsonNode* body = Member(*object, "body");
    // A missing body is read as an empty one, so the message becomes Text and not None.
    ReadBody(body != nullptr ? ConvertJson::ToString(body) : std::string());
}

// ReadBody is not run, so the body is kept word for word, even if it looks like JSON. With the
// type left at None, GetPreviewString gives an empty text, while GetBodyPreviewMessage still
// works.
ChatMessage::ChatMessage(std::string senderName, std::string messageBody, std::string timestamp)
    : Body(std::move(messageBody)), Timestamp(std::move(timestamp)), SenderName(std::move(senderName)) {}

void ChatMessage::ReadBody(const std::string& body) {
    messageType_ = ChatMessageType::None;
    boost::system::error_code error;
    // Parsing with an error code does not throw on bad syntax, which is ordinary here: any plain
    // typed text ends up as an error. A typed 123 parses well but is a number, so it falls through
    // to plain text too.
    const JsonNode parsed = boost::json::parse(RepairedBodyUtf8(body), error);
    if (error) log::Info("[chat] a message body is no JSON ({}); it is read as plain text", error.message());
    if (!error && parsed.is_object()) {
        const JsonObject& helper = parsed.get_object();
        const JsonNode* type = Member(helper, "type");
        const JsonNode* text = Member(helper, "text");
        // Both keys are needed: {"type": "Text"} alone is shown as typed, braces included.
        if (type != nullptr && text != nullptr) {
            const std::string kind = ConvertJson::ToString(type);
            const std::string value = ConvertJson::ToString(text);
            if (kind == "Image") {
                messageType_ = ChatMessageType::Image;
                Body = value;
            } else if (kind == "Video") {
                messageType_ = ChatMessageType::Video;
                Body = value;
            } else if (kind == "Text") {
                messageType_ = ChatMessageType::Text;
                Body = value;
            } else if (EqualsIgnoringCase(kind, "Announcement")) {
                messageType_ = ChatMessageType::Announcement;
                Body = value;
                // The data is read only for this exact spelling, though the preview compares the
                // keyword in any letter case.
                if (value == "activatedExpertise") ExpertiseData = ExpertiseActivatedData(helper);
            }
            // Also reached by an unknown type, whose raw JSON must not appear as text; the body
            // then stays unset.
            return;
        }
    }
    messageType_ = ChatMessageType::Text;
    // Keeps the body as received; the repaired copy served only the parser.
    Body = body;
}

std::string ChatMessage::GetBodyPreviewMessage(int maxBodyCharactersLimit) const {
    if (!Body || Body->empty()) return {};
    std::string text = *Body;
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    // Trimmed before measuring, so blanks or line breaks at the ends neither use up the limit nor
    // cause dots. With a limit of 5, "Hello " stays "Hello" and "Hello world" becomes "Hello...":
    // the dots come on top of the limit.
    text = Trimmed(std::move(text));
    if (maxBodyCharactersLimit != 0 && !text.empty() && Utf16Length(text) > maxBodyCharactersLimit)
        return StringExtensions::UnicodeSafeSubstring(text, 0, maxBodyCharactersLimit) + "...";
    return text;
}

std::string ChatMessage::GetPreviewString(int maxBodyCharactersLimit) const {
    const std::string sender = Utils::EscapeRichText(SenderName);
    switch (messageType_) {
        case ChatMessageType::Text: {
            // Checked before the body is prepared, and the notice leaves out the sender's name as
            // well. Announcements have no such check, so a blocked player's joining or leaving is
            // still shown.
            if (IsSenderBlocked(PlayerId)) return "<i>" + texts::Term("BlockedUserMessage") + "</i> ";
            std::string body = GetBodyPreviewMessage(maxBodyCharactersLimit);
            // Runs on the cut body before escaping, so that no markup or escape passes through the
            // reordering.
            if (Utils::HasArabicGlyphs(body)) body = Localization::FixRTL(body);
            return "<b>" + sender + ":</b> " + Utils::EscapeRichText(body);
        }
        case ChatMessageType::Announcement: {
            const std::string keyword = Body.value_or(std::string());
            if (EqualsIgnoringCase(keyword, "left"))
                return sender + " " + texts::Term("UserLeftAllianceChatMessage");
            if (EqualsIgnoringCase(keyword, "joined"))
                return sender + " " + texts::Term("UserJoinedAllianceChatMessage");
            // Passes the raw name, not `sender`, because GetMessage escapes it itself. Without
            // parsed data the preview is empty.
            if (EqualsIgnoringCase(keyword, "activatedExpertise"))
                return ExpertiseData ? ExpertiseData->GetMessage(SenderName) : std::string();
            // An unknown keyword is shown as it came, after the name, and is escaped because it is
            // text from the message.
            return sender + " " + Utils::EscapeRichText(keyword);
        }
        // Images, videos and messages of type None have no preview text.
        default:
            return {};
    }
}

}  // namespace bluegray::chat
