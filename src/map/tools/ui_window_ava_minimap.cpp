/*
 * Shows the minimap of a kingdom or battlefield as a window over a pool of reusable markers. Set
 * stores the kingdom and map type; OnShow then sizes the zone and requests the records, and once
 * they arrive AddBuildingsOnMap takes markers from the pool, activates, positions and fills them.
 * Hiding the window deactivates the markers, which frees them for the next show and drops their
 * subscriptions and timers. The switches live in the shared MiniMapSettings: a building marker
 * reads them when it is filled and hears later changes through static events. A tap on a marker
 * hides the screen and moves the map to the record's coordinates.
 */
#include "map/tools/ui_window_ava_minimap.hpp"

#include <fmt/format.h>
#include <chrono>

#include "core/game/game_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "map/tools/minimap_data.hpp"
#include "map/tools/minimap_layout.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using BuildingKind = MiniMapBuilding::BuildingType;

void AvAMiniMapMetric(const std::string& name, const JsonObject& parameters) {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, parameters);
}

std::int64_t AvAMiniMapAllianceId() {
    const auto& user = Game::Instance().m_User;
    return user != nullptr ? user->AllianceId : 0;
}

const char* BuildingKindName(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::Wonder:
            return "Wonder";
        case BuildingKind::Gathering:
            return "Gathering";
        case BuildingKind::Resource:
            return "Resource";
        case BuildingKind::AllianceMember:
            return "AllianceMember";
    }
    // Reached only by a value outside the enumerators, since each listed kind returns above.
    return "Wonder";
}

// One marker from the template, hidden, in the map zone.
UIMiniMapBuilding* MakeMiniMapMarker(SceneObject& zone);

}  // namespace

// ---- UIMiniMapBuilding

std::string UIMiniMapBuilding::BuildingSpriteById(std::int32_t typeId) {
    switch (typeId) {
        case 1:
            return "wonder_icon";
        case 10:
            return "superwonder_icon";
        case 27:
            return "ava_townhall";
        case 28:
            return "ava_stables";
        case 29:
            return "ava_saloon";
        case 30:
            return "ava_blockhouse";
        case 31:
            return "ava_bank";
        case 32:
            return "ava_generalstore";
        case 33:
            return "ava_trainstation";
        default:
            // Ids 11 to 26 share one sprite, so 15 gives miniwonder_icon, while an id with no
            // case, such as 34, gives an empty name. On a battlefield Set appends a colour suffix
            // to the result, so the base names must not carry one.
            return typeId >= 11 && typeId <= 26 ? "miniwonder_icon" : "";
    }
}

void UIMiniMapBuilding::Awake() {
    Weak<UIMiniMapBuilding> self(this);
    if (Button* button = _button.Get())
        button->onClick.AddListener([self] {
            if (UIMiniMapBuilding* marker = self.Get()) marker->OnTap();
        });
}

// Makes the marker neutral for its next use from the pool. _isResource goes back to false only
// here, not in either Set, so a marker must be deactivated between two records; a former wagon
// would otherwise keep its info plate hidden from the toggles. Dropping the subscriptions and the
// timer keeps an idle marker from reacting.
void UIMiniMapBuilding::OnDisable() {
    _switches.clear();
    _isResource = false;
    views::Show(_glow, false);
    _timerObservable.Dispose();
}

