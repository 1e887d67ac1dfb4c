/*
 * Reads the mail's notices, from alliance research and gifts to ended shields, supplies and
 * stamina refunds, out of their JSON entries and composes the texts shown for them. Each
 * constructor hands the entry to MailThreadReport and then takes its fields from "details"; a
 * missing or misshapen "details" leaves those fields at their defaults. The getters fetch
 * localised terms and replace placeholders with the fields, and the bodies escape names and
 * messages written by players. Catalogue items, research names and the shop reward's title and
 * subtitle are settled during construction, so the Game state and the ports must be ready before a
 * report is built.
 */
#include "mail/reports/report_notices.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "model/state/referral_gold.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

using mail_json::Member;

// The entry's "details" object; none for no object.
const JsonNode* Details(const JsonNode& entry) {
    // The result is also null when "details" is an array, so the donations report, whose details
    // are a list, fetches the member itself.
    return mail_json::ObjectMember(&entry, "details");
}

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    return Utils::ReplaceAll(std::move(text), what, with);
}

std::string Grouped(std::int64_t value) {
    return Utils::FormatNumber(value);
}

// The first element of an "items" array as a catalogue copy with the report's amount.
std::shared_ptr<Item> FirstItem(const JsonNode* details) {
    // Null stands for each way of having no gift: no details, "items" missing, not an array or
    // empty, a first element that is no object, or an id for which the catalogue returns nothing.
    // Later elements are ignored.
    const JsonNode* items = details != nullptr ? Member(*details, "items") : nullptr;
    if (items == nullptr || !items->is_array() || items->get_array().empty()) return nullptr;
    const JsonNode& first = items->get_array().front();
    if (!first.is_object()) return nullptr;
    auto item = Ports::Get<ItemCataloguePort>().GetItem(mail_json::Int(first, "id"));
    if (item) item->Amount = mail_json::Int(first, "amount");
    return item;
}

// A null item gives an empty text, so titles and bodies can fill {AMOUNT} without testing for a
// gift first.
std::string StoreText(const std::shared_ptr<Item>& item) {
    return item ? item->GetStoreTypeDisplay() : std::string();
}

// The alliance research's localised name: "AllianceResearch" + the type's name + "Title".
std::string AllianceResearchName(std::int32_t type) {
    return texts::Term("AllianceResearch" + std::string(AllianceResearchTypeName(type)) + "Title");
}

// Searches by the configured type rather than by the map's key and skips null entries. The maximum
// is the number of configured levels: a research with 10 level entries gives 10, and a type
// without a definition gives 0.
std::int32_t AllianceResearchMaxLevel(std::int32_t type) {
    for (const auto& [id, research] : Game::Instance().AllianceResearchDefinitions)
        if (research && static_cast<std::int32_t>(research->Config.Type) == type)
            return static_cast<std::int32_t>(research->Config.Levels.size());
    return 0;
}

std::string AllianceResearchSprite(std::int32_t type) {
    return AllianceResearchConfig::GetAllianceResearchIconName(static_cast<AllianceResearchType>(type));
}

// Research types, as sent in "type", for which GetBody has texts of their own; other types get the
// general expertise text.
constexpr std::int32_t kGatheringSpeedExpertise = 50;
constexpr std::int32_t kResourcePointExpertise = 51;
constexpr std::int32_t kAllianceShieldExpertise = 52;

}  // namespace

// ---- activated alliance expertise

ReportActivatedAllianceExpertise::ReportActivatedAllianceExpertise(const JsonNode& entry)
    : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    // The name is looked up only for a type that was sent. The maximum level and the sprite below
    // are looked up either way, with ResearchType's default if the type is absent.
    if (Member(*details, "type") != nullptr) {
        ResearchType = mail_json::Int(*details, "type");
        // Resolved once and kept, whereas the terms around the name are fetched anew on each call
        // of a getter.
        ResearchName = AllianceResearchName(ResearchType);
    }
    Level = mail_json::UInt(*details, "level");
    Duration = mail_json::UInt(*details, "duration");
    PlayerName = mail_json::Text(*details, "playerName");
    ResourceId = mail_json::Int(*details, "resourceId");
    if (const JsonNode* coordinates = mail_json::ObjectMember(details, "coordinates"))
        Coordinates = bluegray::Coordinates(*coordinates);
    _reason = mail_json::Text(*details, "reason");
    MaxLevel = AllianceResearchMaxLevel(ResearchType);
    ResearchSprite = AllianceResearchSprite(ResearchType);
}

