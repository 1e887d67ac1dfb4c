/*
 * Turns a chosen building or research into what the upgrade window shows and what its buttons do.
 * A setup call stores the kind, type and target level, then LoadData wires the buttons and derives
 * the time, price, labels and icon from them. A button press reads those stored fields again, runs
 * its start method and then pauses the pressed button, after which SetButtonsStatus works out the
 * buttons' state afresh. Popup answers arrive later, so their callbacks hold copied values or a
 * weak handle to the helper, never a bare pointer.
 */
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"

#include <string>

#include "city/construction/construction_operations.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/city_bonuses.hpp"
#include "city/model/city_items.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/instant_build_costs.hpp"
#include "city/ports/city_quests_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_drawer_build_menu.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace bw = building_windows;
using RequirementType = Requirements::RequirementType;

void Visible(const Weak<Button>& button, bool shown) {
    views::Show(button, shown);
}

// A missing button counts as not shown, so the loop in SetButtonsStatus passes it by.
bool IsShown(const Weak<Button>& button) {
    return button.Get() != nullptr && button->Object().ActiveSelf();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The weak handle lets the helper be destroyed during the wait. The buttons come back through
// SetButtonsStatus, not by simply enabling them, so one whose requirements lapsed meanwhile stays
// unusable.
Routine ResetAfter(Weak<UIUpgradeRequirementsStatusHelper> helper) {
    co_await WaitRealtime{2.0};
    if (auto* h = helper.Get()) h->SetButtonsStatus();
}

}  // namespace

std::int32_t UIUpgradeRequirementsStatusHelper::_freeSpeedUpMinutes() {
    // The limit is in seconds and the division drops any remainder: 300 gives 5 minutes, 299 gives
    // 4.
    return ConstructionOperations::FreeCompletionLimit() / 60;
}

bool UIUpgradeRequirementsStatusHelper::IsLargeSpending(std::int64_t price, std::uint32_t goldOwned) {
    // Widening to 64 bits comes before the multiplication, which would overflow 32 bits from about
    // 47.7 million gold. The result is rounded down: 1005 gold gives 904, so a price of 904
    // already counts as large and 903 does not.
    const std::int64_t ninetyPercent = static_cast<std::int64_t>(goldOwned) * 90 / 100;
    return price > 4999 || price >= ninetyPercent;
}

// The speed-up listener is added here once. SetButtonsActions clears only the other three buttons,
// so this one survives every reload.
void UIUpgradeRequirementsStatusHelper::Awake() {
    if (Button* speedUp = _speedUpButton.Get()) {
        Weak<UIUpgradeRequirementsStatusHelper> self(this);
        speedUp->onClick.AddListener([self] {
            if (auto* h = self.Get()) h->ShowSpeedUpsWindow();
        });
    }
}

bool UIUpgradeRequirementsStatusHelper::AreRequirementsMet() const {
    // Without a window the requirements count as unmet, which leaves the shown buttons unusable.
    const UIWindowUpgradeRequirements* window = _window.Get();
    return window != nullptr && window->AreRequirementsMet;
}

bool UIUpgradeRequirementsStatusHelper::IsFree() const {
    // The limit itself is included and the time is the one after bonuses: with a limit of 300
    // seconds, 300 is free and 301 costs gold.
    return _realTime <= ConstructionOperations::FreeCompletionLimit();
}

// The argument only tells a new building (below 1) from an upgrade; the level of an upgrade is
// read from the building on the active tile. When this returns false LoadData has not run, so the
// labels, times and listeners are still those of the previous setup.
bool UIUpgradeRequirementsStatusHelper::SetupConstruction(std::int32_t buildingLevel) {
    _requirementType = RequirementType::Construction;
    const std::int32_t tile = GameManager::activeTileId;
    const bool onCity = tile >= 0 && tile < static_cast<std::int32_t>(GameManager::BuildingTileCount);
    _isNewBuilding = buildingLevel < 1;
    if (_isNewBuilding) {
        _selectedType = UIDrawerBuildMenu::SelectedBuildingId;
        // A new building aims at level 1 on a valid city tile, from 0 to BuildingTileCount - 1,
        // and at level 0 elsewhere.
        _selectedTypeLevel = onCity ? 1 : 0;
    } else if (!onCity) {
        _selectedType = 0;
        _selectedTypeLevel = 0;
    } else {
        const auto building = GameBuildings::Of().GetBuilding(tile);
        if (!building) {
            const std::string message =
                "[GetSelectedTypeFromBuildings] exception: no building on the tile from tileId " +
                std::to_string(tile);
            CrashReporter::Instance().RecordException(message);
            log::Error("{}", message);
            return false;
        }
        _selectedType = building->Type();
        // The stored level is the one to be reached, not the present one: a building at level 5
        // stores 6. Time, icon and the castle checks all rely on this.
        _selectedTypeLevel = building->Level() + 1;
    }
    _isUrbanBuilding = BuildingsTypes::IsUrban(_selectedType);
    views::SetText(_actionButtonLabel, texts::Term(_isNewBuilding ? "Build" : "Upgrade"));
    views::SetText(_instantActionButtonLabel,
                   texts::Term(_isNewBuilding ? "InstantBuild" : "InstantUpgrade"));
    views::SetText(_freeActionButtonLabel, texts::Term(_isNewBuilding ? "Build" : "Upgrade"));
    LoadData();
    return true;
}

