// The records the upgrade requirements window builds for each requirement and each statistic of
// the level about to be reached, and that the dynamic values row draws: plain values, no behaviour.
// The requirement layouts of the row write Status and IgnoreStatus back into the record they show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bluegray {

struct WidgetAtlas;

namespace UIUpgradeRequirementsHelper {
enum class RequirementRowType {
    Default = 0,
    Research = 1,
    Building = 2,
    Item = 3,
    Resource = 4,
    Special = 5,
    TimerInProgress = 6
};
}  // namespace UIUpgradeRequirementsHelper

struct ResourceRowData {
    // A resource row: the resource type and the amount needed; a running timer: 0 and the seconds left.
    std::int32_t ResourceId = 0;
    std::int32_t ResourceValue = 0;
};

struct UpgradeRequirementRowData {
    std::string IconName;
    std::string Text;
    bool Status = false;        // met
    bool IgnoreStatus = false;  // set by a running timer while it counts down
    // The icon's atlas; none for building icons, which come from the city's building sprites.
    const WidgetAtlas* Atlas = nullptr;
    // Run when the player taps an unmet row; none for met rows.
    std::function<void()> Callback;
    std::optional<bluegray::ResourceRowData> ResourceRowData;
};

struct UpgradeStatRowData {
    UpgradeStatRowData(std::string iconName, std::string text, float upgradeValue, std::uint32_t totalValue,
                       const WidgetAtlas* uiAtlas, bool showPercentage, bool isTime)
        : IconName(std::move(iconName)),
          Text(std::move(text)),
          UpgradeValue(upgradeValue),
          TotalValue(totalValue),
          Atlas(uiAtlas),
          ShowPercentage(showPercentage),
          IsTime(isTime) {}

    std::string IconName;
    std::string Text;
    // What the level adds (for time rows: the previous level's time in seconds).
    float UpgradeValue = 0;
    // The value at the new level; 0 when the row has no total.
    std::uint32_t TotalValue = 0;
    const WidgetAtlas* Atlas = nullptr;
    bool ShowPercentage = false;
    bool IsTime = false;
};

}  // namespace bluegray