// Fills the marker with a wonder or a wagon. The common parts are reset first because a pooled
// marker still shows what its last record left; the record's dynamic type then picks the branch. A
// null record changes nothing.
void UIMiniMapBuilding::Set(std::shared_ptr<MiniMapBuilding> building, KingdomType mapType,
                            std::int32_t displayKingdomID) {
    if (!building) return;
    _record = std::move(building);
    _displayKingdomID = displayKingdomID;
    Weak<UIMiniMapBuilding> self(this);
    _switches.clear();
    _switches.push_back(UIWindowAvAMiniMap::OnTogglePoints.Subscribe([self](bool on) {
        if (UIMiniMapBuilding* marker = self.Get()) marker->OnTogglePoints(on);
    }));
    _switches.push_back(UIWindowAvAMiniMap::OnToggleNames.Subscribe([self](bool on) {
        if (UIMiniMapBuilding* marker = self.Get()) marker->OnToggleNames(on);
    }));
    views::Show(_building, true);
    views::Show(_allianceMember, false);
    views::SetText(_buildingName, Utils::EscapeRichText(_record->BuildingName));
    views::Show(_pointsContainer, false);
    views::Show(_buildingDescription, false);
    views::Show(_pointsColor, false);
    views::Show(_sliderContainer, false);
    views::Show(_glow, false);
    // The plate carries both the name and the points, so it shows when either switch is on. The
    // wagon branch hides it again.
    views::Show(_buildingInfoPlate, MiniMapSettings::NamesVisible || MiniMapSettings::PointsVisible);
    views::Show(_buildingName, MiniMapSettings::NamesVisible);
    Image* picture = _buildingImage.Get();
    const std::int64_t alliance = AvAMiniMapAllianceId();
    if (const auto* wonder = dynamic_cast<const MiniMapWonder*>(_record.get())) {
        const bool own = wonder->OwnedByAlliance(alliance);
        if (mapType == KingdomType::AvA) {
            views::Show(_pointsColor, true);
            // Occupation is tested before ownership, so an empty building is grey whatever own
            // says. Type 27 held by the player's alliance gets 42A8FF and ava_townhall_blue;
            // empty, it gets B3B3B3 and ava_townhall_grey.
            const char* hex = !wonder->IsOccupied ? "B3B3B3" : own ? "42A8FF" : "FF0700";
            const char* suffix = !wonder->IsOccupied ? "_grey" : own ? "_blue" : "_red";
            if (Image* tint = _pointsColor.Get()) tint->color = Utils::HexToColor(hex);
            if (wonder->HasTimer()) {
                views::Show(_sliderContainer, true);
                // The subscription is kept in _timerObservable so that OnDisable can end it when
                // the marker is freed, and UpdateTimer when the time is up. The tick at start sets
                // the slider at once instead of leaving an earlier record's value for a second.
                _timerObservable = Interval(
                    1.0,
                    [self](std::int64_t) {
                        if (UIMiniMapBuilding* marker = self.Get()) marker->UpdateTimer();
                    },
                    TimerOptions{.tickAtStart = true, .owner = &Object()});
            }
            if (picture != nullptr) picture->spriteName = BuildingSpriteById(wonder->TypeId) + suffix;
            views::Show(_glow, wonder->TypeId == 27);
            const auto& ava = Game::Instance().AvAEvent;
            bool known = false;
            if (ava) {
                // Points belong only to types the current event lists. Without an event known
                // stays false, so the read through ava further down, made only when known is true,
                // cannot meet a null event.
                for (const auto& kind : ava->Buildings)
                    known =
                        known || (kind && static_cast<std::int32_t>(kind->BuildingType) == wonder->TypeId);
            }
            views::Show(_pointsContainer, known && MiniMapSettings::PointsVisible);
            const AvABuildingRequirement* rule = nullptr;
            if (known) {
                for (const auto& requirement : ava->AvABuildingRequirements) {
                    if (requirement &&
                        static_cast<std::int32_t>(requirement->BuildingType) == wonder->TypeId) {
                        rule = requirement.get();
                        break;
                    }
                }
            }
            // A listed type with no requirement keeps its colour mark but shows no number.
            views::Show(_points, rule != nullptr);
            if (rule != nullptr)
                views::SetText(_points, Utils::FormatNumber(static_cast<std::int64_t>(rule->PointPerMinute)));
        } else {
            if (picture != nullptr) picture->spriteName = BuildingSpriteById(wonder->TypeId);
            views::Show(_pointsContainer, false);
            views::Show(_buildingDescription, true);
            // fmt::runtime has the pattern checked when the text is formatted, so a placeholder
            // without an argument throws there. Acronym ABC and name Riders read as <ABC> Riders
            // in the alliance's colour; those brackets come from the pattern, so only the two
            // names are escaped.
            views::SetText(_buildingDescription,
                           wonder->IsOccupied ? fmt::format(fmt::runtime(_doubleValuesFormat),
                                                            minimap_layout::AllianceColorHex(own),
                                                            Utils::EscapeRichText(wonder->AllianceAcronym),
                                                            Utils::EscapeRichText(wonder->AllianceName))
                                              : fmt::format(fmt::runtime(_singleValueFormat), "808080", "-"));
        }
    } else if (const auto* wagon = dynamic_cast<const MiniMapResource*>(_record.get())) {
        // With this flag on, OnTogglePoints and OnToggleNames leave the info plate hidden, and the
        // name and points inside it stay unseen with it.
        _isResource = true;
        views::Show(_buildingInfoPlate, false);
        if (picture != nullptr) {
            picture->spriteName = !wagon->IsOccupied
                                      ? std::string("ava_blacksmithwagon_grey")
                                      : fmt::format("ava_blacksmithwagon{}",
                                                    wagon->OwnedByAlliance(alliance) ? "_blue" : "_red");
        }
    }
}