void UIUpgradeRequirementsStatusHelper::SetupResearch(std::int32_t researchType) {
    _requirementType = RequirementType::Research;
    _selectedType = researchType;
    _selectedTypeLevel = Ports::Get<CityResearchPort>().CurrentLevel(researchType) + 1;
    // Both flags are cleared because the same helper may have been set up for a construction
    // before.
    _isNewBuilding = false;
    _isUrbanBuilding = false;
    views::SetText(_actionButtonLabel, texts::Term("Research"));
    views::SetText(_instantActionButtonLabel, texts::Term("InstantResearch"));
    views::SetText(_freeActionButtonLabel, texts::Term("InstantResearch"));
    LoadData();
}

// Expects the kind, type and level to be stored already. It can run repeatedly, since
// SetButtonsActions replaces the listeners it added earlier.
void UIUpgradeRequirementsStatusHelper::LoadData() {
    SetButtonsActions();
    const auto& requirements = Game::Instance().m_Requirements;
    // The base time is kept apart from the real time because the window shows both; without a
    // requirements table it is 0.
    const std::int32_t baseTime =
        requirements ? requirements->GetTimeNeeded(_requirementType, _selectedType, _selectedTypeLevel) : 0;
    _realTime = _requirementType == RequirementType::Construction
                    ? city_bonuses::NewConstructionRealTime(baseTime)
                    : city_bonuses::NewResearchRealTime(baseTime);
    // Must come after _realTime is set, because IsFree compares that field to choose between the
    // free and the paid buttons.
    SetButtonsStatus();
    const auto& costs = Game::Instance().m_InstantBuildCosts;
    // The price is taken from the time after bonuses, not from the base time.
    _goldCost = costs ? costs->getGoldNeeded(_realTime) : 0;
    views::SetText(_instantActionCostLabel, Utils::FormatNumber(_goldCost));
    views::SetText(_realTimeLabel, Utils::FormatTime(static_cast<float>(_realTime)));
    views::SetText(_originalTimeLabel, texts::Term("OriginalTime") + ": <color=#000000>" +
                                           Utils::FormatTime(static_cast<float>(baseTime)) + "</color>");
    const bool construction = _requirementType == RequirementType::Construction;
    views::Show(_typeImage, !construction);
    views::Show(_typeImageBuilding, construction);
    if (construction) {
        if (Image* icon = _typeImageBuilding.Get()) {
            // The type indexes the id table directly, so IsType has to vouch for it first.
            const std::string_view id =
                BuildingsTypes::IsType(_selectedType)
                    ? BuildingsTypes::stringId()[static_cast<std::size_t>(_selectedType)]
                    : "";
            icon->spriteName = Lower(id) + "_" +
                               std::to_string(Utils::GetBuildingLevelIcon(_selectedTypeLevel, _selectedType));
        }
    } else if (Image* icon = _typeImage.Get()) {
        icon->spriteName = Ports::Get<CityResearchPort>().ResearchIcon(_selectedType);
    }
}

// Runs at the end of LoadData, after a pause and on NotifyRefreshData. Visibility is settled
// first, because the final loop sets the usable state of shown buttons only.
void UIUpgradeRequirementsStatusHelper::SetButtonsStatus() {
    // A level the configuration gives no time cannot be started: it would pass as free, and the
    // construction refuses it.
    const auto& requirements = Game::Instance().m_Requirements;
    const bool timed = !requirements ||
                       requirements->GetTimeNeeded(_requirementType, _selectedType, _selectedTypeLevel) >= 0;
    const bool met = AreRequirementsMet() && timed;
    if (_requirementType == RequirementType::Research) {
        const CityResearchPort& research = Ports::Get<CityResearchPort>();
        // Type and level must both match. While a different research runs, the start buttons stay
        // visible, and pressing the normal one with no idle queue leads to the speed-up offer in
        // StartResearch.
        const bool thisOneRuns = research.IsResearching(_selectedType, _selectedTypeLevel);
        Visible(_actionButton, !thisOneRuns);
        Visible(_instantActionButton, !thisOneRuns);
        Visible(_freeActionButton, false);
        Visible(_speedUpButton, research.IsResearchInProgress() && thisOneRuns);
    } else {
        // The free button and the two paid ones exclude each other: with a limit of 300 seconds, a
        // build of 280 shows only the free one.
        const bool free = IsFree();
        Visible(_actionButton, !free);
        Visible(_instantActionButton, !free);
        Visible(_freeActionButton, free);
        Visible(_speedUpButton, false);
    }
    for (const Weak<Button>* button :
         {&_actionButton, &_instantActionButton, &_freeActionButton, &_speedUpButton}) {
        if (IsShown(*button)) views::SetInteractable(*button, met);
    }
}

