/*
 * Drives the status panel of the active building: level, picture, a troop or capacity line, and
 * either the upgrade button or the progress of a running upgrade. RefreshView reads tile, timer
 * and building from the shared game state, draws the idle or the upgrading look, and starts a
 * routine that checks the timer every second. When the timer runs out, that routine fetches the
 * new building and switches the panel to idle. Events subscribed on enable rewrite the hospital,
 * embassy and prison lines between refreshes, and disabling ends both the routine and the
 * subscriptions. The demolish button is a small component of its own, which looks up the active
 * tile at each click.
 */
#include "city/ui/ui_buildings_status_helper.hpp"

#include <algorithm>
#include <string>

#include "city/construction/construction_operations.hpp"
#include "city/model/building_capacities.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ports/city_alliance_port.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/ports/city_troops_port.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_modal_stats.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "city/view/building_indicators.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/components_color_library.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace bw = building_windows;

std::string Kilo(std::int64_t value) {
    return Utils::FormatNumberKilo(value);
}

// The static empty table lets callers read capacities and permissions without a null test before
// the requirements are loaded. The lookup is repeated on each call, so a table loaded later is
// picked up.
const BuildRequirementsData& Table() {
    static const BuildRequirementsData kEmpty;
    const auto& requirements = Game::Instance().m_Requirements;
    return requirements ? requirements->BuildRequirementsData() : kEmpty;
}

// Accepts null so that the result of a component lookup can be passed in directly.
void Colour(Image* image, const Color& colour) {
    if (image != nullptr) image->color = colour;
}

}  // namespace

// ---- UIDemolishBuildingButton ----

bool UIDemolishBuildingButton::_hasUpgradeInProgress() {
    // The timer is looked up afresh, because this component stores neither tile nor timer. A timer
    // that has reached zero no longer counts as an upgrade.
    const auto timer = GameBuildings::Of().IsBuildingOnTile(GameManager::activeTileId);
    return timer && timer->TimeLeft() > 0;
}

// After a panel has been duplicated, the copy's reference must lead to the copy's own button and
// not to the one in the original tree.
void UIDemolishBuildingButton::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                        const SceneObject& copyRoot) {
    RetargetToCopy(_button, originalRoot, copyRoot);
}

// The button reference has to be set by the time this runs; with none, no click handler is added.
void UIDemolishBuildingButton::Awake() {
    if (Button* button = _button.Get()) {
        Weak<UIDemolishBuildingButton> self(this);
        button->onClick.AddListener([self] {
            if (auto* b = self.Get()) b->OnClick();
        });
    }
}

void UIDemolishBuildingButton::OnClick() {
    // The upgrade is tested again at the click because SetDemolishButton only greys the button and
    // leaves it clickable. During an upgrade the player gets an explanation whose confirm action
    // does nothing.
    if (_hasUpgradeInProgress()) {
        bw::Popup(
            "Demolish", "DemolishDisabledToolTip", [] {}, nullptr);
        return;
    }
    // The gold check precedes the confirmation, so a failed check ends here without asking the
    // player.
    if (!bw::CheckIfEnoughGoldAvailable(1)) return;
    bw::Popup(
        "Demolish", "AreYouSureDemolishPopUp", [] { ConstructionOperations::InstantDemolish(); },
        [] {
            bw::HideTopBehindPopup();
            Ports::Get<CityServicesPort>().Log_ActionCityView("Demolish", "Instant Demolish Cancel button");
        });
}

// ---- UIBuildingsStatusHelper ----

bool UIBuildingsStatusHelper::_hasUpgradeInProgress() const {
    return upgradeBuildingTimer && upgradeBuildingTimer->TimeLeft() > 0;
}