std::string ReportActivatedAllianceExpertise::GetTitle() const {
    // Only these two reasons get the not-activated title; "shorterShield", like an unknown reason,
    // gets the ordinary one with the research name.
    if (ResearchType == kAllianceShieldExpertise && (_reason == "longerShield" || _reason == "cannotShield"))
        return texts::Term("ExpertiseNotActivatedShieldReportTitle");
    return Replace(texts::Term("ExpertiseActivatedReportTitle"), "{EXPERTISE_NAME}", ResearchName);
}

std::string ReportActivatedAllianceExpertise::GetSubtitle() const {
    return Replace(texts::Term("ExpertiseActivatedReportSubtitle"), "{DURATION}",
                   Utils::FormatTime(static_cast<double>(Duration)));
}

std::string ReportActivatedAllianceExpertise::GetBody() const {
    const std::string duration = Utils::FormatTime(static_cast<double>(Duration));
    // The name comes from a player and lands in rich text, so any markup in it has to be made
    // plain first.
    const std::string player = Utils::EscapeRichText(PlayerName);
    const std::string level = Grouped(Level);
    // The shield texts are returned as they stand, with no placeholders filled. A shield report
    // with another reason passes both branches below, since its type matches neither, and ends in
    // the general text.
    if (ResearchType == kAllianceShieldExpertise) {
        if (_reason == "shorterShield") return texts::Term("ExpertiseActivatedShieldReportShorterShieldText");
        if (_reason == "longerShield") return texts::Term("ExpertiseActivatedShieldReportLongerShieldText");
        if (_reason == "cannotShield") return texts::Term("ExpertiseActivatedShieldReportCannotShieldText");
    }
    if (ResearchType == kResourcePointExpertise) {
        // The link's target is built from numbers alone and uses the displayed kingdom; the
        // visible part is the formatted coordinate string. The link goes in unescaped, as escaping
        // would show its tags as text.
        const std::string link = "<link=openMap?kingdom=" + std::to_string(Coordinates.DisplayedK) +
                                 "&x=" + std::to_string(Coordinates.X) +
                                 "&y=" + std::to_string(Coordinates.Y) + "><u><color=#1c11f0>" +
                                 KingdomsHandler::GetDisplayCoordinatesWithKingdomString(Coordinates) +
                                 "</color></u></link>";
        std::string text = texts::Term("ExpertiseActivatedResourcePointReportText1");
        text =
            Replace(text, "{RESOURCE_BUILDING_NAME}", ResourcesTypes::GetLocalizedResourceName(ResourceId));
        text = Replace(text, "{LEVEL}", level);
        text = Replace(text, "{DURATION}", duration);
        text = Replace(text, "{PLAYER_NAME}", player);
        return Replace(text, "{COORDINATES}", link);
    }
    if (ResearchType == kGatheringSpeedExpertise) {
        std::string text = texts::Term("ExpertiseActivatedGatheringSpeedReportText");
        text = Replace(text, "{RESOURCE_NAME}", ResourcesTypes::GetLocalizedResourceName(ResourceId));
        text = Replace(text, "{LEVEL}", level);
        text = Replace(text, "{DURATION}", duration);
        return Replace(text, "{PLAYER_NAME}", player);
    }
    // The unit follows Duration itself: 3599 gives "Minutes", 3600 to 86399 "Hours", and 86400 or
    // more "Days". The unit is a localised term of its own, filled in apart from the formatted
    // duration.
    const char* unit = Duration > 86399 ? "Days" : Duration < 3600 ? "Minutes" : "Hours";
    std::string text = texts::Term("ExpertiseActivatedReportText");
    text = Replace(text, "{EXPERTISE_NAME}", ResearchName);
    text = Replace(text, "{LEVEL}", level);
    text = Replace(text, "{DURATION}", duration);
    text = Replace(text, "{TIME_UNIT}", texts::Term(unit));
    return Replace(text, "{PLAYER_NAME}", player);
}

