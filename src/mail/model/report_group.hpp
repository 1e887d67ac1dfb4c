// The entries of a group thread: one gathering march's return (ReportGroupGather) or one delivery of
// resources between players (ReportGroupTrade), each built by its group from an element of the
// group's report array with the group's read time.
//
// Points of attention:
// - "timestamp" is read as the mail dates are (mail_date.hpp); without it the time is the minimum
//   date and the three display texts are none.
// - An entry is read when its time is at or before the group's read time.
// - A gathering's "resources" member whose name is no resource type id (0 to 7) gives no resource
//   name; an item id the catalogue does not know is skipped (logged), the rest of the entry stays.
// - A trade that names one resource type twice keeps the first amount.
// - The texts are rich text: the players' names are escaped before they meet the markup.
// Main thread only (texts, the item catalogue, the kingdom table and the player's id).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/items/ordered_table.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Item;

// A monument's bonus as a gathering report carries it ("booster").
struct ReportTileBonus {
    std::int32_t BonusType = 0;
    std::int32_t BonusValue = 0;
    std::int32_t BonusDuration = 0;  // "seconds"
};

class ReportGroup {
  public:
    ReportGroup(const JsonNode& node, Clock::TimePoint mainThreadReadAt);
    virtual ~ReportGroup() = default;

    virtual std::string GetTitle() const { return {}; }
    virtual std::string GetSubtitle() const { return {}; }
    void ForceReadGroupReport() { IsRead = true; }

    std::uint32_t Id = 0;
    std::int32_t UserId = 0;
    Clock::TimePoint Timestamp = kMinDateTime;
    std::optional<std::string> TimestampString;              // "d MMM - HH:mm"
    std::optional<std::string> TimestampDayMonthYearString;  // "d MMM yyyy"
    std::optional<std::string> TimestampHourMinutesString;   // "HH:mm"
    bool IsRead = false;
};

class ReportGroupGather : public ReportGroup {
  public:
    ReportGroupGather(const JsonNode& node, Clock::TimePoint mainThreadReadAt);

    std::string GetTitle() const override;
    std::string GetSubtitle() const override;

    bool HasResources() const { return ResourcesObject.has_value(); }
    bool HasTileBonus() const { return TileBonus.has_value(); }
    bool IsMonumentReport() const { return TileType >= 11 && TileType <= 26; }

    std::uint8_t TileType = 0;
    std::uint8_t TileLevel = 0;
    float TilePositionX = 0, TilePositionY = 0, TilePositionK = 0;
    bool IsDefinedKingdom = true;
    std::optional<ReportTileBonus> TileBonus;
    std::optional<JsonObject> ResourcesObject;
    std::string ResourceName;
    std::int32_t ResourceAmount = 0;
    std::vector<std::shared_ptr<Item>> Items;
    std::int32_t Points = 0;
    bool HasPoints = false;
};

class ReportGroupTrade : public ReportGroup {
  public:
    ReportGroupTrade(const JsonNode& node, Clock::TimePoint mainThreadReadAt);

    std::string GetTitle() const override;
    std::string GetSubtitle() const override;

    std::uint64_t SenderId = 0;
    std::string SenderUserName;
    std::string SenderAllianceAcronym;
    std::uint64_t ReceiverId = 0;
    std::string ReceiverUserName;
    std::string ReceiverAllianceAcronym;
    OrderedTable<std::int32_t, std::uint64_t> TradedResources;

  private:
    bool PlayerSent() const;
};

}  // namespace bluegray
