/*
 * Reads one JSON entry of the mail box into the fields common to the threads, and for a report
 * also finds its client type. The mail_json helpers do the member reads and treat a JSON null like
 * a missing key. Names and numbers of enumerations go through MemberOf and small constant tables,
 * whose values are then cast to the enumerations. The MailThread constructor runs first, so a
 * derived class finds the common fields filled and may replace them.
 */
#include "mail/model/mail_thread.hpp"

#include <charconv>

#include "mail/model/mail_date.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

namespace mail_json {

// Folds JSON null into "missing", so callers need only one test and a null never reaches a
// converter.
const JsonNode* Member(const JsonNode& node, std::string_view key) {
    const JsonNode* found = tolerant_json::Member(node, key);
    return found != nullptr && !found->is_null() ? found : nullptr;
}

// This and the next four readers share one pattern: a missing member gives the default here, and
// only a value that is present goes to tolerant_json.
std::uint32_t UInt(const JsonNode& node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    return value ? tolerant_json::UInt(value, key) : 0;
}

std::int32_t Int(const JsonNode& node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    return value ? tolerant_json::Int(value, key) : 0;
}

std::uint64_t Id64(const JsonNode& node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    return value ? tolerant_json::Id64(value, key) : 0;
}

bool Bool(const JsonNode& node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    return value ? tolerant_json::Bool(value) : false;
}

std::string Text(const JsonNode& node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    return value ? tolerant_json::Text(value) : std::string();
}

// Tries the names first, then a number. With the thread type table, "Report", "2" and 2 all give
// 2, while "report" and 7 give none. The result is thus a value of the table, which the callers
// rely on when they cast it.
std::optional<std::int32_t> MemberOf(const JsonNode* value, const Members& members) {
    if (value == nullptr) return std::nullopt;
    std::optional<std::int64_t> number;
    if (value->is_string()) {
        const std::string_view text = value->get_string();
        for (const auto& [name, member] : members) {
            if (name == text) return member;
        }
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be used up, so "2x" is no number.
        if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) number = parsed;
    } else if (value->is_int64()) {
        // A larger unsigned value could match no 32-bit member, so it is left out before the
        // change to a signed type.
        number = value->get_int64();
    } else if (value->is_uint64() && value->get_uint64() <= 0x7fffffffu) {
        number = static_cast<std::int64_t>(value->get_uint64());
    }
    if (!number) return std::nullopt;
    // Compared in 64 bits: 4294967297 matches nothing instead of wrapping round to member 1.
    for (const auto& [name, member] : members) {
        if (member == *number) return member;
    }
    return std::nullopt;
}