// ---- alliance gift level

ReportAllianceGiftLevel::ReportAllianceGiftLevel(const JsonNode& entry) : MailThreadReport(entry) {
    // GiftLevel keeps its default without a details object; the title and subtitle don't depend on
    // it.
    if (const JsonNode* details = Details(entry)) GiftLevel = mail_json::UInt(*details, "level");
}

std::string ReportAllianceGiftLevel::GetTitle() const {
    return texts::Term("AllianceGiftLevelIncreasedHeader");
}

std::string ReportAllianceGiftLevel::GetSubtitle() const {
    return texts::Term("AllianceGiftLevelIncreasedContent");
}

// ---- alliance research donations

ReportAllianceResearchDonations::ReportAllianceResearchDonations(const JsonNode& entry)
    : MailThreadReport(entry) {
    // An absent ServerType compares unequal to the text, so everything but "dailyAllianceResearch"
    // counts as weekly. The choice made here also picks the title, the subtitle and the prize
    // table.
    ResearchType = ServerType == std::optional<std::string>("dailyAllianceResearch")
                       ? AllianceResearchDonationsReportType::DAILY
                       : AllianceResearchDonationsReportType::WEEKLY;
    // Here "details" is itself the list of rows, so Details(), which accepts only an object, would
    // find nothing.
    const JsonNode* list = Member(entry, "details");
    if (list == nullptr || !list->is_array()) return;
    for (const JsonNode& element : list->get_array()) {
        // Elements that are no objects are dropped. The others keep the order of the report, and
        // Rank is taken as sent, not derived from the position.
        if (!element.is_object()) continue;
        AllianceResearchDonationDetails row;
        row.Points = mail_json::Id64(element, "points");
        row.Name = mail_json::Text(element, "name");
        row.Rank = mail_json::UInt(element, "rank");
        DonationsDetails.push_back(std::move(row));
    }
}

std::string ReportAllianceResearchDonations::GetTitle() const {
    return texts::Term(ResearchType == AllianceResearchDonationsReportType::DAILY
                           ? "AllianceResearchDailyRankingsReportTitle"
                           : "AllianceResearchWeeklyRankingsReportTitle");
}

std::string ReportAllianceResearchDonations::GetSubtitle() const {
    return texts::Term(ResearchType == AllianceResearchDonationsReportType::DAILY
                           ? "AllianceResearchDailyRankingsReportSubTitle"
                           : "AllianceResearchWeeklyRankingsReportSubTitle");
}

// Returns a reference in both cases: to a static empty map while there is no prize config,
// otherwise into the Game's config. A caller must not hold it beyond the life of that config.
const std::map<std::uint32_t, std::vector<std::string>>& ReportAllianceResearchDonations::Prizes() const {
    static const std::map<std::uint32_t, std::vector<std::string>> kNone;
    const auto& config = Game::Instance().DonationPrizesConfig;
    if (!config) return kNone;
    return ResearchType == AllianceResearchDonationsReportType::DAILY ? config->DailyPrizes
                                                                      : config->WeeklyPrizes;
}

// ---- alliance matchmaking

ReportAvAMatchmaking::ReportAvAMatchmaking(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    AllianceId = mail_json::UInt(*details, "oppositeAllianceId");
    AllianceName = mail_json::Text(*details, "oppositeAllianceName");
    AllianceAcronym = mail_json::Text(*details, "oppositeAllianceAcronym");
    // An empty Reason stands for a match that was found, and the getters test just that. A
    // non-empty one switches to the not-matched title and body and blanks the subtitle.
    Reason = mail_json::Text(*details, "reason");
    // One text is stored per array element, so Members has the length and order of the list sent.
    if (const JsonNode* members = Member(*details, "registeredMembers");
        members != nullptr && members->is_array())
        for (const JsonNode& member : members->get_array()) Members.push_back(tolerant_json::Text(&member));
}

std::string ReportAvAMatchmaking::GetTitle() const {
    return texts::Term(Reason.empty() ? "AvaMatchmakingReportTitle" : "AvaEventNotMatchedMessageTitle");
}