void UIUpgradeRequirementsStatusHelper::Pause(const std::vector<const Weak<Button>*>& buttons) {
    for (const Weak<Button>* button : buttons) views::SetInteractable(*button, false);
    // Stopping the earlier routine leaves a single timer. If one button is pressed at 0 s and
    // another at 1 s, both come back at 3 s; otherwise the first timer would re-enable the second
    // button after only one second.
    pause_.Stop();
    // The action just run may have left the helper inactive. No timer is started then, and the
    // buttons stay unusable until SetButtonsStatus next runs.
    if (IsActiveAndEnabled())
        pause_ = StartRoutine(ResetAfter(Weak<UIUpgradeRequirementsStatusHelper>(this)));
}

void UIUpgradeRequirementsStatusHelper::SetButtonsActions() {
    for (const Weak<Button>* button : {&_actionButton, &_instantActionButton, &_freeActionButton}) {
        // Without this, each LoadData would stack another listener and one press would start the
        // action several times.
        if (Button* b = button->Get()) b->onClick.RemoveAllListeners();
    }
    using H = UIUpgradeRequirementsStatusHelper;
    Weak<H> self(this);
    // The action, then the pause of the named buttons.
    const auto listen = [self](const Weak<Button>& button, void (H::*action)(),
                               std::vector<const Weak<Button>*> paused) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action, paused] {
                if (auto* h = self.Get()) (h->*action)();
                // The handle is resolved a second time because the action may have destroyed the
                // helper. The paused pointers refer to the helper's own members, so they may be
                // used only while it is alive.
                if (auto* h = self.Get()) h->Pause(paused);
            });
        }
    };
    if (_requirementType == RequirementType::Research) {
        listen(_actionButton, &H::StartResearch, {&_actionButton});
        listen(_instantActionButton, &H::StartInstantResearch, {&_instantActionButton, &_actionButton});
    } else {
        listen(_actionButton, &H::StartBuild, {&_actionButton});
        listen(_instantActionButton, &H::StartInstantBuild, {&_instantActionButton});
        // The free button shares the instant path; StartInstantBuild and CheckInstantBuildCost
        // skip their gold checks when IsFree holds.
        listen(_freeActionButton, &H::StartInstantBuild, {&_freeActionButton});
    }
}

bool UIUpgradeRequirementsStatusHelper::CastleToSix() const {
    // Level 6 is the target, so this holds for a castle now at level 5, and only while beginner
    // teleports are available.
    return _selectedType == BuildingsTypes::CASTLE && _selectedTypeLevel == 6 &&
           city_items::AreBeginnerTeleportsAvailable();
}

void UIUpgradeRequirementsStatusHelper::CountCastleLevelUp() const {
    if (_selectedType == BuildingsTypes::CASTLE)
        Ports::Get<CityServicesPort>().CountCastleLevelUp(_selectedTypeLevel);
}

// With a free builder it starts at once, or after the teleport warning for a castle going to level
// 6. Otherwise it offers to speed up the build that finishes first.
void UIUpgradeRequirementsStatusHelper::StartBuild() {
    const std::int32_t type = _selectedType;
    if (GameBuildings::Of().GetFreeBuilder() != 0) {
        if (CastleToSix()) {
            const std::int32_t level = _selectedTypeLevel;
            // Type and level are copied, so the confirmed build does not depend on the helper
            // still existing or showing the same building.
            ShowTeleportWarning([type, level] {
                Ports::Get<CityServicesPort>().CountCastleLevelUp(level);
                ConstructionOperations::CreateBuilding(type);
            });
            return;
        }
        CountCastleLevelUp();
        ConstructionOperations::CreateBuilding(type);
        return;
    }
    bw::Popup(
        "BuildingInProgress", "BuildInProgressSpeedUpCurrentBuild",
        [] {
            // Checked again on confirmation, since a builder may have become free while the popup
            // was open; no speed-up is needed then.
            if (GameBuildings::Of().GetFreeBuilder() != 0) {
                bw::HideTopBehindPopup();
                return;
            }
            bw::OpenSpeedUps(GameBuildings::Of().GetFastestBuildTimer(), false);
        },
        [] { bw::HideTopBehindPopup(); });
}