// Binds the two buttons whose action is fixed. The action button of a running upgrade is left out,
// since UpdateUpgradingStatusButtons gives it a different handler depending on the situation.
void UIBuildingsStatusHelper::Awake() {
    Weak<UIBuildingsStatusHelper> self(this);
    if (Button* info = _buildingInfoButton.Get()) {
        info->onClick.AddListener([self] {
            if (auto* h = self.Get()) h->OnInfoClicked();
        });
    }
    if (Button* upgrade = _upgradeButton.Get()) {
        upgrade->onClick.AddListener([self] {
            if (auto* h = self.Get()) h->OnUpgradeButtonClicked();
        });
    }
}

void UIBuildingsStatusHelper::OnEnable() {
    // No real countdown shows -1, so the first UpdateSlider is not skipped. Without the reset, a
    // panel reopened with the same seconds left as last time would keep its old slider and text.
    lastTimeUpdated = -1;
    RefreshView();
    // Made once per enable, so a refresh never adds a second handler. Each count line belongs to
    // one kind of building: the panel of another building shows none of it.
    const auto shows = [this](std::int32_t type) { return activeBuilding && activeBuilding->Type() == type; };
    // These handlers hold a plain pointer to the panel, so they must be disposed before it goes
    // away; OnDisable does that. The building's kind is tested when the event arrives, which keeps
    // the test right after a refresh has moved to another tile.
    hospital_ = GameManagerEvents::OnUpdateHospitalTroops.Subscribe([this, shows] {
        if (shows(BuildingsTypes::HOSPITAL)) SetHospitalTroopsCount();
    });
    reinforcements_ = GameManagerEvents::OnUpdateReinforcements.Subscribe([this, shows] {
        if (shows(BuildingsTypes::EMBASSY)) SetGarrisonTroopsCount();
    });
    // The prison camp has no case in CountLine, so its two lines stay hidden after a refresh until
    // these events bring their numbers.
    prisoners_ = GameManagerEvents::OnUpdatePrisonCampTroops.Subscribe([this, shows](std::uint32_t count) {
        if (shows(BuildingsTypes::PRISON_CAMP)) SetPrisonCampTroopsCount(count);
    });
    liberation_ = GameManagerEvents::OnUpdatePrisonCampCapacity.Subscribe([this, shows](std::uint32_t count) {
        if (shows(BuildingsTypes::PRISON_CAMP)) SetPrisonCampLiberationCapacity(count);
    });
}

void UIBuildingsStatusHelper::OnDisable() {
    // Stops the check routine along with the handlers, so a hidden panel is no longer redrawn by
    // either. OnEnable sets both up again.
    _timerObservable.Stop();
    hospital_.Dispose();
    reinforcements_.Dispose();
    prisoners_.Dispose();
    liberation_.Dispose();
}

// The result lies between 0 and 4, and is 0 once OnDisable has disposed the four handlers.
std::size_t UIBuildingsStatusHelper::LiveSubscriptions() const {
    std::size_t live = 0;
    for (const Subscription* s : {&hospital_, &reinforcements_, &prisoners_, &liberation_})
        live += s->IsActive() ? 1 : 0;
    return live;
}

void UIBuildingsStatusHelper::PutPicture() {
    Image* image = _buildingImage.Get();
    if (image == nullptr || !activeBuilding) return;
    ResourcesHelper* resources = ResourcesHelper::Instance();
    // Without the resource helper, an empty atlas is passed instead, so the call below has a valid
    // argument in both cases.
    SpriteAtlasCacher none;
    building_indicators::PutBuildingPicture(image, resources != nullptr ? resources->CityMapBuildings : none,
                                            *activeBuilding);
}