// Turns the marker into an alliance member's. The plate, labels and slider all sit under
// _building, so hiding that one object hides whatever an earlier record left. No switch is
// subscribed to, as a member shows neither name nor points.
void UIMiniMapBuilding::Set(std::shared_ptr<MiniMapAllianceMember> member, std::int32_t displayKingdomID) {
    if (!member) return;
    _record = std::move(member);
    _displayKingdomID = displayKingdomID;
    views::Show(_building, false);
    views::Show(_allianceMember, true);
}

// The plate is shared with the name, so turning the points off hides it only if the name is hidden
// too. With both on, points off leaves the plate up for the name, and names off then removes it
// through OnToggleNames.
void UIMiniMapBuilding::OnTogglePoints(bool visible) {
    if (visible) {
        views::Show(_pointsContainer, true);
        if (!_isResource) views::Show(_buildingInfoPlate, true);
        return;
    }
    views::Show(_pointsContainer, false);
    const Text* name = _buildingName.Get();
    if (!_isResource && (name == nullptr || !name->Object().ActiveSelf()))
        views::Show(_buildingInfoPlate, false);
}

// Mirror of OnTogglePoints: the label is hidden first, then the plate goes if the points are
// already hidden. Whichever switch is turned off last removes the plate.
void UIMiniMapBuilding::OnToggleNames(bool visible) {
    if (visible) {
        views::Show(_buildingName, true);
        if (!_isResource) views::Show(_buildingInfoPlate, true);
        return;
    }
    views::Show(_buildingName, false);
    const SceneObject* points = _pointsContainer.Get();
    if (!_isResource && (points == nullptr || !points->ActiveSelf())) views::Show(_buildingInfoPlate, false);
}

// Fills the slider by the share of the occupation that has passed: with TimeLeft 600 and 150
// seconds to go it shows 1 - 150 / 600 = 0.75. The test for 0 also guards that division.
void UIMiniMapBuilding::UpdateTimer() {
    const auto* wonder = dynamic_cast<const MiniMapWonder*>(_record.get());
    if (wonder == nullptr || wonder->TimeLeft == 0) return;
    const auto end = wonder->OccupationStartAt + std::chrono::seconds(wonder->TimeLeft);
    const auto now = Clock::ServerNow();
    // Past the end the timer stops itself and the bar goes, so below this point left is not
    // negative and the slider value does not exceed 1.
    if (now > end) {
        _timerObservable.Dispose();
        views::Show(_sliderContainer, false);
        return;
    }
    const double left = std::chrono::duration<double>(end - now).count();
    if (Slider* slider = _slider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(1.0 - left / static_cast<double>(wonder->TimeLeft)));
}

void UIMiniMapBuilding::OnTap() {
    if (!_record) return;
    if (_record->Type == BuildingKind::AllianceMember) {
        AvAMiniMapMetric("tapOnMiniMapAllianceMember", {});
    } else {
        AvAMiniMapMetric("tapOnMiniMapBuilding", {{"buildingId", _record->TypeId},
                                                  {"buildingType", BuildingKindName(_record->Type)}});
    }
    // The screen is hidden before the map moves. If that disables this marker, OnDisable still
    // leaves _record in place, so the coordinates can be read afterwards.
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    map_go_to::GoToMapCoordinates(static_cast<std::int32_t>(_record->Coordinates.x),
                                  static_cast<std::int32_t>(_record->Coordinates.y), _displayKingdomID);
}

// ---- UIWindowAvAMiniMap

void UIWindowAvAMiniMap::Awake() {
    SimpleTweenScreen::Awake();
    MiniMapSettings::Reset();
    Weak<UIWindowAvAMiniMap> self(this);
    // Binds a button to a method through a member pointer. A button that is not set is skipped,
    // and the weak reference turns a tap into a no-op once the window is gone.
    const auto bind = [self](const Weak<Button>& button, void (UIWindowAvAMiniMap::*action)()) {
        if (Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (UIWindowAvAMiniMap* window = self.Get()) (window->*action)();
            });
    };
    bind(_toggleNamesButton, &UIWindowAvAMiniMap::ToggleNames);
    bind(_togglePointsButton, &UIWindowAvAMiniMap::TogglePoints);
    bind(_toggleStatusButton, &UIWindowAvAMiniMap::ToggleStatus);
    bind(_toggleButtonsButton, &UIWindowAvAMiniMap::ToggleButtons);
    if (Button* close = _close.Get())
        close->onClick.AddListener([self] {
            if (UIWindowAvAMiniMap* window = self.Get())
                if (ScreenManager* screens = window->screenManager.Get()) screens->Hide();
        });
}