std::string ReportAvAMatchmaking::GetSubtitle() const {
    return Reason.empty() ? texts::Term("AvaMatchmakingReportSubtitle") : std::string();
}

std::string ReportAvAMatchmaking::GetBody() const {
    if (!Reason.empty()) return texts::Term("AvaEventNotMatchedMessageText");
    // The link's target is ours and numeric; the shown tag and name are escaped.
    const std::string link =
        "<link=Alliance Profile?allianceId=" + std::to_string(AllianceId) + "><u><color=#1c11f0>" +
        Utils::EscapeRichText("<" + AllianceAcronym + "> " + AllianceName) + "</color></u></link>";
    // The angle brackets around the acronym were escaped together with it, so they are shown
    // instead of being taken for a tag: acronym ABC and name Wolves appear as ABC in brackets,
    // then Wolves.
    return Replace(texts::Term("AvaMatchmakingReportText"), "{OPPOSING_ALLIANCE_AND_LINK}", link);
}

// ---- bought for a friend: the result

ReportBuyForAFriendResult::ReportBuyForAFriendResult(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    _friendName = mail_json::Text(*details, "friendName");
    _giftItem = FirstItem(details);
    _status = mail_json::Text(*details, "status");
}

std::string ReportBuyForAFriendResult::GiftItemString() const {
    return StoreText(_giftItem);
}

std::string ReportBuyForAFriendResult::GetTitle() const {
    // Just the accepted title names the gift; the rejected term is used as it is.
    return Accepted() ? Replace(texts::Term("GiftFriendAcceptedReportTitle"), "{AMOUNT}", GiftItemString())
                      : texts::Term("GiftFriendRejectedReportTitle");
}

std::string ReportBuyForAFriendResult::GetSubtitle() const {
    return texts::Term(Accepted() ? "GiftFriendAcceptedReportSubtitle" : "GiftFriendRejectedReportSubtitle");
}

std::string ReportBuyForAFriendResult::GetBody() const {
    const std::string text =
        texts::Term(Accepted() ? "GiftFriendAcceptedReportMessage" : "GiftFriendRejectedReportMessage");
    // The friend's name goes in last, so a placeholder such as "{AMOUNT}" typed inside it stays as
    // written.
    return Replace(Replace(text, "{AMOUNT}", GiftItemString()), "{PLAYER_NAME}",
                   Utils::EscapeRichText(_friendName));
}

// ---- invitation

ReportInvite::ReportInvite(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    m_SenderId = mail_json::Id64(*details, "senderId");
    m_SenderUserName = mail_json::Text(*details, "senderName");
    m_ReceiverId = mail_json::Id64(*details, "receiverId");
    m_ReceiverUserName = mail_json::Text(*details, "receiverName");
    GoldAmount = mail_json::Int(*details, "gold");
    CastleLevel = mail_json::Int(*details, "castleLevel");
    // The rewards stay in JSON form and are not turned into catalogue items here; a value that is
    // no array is ignored.
    if (const JsonNode* items = Member(*details, "items"); items != nullptr && items->is_array())
        RewardItems = *items;
}

std::string ReportInvite::GetTitle() const {
    return texts::Term("InvitedFriendJoinReportTitle");
}

std::string ReportInvite::GetSubtitle() const {
    return texts::Term("InvitedFriendJoinReportSubtitle");
}

std::string ReportInvite::GetBody() const {
    // One report class serves both sides of an invitation. If the player's own id is the sender's,
    // the text names the friend who joined; otherwise it names the player who sent the invitation.
    const bool sent = m_SenderId == mail_json::OwnPlayerId();
    const std::string text = sent ? Replace(texts::Term("InvitedFriendJoinReportBody"), "{FRIEND_NAME}",
                                            Utils::EscapeRichText(m_ReceiverUserName))
                                  : Replace(texts::Term("InvitedFriendJoinReportBodyReffered"),
                                            "{FRIEND_NAME}", Utils::EscapeRichText(m_SenderUserName));
    // The gold shown is looked up from CastleLevel; the GoldAmount read from the report has no
    // part in this text.
    return Replace(text, "{GOLD_AMOUNT}", Grouped(GetReferalGoldForLevel(Game::Instance(), CastleLevel)));
}