void UIBuildingsStatusHelper::RefreshView() {
    // Tile, timer and building are read together so that they describe the same place. A tile
    // outside the table gives no building.
    currentTileId = GameManager::activeTileId;
    upgradeBuildingTimer = GameBuildings::Of().IsBuildingOnTile(currentTileId);
    const auto& tiles = GameManager::buildingTiles;
    activeBuilding = currentTileId >= 0 && static_cast<std::size_t>(currentTileId) < tiles.size()
                         ? tiles[static_cast<std::size_t>(currentTileId)]
                         : nullptr;
    // For an empty tile or a kind without a canvas panel, the method ends before drawing anything.
    if (!activeBuilding || !BuildingsTypes::IsCanvasUiBuilding(activeBuilding->Type())) return;
    PutPicture();
    if (_hasUpgradeInProgress()) {
        SetUpgradingStatus();
    } else {
        SetIdleStatus();
    }
    // One check at a time: the one of the previous refresh ends here.
    _timerObservable.Stop();
    // A refresh can also come from the callback of a help or speed-up request, when the panel may
    // already be disabled. No routine is started then; the next enable does it.
    if (IsActiveAndEnabled()) _timerObservable = StartRoutine(Check());
}

// The first check happens at once and the next ones a second apart. The loop has no end of its
// own: it runs until the routine is stopped by a refresh or by OnDisable.
Routine UIBuildingsStatusHelper::Check() {
    while (true) {
        CheckUpgradeInProgress();
        co_await WaitRealtime{1.0};
    }
}

namespace {
// Level 7 with a maximum of 25 reads as the translated word for level followed by "7/25".
std::string LevelText(const Building& building) {
    return texts::Term("Level") + " " + std::to_string(building.Level()) + "/" +
           std::to_string(Game::constructionMaxLevel);
}
}  // namespace

// Both count lines are hidden first, so nothing remains from the building shown before. CountLine
// has to stay last: it brings back the line that fits the kind, and for one sort of hospital it
// hides the upgrade button and level again.
void UIBuildingsStatusHelper::SetIdleStatus() {
    views::Show(_startUpgradeHolder, true);
    views::Show(_speedupUpgradeHolder, false);
    views::Show(_troopCountText, false);
    views::Show(_prisonTroopCountText, false);
    views::Show(_upgradeBuildingLevelText, true);
    if (activeBuilding) views::SetText(_upgradeBuildingLevelText, LevelText(*activeBuilding));
    SetDemolishButton(true);
    // The button disappears at the maximum level: with a maximum of 25, a level 24 building still
    // shows it and a level 25 one does not.
    views::Show(_upgradeButton, activeBuilding && activeBuilding->Level() <
                                                      static_cast<std::int32_t>(Game::constructionMaxLevel));
    CountLine(false);
}

void UIBuildingsStatusHelper::SetUpgradingStatus() {
    views::Show(_startUpgradeHolder, false);
    views::Show(_speedupUpgradeHolder, true);
    views::Show(_troopCountText, false);
    views::Show(_prisonTroopCountText, false);
    views::Show(_upgradeBuildingLevelText, true);
    if (activeBuilding) {
        // There are two level labels: one belongs to the upgrading holder and is seen only with
        // it, the other sits on the panel itself and shows in both states. Both get the same text.
        views::SetText(_speedupBuildingLevelText, LevelText(*activeBuilding));
        views::SetText(_upgradeBuildingLevelText, LevelText(*activeBuilding));
    }
    SetDemolishButton(false);
    CountLine(true);
    // Description and slider are filled right away, so the panel does not show old progress until
    // the next check.
    if (upgradeBuildingTimer) {
        views::SetText(_speedupSliderDescription, upgradeBuildingTimer->Description());
        UpdateSlider(upgradeBuildingTimer->TimeLeft());
    }
    UpdateUpgradingStatusButtons();
}

// The port judges the hospital by its content view in the details window. With no window or no
// such view, the answer is false and the building is treated as an ordinary hospital.
bool UIBuildingsStatusHelper::IsAvAHospital() const {
    const UIWindowBuildingDetails* window = UIWindowBuildingDetails::Find();
    const SceneObject* hospital =
        window != nullptr ? window->ContentView(UIWindowBuildingDetails::BuildingContentType::Hospital)
                          : nullptr;
    return hospital != nullptr && Ports::Get<CityTroopsPort>().IsAvAHospital(*hospital);
}

