// The rows of the mail box and the thread base: MailThreadData (every row), the information and
// section-header rows of the grouped report listing, MailThread (a thread entry of the server) and
// MailThreadReport (a single report, the base of the report kinds), the report type table, and the
// recipient of a new mail. Conversations are mail_conversation.hpp, groups mail_thread_group.hpp,
// system messages system_message.hpp.
//
// Points of attention:
// - Every record is built from one JSON object with tolerant reads: a missing key leaves its field
//   at its default, a value that does not convert reads as 0 or false (logged), never a throw.
// - "threadType" and "itemType" name an enumeration member by its name (case-sensitive) or its
//   number; anything else leaves the field at 0, and the entry is still built.
// - "itemId", then "id" give Id: "id" wins when both are there.
// - The texts the threads give (titles, subtitles, bodies) are rich text: what the server relays
//   (names, tags, subjects, bodies) is escaped before it meets markup or angle brackets of ours.
// Main thread only (the texts read the current language).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// Every row of the mail listing.
class MailThreadData {
  public:
    virtual ~MailThreadData() = default;
    bool IsSystemMessage = false;
};

// A plain information row of the grouped report listing.
class MailThreadInfo : public MailThreadData {
  public:
    std::string Title;
};

// A collapsible section header of the grouped report listing.
class MailThreadHeader : public MailThreadData {
  public:
    enum class HeaderTypeDefinition : std::int32_t { PvP = 1, PvE = 2, Scout = 3, Other = 4 };
    std::string Title;
    bool IsExpanded = false;
    HeaderTypeDefinition HeaderType = HeaderTypeDefinition::PvP;
};

class MailThread : public MailThreadData {
  public:
    // The values are the mail window's tabs.
    enum class ThreadCategoryDefinition : std::int32_t {
        Personal = 1,
        Reports = 2,
        Alliance = 3,
        System = 4,
        Favorites = 5
    };
    enum class ThreadTypeDefinition : std::int32_t { Conversation = 1, Report = 2, Group = 3 };
    enum class Status : std::int32_t { Read = 0, New = 1 };

    explicit MailThread(const JsonNode& entry);

    virtual std::string GetTitle() const { return {}; }
    virtual std::string GetSubtitle() const { return {}; }
    virtual std::string GetBody() const { return {}; }

    std::uint32_t Id = 0;
    std::uint32_t ThreadId = 0;
    ThreadCategoryDefinition ThreadCategory{};
    ThreadTypeDefinition ThreadType{};
    Clock::TimePoint UpdatedAt{};  // 1970-01-01 when "updatedAt" is of neither form
    std::string UpdatedAtString;
    Clock::TimePoint ReadAt{};
    std::string ReadAtString;
    bool IsRead = false;
    bool IsSelected = false;
};

// The category whose name ("Personal", "Reports", ...) or number `value` gives; none otherwise.
std::optional<MailThread::ThreadCategoryDefinition> ThreadCategoryFrom(const JsonNode* value);
// The category's name ("Personal", ...); empty for a value of no category.
std::string_view ThreadCategoryName(MailThread::ThreadCategoryDefinition category);

class MailThreadReport : public MailThread {
  public:
    enum class ReportType : std::int32_t {
        None = 0,
        DailyAllianceResearch = 1,
        WeeklyAllianceResearch = 2,
        AllianceGiftLevel = 3,
        RallyPlayer = 4,
        RallyFort = 5,
        Attack = 6,
        Scout = 7,
        MonsterAttack = 8,
        AcceptedInvite = 9,
        KingTax = 10,
        KingdomPassExpired = 11,
        ShieldDeactivated = 12,
        ShopEventExchange = 13,
        ShopEventReward = 14,
        StaminaRefund = 15,
        PurchasePack = 16,
        SupplyExpired = 17,
        Trade = 18,
        UnlockAllianceResearch = 19,
        SystemMessage = 20,
        AvAMatchmaking = 21,
        SystemWelcomeBackMessage = 22,
        ActivatedAllianceExpertise = 23,
        PendingBuyForAFriend = 24,
        BuyForAFriendResult = 25,
    };
    // The target of a rally, "targetType" of its details.
    enum class ReportTargetType : std::int32_t { Gathering = 0, Wonder = 1, Player = 2, Fort = 3 };

    explicit MailThreadReport(const JsonNode& entry);

    // The server's type text exactly as received; none without "type".
    std::optional<std::string> ServerType;
    ReportType ClientType = ReportType::None;

    // The client type of a server type text; a "rally" reads its `details` for the target.
    static ReportType ClientTypeOf(std::string_view serverType, const JsonNode* details);
};

// The recipient of a mail being composed: a player, or (owner id 0) the player's whole alliance.
class DestinationUser {
  public:
    DestinationUser() = default;
    DestinationUser(std::uint64_t ownerId_, std::string playerName_)
        : ownerId(ownerId_), playerName(std::move(playerName_)) {}
    // A castle's owner, named by the castle's alliance tag text immediately followed by the owner's
    // name (the kingdom map's castle, which the map hands over as these three values).
    static DestinationUser FromCastle(std::uint64_t ownerId, std::string_view allianceAcronymText,
                                      std::string_view ownerName);
    // A mail to the whole alliance: owner id 0, the term "Alliance" as the name.
    void SetToAlliance();

    std::uint64_t ownerId = 0;
    std::string playerName;
    bool isForAlliance = false;
};

namespace mail_json {

// Tolerant reads of one member of an object for the mail records: a missing member reads as 0,
// false or empty, a value that does not convert as well (logged under its key).
std::uint32_t UInt(const JsonNode& node, std::string_view key);
std::int32_t Int(const JsonNode& node, std::string_view key);
std::uint64_t Id64(const JsonNode& node, std::string_view key);
bool Bool(const JsonNode& node, std::string_view key);
std::string Text(const JsonNode& node, std::string_view key);
const JsonNode* Member(const JsonNode& node, std::string_view key);
// An enumeration member named by the value: a text equal to one of the names (case-sensitive), or a
// number (or a text of digits) equal to one of the values; none otherwise.
using Members = std::vector<std::pair<std::string_view, std::int32_t>>;
std::optional<std::int32_t> MemberOf(const JsonNode* value, const Members& members);
// The member when it is an object; none otherwise (also for no node).
const JsonNode* ObjectMember(const JsonNode* node, std::string_view key);
// The logged-in player's id; 0 before a login.
std::uint64_t OwnPlayerId();

}  // namespace mail_json

}  // namespace bluegray