// The checks run in order: enough gold, the teleport warning, then the large spending confirmation
// in CheckInstantBuildCost. Too little gold ends it before anything is counted or the guide is
// closed.
void UIUpgradeRequirementsStatusHelper::StartInstantBuild() {
    if (!IsFree() && !bw::CheckIfEnoughGoldAvailable(_goldCost)) return;
    if (CastleToSix()) {
        Weak<UIUpgradeRequirementsStatusHelper> self(this);
        const std::int32_t level = _selectedTypeLevel;
        // CheckInstantBuildCost reads the helper's type, time and price when the player confirms,
        // hence the weak handle; if the helper is gone, no build starts.
        ShowTeleportWarning([self, level] {
            Ports::Get<CityServicesPort>().CountCastleLevelUp(level);
            if (auto* h = self.Get()) h->CheckInstantBuildCost();
        });
        CloseCurrentGuide();
        return;
    }
    CountCastleLevelUp();
    CheckInstantBuildCost();
    CloseCurrentGuide();
}

// Despite its name this also starts the build, directly or once the spending is confirmed. With
// 1000 gold a price of 900 asks first, while 899 builds at once.
void UIUpgradeRequirementsStatusHelper::CheckInstantBuildCost() {
    const std::int32_t type = _selectedType;
    if (!IsFree() && IsLargeSpending(_goldCost, Game::Instance().m_GoldAmount)) {
        bw::Popup(
            "Notice", "GoldSpendConfirmationPopupText",
            [type] {
                ConstructionOperations::InstantBuild(type);
                bw::HideTopBehindPopup();
            },
            [] { bw::HideTopBehindPopup(); });
        return;
    }
    ConstructionOperations::InstantBuild(type);
}

// An idle queue takes the research straight away; with none, confirming the popup goes on to
// ShowSpeedUpsWindow.
void UIUpgradeRequirementsStatusHelper::StartResearch() {
    CityResearchPort& research = Ports::Get<CityResearchPort>();
    if (research.GetIdleResearchQueuesCount() > 0) {
        research.StartResearch(_selectedType, _selectedTypeLevel);
        return;
    }
    Weak<UIUpgradeRequirementsStatusHelper> self(this);
    bw::Popup(
        "ResearchInProgress", "ResearchInProgressSpeedUpCurrentResearch",
        [self] {
            if (auto* h = self.Get()) h->ShowSpeedUpsWindow();
        },
        [] { bw::HideTopBehindPopup(); });
}

void UIUpgradeRequirementsStatusHelper::StartInstantResearch() {
    if (!bw::CheckIfEnoughGoldAvailable(_goldCost)) return;
    // Type, level and price are copied at the press, so a later confirmation buys exactly what was
    // offered then, even if the helper has since loaded something else.
    const std::int32_t type = _selectedType;
    const std::int32_t level = _selectedTypeLevel;
    const std::int32_t gold = _goldCost;
    if (IsLargeSpending(_goldCost, Game::Instance().m_GoldAmount)) {
        bw::Popup(
            "Notice", "GoldSpendConfirmationPopupText",
            [type, level, gold] {
                Ports::Get<CityResearchPort>().StartInstantResearch(type, level, gold);
                bw::HideTopBehindPopup();
            },
            [] { bw::HideTopBehindPopup(); });
    } else {
        Ports::Get<CityResearchPort>().StartInstantResearch(type, level, gold);
    }
    // Reached in both branches, so the guide closes while the confirmation may still be waiting
    // for its answer.
    CloseCurrentGuide();
}

// Serves research only; StartBuild opens the speed-ups for builders itself. The timer is fetched
// at the call because the research may have ended since the button or popup appeared, and then
// there is nothing to speed up.
void UIUpgradeRequirementsStatusHelper::ShowSpeedUpsWindow() {
    const auto timer = Ports::Get<CityResearchPort>().GetFastestResearchTimer();
    if (!timer) {
        bw::HideTop();
        return;
    }
    bw::OpenSpeedUps(timer, false);
}

// The action runs only if the player confirms. It must carry all it needs, since this method is
// static and holds no helper state.
void UIUpgradeRequirementsStatusHelper::ShowTeleportWarning(std::function<void()> action) {
    bw::Popup("BeginnerTeleportWarningTitle", "BeginnerTeleportWarningDescription", std::move(action),
              [] { bw::HideTopBehindPopup(); });
}

void UIUpgradeRequirementsStatusHelper::CloseCurrentGuide() {
    Ports::Get<CityQuestsPort>().CloseCurrentGuide();
}

}  // namespace bluegray