// Picks the line that fits the kind of building. Both status methods call it after hiding the
// count lines, so a kind without a case simply shows none.
void UIBuildingsStatusHelper::CountLine(bool upgrading) {
    if (!activeBuilding) return;
    switch (activeBuilding->Type()) {
        case BuildingsTypes::WALLS:
        case BuildingsTypes::HOUSE:
        case BuildingsTypes::FARM:
        case BuildingsTypes::LUMBER_CAMP:
        case BuildingsTypes::IRON_MINE:
        case BuildingsTypes::QUARRY:
        case BuildingsTypes::UNIVERSITY:
        case BuildingsTypes::WATCHTOWER:
            SetBasicHeader();
            break;
        case BuildingsTypes::BARRACKS:
            SetBarracksTroopsCount();
            break;
        case BuildingsTypes::HOSPITAL:
            SetHospitalTroopsCount();
            // This undoes what the status methods have just shown, so it works only because they
            // call CountLine after showing the level and the upgrade button.
            if (IsAvAHospital()) {
                views::Show(_upgradeButton, false);
                views::Show(_upgradeBuildingLevelText, false);
            }
            break;
        case BuildingsTypes::EMBASSY:
            // The upgrade state matters for the embassy alone: while it is being upgraded, the
            // line stays hidden as SetUpgradingStatus left it.
            if (!upgrading) SetGarrisonTroopsCount();
            break;
        case BuildingsTypes::HALL_OF_WAR:
            SetRallyPointTroopsCount();
            break;
        default:
            break;
    }
}

void UIBuildingsStatusHelper::UpdateUpgradingStatusButtons() {
    Button* button = _speedupButton.Get();
    // Each refresh adds a listener below. Without the removal, a button that changed from help to
    // speed-up would do both on one click. If the upgrade has ended, the button is left without an
    // action.
    if (button != nullptr) button->onClick.RemoveAllListeners();
    if (!_hasUpgradeInProgress()) return;
    const ComponentsColorLibrary& colours = ComponentsColorLibrary::Instance();
    const auto& user = Game::Instance().m_User;
    const std::int32_t left = upgradeBuildingTimer->TimeLeft();
    const char* caption = nullptr;
    Color buttonColour, sliderColour;
    // The three branches differ in caption, colours and method. Keeping the method in a pointer
    // lets one listener below serve whichever was chosen.
    void (UIBuildingsStatusHelper::*handler)() = nullptr;
    // Help is tested before the time limit, so it wins even when the rest would be free. With 200
    // seconds left and a limit of 300, an alliance member who has not asked yet sees "Help", and
    // anyone else sees "Free". At 301 seconds the second case becomes "SpeedUp".
    if (user && user->IsInAlliance() && !upgradeBuildingTimer->isHelpRequested()) {
        caption = "Help";
        handler = &UIBuildingsStatusHelper::OnHelpButtonClicked;
        buttonColour = colours.orangeButton;
        sliderColour = colours.orangeSlider;
    } else if (left > ConstructionOperations::FreeCompletionLimit()) {
        caption = "SpeedUp";
        handler = &UIBuildingsStatusHelper::OnSpeedupButtonClicked;
        buttonColour = colours.blueButton;
        sliderColour = colours.blueSlider;
    } else {
        caption = "Free";
        handler = &UIBuildingsStatusHelper::OnFreeSpeedupButtonClicked;
        buttonColour = colours.purpleButton;
        sliderColour = colours.purpleSlider;
    }
    views::SetText(_speedupButtonLabel, texts::Term(caption));
    if (button != nullptr) {
        Colour(button->Object().GetComponent<Image>(), buttonColour);
        Weak<UIBuildingsStatusHelper> self(this);
        // The click goes through a weak reference, so it does nothing once the panel is gone.
        button->onClick.AddListener([self, handler] {
            if (auto* h = self.Get()) (h->*handler)();
        });
    }
    if (Slider* slider = _speedupSlider.Get()) {
        // The colour belongs to the image on the slider's fill part. A slider without a fill, or a
        // fill without an image, is passed on as null, which Colour ignores.
        RectTransform* fill = slider->fillRect.Get();
        Colour(fill != nullptr ? fill->Object().GetComponent<Image>() : nullptr, sliderColour);
    }
}

