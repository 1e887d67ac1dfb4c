// The older building details window of the widget kit (DEPRECATED_UIBuildingDetails): the building
// on a tile with its name, level out of the highest level, picture and help tip; the upgrade, which
// opens the upgrade requirements screen; while an upgrade runs, the alliance help, the free
// speed-up or the speed-up items; and the demolition after a confirmation. Beside it the column
// headings of its details tables (DEPRECATED_UIDetailsHeader) and three small holders of settings
// of the same older interface.
//
// Points of attention:
// - Showing the window (enabling it) fills it for the active tile; hiding it empties the detail
//   entries and hides the detail panels, unless the game is shutting down.
// - The free limit of a running upgrade is 5 minutes, or the VIP level's free minutes while VIP is
//   active; at or under it only the free speed-up is offered.
// - Init(headers) lays out at most as many headings as there are column labels.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class QueueTimer;
class SceneObject;
class UpgradeBuildingTimer;
class WidgetButton;
class WidgetLabel;
class WidgetSprite;

struct BuildingDetailsHeader {
    Weak<WidgetButton> upgradeButton;
    Weak<WidgetButton> demolishButton;
    Weak<WidgetButton> requestHelpButton;
    Weak<WidgetButton> freeSpeedUpButton;
    Weak<WidgetButton> useSpeedUpButton;
    Weak<WidgetLabel> buildingLevel;
    Weak<WidgetSprite> buildingIcon;
    Weak<WidgetLabel> upgradeButtonLabel;
};

struct BuildingDetailsTypes {
    Weak<SceneObject> goldMine;
};

class DEPRECATED_UIBuildingDetails final : public Component {
  public:
    BuildingDetailsHeader header;
    BuildingDetailsTypes contentType;
    Weak<SceneObject> detailsHolder;
    Weak<SceneObject> anchorObject;
    Weak<SceneObject> contentHolder;
    Weak<WidgetLabel> windowTitle;
    Weak<WidgetLabel> windowTip;
    Weak<SceneObject> timeDisplayHolder;
    std::int32_t selectedBuildingType = 0;
    std::int32_t selectedBuildingLevel = 0;
    std::int32_t initLevelBuilding = 0;
    std::int32_t currentTileId = -1;
    std::shared_ptr<UpgradeBuildingTimer> buildingOnTile;
    std::map<std::string, std::int64_t> entries;

    // The picture of a kind's building at a level: the kind's string id with the suffix of the
    // level's band ("castle" shown as "fort_small"); none above the bands, where the picture stays.
    // `brvOrDsk` is the product switch of this product and the third sibling.
    static std::optional<std::string> BuildingSpriteName(const std::string& stringId, std::int32_t type,
                                                         std::int32_t level, bool brvOrDsk);

    void ShowDetails(std::optional<std::int32_t> tileId = std::nullopt);
    void CheckBuildingState();
    void OnQueueTick(const std::shared_ptr<QueueTimer>& upgradeTimer);
    void RequestHelp();
    void UseFreeSpeedUp();
    void DemolishButton();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool helpBound_ = false;
};

class DEPRECATED_UIDetailsHeader final : public Component {
  public:
    enum class TextAlignment { Left, Center };

    Weak<WidgetLabel> singleColumHeader;
    std::vector<Weak<WidgetLabel>> columnHeadings;
    Weak<SceneObject> singleHeadingsParent;
    Weak<SceneObject> multipleHeadingsParent;
    // How the first column's text is aligned (the kit's labels hold no alignment of their own).
    TextAlignment firstColumnAlignment = TextAlignment::Left;

    void Init(const std::string& headerText);
    void Init(const std::vector<std::string>& headers);
};

class UIOpenBuildingDetailsButton final : public Component {
  public:
    enum class BuildingMenu : std::int32_t { Hospital = 12, Barracks = 10, University = 11 };
    BuildingMenu buildingMenu = BuildingMenu::Barracks;
    std::int32_t buildingType() const { return static_cast<std::int32_t>(buildingMenu); }
};

// Marks the object that holds a building tip.
class UIBuildingTipHolder final : public Component {};

class UIRequirementItem final : public Component {
  public:
    Weak<WidgetLabel> label;
    Weak<WidgetSprite> icon;
    Weak<WidgetSprite> statusIcon;
    Weak<WidgetButton> actionButton;
};

}  // namespace bluegray