// Only stores the values; the next OnShow takes the buttons, the zone's size and the request from
// them. It must come before the show, because with the id still 0 nothing is requested.
void UIWindowAvAMiniMap::Set(std::int32_t kingdomId, KingdomType mapType) {
    _displayKingdomID = kingdomId;
    _mapType = mapType;
}

void UIWindowAvAMiniMap::ShowChecks() {
    views::Show(_toggleNamesCheck, MiniMapSettings::NamesVisible);
    views::Show(_togglePointsCheck, MiniMapSettings::PointsVisible);
    views::Show(_toggleStatusCheck, MiniMapSettings::StatusVisible);
}

// The zone gets its size before the request starts, because GetBuildingCoords scales by that size
// when the records arrive. The player marker is hidden each time, since SetPlayerPosition leaves
// it untouched when the player is in another kingdom and it would otherwise stay from an earlier
// show.
void UIWindowAvAMiniMap::OnShow() {
    SimpleTweenScreen::OnShow();
    if (MainUIView* hud = MainUIView::Find(); hud != nullptr && !hud->IsVisible()) hud->Show();
    ShowChecks();
    const bool ava = _mapType == KingdomType::AvA;
    for (const Weak<Button>* button : {&_toggleNamesButton, &_togglePointsButton, &_toggleStatusButton})
        views::Show(*button, ava);
    views::Show(_playerPos, false);
    SetSizeFromRation();
    RequestMapBuildings();
    OnChangeVisibility.Invoke(MiniMapSettings::StatusVisible);
}

void UIWindowAvAMiniMap::OnHide() {
    // Deactivating is what frees a marker: GetPooledObject looks for inactive ones.
    for (const Weak<RectTransform>& marker : _pooledObjects) views::Show(marker, false);
    // Listeners get false whatever the switch says, while StatusVisible itself is left alone, so
    // the next OnShow sends them the player's last choice.
    OnChangeVisibility.Invoke(false);
}

// Fits the zone to the map type. It computes from the bounds, not from the zone's present size, so
// repeated shows give the same result instead of shrinking it step by step.
void UIWindowAvAMiniMap::SetSizeFromRation() {
    RectTransform* zone = _mapZone.Get();
    const RectTransform* bounds = _mapBounds.Get();
    if (zone != nullptr && bounds != nullptr)
        zone->sizeDelta = minimap_layout::ZoneSize(bounds->sizeDelta, _mapType);
}

// Sets the title and starts the request. A battlefield's id is sent as it is, while for other maps
// the display id is first turned into the real one. With id 0 it returns at once and even the
// title keeps its old text.
void UIWindowAvAMiniMap::RequestMapBuildings() {
    if (_displayKingdomID == 0) return;
    std::int32_t kingdom = _displayKingdomID;
    if (_mapType == KingdomType::AvA) {
        views::SetText(_title, texts::Term("AvaMinimapTitle"));
    } else {
        std::string title = texts::Term("MinimapTitle");
        // Only the first placeholder is replaced, and a text without one is shown unchanged. For
        // kingdom 42, "Kingdom {KINGDOM_NUMBER}" becomes "Kingdom 42".
        if (const auto at = title.find("{KINGDOM_NUMBER}"); at != std::string::npos)
            title.replace(at, std::string_view("{KINGDOM_NUMBER}").size(), std::to_string(_displayKingdomID));
        views::SetText(_title, title);
        kingdom = KingdomsHandler::GetRealKingdomId(_displayKingdomID);
    }
    Weak<UIWindowAvAMiniMap> self(this);
    // The callback carries no records: AddBuildingsOnMap reads them from
    // Game::Instance().MiniMapBuildings.
    StartRoutine(minimap_data::IGetMiniMapBuildings(kingdom, [self] {
        if (UIWindowAvAMiniMap* window = self.Get()) window->AddBuildingsOnMap();
    }));
}