// Redraws only when the number of seconds has changed. The second is recorded after the null
// tests, so a call that could not draw does not count as drawn.
void UIBuildingsStatusHelper::UpdateSlider(std::int32_t secondsLeft) {
    Slider* slider = _speedupSlider.Get();
    Text* timer = _speedupSliderTimer.Get();
    if (secondsLeft == lastTimeUpdated || slider == nullptr || timer == nullptr || !upgradeBuildingTimer)
        return;
    lastTimeUpdated = secondsLeft;
    // Progress is the share of the whole duration already passed: with 600 seconds in total and
    // 150 left, the slider stands at (600 - 150) / 600 = 0.75.
    const std::int32_t real = upgradeBuildingTimer->RealTime();
    // A timer without a real time has nothing to measure progress against.
    slider->SetValue(real > 0 ? static_cast<float>(real - secondsLeft) / static_cast<float>(real) : 0.0f);
    timer->text = Utils::FormatTimeShort(static_cast<float>(secondsLeft));
}

void UIBuildingsStatusHelper::CheckUpgradeInProgress(long /*notUsed*/) {
    // While the upgrade runs, a check moves the slider and nothing else; the rest of the panel
    // waits for the next refresh or for the end of the upgrade.
    if (_hasUpgradeInProgress()) {
        UpdateSlider(upgradeBuildingTimer->TimeLeft());
        return;
    }
    // The visible upgrading holder is the sign that the end has not been handled yet.
    // SetIdleStatus hides it, so the checks that follow return here and the switch to idle happens
    // once per upgrade.
    SceneObject* holder = _speedupUpgradeHolder.Get();
    if (holder == nullptr || !holder->ActiveSelf()) return;
    // The construction's end put a new building of the next level on the tile: the idle status
    // shows that one, not the building the panel was drawn with.
    const auto& tiles = GameManager::buildingTiles;
    if (currentTileId >= 0 && static_cast<std::size_t>(currentTileId) < tiles.size() &&
        tiles[static_cast<std::size_t>(currentTileId)] != nullptr)
        activeBuilding = tiles[static_cast<std::size_t>(currentTileId)];
    // The picture is set again because the new level may have a different one, and SetIdleStatus
    // does not touch it.
    PutPicture();
    SetIdleStatus();
}

void UIBuildingsStatusHelper::SetBasicHeader() {
    views::Show(_troopCountText, false);
}

void UIBuildingsStatusHelper::SetBarracksTroopsCount() {
    views::Show(_troopCountText, true);
    views::SetText(_troopCountText, texts::Term("BarracksTotalTroops") + ": " +
                                        Kilo(Ports::Get<CityTroopsPort>().TotalTroopsInBarracks()));
}