// ---- kingdom pass

ReportKingdomPassExpired::ReportKingdomPassExpired(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    const JsonNode* at = details != nullptr ? mail_json::ObjectMember(details, "coordinates") : nullptr;
    if (at == nullptr) return;
    // The order is x, y, kingdom. A float holds whole numbers exactly up to 16777216, so
    // coordinates within that range lose nothing.
    TilePosition[0] = static_cast<float>(mail_json::Int(*at, "x"));
    TilePosition[1] = static_cast<float>(mail_json::Int(*at, "y"));
    TilePosition[2] = static_cast<float>(mail_json::Int(*at, "k"));
}

std::string ReportKingdomPassExpired::GetTitle() const {
    return texts::Term("KingdomPassExpiredReportTitle");
}

std::string ReportKingdomPassExpired::GetSubtitle() const {
    return texts::Term("KingdomPassExpiredReportSubtitle");
}

// ---- king's tax

ReportKingTax::ReportKingTax(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    const JsonNode* resources = details != nullptr ? mail_json::ObjectMember(details, "resources") : nullptr;
    if (resources == nullptr) return;
    // The keys of "resources" are resource types in decimal digits, and the values are the
    // amounts.
    for (const auto& member : resources->get_object()) {
        std::int32_t type = 0;
        const std::string_view key = member.key();
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
        // Both checks are needed. from_chars stops without an error at the first character that is
        // no digit, so "12a" yields 12 and only the end test rejects it; an empty key or a number
        // beyond 32 bits is caught by the error code.
        if (error != std::errc{} || end != key.data() + key.size()) continue;
        // Keys that read as the same number, such as "7" and "07", share one entry, and the later
        // one wins.
        Resources[type] = tolerant_json::Int64(&member.value());
    }
}

std::string ReportKingTax::GetTitle() const {
    return texts::Term("ReportKingTaxTitle");
}

std::string ReportKingTax::GetSubtitle() const {
    return texts::Term("ReportKingTaxSubtitle");
}

std::string ReportKingTax::GetBody() const {
    return texts::Term("ReportKingTaxText");
}

// ---- bought for a friend: the gift waiting for an answer

ReportPendingBuyForAFriend::ReportPendingBuyForAFriend(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    SenderId = mail_json::UInt(*details, "senderId");
    SenderName = mail_json::Text(*details, "senderName");
    GiftItem = FirstItem(details);
    // Tokens receives the same item object as GiftItem, not a second copy, so a changed amount
    // shows through both.
    if (GiftItem) Tokens.push_back(GiftItem);
    // Only a string in this one pattern sets the expiry; any other value, a number included,
    // leaves ExpireAt at its default.
    if (const JsonNode* expire = Member(*details, "expireAt"); expire != nullptr && expire->is_string())
        if (const auto parsed = Utils::ParseExactUtc(expire->get_string(), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"))
            ExpireAt = *parsed;
    static const std::vector<std::pair<std::string_view, BuyForAFriendReportStatus>> kStatuses = {
        {"accepted", BuyForAFriendReportStatus::accepted},
        {"expired", BuyForAFriendReportStatus::expired},
        {"pending", BuyForAFriendReportStatus::pending},
        {"rejected", BuyForAFriendReportStatus::rejected},
    };
    // Lower-casing makes the match ignore case, so "Pending" and "pending" give the same status.
    // An unknown status matches no entry and leaves ReportStatus at its default.
    std::string status = mail_json::Text(*details, "status");
    // A char above 127 may be negative, and std::tolower is undefined for such values, so each
    // byte passes through unsigned char first.
    for (char& c : status) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, value] : kStatuses)
        if (status == name) ReportStatus = value;
    Message = mail_json::Text(*details, "message");
}

std::string ReportPendingBuyForAFriend::GiftItemString() const {
    return StoreText(GiftItem);
}

std::string ReportPendingBuyForAFriend::GetTitle() const {
    return Replace(texts::Term("GiftFriendReceivedReportTitle"), "{AMOUNT}", GiftItemString());
}

