// The operators' letters of the mail box's System tab (MailThreadSystemMessage) and the welcome-back
// letter one of them may carry: what changed while the player was away.
//
// Points of attention:
// - Versions ("clientVersionClaimRewards", the client's own) are compared part by part as numbers
//   (4.0.0 is later than 3.10.0, and 3.10.0 later than 3.9), a missing part counting as 0; a
//   version that is not dotted whole numbers reads as 0.
// - A message has expired when it names an expiry ("expireAt", "expire_at", the second winning)
//   that the server's clock has reached; a message without one never expires.
// - A link is a web link only when the whole text is an https address of one of the product's own
//   hosts (its website, support site, stores and promotion link); any other address makes a plain
//   message, logged without its query. "Pack Id:" or "Pack id:" names a store pack.
// - The welcome-back letter's dates are the server's text form only; a date of another form leaves
//   its field at its default.
// Main thread only (the texts, the product settings and the server clock).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "model/state/item_model.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class WelcomeBackLetter {
  public:
    explicit WelcomeBackLetter(const JsonNode& details);

    std::int32_t PreviousLogin = 0;  // days since the previous login
    std::int32_t CurrentKingdomId = 0;
    bool WonKvkInPast = false;
    Clock::TimePoint KvkLastWon{};
    bool UserWasNeverInAlliance = true;
    bool UserCurrentlyNotInAlliance = false;
    std::int32_t AllianceId = 0;
    std::string AllianceAcronym;
    bool LastAllianceEventWon = false;
    std::int32_t LastAllianceEventRank = 0;
    std::string LastAllianceEventType;
    bool IsSuperWonderCurrentlyActive = false;
    Clock::TimePoint SuperWonderEventDate{};
};

class MailThreadSystemMessage : public MailThreadData {
  public:
    enum class SystemMessageType : std::int32_t {
        Normal = 0,
        Link = 1,
        Promotion = 2,
        Reward = 3,
        WelcomeBackLetter = 4
    };

    explicit MailThreadSystemMessage(const JsonNode& node);

    std::uint32_t Id = 0;
    bool IsRead = false;
    bool IsRewardClaimed = false;
    std::string Subject;
    std::string Body;
    std::string ButtonText;
    std::vector<ItemModel> Items;
    bool HasRewards = false;
    bool CanClaimReward = true;
    double Timestamp = 0;  // seconds since 1970-01-01 UTC
    std::string TimestampString;
    double ExpireAt = 0;  // 0: no expiry
    bool IsExpired = false;
    std::string Link;
    std::int32_t PackId = 0;
    SystemMessageType MessageType = SystemMessageType::Normal;
    std::string SystemMessageStringType;
    bool IsWelcomeBack = false;
    std::shared_ptr<bluegray::WelcomeBackLetter> WelcomeBackLetter;
    MailThreadReport::ReportType ClientType = MailThreadReport::ReportType::SystemMessage;

    // The parts of a dotted version ("3.2.1" -> 3, 2, 1); none for a text that is not dotted whole
    // numbers (blanks around it allowed).
    static std::vector<std::uint32_t> VersionParts(std::string_view version);
    // a >= b, part by part, a missing part counting as 0.
    static bool VersionAtLeast(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
    // The text (blanks around it aside) is an https address of one of the product's own hosts.
    static bool IsTrustedLink(std::string_view text);
};

}  // namespace bluegray