void UIBuildingsStatusHelper::SetHospitalTroopsCount() {
    const UIWindowBuildingDetails* window = UIWindowBuildingDetails::Find();
    // Without the details window there is no selection to count, so the line stays as the caller
    // left it.
    if (window == nullptr) return;
    const SceneObject* hospital = window->ContentView(UIWindowBuildingDetails::BuildingContentType::Hospital);
    const CityTroopsPort& troops = Ports::Get<CityTroopsPort>();
    const auto& capacities = Game::Instance().m_BuildingCapacities;
    // Capacities that are not loaded count as 0 beds, and a missing hospital view as 0 selected
    // troops, so the line still appears, as 0 of 0 or 0 of the beds.
    const std::uint64_t beds = capacities ? capacities->GetHospitalBeds() : 0;
    const std::uint64_t selected = hospital != nullptr ? troops.SelectedInjuredTroopsToHeal(*hospital) : 0;
    // The formatter takes a signed number. A count above the largest signed 64-bit value would
    // turn negative in the conversion, so it is capped there first.
    const auto clip = [](std::uint64_t v) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(v, 9223372036854775807ull));
    };
    std::string text;
    // This sort of hospital shows a single figure, the most troops it accepts, and no comparison
    // with beds.
    if (hospital != nullptr && troops.IsAvAHospital(*hospital)) {
        text = texts::Term("HealCapacity") + ": <color=#805E4B>" +
               Kilo(clip(troops.MaxAllowedInjuredTroops(*hospital))) + "</color>";
    } else {
        // The selected figure turns red when it exceeds the beds: 1500 selected with 1000 beds is
        // red, while exactly 1000 keeps the normal colour.
        text = texts::Term("HealCapacity") + ": <color=#" + (selected > beds ? "FF0000" : "805E4B") + ">" +
               Kilo(clip(selected)) + "</color>/" + Kilo(clip(beds));
    }
    views::Show(_troopCountText, true);
    views::SetText(_troopCountText, text);
}

std::int64_t UIBuildingsStatusHelper::CalculateReinforcementsTroopCount() {
    return Ports::Get<CityMarchesPort>().ReceivedReinforcementsTroops();
}

void UIBuildingsStatusHelper::SetGarrisonTroopsCount() {
    views::Show(_troopCountText, true);
    views::SetText(_troopCountText, texts::Term("ReinforceCapacity") + ": " +
                                        Kilo(CalculateReinforcementsTroopCount()) + " / " +
                                        Kilo(Ports::Get<CityMarchesPort>().EmbassyTroopCapacity()));
}

void UIBuildingsStatusHelper::SetRallyPointTroopsCount() {
    // The level comes from a lookup by kind and not from activeBuilding, so the method does not
    // need an active building.
    const std::int32_t level = GameBuildings::Of().GetBuildingLevel(BuildingsTypes::HALL_OF_WAR);
    views::Show(_troopCountText, true);
    views::SetText(_troopCountText,
                   texts::Term("RallyCapacity") + ": " + Kilo(Table().GetHallOfWarRallyCapacity(level)));
}

// The number of prisoners is handed in by the event, while the capacity is looked up here from the
// requirements table for the camp's level. Until the table is loaded, the lookup goes to the empty
// one.
void UIBuildingsStatusHelper::SetPrisonCampTroopsCount(std::uint32_t prisonersCount) {
    const std::int32_t level = GameBuildings::Of().GetBuildingLevel(BuildingsTypes::PRISON_CAMP);
    views::Show(_troopCountText, true);
    views::SetText(_troopCountText, texts::Term("PrisonCampCapacity") + ": " + Kilo(prisonersCount) + " / " +
                                        Kilo(Table().GetCapacity(BuildingsTypes::PRISON_CAMP, level)));
}

void UIBuildingsStatusHelper::SetPrisonCampLiberationCapacity(std::uint32_t prisonersCount) {
    const std::int32_t level = GameBuildings::Of().GetBuildingLevel(BuildingsTypes::PRISON_CAMP);
    // Uses the second count label, placed below the first, so a prison camp can show its prisoners
    // and its liberation capacity together.
    views::Show(_prisonTroopCountText, true);
    views::SetText(_prisonTroopCountText,
                   texts::Term("PrisonCampResurrectCapacity") + ": " + Kilo(prisonersCount) + " / " +
                       Kilo(Table().GetLiberateCapacity(BuildingsTypes::PRISON_CAMP, level)));
}