std::string ReportPendingBuyForAFriend::GetSubtitle() const {
    return texts::Term("GiftFriendReceivedReportSubtitle");
}

std::string ReportPendingBuyForAFriend::GetBody() const {
    std::string text = Replace(texts::Term("GiftFriendReceivedReportMessage"), "{AMOUNT}", GiftItemString());
    text = Replace(text, "{PLAYER_NAME}", Utils::EscapeRichText(SenderName));
    // The bold tags are added around the escaped message, so they still work as markup while tags
    // typed by the sender don't.
    return Replace(text, "{GIFT_MESSAGE}", "<b>" + Utils::EscapeRichText(Message) + "</b>");
}

// ---- shield

ReportShieldExpiration::ReportShieldExpiration(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    ReasonType = mail_json::Text(*details, "reason");
    ShieldDuration = mail_json::Int(*details, "seconds");
    const bool player = Member(*details, "playerName") != nullptr;
    const bool wonder = Member(*details, "wonderType") != nullptr;
    // The presence of either member marks the shield as lost through an action against someone,
    // whatever value the member holds.
    HasAttacked = player || wonder;
    if (HasAttacked) {
        // The order matters when both members are sent: the player's name then overwrites the
        // wonder's.
        if (wonder) DefenderName = texts::Term("WonderName");
        if (player) DefenderName = mail_json::Text(*details, "playerName");
    }
    // Presence decides here too, so a "newSeconds" of 0 still sets NewShield, and the body fills
    // {TIME} with a zero duration.
    NewShield = Member(*details, "newSeconds") != nullptr;
    if (NewShield) NewShieldDuration = mail_json::Int(*details, "newSeconds");
}

std::string ReportShieldExpiration::GetTitle() const {
    return texts::Term("ShieldDeactivatedReportTitle");
}

std::string ReportShieldExpiration::GetSubtitle() const {
    // A duration of zero has a term of its own, shown without time or timestamp.
    if (ShieldDuration == 0) return texts::Term("ShieldDeactivatedReportDescriptionNoShieldType");
    return Replace(Replace(texts::Term("ShieldDeactivatedReportDescription"), "{TIME}",
                           Utils::FormatTimeFriendly(static_cast<float>(ShieldDuration))),
                   "{TIMESTAMP}", UpdatedAtString);
}

std::string ReportShieldExpiration::GetBody() const {
    // The term's name is built from the reason: "attack" asks for
    // "ShieldDeactivatedReportReasonAttack", "joinRally" for
    // "ShieldDeactivatedReportReasonJoinRally". A new reason therefore needs a term of the
    // matching name.
    std::string text =
        texts::Term("ShieldDeactivatedReportReason" + StringExtensions::FirstCharToUpper(ReasonType));
    if (HasAttacked) text = Replace(text, "{PLAYER_NAME}", Utils::EscapeRichText(DefenderName));
    if (NewShield)
        text = Replace(text, "{TIME}", Utils::FormatTimeFriendly(static_cast<float>(NewShieldDuration)));
    // Capitalised after the replacements, so that a name or time put at the very start of the text
    // is covered as well.
    return StringExtensions::FirstCharToUpper(text);
}

std::string ReportShieldExpiration::GetIconSprite() const {
    if (ReasonType == "rally" || ReasonType == "joinRally") return "rally_icon";
    if (ReasonType == "attack") return "attack_icon";
    if (ReasonType == "scout") return "scout_icon";
    if (ReasonType == "reinforcements") return "reinforce_icon";
    if (ReasonType == "replaced" || ReasonType == "warZone") return "peaceShield";
    // Reasons not handled above show the advisor of the player's side. Without a user the side
    // counts as 0, which gives "0_advisor_circle".
    const auto& user = Game::Instance().m_User;
    const std::int32_t side = user ? static_cast<std::int32_t>(user->GetPlayerSide()) : 0;
    return std::to_string(side) + "_advisor_circle";
}

// ---- leftover event currency