// Returns the first inactive marker, or makes one and adds it to the pool. The caller must
// activate the marker before asking for another, or it gets the same one again. Null comes back
// when a new marker is needed and the map zone is gone; callers then stop placing.
UIMiniMapBuilding* UIWindowAvAMiniMap::GetPooledObject() {
    for (const Weak<RectTransform>& pooled : _pooledObjects) {
        RectTransform* rect = pooled.Get();
        if (rect != nullptr && !rect->Object().ActiveSelf())
            return rect->Object().GetComponent<UIMiniMapBuilding>();
    }
    RectTransform* zone = _mapZone.Get();
    if (zone == nullptr) return nullptr;
    UIMiniMapBuilding* marker = MakeMiniMapMarker(zone->Object());
    _pooledObjects.emplace_back(marker->Object().GetComponent<RectTransform>());
    return marker;
}

// Turns grid coordinates into a position within the zone. The extent in tiles follows from the map
// type; without event map data the battlefield's extent is passed as 0 by 0, and without a zone
// the size is.
Vector2 UIWindowAvAMiniMap::GetBuildingCoords(GridVector coordinates) const {
    const RectTransform* zone = _mapZone.Get();
    Vector2 avaHalf{};
    if (const auto& ava = Game::Instance().AvAEvent; ava && ava->MapData)
        avaHalf = {static_cast<float>(ava->MapData->Width), static_cast<float>(ava->MapData->Height)};
    const Vector2 tiles = minimap_layout::TilesOf(_mapType, SuperKingdomHelper::ArenaRadius, avaHalf);
    return minimap_layout::MarkerPosition(coordinates, _mapCenter,
                                          zone != nullptr ? zone->sizeDelta : Vector2{}, tiles);
}

// Places buildings first and alliance members second. With 10 free markers, 8 buildings and 4
// members, the buildings take pool entries 0 to 7, two members take 8 and 9, and two new markers
// are made. The player comes last, after any new markers have joined the zone.
void UIWindowAvAMiniMap::AddBuildingsOnMap() {
    const auto& records = Game::Instance().MiniMapBuildings;
    const auto place = [this](UIMiniMapBuilding* marker, GridVector at, const std::string& name) {
        marker->Object().SetName(name);
        marker->Object().SetActive(true);
        if (auto* rect = marker->Object().GetComponent<RectTransform>())
            rect->anchoredPosition = GetBuildingCoords(at);
    };
    for (const auto& record : records) {
        if (!record || record->Type == MiniMapBuilding::BuildingType::AllianceMember) continue;
        UIMiniMapBuilding* marker = GetPooledObject();
        if (marker == nullptr) return;
        place(marker, record->Coordinates,
              fmt::format("{}___{}", record->TypeId,
                          KingdomsHandler::GetDisplayCoordinatesString(record->Coordinates)));
        marker->Set(record, _mapType, _displayKingdomID);
    }
    for (const auto& record : records) {
        auto member = std::dynamic_pointer_cast<MiniMapAllianceMember>(record);
        if (!member) continue;
        UIMiniMapBuilding* marker = GetPooledObject();
        if (marker == nullptr) return;
        place(marker, member->Coordinates,
              fmt::format("AM___{}", KingdomsHandler::GetDisplayCoordinatesString(member->Coordinates)));
        marker->Set(member, _displayKingdomID);
    }
    SetPlayerPosition();
}

void UIWindowAvAMiniMap::SetPlayerPosition() {
    const auto& user = Game::Instance().m_User;
    RectTransform* player = _playerPos.Get();
    if (user == nullptr || player == nullptr || user->DisplayKingdomId() != _displayKingdomID) return;
    const GridVector at = user->DisplayCoordinates();
    player->Object().SetName(fmt::format("Player_{}", KingdomsHandler::GetDisplayCoordinatesString(at)));
    player->anchoredPosition = GetBuildingCoords(at);
    // Markers made after Build come later than the player among the zone's children, so the player
    // is moved to the end again each time.
    player->Object().SetSiblingIndex(
        player->Object().Parent() != nullptr ? player->Object().Parent()->Children().size() : 0);
    player->Object().SetActive(true);
}