// Two separate decisions: the kind of building decides whether the button is visible, and the flag
// decides how bright it looks. The flag does not block clicks; UIDemolishBuildingButton answers a
// click during an upgrade with an explanation.
void UIBuildingsStatusHelper::SetDemolishButton(bool isEnabled) {
    // Only a building whose kind may be demolished offers the button (the castle, a house... do not):
    // the server refuses the others.
    if (Image* background = _demolishButtonBackgroundImage.Get())
        background->Object().SetActive(activeBuilding && Table().CanDemolish(activeBuilding->Type()));
    // Alpha is a fraction from 0 to 1, so the steps out of 255 are divided: 60 gives about 0.24
    // for the normal look and 15 about 0.06 for the greyed one.
    if (Image* background = _demolishButtonBackgroundImage.Get())
        background->color.a = isEnabled ? 60.0f / 255 : 15.0f / 255;
    if (Image* icon = _demolishButtonIconImage.Get()) {
        Color colour = Utils::HexToColor(isEnabled ? "FFF7DA" : "DCDCDC");
        // The hex strings carry no transparency, so alpha is set separately: fully opaque, or
        // about 0.2 when greyed.
        colour.a = isEnabled ? 1.0f : 50.0f / 255;
        icon->color = colour;
    }
}

void UIBuildingsStatusHelper::OnInfoClicked() {
    UIModalStats* stats = UIModalStats::Show();
    // The window opens in any case, but it is filled only when there is an active building to
    // describe.
    if (stats != nullptr && activeBuilding) stats->SetForBuildingStats(activeBuilding->Type(), currentTileId);
}

void UIBuildingsStatusHelper::OnUpgradeButtonClicked() {
    if (!activeBuilding) return;
    ConstructionOperations::LogBuildingUpgrade(activeBuilding->Type());
    UIWindowUpgradeRequirements* requirements = UIWindowUpgradeRequirements::Find();
    // If the requirements window cannot be found, its screen is opened without being filled from
    // here. If it is found, it gets the current level first, and the screen opens only when it
    // reports success.
    if (requirements == nullptr) {
        bw::ShowScreen(UIWindowUpgradeRequirements::kScreenName, true);
        return;
    }
    if (requirements->ShowConstructionRequirements(activeBuilding->Level()))
        bw::ShowScreen(UIWindowUpgradeRequirements::kScreenName, true);
}

// The refresh after the request chooses the action button anew, since help already asked for no
// longer leads to "Help". The weak reference covers an answer that arrives after the panel is
// gone.
void UIBuildingsStatusHelper::OnHelpButtonClicked() {
    Weak<UIBuildingsStatusHelper> self(this);
    Ports::Get<CityAlliancePort>().RequestHelp(upgradeBuildingTimer, [self] {
        if (auto* h = self.Get()) h->RefreshView();
    });
}

void UIBuildingsStatusHelper::OnFreeSpeedupButtonClicked() {
    Weak<UIBuildingsStatusHelper> self(this);
    // Refreshing afterwards reads the timer again, so a finished upgrade turns the panel to idle
    // without waiting for the next check.
    Ports::Get<ItemsPort>().UseFreeSpeedUp(upgradeBuildingTimer, [self] {
        if (auto* h = self.Get()) h->RefreshView();
    });
}

void UIBuildingsStatusHelper::OnSpeedupButtonClicked() {
    bw::OpenSpeedUps(upgradeBuildingTimer, true);
}

