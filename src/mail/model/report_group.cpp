/*
 * Builds the entries of a group thread from the server's JSON and words their titles and
 * subtitles. The base constructor runs first and settles id, time and read state; the gathering or
 * trade constructor then reads "details" from the same node. A missing part leaves its fields at
 * their defaults, which the title and subtitle methods later take as meaning. Those texts are
 * looked up at each call from the stored fields, not kept.
 */
#include "mail/model/report_group.hpp"

#include <charconv>
#include <string_view>

#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/model/mail_date.hpp"
#include "mail/model/mail_thread.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// A member name that is a whole number from 0 to 7 (a resource type id).
std::optional<std::int32_t> ResourceTypeOf(std::string_view key) {
    // The whole name has to be used up, because from_chars stops quietly at the first character
    // that does not fit: "3" gives 3, while "3x", "8", "-1" and an empty name give none.
    std::int32_t type = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
    if (key.empty() || error != std::errc{} || end != key.data() + key.size() || type < 0 || type > 7)
        return std::nullopt;
    return type;
}

// Only the name goes through the escape; escaping the joined text would turn the bold tags into
// plain characters too.
std::string BoldName(const std::string& name) {
    return "<b>" + Utils::EscapeRichText(name) + "</b>";
}

}  // namespace

ReportGroup::ReportGroup(const JsonNode& node, Clock::TimePoint mainThreadReadAt) {
    Id = mail_json::UInt(node, "id");
    UserId = mail_json::Int(node, "user_id");
    if (const JsonNode* timestamp = mail_json::Member(node, "timestamp")) {
        // A timestamp that is present but cannot be read gives the clock's default time point; the
        // member's initial kMinDateTime stays only when the timestamp is absent.
        Timestamp = mail_date::Read(timestamp).value_or(Clock::TimePoint{});
        TimestampString = mail_date::DisplayText(timestamp);
        TimestampDayMonthYearString = mail_date::DayMonthYearText(timestamp);
        TimestampHourMinutesString = mail_date::HourMinutesText(timestamp);
    }
    // Needs Timestamp settled above. An entry without one holds the minimum date, so it counts as
    // read whatever the group's read time is.
    IsRead = mainThreadReadAt >= Timestamp;
}

ReportGroupGather::ReportGroupGather(const JsonNode& node, Clock::TimePoint mainThreadReadAt)
    : ReportGroup(node, mainThreadReadAt) {
    const JsonNode* details = mail_json::ObjectMember(&node, "details");
    if (const JsonNode* tile = mail_json::ObjectMember(details, "fromTile")) {
        // Type and level keep just their low byte: 300 becomes 44, it is not capped at 255.
        TileType = static_cast<std::uint8_t>(mail_json::UInt(*tile, "resourceType") & 0xff);
        TileLevel = static_cast<std::uint8_t>(mail_json::UInt(*tile, "resourceLevel") & 0xff);
        if (const JsonNode* location = mail_json::ObjectMember(tile, "location")) {
            TilePositionX = tolerant_json::Float(mail_json::Member(*location, "x"), "x");
            TilePositionY = tolerant_json::Float(mail_json::Member(*location, "y"), "y");
            TilePositionK = tolerant_json::Float(mail_json::Member(*location, "k"), "k");
            // The cast drops the fraction, so 12.9 asks about kingdom 12. Without a location the
            // question is not asked and IsDefinedKingdom stays true, which lets GetTitle give a
            // title.
            IsDefinedKingdom = KingdomsHandler::IsKingdomDefined(static_cast<std::int32_t>(TilePositionK));
        }
    }
    if (const JsonNode* booster = mail_json::ObjectMember(details, "booster")) {
        TileBonus =
            ReportTileBonus{mail_json::Int(*booster, "bonusType"), mail_json::Int(*booster, "bonusValue"),
                            mail_json::Int(*booster, "seconds")};
    }
    // HasResources() tests whether ResourcesObject is set, so an empty object must leave it unset
    // to count as no resources.
    if (const JsonNode* resources = mail_json::ObjectMember(details, "resources");
        resources && !resources->get_object().empty()) {
        ResourcesObject = resources->get_object();
        // Name and amount are overwritten by each member, so the last one stands: {"0": 50, "3":
        // 20} leaves the name of type 3 and the amount 20. A member with an unknown type clears
        // the name but still sets the amount.
        for (const auto& member : resources->get_object()) {
            const auto type = ResourceTypeOf(member.key());
            ResourceName = type ? ResourcesTypes::GetLocalizedResourceName(*type) : std::string();
            ResourceAmount = tolerant_json::Int(&member.value(), "a resource amount");
        }
    }
    // Member takes a reference, so details is tested before it is dereferenced.
    if (const JsonNode* items = details ? mail_json::Member(*details, "items") : nullptr;
        items && items->is_array()) {
        const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
        for (const JsonNode& element : items->get_array()) {
            if (!element.is_object()) continue;
            const std::int32_t id = mail_json::Int(element, "id");
            std::shared_ptr<Item> item = catalogue.GetItem(id);
            if (!item) {
                log::Warn("[mail] a gathering report names item {}, which the catalogue does not know", id);
                continue;
            }
            // The amount is written into the object GetItem returned, so this relies on each call
            // giving an Item of its own.
            item->Amount = mail_json::Int(element, "amount");
            Items.push_back(std::move(item));
        }
    }
    // HasPoints tells a report that states 0 points from one that states none; Points is 0 in
    // both.
    if (details != nullptr && mail_json::Member(*details, "points") != nullptr) {
        HasPoints = true;
        Points = mail_json::Int(*details, "points");
    }
}