std::vector<UIMiniMapBuilding*> UIWindowAvAMiniMap::ActiveMarkers() const {
    std::vector<UIMiniMapBuilding*> markers;
    for (const Weak<RectTransform>& pooled : _pooledObjects) {
        RectTransform* rect = pooled.Get();
        if (rect != nullptr && rect->Object().ActiveSelf())
            if (auto* marker = rect->Object().GetComponent<UIMiniMapBuilding>()) markers.push_back(marker);
    }
    return markers;
}

// The setting is flipped before the event goes out, so markers already shown follow the event and
// markers filled later read the same value in Set. The metric logs the new state.
void UIWindowAvAMiniMap::ToggleNames() {
    MiniMapSettings::NamesVisible = !MiniMapSettings::NamesVisible;
    OnToggleNames.Invoke(MiniMapSettings::NamesVisible);
    AvAMiniMapMetric("tapMiniMapButton", {{"toggleNamesVisibility", MiniMapSettings::NamesVisible}});
    ShowChecks();
}

void UIWindowAvAMiniMap::TogglePoints() {
    MiniMapSettings::PointsVisible = !MiniMapSettings::PointsVisible;
    OnTogglePoints.Invoke(MiniMapSettings::PointsVisible);
    AvAMiniMapMetric("tapMiniMapButton", {{"togglePointsVisibility", MiniMapSettings::PointsVisible}});
    ShowChecks();
}

// No marker subscribes to this event; it serves listeners outside the window.
void UIWindowAvAMiniMap::ToggleStatus() {
    MiniMapSettings::StatusVisible = !MiniMapSettings::StatusVisible;
    OnChangeVisibility.Invoke(MiniMapSettings::StatusVisible);
    AvAMiniMapMetric("tapMiniMapButton", {{"toggleStatusBar", MiniMapSettings::StatusVisible}});
    ShowChecks();
}

// Folds the row of switches in or out. The state is the holder's own active flag, not part of
// MiniMapSettings, and OnShow does not reset it.
void UIWindowAvAMiniMap::ToggleButtons() {
    if (SceneObject* holder = _buttonsHolder.Get()) holder->SetActive(!holder->ActiveSelf());
}

namespace {

// Builds one marker with two looks under its root, the building and the alliance member; each Set
// overload shows one and hides the other. The marker is returned still inactive, which is the
// state the pool treats as free.
UIMiniMapBuilding* MakeMiniMapMarker(SceneObject& zone) {
    using namespace views;
    SceneObject* root = MakeRect("Marker", &zone, {170, 120});
    // Made inactive: the marker wakes once its parts are set.
    root->SetActive(false);
    auto* marker = root->AddComponent<UIMiniMapBuilding>();
    SceneObject* building = MakeRect("Building", root, {170, 120});
    marker->_building = Weak<SceneObject>(building);
    marker->_glow =
        Weak<SceneObject>(&Picture("Glow", building, {90, 90}, {0, 25}, "minimap_glow")->Object());
    Image* picture = Picture("Image", building, {64, 64}, {0, 25});
    picture->color = Color{0.85f, 0.85f, 0.85f, 1};
    marker->_buildingImage = Weak<Image>(picture);
    auto* button = building->AddComponent<Button>();
    // A nearly invisible image on the 170 by 120 building object gives the button an area to hit,
    // so a tap beside the icon counts as well.
    Image* hit = building->AddComponent<Image>();
    hit->color = Color{0, 0, 0, 0.01f};
    button->targetGraphic = Weak<Graphic>(hit);
    marker->_button = Weak<Button>(button);
    SceneObject* plate = MakeRect("Info Plate", building, {170, 40}, {0, -28});
    plate->AddComponent<Image>()->color = Color{0, 0, 0, 0.75f};
    marker->_buildingInfoPlate = Weak<SceneObject>(plate);
    marker->_buildingName = Weak<Text>(Label("Name", plate, {110, 36}, {-25, 0}, 20));
    SceneObject* points = MakeRect("Points", plate, {56, 36}, {56, 0});
    marker->_pointsContainer = Weak<SceneObject>(points);
    marker->_pointsColor = Weak<Image>(Picture("Color", points, {14, 14}, {-20, 0}));
    marker->_points = Weak<Text>(Label("Text", points, {36, 36}, {8, 0}, 18));
    marker->_buildingDescription = Weak<Text>(Label("Description", building, {170, 30}, {0, -55}, 18));
    SceneObject* sliderContainer = MakeRect("Occupation", building, {120, 12}, {0, 62});
    marker->_sliderContainer = Weak<SceneObject>(sliderContainer);
    // UpdateTimer writes fractions from 0 to 1, so the maximum is 1 and whole numbers are off. The
    // bar only displays, so it takes no input.
    Slider* bar = MakeSlider("Slider", sliderContainer, {120, 12}, {0, 0});
    bar->wholeNumbers = false;
    bar->maxValue = 1;
    bar->interactable = false;
    marker->_slider = Weak<Slider>(bar);
    SceneObject* member = MakeRect("Alliance Member", root, {40, 40});
    Image* memberImage = member->AddComponent<Image>();
    memberImage->spriteName = "minimap_alliance_member";
    memberImage->color = Color{0.26f, 0.66f, 1, 1};
    auto* memberButton = member->AddComponent<Button>();
    memberButton->targetGraphic = Weak<Graphic>(memberImage);
    // _button holds the building's button and is the one Awake binds, so the member's button is
    // bound here. Both lead to OnTap.
    memberButton->onClick.AddListener([weak = Weak<UIMiniMapBuilding>(marker)] {
        if (UIMiniMapBuilding* m = weak.Get()) m->OnTap();
    });
    marker->_allianceMember = Weak<SceneObject>(member);
    return marker;
}

}  // namespace