ReportShopEventExchange::ReportShopEventExchange(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    const JsonNode* items = details != nullptr ? Member(*details, "items") : nullptr;
    if (items == nullptr) return;
    // The raw value is stored before the array check, so ItemsObject is set even when no exchange
    // rows can be read from it.
    ItemsObject = *items;
    if (!items->is_array()) return;
    // Each object becomes one entry in the order removed, received, amount; other elements are
    // skipped.
    for (const JsonNode& element : items->get_array())
        if (element.is_object())
            ExchangeItems.emplace_back(mail_json::Int(element, "removed"),
                                       mail_json::Int(element, "received"),
                                       mail_json::Int(element, "amount"));
}

std::string ReportShopEventExchange::GetTitle() const {
    return texts::Term("ShopEventCurrencyUnusedReportTile");
}

std::string ReportShopEventExchange::GetSubtitle() const {
    return texts::Term("ShopEventCurrencyUnusedReportSubtitle");
}

// ---- shop event reward

ReportShopEventReward::ReportShopEventReward(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    if (const JsonNode* items = Member(*details, "items")) ItemsObject = *items;
    Source = mail_json::Text(*details, "source");
    // Both kinds are read as 16-bit values.
    EventTheme = static_cast<std::int16_t>(mail_json::Int(*details, "specialEvent"));
    MonsterKingdomType = static_cast<std::int16_t>(mail_json::Int(*details, "type"));
    if (ItemsObject && ItemsObject->is_array()) {
        for (const JsonNode& element : ItemsObject->get_array()) {
            if (!element.is_object()) continue;
            auto item = Ports::Get<ItemCataloguePort>().GetItem(mail_json::Int(element, "id"));
            // Only items with a token definition enter Tokens. The rarity loop below dereferences
            // DefinitionOf without a null check and relies on this filter.
            if (!item || DefinitionOf<BaseItemToken>(item.get()) == nullptr) continue;
            item->Amount = mail_json::Int(element, "amount");
            Tokens.push_back(std::move(item));
        }
    }
    using Token = EventKindsPort::ReportToken;
    std::optional<Token> common;
    std::optional<Token> rare;
    for (const auto& token : Tokens) {
        const TokenRarity rarity = DefinitionOf<BaseItemToken>(token.get())->TokenRarity;
        // A negative amount is raised to 0 before the conversion; converted directly, -1 would
        // become 18446744073709551615.
        const auto amount = static_cast<std::uint64_t>(std::max<std::int64_t>(token->Amount, 0));
        // The first token of each rarity wins: with common 5, rare 2 and common 9 in this order,
        // the texts are given 5 and 2. Tokens of other rarities stay in the list but don't affect
        // the texts.
        if (rarity == TokenRarity::Common && !common) common = Token{token, amount};
        if (rarity == TokenRarity::Rare && !rare) rare = Token{token, amount};
    }
    const EventKindsPort& events = Ports::Get<EventKindsPort>();
    std::string source = Source;
    // Only the subtitle gets this capitalised copy; the suffix test below is asked with Source as
    // it was sent. The empty check protects the access to the first character.
    if (!source.empty()) source[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(source[0])));
    // The title is requested even if neither token was found. The subtitle needs a token's title,
    // so the return below leaves it unset in that case.
    _reportTitle = events.ShopEventReportTitle(common, rare);
    if (!common && !rare) return;
    // The theme is passed on only for a source with the special suffix; for the others 0 takes its
    // place.
    const std::int32_t theme = events.ShopEventSourceHasSpecialSuffix(Source) ? EventTheme : 0;
    // A common token takes precedence over a rare one. Past the return above at least one of them
    // is set, so the rare one can be dereferenced when there is no common one.
    const std::string tokenTitle = common ? common->item->GetTitle() : rare->item->GetTitle();
    _reportSubtitle = events.ShopEventReportSubtitle(source, theme, tokenTitle, MonsterKingdomType == 2);
}

// ---- stamina refund

ReportStaminaRefund::ReportStaminaRefund(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    ReasonType = mail_json::Text(*details, "reason");
    Amount = mail_json::Int(*details, "amount");
}

