/*
 * Fills a building window from the city's shared state: the active tile, the building standing on
 * it and the timer of an upgrade running there. Enabling the window runs ShowDetails, which stores
 * the tile, type, level and timer in the members, and then CheckBuildingState, which picks the
 * speed-up button from that stored timer. Queue ticks repeat the second step alone, and the button
 * handlers pass the same timer on to the alliance and items ports. Widgets are held weakly and
 * tested before use, so a missing one is skipped. A separate component at the end lays out table
 * headings, either one wide heading or several equal columns.
 */
#include "city/ui/deprecated_ui_building_details.hpp"

#include <algorithm>

#include "city/construction/construction_operations.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/requirements.hpp"
#include "city/ports/city_alliance_port.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "ui/ports/items_port.hpp"

namespace bw = bluegray::building_windows;

namespace bluegray {
namespace {

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

// Switches the whole object that carries the component, so a hidden button takes its label and
// other children with it.
template <typename T>
void ShowOf(const Weak<T>& component, bool shown) {
    if (T* c = component.Get()) c->Object().SetActive(shown);
}

// Deactivates the direct children and leaves the holder itself as it is, so one panel can be
// switched on again afterwards.
void HideChildren(const Weak<SceneObject>& holder) {
    if (SceneObject* parent = holder.Get()) {
        for (SceneObject* child : parent->Children()) child->SetActive(false);
    }
}

// A tile outside the table gives null, the same answer as an empty tile. With 40 tiles, 39 is
// looked up, while 40 and the initial -1 give null.
std::shared_ptr<Building> BuildingShownOn(std::int32_t tile) {
    const auto& tiles = GameManager::buildingTiles;
    return tile >= 0 && static_cast<std::size_t>(tile) < tiles.size() ? tiles[static_cast<std::size_t>(tile)]
                                                                      : nullptr;
}

bool BrvOrDsk() {
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    return GameSwitcherSettings::IsBrv() || GameSwitcherSettings::IsDsk();
}

}  // namespace

std::optional<std::string> DEPRECATED_UIBuildingDetails::BuildingSpriteName(const std::string& stringId,
                                                                            std::int32_t type,
                                                                            std::int32_t level,
                                                                            bool brvOrDsk) {
    // The first matching branch wins, so the order of the tests matters. Levels 0 to 4 give "_1",
    // 5 to 9 "_2", and 20 has a band of its own.
    const char* suffix = nullptr;
    if (level < 5) {
        suffix = "_1";
    } else if (level < 10) {
        suffix = "_2";
    } else if (level < 15) {
        suffix = "_3";
    } else if (level < 20) {
        suffix = "_4";
    } else if (level == 20) {
        suffix = "_5";
    } else if (brvOrDsk || level == 21) {
        suffix = "_6";
    } else if (level < 25) {
        suffix = "_7";
    } else if (level == 25) {
        suffix = type == BuildingsTypes::CASTLE ? "_8" : "_7";
    } else {
        return std::nullopt;
    }
    // The replacement runs on the finished name, so the band suffix survives: "castle" at level 12
    // becomes "castle_3" and then "fort_small_3".
    return Utils::ReplaceAll(stringId + suffix, "castle", "fort_small");
}

// ShowDetails has to come first, because CheckBuildingState reads the timer that it stores in
// buildingOnTile.
void DEPRECATED_UIBuildingDetails::OnEnable() {
    ShowDetails();
    CheckBuildingState();
    const std::int32_t tile = GameManager::activeTileId;
    const auto building = GameBuildings::Of().GetBuilding(tile);
    const Game& game = Game::Instance();
    // Without a building or a loaded requirements table the answer is no, which leaves the
    // demolish button disabled.
    const bool canDemolish = building && game.m_Requirements &&
                             game.m_Requirements->BuildRequirementsData().CanDemolish(building->Type());
    const auto& building_tiles = GameManager::currentlyBuildingTileId;
    // This looks the tile up in the list of tiles under construction, not in the timer that the
    // rest of the window uses.
    const bool upgrading =
        std::find(building_tiles.begin(), building_tiles.end(), tile) != building_tiles.end();
    if (WidgetButton* demolish = header.demolishButton.Get()) demolish->isEnabled = canDemolish && !upgrading;
}

void DEPRECATED_UIBuildingDetails::OnDisable() {
    if (GameManager::isShuttingDown) return;
    // The tile, type, level and timer keep their last values until the next ShowDetails.
    entries.clear();
    HideChildren(detailsHolder);
}

void DEPRECATED_UIBuildingDetails::ShowDetails(std::optional<std::int32_t> tileId) {
    if (WidgetLabel* label = header.upgradeButtonLabel.Get()) label->text = texts::Term("Upgrade");
    // An explicit tile wins over the active one. The timer is fetched before the building is
    // checked, so CheckBuildingState has this tile's timer even when the method returns early.
    currentTileId = tileId.value_or(GameManager::activeTileId);
    buildingOnTile = GameBuildings::Of().IsBuildingOnTile(currentTileId);
    const std::shared_ptr<Building> building = BuildingShownOn(currentTileId);
    if (!building) {
        log::Warn("[city] the building details have no building on tile {}", currentTileId);
        // Title, level, picture and the selected type and level stay as they were, so the upgrade
        // button is disabled to keep it from acting on the previous building.
        if (WidgetButton* upgrade = header.upgradeButton.Get()) upgrade->isEnabled = false;
        return;
    }
    const std::int32_t maxLevel = Game::constructionMaxLevel;
    selectedBuildingType = building->Type();
    selectedBuildingLevel = building->Level();
    if (WidgetButton* upgrade = header.upgradeButton.Get()) {
        // With a maximum of 25, a level 24 building can still be upgraded and a level 25 one
        // cannot.
        upgrade->isEnabled = maxLevel >= selectedBuildingLevel + 1;
        // This method runs on every enable. Without the clear, each run would add another handler
        // and one click would open the requirements several times.
        upgrade->onClick.clear();
        // The handler gets copies of type and level instead of the window, so it acts on the
        // values shown at this fill and does not depend on the window still existing.
        const std::int32_t type = selectedBuildingType;
        const std::int32_t level = selectedBuildingLevel;
        upgrade->onClick.push_back([type, level] {
            ConstructionOperations::LogBuildingUpgrade(type);
            if (UIWindowUpgradeRequirements* requirements = UIWindowUpgradeRequirements::Find()) {
                requirements->ShowConstructionRequirements(level);
            }
            bw::ShowScreen(UIWindowUpgradeRequirements::kScreenName, false);
        });
    }
    if (WidgetLabel* label = header.buildingLevel.Get()) {
        label->text = texts::Term("Level") + " " + std::to_string(selectedBuildingLevel) + "/" +
                      std::to_string(maxLevel);
    }
    if (WidgetLabel* title = windowTitle.Get()) title->text = building->Name();
    // The university hides the object around the tip; other kinds show it again, since the window
    // is reused from building to building.
    if (WidgetLabel* tip = windowTip.Get()) {
        if (SceneObject* parent = tip->Object().Parent())
            parent->SetActive(selectedBuildingType != BuildingsTypes::UNIVERSITY);
        tip->text = building->HelpTip();
    }
    // The kit keeps one copy of a given action: the help is bound once.
    if (WidgetButton* help = header.requestHelpButton.Get(); help != nullptr && !helpBound_) {
        // RequestHelp reads the timer at the moment of the click, so a handler bound once also
        // serves tiles shown later. The weak reference turns a click after the window is gone into
        // nothing.
        const Weak<DEPRECATED_UIBuildingDetails> self(this);
        help->onClick.push_back([self] {
            if (DEPRECATED_UIBuildingDetails* window = self.Get()) window->RequestHelp();
        });
        helpBound_ = true;
    }
    SetActive(timeDisplayHolder, buildingOnTile != nullptr && buildingOnTile->TimeLeft() > 0);
    if (WidgetSprite* icon = header.buildingIcon.Get()) {
        // When no name comes back, the icon keeps the sprite it already has.
        if (auto sprite = BuildingSpriteName(building->StringId(), selectedBuildingType,
                                             selectedBuildingLevel, BrvOrDsk())) {
            icon->spriteName = *sprite;
        }
    }
    // The panels are hidden before one is chosen, otherwise the panel of the building shown before
    // would remain visible.
    HideChildren(detailsHolder);
    if (selectedBuildingType == BuildingsTypes::GOLD_MINE) SetActive(contentType.goldMine, true);
}

// Shows at most one of the three buttons. The presence of a timer counts as upgrading here, even
// with no time left, in which case the free button is chosen.
void DEPRECATED_UIBuildingDetails::CheckBuildingState() {
    const bool upgrading = buildingOnTile != nullptr;
    if (!upgrading) {
        ShowOf(header.useSpeedUpButton, false);
        ShowOf(header.requestHelpButton, false);
        ShowOf(header.freeSpeedUpButton, false);
        SetActive(timeDisplayHolder, false);
        return;
    }
    const std::int32_t limitSeconds = ConstructionOperations::FreeCompletionLimit();
    const User* user = Game::Instance().m_User.get();
    const bool inAlliance = user != nullptr && user->IsInAlliance();
    bool help = false;
    bool free = false;
    bool speedUp = false;
    // With a limit of 300 seconds, 301 left offers help or speed-up items, and exactly 300 is
    // already free.
    if (buildingOnTile->TimeLeft() > limitSeconds) {
        // An alliance member sees the help button until help has been asked for; from then on the
        // speed-up takes its place.
        help = !buildingOnTile->isHelpRequested() && inAlliance;
        speedUp = !help;
    } else {
        free = true;
    }
    ShowOf(header.requestHelpButton, help);
    ShowOf(header.freeSpeedUpButton, free);
    ShowOf(header.useSpeedUpButton, speedUp);
}

// The timer passed in is ignored. The choice is made again from the one ShowDetails stored.
void DEPRECATED_UIBuildingDetails::OnQueueTick(const std::shared_ptr<QueueTimer>& /*upgradeTimer*/) {
    CheckBuildingState();
}

void DEPRECATED_UIBuildingDetails::RequestHelp() {
    if (buildingOnTile) Ports::Get<CityAlliancePort>().RequestHelp(buildingOnTile, nullptr);
}

void DEPRECATED_UIBuildingDetails::UseFreeSpeedUp() {
    if (buildingOnTile) Ports::Get<ItemsPort>().UseFreeSpeedUp(buildingOnTile, nullptr);
}

// The gold check comes before the question, so the confirmation does not appear when it fails.
// Demolition starts from the confirm action alone; cancelling closes the popup and logs the
// choice.
void DEPRECATED_UIBuildingDetails::DemolishButton() {
    if (!bw::CheckIfEnoughGoldAvailable(1)) return;
    bw::Popup(
        "Demolish", "AreYouSureDemolishPopUp", [] { ConstructionOperations::InstantDemolish(); },
        [] {
            bw::HideTopBehindPopup();
            Ports::Get<CityServicesPort>().Log_ActionCityView("Demolish", "Instant Demolish Cancel button");
        });
}

// ---- DEPRECATED_UIDetailsHeader ----

void DEPRECATED_UIDetailsHeader::Init(const std::string& headerText) {
    SetActive(singleHeadingsParent, true);
    SetActive(multipleHeadingsParent, false);
    if (WidgetLabel* label = singleColumHeader.Get()) label->text = headerText;
}

void DEPRECATED_UIDetailsHeader::Init(const std::vector<std::string>& headers) {
    SetActive(multipleHeadingsParent, true);
    SetActive(singleHeadingsParent, false);
    // Headings beyond the number of labels are dropped, and labels beyond the number of headings
    // are hidden below. An empty list hides every label, and the divisions by n are not reached.
    const std::size_t n = std::min(headers.size(), columnHeadings.size());
    for (std::size_t j = 0; j < columnHeadings.size(); ++j) {
        WidgetLabel* column = columnHeadings[j].Get();
        if (column == nullptr) continue;
        if (j >= n) {
            column->Object().SetActive(false);
            continue;
        }
        column->text = headers[j];
        // Side by side over the parent's width: column j from j/n to (j+1)/n.
        SceneObject* parent = column->Object().Parent();
        column->leftAnchor.target = Weak<SceneObject>(parent);
        column->rightAnchor.target = Weak<SceneObject>(parent);
        // With three headings, the second column runs from 1/3 to 2/3 of the parent's width, its
        // right edge meeting the left edge of the third.
        column->leftAnchor.Set(static_cast<float>(j) / static_cast<float>(n), 0);
        column->rightAnchor.Set(static_cast<float>(j + 1) / static_cast<float>(n), 0);
        column->ResetAnchors();
        column->Object().SetActive(true);
    }
    firstColumnAlignment = n == 1 ? TextAlignment::Left : TextAlignment::Center;
}

}  // namespace bluegray