SceneObject* UIWindowAvAMiniMap::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* window = root->AddComponent<UIWindowAvAMiniMap>();
    window->_title = Weak<Text>(Label("Title", root, {800, 80}, {0, 800}, 40));
    window->_close = Weak<Button>(MakeButton("Close", root, {100, 100}, {460, 800}, "X"));
    SceneObject* bounds = MakeRect("Map Bounds", root, {1000, 1300}, {0, 40});
    window->_mapBounds = Weak<RectTransform>(bounds->GetComponent<RectTransform>());
    // The zone starts as large as the bounds; SetSizeFromRation resizes it at each show.
    SceneObject* zone = MakeRect("Map Zone", bounds, {1000, 1300}, {0, 0});
    Image* ground = zone->AddComponent<Image>();
    ground->spriteName = "minimap_battlefield";
    ground->color = Color{0.2f, 0.3f, 0.22f, 1};
    window->_mapZone = Weak<RectTransform>(zone->GetComponent<RectTransform>());
    for (int i = 0; i < kPoolSize; ++i)
        window->_pooledObjects.emplace_back(MakeMiniMapMarker(*zone)->Object().GetComponent<RectTransform>());
    SceneObject* player = MakeRect("Player", zone, {44, 44});
    Image* playerImage = player->AddComponent<Image>();
    playerImage->spriteName = "minimap_player";
    playerImage->color = Color{0.95f, 0.8f, 0.2f, 1};
    window->_playerPos = Weak<RectTransform>(player->GetComponent<RectTransform>());
    player->SetActive(false);

    window->_toggleButtonsButton = Weak<Button>(MakeButton("Buttons", root, {140, 100}, {-420, -760}, "..."));
    SceneObject* holder = MakeRect("Buttons Holder", root, {760, 100}, {80, -760});
    window->_buttonsHolder = Weak<SceneObject>(holder);
    // Member pointers let one loop fill both the button and the check of each switch. Buttons 240
    // wide at steps of 250 leave gaps of 10, and the row of 740 fits the holder's 760.
    const struct {
        const char* name;
        const char* term;
        float x;
        Weak<Button> UIWindowAvAMiniMap::*button;
        Weak<SceneObject> UIWindowAvAMiniMap::*check;
    } switches[] = {
        {"Names", "Names", -250, &UIWindowAvAMiniMap::_toggleNamesButton,
         &UIWindowAvAMiniMap::_toggleNamesCheck},
        {"Points", "Points", 0, &UIWindowAvAMiniMap::_togglePointsButton,
         &UIWindowAvAMiniMap::_togglePointsCheck},
        {"Status", "Status", 250, &UIWindowAvAMiniMap::_toggleStatusButton,
         &UIWindowAvAMiniMap::_toggleStatusCheck},
    };
    for (const auto& s : switches) {
        Button* button = MakeButton(s.name, holder, {240, 100}, {s.x, 0}, TermKey{s.term}, 26);
        window->*s.button = Weak<Button>(button);
        Image* check = Picture("Check", &button->Object(), {30, 30}, {95, 30}, "mark_check");
        check->color = Color{0.3f, 0.9f, 0.3f, 1};
        window->*s.check = Weak<SceneObject>(&check->Object());
    }
    return root;
}

}  // namespace bluegray