// Builds the widget tree in code and stores the references that the methods above use. The idle
// and upgrading holders occupy the same place and are meant to be shown in turn. The panel lives
// on an object under the given parent.
UIBuildingsStatusHelper* UIBuildingsStatusHelper::Build(SceneObject& parent) {
    SceneObject* root = views::MakeRect("Status Panel", &parent, {1000, 420}, {0, 600});
    auto* panel = root->AddComponent<UIBuildingsStatusHelper>();
    panel->_buildingImage = Weak<Image>(views::Picture("Building", root, {300, 300}, {-330, 0}));
    // The troop counts are written in dark ink with coloured figures, each on a light plate of its
    // own that shows with it.
    constexpr Color kInk{0.07f, 0.07f, 0.07f, 1};
    auto count = [root, kInk](const std::string& name, float y) {
        Text* text = views::Label(name, root, {600, 50}, {170, y}, 26, kInk);
        auto* plate = text->Object().AddComponent<Image>();
        plate->spriteName = "count_plate";
        // The plate is decoration and must not catch clicks meant for something beneath it.
        plate->raycastTarget = false;
        return Weak<Text>(text);
    };
    panel->_troopCountText = count("Troop Count", -120);
    panel->_prisonTroopCountText = count("Prison Troop Count", -170);
    panel->_upgradeBuildingLevelText = Weak<Text>(views::Label("Level", root, {600, 50}, {170, 150}, 30));

    SceneObject* idle = views::MakeRect("Idle", root, {600, 200}, {170, 20});
    panel->_startUpgradeHolder = Weak<SceneObject>(idle);
    panel->_upgradeButton =
        Weak<Button>(views::MakeButton("Upgrade", idle, {300, 100}, {-120, 0}, views::TermKey{"Upgrade"}));
    panel->_buildingInfoButton = Weak<Button>(views::MakeButton("Info", idle, {100, 100}, {120, 0}, "i"));

    SceneObject* upgrading = views::MakeRect("Upgrading", root, {600, 200}, {170, 20});
    // Starts hidden, so the panel begins in its idle form and CheckUpgradeInProgress sees no
    // finished upgrade to handle.
    upgrading->SetActive(false);
    panel->_speedupUpgradeHolder = Weak<SceneObject>(upgrading);
    panel->_speedupBuildingLevelText = Weak<Text>(views::Label("Level", upgrading, {600, 40}, {0, 80}, 26));
    panel->_speedupSliderDescription =
        Weak<Text>(views::Label("Description", upgrading, {400, 40}, {-100, 30}, 24));
    Slider* slider = views::MakeSlider("Slider", upgrading, {560, 40}, {0, -10});
    // UpdateSlider sets a fraction between 0 and 1. With whole numbers, the bar could only be
    // empty or full. It is also made not interactable, because it displays progress and takes no
    // input.
    slider->wholeNumbers = false;
    slider->maxValue = 1;
    slider->interactable = false;
    SceneObject* fill = views::MakeRect("Fill", &slider->Object(), {560, 40});
    fill->AddComponent<Image>()->spriteName = "slider_fill";
    // UpdateUpgradingStatusButtons reaches the bar's image through this reference when it colours
    // the slider.
    slider->fillRect = Weak<RectTransform>(fill->GetComponent<RectTransform>());
    panel->_speedupSlider = Weak<Slider>(slider);
    panel->_speedupSliderTimer = Weak<Text>(views::Label("Time Left", upgrading, {200, 40}, {200, 30}, 24));
    // The caption is empty because UpdateUpgradingStatusButtons writes "Help", "SpeedUp" or "Free"
    // along with the matching handler.
    Button* speedup = views::MakeButton("Action", upgrading, {260, 90}, {0, -80}, "");
    panel->_speedupButton = Weak<Button>(speedup);
    panel->_speedupButtonLabel = Weak<Text>(views::Caption(speedup));

    // The demolish button shows in both states, greyed while the building is upgraded, for the kinds
    // that may be demolished.
    SceneObject* demolish = views::MakeRect("Demolish", root, {100, 100}, {440, 150});
    // The background sits on the same object as the button, with the icon below it. Hiding the
    // background's object in SetDemolishButton therefore hides the complete button.
    auto* background = demolish->AddComponent<Image>();
    background->spriteName = "button_round";
    panel->_demolishButtonBackgroundImage = Weak<Image>(background);
    panel->_demolishButtonIconImage =
        Weak<Image>(views::Picture("Icon", demolish, {70, 70}, {0, 0}, "demolish_icon"));
    auto* demolishButton = demolish->AddComponent<UIDemolishBuildingButton>();
    Button* button = demolish->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    demolishButton->_button = Weak<Button>(button);
    return panel;
}

}  // namespace bluegray