std::string ReportStaminaRefund::GetTitle() const {
    // Two of the reasons share one subject. An unknown reason leaves the term empty, and the title
    // is then empty without any lookup.
    std::string term;
    if (ReasonType == "cancel" || ReasonType == "monsterKilled") term = "StaminaRefundMessageSubject";
    if (ReasonType == "noMember") term = "FortStaminaRefundNoMembersMessageSubject";
    return term.empty() ? std::string() : Replace(texts::Term(term), "{AMOUNT_STAMINA}", Grouped(Amount));
}

std::string ReportStaminaRefund::GetSubtitle() const {
    // Unlike in the title, each of the three reasons has its own text here. A new reason has to be
    // added to both methods, or one of the two lines stays empty.
    std::string term;
    if (ReasonType == "cancel") term = "FortStaminaRefundMessageText";
    if (ReasonType == "monsterKilled") term = "MonsterStaminaRefundMessageText";
    if (ReasonType == "noMember") term = "FortStaminaRefundNoMembersMessageText";
    return term.empty() ? std::string() : Replace(texts::Term(term), "{AMOUNT_STAMINA}", Grouped(Amount));
}

// ---- commander supply

ReportSupplyExpiration::ReportSupplyExpiration(const JsonNode& entry) : MailThreadReport(entry) {
    const JsonNode* details = Details(entry);
    if (details == nullptr) return;
    SupplyId = mail_json::Int(*details, "id");
    Level = mail_json::Int(*details, "level");
    SlotId = mail_json::Int(*details, "slot");
}

std::string ReportSupplyExpiration::ItemName() const {
    // The name depends on the id alone: SupplyId 7 looks up "SupplyItem7", whatever the level or
    // slot.
    return texts::Term("SupplyItem" + std::to_string(SupplyId));
}

std::string ReportSupplyExpiration::GetTitle() const {
    return Replace(texts::Term("SupplyExpiredMessageTitle"), "{ITEM_NAME}", ItemName());
}

std::string ReportSupplyExpiration::GetSubtitle() const {
    return texts::Term("SupplyExpiredMessageSubtitle");
}

std::string ReportSupplyExpiration::GetBody() const {
    std::string text = Replace(texts::Term("SupplyExpiredMessage"), "{ITEM_NAME}", ItemName());
    text = Replace(text, "{LEVEL}", Grouped(Level));
    // No time is read from the details, so the report's own update time stands for the moment of
    // expiry.
    return Replace(text, "{TIMESTAMP}", UpdatedAtString);
}

// ---- unlocked alliance research

ReportUnlockedAllianceResearch::ReportUnlockedAllianceResearch(const JsonNode& entry)
    : MailThreadReport(entry) {
    if (const JsonNode* details = Details(entry)) {
        // The research is sent as a key with its level as the value: a member "12" with value 3
        // gives type 12 at level 3. If several keys are numeric, the last one wins.
        for (const auto& member : details->get_object()) {
            const std::string_view key = member.key();
            std::int32_t type = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
            // Keys that are not wholly a 32-bit decimal number are passed over, so other members
            // may stand beside the research.
            if (error != std::errc{} || end != key.data() + key.size()) continue;
            ResearchType = type;
            // Level is unsigned, so a negative number is raised to 0 first instead of wrapping
            // round to a huge level.
            Level =
                static_cast<std::uint32_t>(std::max<std::int64_t>(0, tolerant_json::Int64(&member.value())));
        }
    }
    // These lookups wait until the loop has settled the type. They also run without details, and
    // then describe ResearchType's default.
    ResearchName = AllianceResearchName(ResearchType);
    MaxLevel = AllianceResearchMaxLevel(ResearchType);
    ResearchSprite = AllianceResearchSprite(ResearchType);
}

std::string ReportUnlockedAllianceResearch::GetTitle() const {
    return texts::Term("AllianceResearchCompletedReportTitle");
}

std::string ReportUnlockedAllianceResearch::GetSubtitle() const {
    // This term's placeholders are in mixed case, unlike {LEVEL} in the other texts, and have to
    // match the term's spelling. The level is written without digit grouping.
    return Replace(
        Replace(texts::Term("AllianceResearchCompletedReportDescription"), "{Research}", ResearchName),
        "{Level}", std::to_string(Level));
}

}  // namespace bluegray