// Takes a null node so that calls can be chained without a test between them; an array or a plain
// value counts as missing.
const JsonNode* ObjectMember(const JsonNode* node, std::string_view key) {
    if (node == nullptr) return nullptr;
    const JsonNode* value = Member(*node, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

std::uint64_t OwnPlayerId() {
    const Game& game = Game::Instance();
    return game.m_User ? game.m_User->Id : 0;
}

}  // namespace mail_json

namespace {

// The numbers must stay equal to those of ThreadCategoryDefinition, because ThreadCategoryFrom
// casts them. The names are views of string literals, so the view ThreadCategoryName returns stays
// valid.
const mail_json::Members& CategoryMembers() {
    static const mail_json::Members members = {
        {"Personal", 1}, {"Reports", 2}, {"Alliance", 3}, {"System", 4}, {"Favorites", 5}};
    return members;
}

const mail_json::Members& ThreadTypeMembers() {
    static const mail_json::Members members = {{"Conversation", 1}, {"Report", 2}, {"Group", 3}};
    return members;
}

// Gathering is 0, so a found member must be told from "none" by the optional, not by its value.
const mail_json::Members& TargetMembers() {
    static const mail_json::Members members = {{"Gathering", 0}, {"Wonder", 1}, {"Player", 2}, {"Fort", 3}};
    return members;
}

// "itemId" holds a number for most threads and the group kind's name for groups: only a number
// (or a text of digits) gives an id, without a log line for a name.
std::uint32_t ItemIdOf(const JsonNode& entry) {
    const JsonNode* value = mail_json::Member(entry, "itemId");
    if (value == nullptr) return 0;
    if (value->is_string()) {
        const std::string_view text = value->get_string();
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // "12" gives 12; "Gather", "12a" and a number beyond 32 bits give 0.
        return !text.empty() && error == std::errc{} && end == text.data() + text.size() ? id : 0;
    }
    return tolerant_json::UInt(value, "itemId");
}

}  // namespace

std::optional<MailThread::ThreadCategoryDefinition> ThreadCategoryFrom(const JsonNode* value) {
    const auto member = mail_json::MemberOf(value, CategoryMembers());
    if (!member) return std::nullopt;
    return static_cast<MailThread::ThreadCategoryDefinition>(*member);
}

std::string_view ThreadCategoryName(MailThread::ThreadCategoryDefinition category) {
    for (const auto& [name, member] : CategoryMembers()) {
        if (member == static_cast<std::int32_t>(category)) return name;
    }
    return {};
}

MailThread::MailThread(const JsonNode& entry) {
    Id = ItemIdOf(entry);
    // The presence of "id" decides, not its value: an "id" that does not convert still replaces
    // the item id, with 0. Item id 7 without "id" stays 7.
    if (mail_json::Member(entry, "id") != nullptr) Id = mail_json::UInt(entry, "id");
    ThreadId = mail_json::UInt(entry, "threadId");
    if (const auto category = ThreadCategoryFrom(mail_json::Member(entry, "threadType")))
        ThreadCategory = *category;
    if (const auto type = mail_json::MemberOf(mail_json::Member(entry, "itemType"), ThreadTypeMembers()))
        ThreadType = static_cast<ThreadTypeDefinition>(*type);
    const JsonNode* updated = mail_json::Member(entry, "updatedAt");
    // The instant and its text are both made from the received value, not one from the other.
    // Without a date the instant is 1970, but the text is what the formatter makes of an empty
    // source.
    UpdatedAt = mail_date::Read(updated).value_or(Clock::TimePoint{});
    UpdatedAtString = mail_date::DisplayText(updated);
    const JsonNode* read = mail_json::Member(entry, "readAt");
    ReadAt = mail_date::Read(read).value_or(Clock::TimePoint{});
    ReadAtString = mail_date::DisplayText(read);
    const JsonNode* status = mail_json::Member(entry, "status");
    // Only the exact text "read" counts; a missing status or another type means unread, whatever
    // "readAt" holds.
    IsRead = status != nullptr && status->is_string() && status->get_string() == "read";
}

MailThreadReport::ReportType MailThreadReport::ClientTypeOf(std::string_view serverType,
                                                            const JsonNode* details) {
    static const std::vector<std::pair<std::string_view, ReportType>> kTypes = {
        {"dailyAllianceResearch", ReportType::DailyAllianceResearch},
        {"weeklyAllianceResearch", ReportType::WeeklyAllianceResearch},
        {"allianceGiftLevel", ReportType::AllianceGiftLevel},
        {"attack", ReportType::Attack},
        {"scout", ReportType::Scout},
        {"monsterAttack", ReportType::MonsterAttack},
        {"acceptedInvite", ReportType::AcceptedInvite},
        {"kingTax", ReportType::KingTax},
        {"kingdomPassExpired", ReportType::KingdomPassExpired},
        {"shieldDeactivated", ReportType::ShieldDeactivated},
        {"shopEventExchange", ReportType::ShopEventExchange},
        {"shopEventRewards", ReportType::ShopEventReward},
        {"staminaRefund", ReportType::StaminaRefund},
        {"purchase", ReportType::PurchasePack},
        {"supplyExpired", ReportType::SupplyExpired},
        {"trade", ReportType::Trade},
        {"unlockedAllianceResearch", ReportType::UnlockAllianceResearch},
        {"avaEvent", ReportType::AvAMatchmaking},
        {"activatedAllianceExpertise", ReportType::ActivatedAllianceExpertise},
        {"pendingBuyForAFriend", ReportType::PendingBuyForAFriend},
        {"buyForAFriendResult", ReportType::BuyForAFriendResult},
        {"buyerBuyForAFriend", ReportType::BuyForAFriendResult},
    };
    // A rally has no row in the table because its target decides. "Fort" or 3 gives RallyFort; any
    // other target, an unknown one or no details gives RallyPlayer.
    if (serverType == "rally") {
        const JsonNode* target = details != nullptr ? mail_json::Member(*details, "targetType") : nullptr;
        const auto member = mail_json::MemberOf(target, TargetMembers());
        return member && *member == static_cast<std::int32_t>(ReportTargetType::Fort)
                   ? ReportType::RallyFort
                   : ReportType::RallyPlayer;
    }
    // The match is exact and case-sensitive. Two server texts lead to BuyForAFriendResult, so the
    // client type cannot be turned back into the server's text.
    for (const auto& [text, type] : kTypes) {
        if (text == serverType) return type;
    }
    return ReportType::None;
}

MailThreadReport::MailThreadReport(const JsonNode& entry) : MailThread(entry) {
    const JsonNode* type = mail_json::Member(entry, "type");
    // Without a type, ServerType stays empty and ClientType stays None, while the thread fields
    // are already filled.
    if (type == nullptr) return;
    ServerType = tolerant_json::Text(type);
    const JsonNode* details = mail_json::Member(entry, "details");
    // Details that are no object are passed as null, since ClientTypeOf looks up a member in them.
    ClientType = ClientTypeOf(*ServerType, details != nullptr && details->is_object() ? details : nullptr);
}

// Nothing is put between the two texts: "[AB]" and "Rook" give "[AB]Rook".
DestinationUser DestinationUser::FromCastle(std::uint64_t ownerId, std::string_view allianceAcronymText,
                                            std::string_view ownerName) {
    return DestinationUser(ownerId, std::string(allianceAcronymText) + std::string(ownerName));
}

// Replaces a player chosen before. The name is the term at the time of the call and does not
// follow a later change of language.
void DestinationUser::SetToAlliance() {
    ownerId = 0;
    playerName = texts::Term("Alliance");
    isForAlliance = true;
}

}  // namespace bluegray
