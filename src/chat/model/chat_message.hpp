// One chat message as the client keeps it: read from a pushed message or a join reply's history
// entry, with its body parsed by type, and the one-line previews the preview strip and the
// announcement rows show. Main thread only (the previews read the blocked players, the terms and
// the model).
//
// Points of attention:
// - Every key is optional; a missing key leaves its field at its default. A pushed message wraps
//   the message object under "message" beside "channelId"; a history entry is the object itself.
// - "id" is read as a number that may carry a fraction; "playerId" strictly as a whole number. A
//   value of either that is no number throws std::runtime_error (or FormatError): the message is
//   not built, and the caller decides what that costs (one history entry, or one pushed message).
// - The body is a JSON text: {"type", "text"}. Only "Image", "Video" and "Text" (exactly) and
//   "Announcement" (in any letter case) are known; another type with both keys gives no body and
//   type None; a body that is no JSON object, or lacks either key, is a plain text message.
// - The previews escape every text that came from players before adding markup, and cut a body
//   before it is escaped, so that a cut never splits an escape.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/text/player_side.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/json/json.hpp"
#include "platform/localization/culture.hpp"

namespace bluegray::chat {

class ChatMessage {
  public:
    enum class ChatMessageType : std::int32_t { None = 0, Text = 1, Image = 2, Video = 3, Announcement = 4 };

    // An alliance expertise a member switched on, as its announcement carries it.
    struct ExpertiseActivatedData {
        ExpertiseActivatedData() = default;
        explicit ExpertiseActivatedData(const JsonObject& body);
        std::int32_t ExpertiseId = 0;
        std::int32_t Level = 0;
        std::optional<DateTime> Time;  // none: the zero date
        std::int32_t Duration = 0;     // seconds
        std::optional<bluegray::Coordinates> Coordinates;
        // The announcement's text (rich text) for the player named.
        std::string GetMessage(const std::string& playerName) const;
    };

    // From a pushed message or a history entry; throws as described above.
    explicit ChatMessage(const JsonNode& json);
    // A local placeholder: only these three fields are set, its type stays None.
    ChatMessage(std::string senderName, std::string messageBody, std::string timestamp);
    virtual ~ChatMessage() = default;

    // The one-line preview of the preview strip (rich text).
    std::string GetPreviewString(int maxBodyCharactersLimit) const;
    // The body on one line, cut to `maxBodyCharactersLimit` characters (0: no cut) with "...".
    virtual std::string GetBodyPreviewMessage(int maxBodyCharactersLimit) const;

    ChatMessageType MessageType() const { return messageType_; }

    std::optional<std::string> Body;
    std::string TranslatedBody;
    std::uint64_t Id = 0;
    std::int32_t AvatarId = 0;
    std::int32_t FrameId = 0;
    std::int32_t ActiveChatBubbleId = 0;
    std::int32_t VipLevel = 0;
    std::string Timestamp;
    std::string SenderAcronym;
    std::string SenderName;
    std::uint64_t PlayerId = 0;
    std::string Channel;
    std::int32_t WonderTitleId = 0;
    std::int32_t OriginalKingdomId = 0;
    std::string CountryCode;
    std::string AllianceStatus;
    std::int32_t AllianceId = 0;
    std::string AllianceName;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
    std::optional<ExpertiseActivatedData> ExpertiseData;

  private:
    void ReadBody(const std::string& body);
    ChatMessageType messageType_ = ChatMessageType::None;
};

// The expertise whose announcement names a resource building and a map place.
inline constexpr std::int32_t kResourcePointExpertiseId = 51;

}  // namespace bluegray::chat