// The title is empty when the tile's kingdom is not defined; otherwise the tile type picks the
// wording, 11 to 26 being monuments.
std::string ReportGroupGather::GetTitle() const {
    if (!IsDefinedKingdom) return {};
    return texts::Term(IsMonumentReport() ? "MonumentTileGatherReportTitle" : "ResourceGatheringReportTitle");
}

std::string ReportGroupGather::GetSubtitle() const {
    // Level 0, also the value when no tile was given, is taken as a gathering that brought nothing
    // and is tested before the tile's name is looked up. Above that, type 3 at level 5 reads
    // "Level 5" and the tile's name, while a monument shows its name alone.
    if (TileLevel == 0)
        return texts::Term(IsMonumentReport() ? "MonumentTileFailedGatherReportText"
                                              : "NoResourceGatheringReportText");
    const std::string name = ResourcesTypes::GetLocalizedTileName(TileType);
    if (IsMonumentReport()) return name;
    return texts::Term("Level") + " " + std::to_string(TileLevel) + " " + name;
}

ReportGroupTrade::ReportGroupTrade(const JsonNode& node, Clock::TimePoint mainThreadReadAt)
    : ReportGroup(node, mainThreadReadAt) {
    const JsonNode* details = mail_json::ObjectMember(&node, "details");
    if (const JsonNode* sender = mail_json::ObjectMember(details, "sender")) {
        SenderId = mail_json::Id64(*sender, "id");
        SenderUserName = mail_json::Text(*sender, "name");
        SenderAllianceAcronym = mail_json::Text(*sender, "allianceAcronym");
    }
    if (const JsonNode* receiver = mail_json::ObjectMember(details, "receiver")) {
        ReceiverId = mail_json::Id64(*receiver, "id");
        ReceiverUserName = mail_json::Text(*receiver, "name");
        ReceiverAllianceAcronym = mail_json::Text(*receiver, "allianceAcronym");
    }
    if (const JsonNode* resources = mail_json::ObjectMember(details, "resources")) {
        for (const auto& member : resources->get_object()) {
            // Trade keys do not pass the 0 to 7 check that ResourceTypeOf makes for a gathering.
            const std::int32_t type = tolerant_json::KeyInt(member.key());
            TradedResources.Add(type, tolerant_json::UInt64(&member.value(), "a traded amount"));
        }
    }
}

// Asked again at each call rather than stored. An entry without a sender keeps SenderId 0 and so
// reads as received, unless the player's own id is 0.
bool ReportGroupTrade::PlayerSent() const {
    return SenderId == mail_json::OwnPlayerId();
}

std::string ReportGroupTrade::GetTitle() const {
    return texts::Term(PlayerSent() ? "ResourcesDelivered" : "ResourcesReceived");
}

// Names the other side of the trade: the receiver when the player sent it, the sender otherwise.
std::string ReportGroupTrade::GetSubtitle() const {
    if (PlayerSent())
        return Utils::ReplaceAll(texts::Term("ResourcesDeliveredMessage"), "{PLAYER}",
                                 BoldName(ReceiverUserName));
    return Utils::ReplaceAll(texts::Term("ResourcesReceivedMessage"), "{PLAYER}", BoldName(SenderUserName));
}

}  // namespace bluegray
