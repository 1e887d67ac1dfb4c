/*
 * Leads the player from a town quest to the place where it can be done. QuestGuide starts
 * QuestGuideIE on the main-scene controller's routine host; the routine stores the requirements,
 * leaves the kingdom view for a city target, then branches on the requirement type to find a tile
 * or fill UIManager fields before it names the guide state. The quest_helper functions are lookups
 * that work from their arguments. The component keeps the latest requirements, tile and highlight,
 * which its other methods read. Scrolling to a tile and pulsing it are separate entry points that
 * the guide routine does not use.
 */
#include "quests/helper/ui_quest_helper.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "city/ports/city_view_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/start/ui_account_overlay.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/ports/research_names_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tween.hpp"
#include "quests/texts/city_quest_translations.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {
namespace quest_helper {
namespace {

// Indexed by building type, so the order is part of the meaning: 10 is BARRACKS and 11 is
// UNIVERSITY, the same numbers the guide searches for. An entry inserted in the middle would
// rename every type after it.
constexpr std::array<const char*, 18> kEnumNames{
    "NONE",     "CASTLE",      "WALLS",       "PRISON_CAMP", "STOREHOUSE", "HOUSE",
    "FARM",     "LUMBER_CAMP", "IRON_MINE",   "QUARRY",      "BARRACKS",   "UNIVERSITY",
    "HOSPITAL", "WATCHTOWER",  "MARKETPLACE", "GOLD_MINE",   "EMBASSY",    "HALL_OF_WAR"};
constexpr std::int32_t kGoldMine = 15;

}  // namespace

std::int32_t BuildingTypeOf(const QuestRequirements& requirements) {
    return BuildingNamingValue(requirements.WhatText());
}

// The range is checked before the cast to an unsigned index. Type 0, negatives and 18 upward all
// give "NONE".
std::string BuildingEnumName(std::int32_t type) {
    return type >= 1 && type < static_cast<std::int32_t>(kEnumNames.size())
               ? kEnumNames[static_cast<std::size_t>(type)]
               : "NONE";
}

// Accepts types 1 to 17 except the gold mine, 15. An upgrade quest for any other type gets an
// error report in place of the guide.
bool IsCanvasUiBuilding(std::int32_t type) {
    return type >= 1 && type <= 17 && type != kGoldMine;
}

// The position in the list is the tile's number, so empty tiles are skipped but still counted. Of
// several buildings of the type, the lowest tile wins.
std::optional<std::int32_t> FirstTileOf(const std::vector<std::shared_ptr<Building>>& tiles,
                                        std::int32_t type) {
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i] && tiles[i]->Type() == type) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

std::optional<std::int32_t> LastTileOf(const std::vector<std::shared_ptr<Building>>& tiles,
                                       std::int32_t type) {
    // The decrement sits in the condition so that the unsigned index never wraps: three tiles are
    // visited as 2, 1, 0, and an empty list ends at once.
    for (std::size_t i = tiles.size(); i-- > 0;)
        if (tiles[i] && tiles[i]->Type() == type) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

std::optional<std::int32_t> UpgradeTileOf(const std::vector<std::shared_ptr<Building>>& tiles,
                                          std::int32_t type, std::int32_t level) {
    std::int32_t chosen = 0;
    std::int32_t floor = 1;
    bool found = false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i] || tiles[i]->Type() != type) continue;
        const std::int32_t at = tiles[i]->Level();
        if (at >= level) {
            chosen = static_cast<std::int32_t>(i);
            level = at;
        } else if (at >= floor) {
            chosen = static_cast<std::int32_t>(i);
            floor = at;
        }
        found = true;
    }
    return found ? std::optional<std::int32_t>(chosen) : std::nullopt;
}

// Matches the quest's word against the names after raising its first letter, so "stone" finds
// Stone and "goldKvK" finds GoldKvK. The rest of the word must match exactly. An empty or unknown
// word ends as Food.
MapResourceType MapResourceOf(const std::string& what) {
    static constexpr std::array<std::pair<const char*, MapResourceType>, 12> kNames{{
        {"Empty", MapResourceType::Empty},
        {"Stone", MapResourceType::Stone},
        {"Wood", MapResourceType::Wood},
        {"Iron", MapResourceType::Iron},
        {"Food", MapResourceType::Food},
        {"Silver", MapResourceType::Silver},
        {"GoldKvK", MapResourceType::GoldKvK},
        {"Arena", MapResourceType::Arena},
        {"Monster", MapResourceType::Monster},
        {"Fort", MapResourceType::Fort},
        {"Monument", MapResourceType::Monument},
        {"Wagon", MapResourceType::Wagon},
    }};
    // The one word that raising a letter cannot fit to the table: "monsterFort" becomes "fort" and
    // then "Fort".
    std::string name = what == "monsterFort" ? "fort" : what;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold. The empty check keeps name[0] from being written on an empty
    // text.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    for (const auto& [text, type] : kNames)
        if (name == text) return type;
    return MapResourceType::Food;
}

std::int32_t MapGuideLevel(const std::string& type, std::int32_t nextMonsterLevel, std::int32_t level) {
    // The guide aims no higher than the next monster: with next 4 and a quest level of 6 it gives
    // 4, with next 9 it gives 6.
    if (type == "destroy") return std::min(nextMonsterLevel, level);
    if (type == "gather") return level;
    // Other types get 0 here; for "useStamina", MapTarget then puts the next monster's level in
    // its place.
    return 0;
}

}  // namespace quest_helper

namespace {

UIManager* Manager() {
    return UIManager::Instance();
}

void Guide(const char* state) {
    if (UIManager* manager = Manager()) manager->Guide(state);
}

// The building on each city tile, by tile number.
const std::vector<std::shared_ptr<Building>>& CityBuildings() {
    return GameManager::buildingTiles;
}

constexpr std::int32_t kQuestHelperBarracks = 10;
constexpr std::int32_t kQuestHelperUniversity = 11;
constexpr float kQuestHelperHighlightSeconds = 5.0f;

// The scene object of the city's tile of that number; none when there is no such tile.
SceneObject* QuestHelperTileObject(std::optional<std::int32_t> tileNo) {
    // The tile number is tested for being negative before it is cast to an unsigned index; the
    // upper bound is checked against the city's own list, which need not be as long as the list of
    // buildings.
    if (!tileNo || *tileNo < 0) return nullptr;
    const auto tiles = Ports::Get<CityPort>().CityTiles();
    return static_cast<std::size_t>(*tileNo) < tiles.size() ? tiles[static_cast<std::size_t>(*tileNo)]
                                                            : nullptr;
}

// A highlight shown without the building's pulse goes after a while.
Routine QuestHelperHideHighlightLater(Weak<SceneObject> highlight) {
    co_await WaitSeconds{kQuestHelperHighlightSeconds};
    // The highlight is held weakly across the wait, so one destroyed in those five seconds is
    // simply left alone. Scaling x and y to 0 hides it without deactivating the object.
    if (SceneObject* shown = highlight.Get()) TweenScale(*shown, Vector3{0, 0, 1}, 0.2f);
}

// The tile of a construction or upgrade of the kind that runs now.
std::optional<std::int32_t> RunningBuildTile(std::int32_t type) {
    // Empty and finished timers are passed over; with several running for the same type, the first
    // in the container's order is taken.
    for (const auto& [slot, timer] : Game::Instance().m_buildingTimers)
        if (timer && timer->m_TypeId == type && timer->TimeLeft() > 0) return timer->m_TileId;
    return std::nullopt;
}

}  // namespace

void UIQuestHelperComponent::Awake() {
    // The first helper to wake stays the registered one; a later one does not replace it.
    if (!ServiceLocator::Has<UIQuestHelper>()) ServiceLocator::Register<UIQuestHelper>(this);
}

void UIQuestHelperComponent::OnDestroy() {
    // Compares the registered pointer with this object, so that destroying a helper that never
    // registered does not take the active one out of the locator.
    if (ServiceLocator::Has<UIQuestHelper>() && ServiceLocator::Get<UIQuestHelper>() == this)
        ServiceLocator::Unregister<UIQuestHelper>();
}

UIQuestHelperComponent* UIQuestHelperComponent::Find() {
    if (!ServiceLocator::Has<UIQuestHelper>()) return nullptr;
    // The locator holds the interface type, so the result is also null when another implementation
    // is registered.
    return dynamic_cast<UIQuestHelperComponent*>(ServiceLocator::Get<UIQuestHelper>());
}

void UIQuestHelperComponent::QuestGuide(const CityQuest& quest) {
    // A quest without requirements has no target; the request ends here without a message.
    if (!quest.Requirements) return;
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[quests] the quest guide: no routine host (no main-scene controller)");
        return;
    }
    // The requirements are passed by value because the routine outlives this call and must not
    // depend on the quest staying alive.
    host->StartRoutine(QuestGuideIE(*quest.Requirements));
}

std::int32_t UIQuestHelperComponent::GetBuildingType(std::int32_t buildingType) const {
    // An explicit type of 1 or more wins; 0 and below mean the type named by the current
    // requirements, so the answer depends on the last guide started.
    return buildingType >= 1 ? buildingType : quest_helper::BuildingTypeOf(_requirements);
}

bool UIQuestHelperComponent::FindBuilding(bool lookForUpgrade, std::int32_t buildingTypeExplicit) {
    // Both are cleared before the search, so after a failed one MissingBuilding does not see the
    // tile of an earlier guide.
    tile.Reset();
    _chosenTile.reset();
    const std::int32_t type = GetBuildingType(buildingTypeExplicit == -1 ? 0 : buildingTypeExplicit);
    const auto& buildings = CityBuildings();
    // An upgrade weighs all buildings of the type by level, while a plain search stops at the
    // first. The result is a tile number, also when it is 0, which is why it is held in an
    // optional.
    _chosenTile = lookForUpgrade ? quest_helper::UpgradeTileOf(buildings, type, _requirements.Level)
                                 : quest_helper::FirstTileOf(buildings, type);
    if (!_chosenTile) return false;
    const auto tiles = Ports::Get<CityPort>().CityTiles();
    // The city may list fewer tile objects than there are buildings. The tile then stays empty
    // here, but the highlight is still asked for and the search counts as successful.
    if (static_cast<std::size_t>(*_chosenTile) < tiles.size()) tile = Weak<SceneObject>(tiles[*_chosenTile]);
    // The city reports the tile it highlights back through SetActiveTile.
    Ports::Get<CityPort>().HighlightTile(*_chosenTile, true);
    return true;
}

void UIQuestHelperComponent::BuildTarget(std::int32_t type) {
    // A construction or upgrade already running for this type takes precedence: the player is
    // shown how to speed it up, and no second site is pointed out.
    if (const auto running = RunningBuildTile(type)) {
        Ports::Get<CityPort>().HighlightTile(*running, false);
        if (SceneObject* at = tile.Get()) Ports::Get<TutorialPort>().ShowSpeedUpGuide(at, type);
        return;
    }
    // The city points at a free tile for the kind.
    Ports::Get<CityViewPort>().FindEmptyTile(type);
    if (UIManager* manager = Manager(); manager != nullptr && type > 0)
        manager->BuildGuideBuildingName = quest_helper::BuildingEnumName(type);
    Guide("Build Guide New City");
}

void UIQuestHelperComponent::MissingBuilding(std::int32_t type) {
    // Cleared right before the search so that the check after it sees only what this search
    // supplied. The callers arrive after a failed FindBuilding, which has emptied tile the same
    // way.
    emptyTile.Reset();
    Ports::Get<CityViewPort>().FindEmptyTile(type);
    // With neither tile set there is nothing to point at, so the build guide is not started.
    if (emptyTile.Get() == nullptr && tile.Get() == nullptr) return;
    if (UIManager* manager = Manager())
        manager->BuildGuideBuildingName = quest_helper::BuildingEnumName(type);
    Guide("Build Guide New City");
}

void UIQuestHelperComponent::MapTarget() {
    const std::string& type = _requirements.TypeText();
    // The next monster level to fight: one above the last killed in the player's kingdom's set.
    const std::int32_t next = Ports::Get<MapMonstersPort>().LastKilledMonsterLevelHere() + 1;
    UIManager* manager = Manager();
    if (manager == nullptr) return;
    manager->MapGuideReqLevel = quest_helper::MapGuideLevel(type, next, _requirements.Level);
    // Replaces the level set just above and ignores the quest's own word: any stamina quest leads
    // to a monster one level above the last killed.
    if (type == "useStamina") {
        manager->MapGuideReqLevel = next;
        manager->MapGuideResourceType = static_cast<int>(quest_helper::MapResourceType::Monster);
    } else {
        manager->MapGuideResourceType =
            static_cast<int>(quest_helper::MapResourceOf(_requirements.WhatText()));
    }
    // Comes last, so that the level and resource type are in place when the guide state starts.
    manager->Guide("Map Guide NEW UI");
}

Routine UIQuestHelperComponent::QuestGuideIE(QuestRequirements requirements) {
    _requirements = std::move(requirements);
    const std::string type = _requirements.TypeText();
    // These three types are done on the kingdom map; the other types have their target in the city
    // or in a window.
    const bool mapTarget = type == "destroy" || type == "useStamina" || type == "gather";
    GameManager* controller = GameManager::Instance();
    if (controller != nullptr && controller->isKingdomViewActive() && !mapTarget) {
        // The city must be in view before its tiles can be shown, so the routine changes the view
        // and waits half a second before it goes on. Map targets skip this and keep the kingdom
        // view.
        controller->SwitchGameView();
        co_await WaitSeconds{0.5};
    }
    if (type == "build") {
        BuildTarget(GetBuildingType(0));
    } else if (type == "upgrade") {
        const std::int32_t building = GetBuildingType(0);
        // Level 1 is reached by constructing the building, so an upgrade quest below level 2 is
        // guided like a build quest. From level 2 on an existing building is needed, and without
        // one no guide is shown.
        if (_requirements.Level >= 2) {
            if (FindBuilding(true, -1)) {
                if (quest_helper::IsCanvasUiBuilding(building)) {
                    Guide("Upgrade Guide New City");
                } else {
                    // The number in the report is the building type, for example 15 for the gold
                    // mine.
                    const std::string text = kGuideLogPrefix + std::to_string(building);
                    log::Error("{}", text);
                    CrashReporter::Instance().RecordException(text);
                }
            }
        } else {
            BuildTarget(building);
        }
    } else if (type == "research") {
        // Research needs the university, type 11; without one the player is guided to build it
        // first.
        if (!FindBuilding(false, 11)) {
            MissingBuilding(11);
        } else {
            // The college opens on the research's category, at the research.
            const auto research = Ports::Get<ResearchNamesPort>().ResearchTypeOfKey(_requirements.WhatText());
            // An unknown research key leaves the category and research fields as they were, but
            // the guide still opens.
            if (UIManager* manager = Manager(); manager != nullptr && research.type > 0) {
                manager->ResearchCategoryTab = research.category;
                manager->ResearchType = research.type;
            }
            Guide("Research Guide New City");
        }
    } else if (type == "train") {
        // Training follows the same pattern with the barracks, type 10. The quest's level is the
        // troop tier and its word the troop type.
        if (!FindBuilding(false, 10)) {
            MissingBuilding(10);
        } else {
            if (UIManager* manager = Manager()) {
                manager->TrainGuideTroopTier = _requirements.Level;
                manager->TrainGuideTroopType = _requirements.WhatText();
            }
            Guide("Train Troops Guide New City");
        }
    } else if (type == "lootCrate") {
        Guide("Tavern Guide");
    } else if (type == "reachLandmark") {
        Ports::Get<CityViewPort>().HighlightAndCenterOnVeldtrek();
        Guide("Veldtrek Building Guide");
    } else if (type == "miscellaneous") {
        // Miscellaneous quests are told apart by owner id: one value opens the account overlay,
        // any other nonzero id goes to the alliance window, and 0 does nothing.
        if (_requirements.OwnerId == kSecureAccountOwner) {
            // The overlay is inactive until it opens a view; opened at the frame's end as the
            // account window does.
            co_await EndOfFrame{};
            UIAccountOverlay* overlay = UIAccountOverlay::Current();
            if (overlay != nullptr) {
                overlay->OpenView(overlay->secureAccount.Get());
            } else {
                log::Warn("[quests] no sign-in overlay to secure the account with");
            }
        } else if (_requirements.OwnerId != 0) {
            Ports::Get<ItemAlliancePort>().LaunchJoinAllianceOrAllianceWindow();
        }
    } else if (mapTarget) {
        MapTarget();
    }
}

void UIQuestHelperComponent::HideCurrentHighlight() {
    // Deactivates the object at once, without the scale-down that a finished pulse or the timer
    // plays.
    if (SceneObject* highlight = currentHighlight.Get()) highlight->SetActive(false);
    tile.Reset();
}

// Judges the building named by the latest guide's requirements, not the tile currently
// highlighted.
bool UIQuestHelperComponent::IsUrbanBuilding() const {
    const std::int32_t type = GetBuildingType(0);
    return std::find(urbanBuildings.begin(), urbanBuildings.end(), type) != urbanBuildings.end();
}

bool UIQuestHelperComponent::IsRuralBuilding() const {
    const std::int32_t type = GetBuildingType(0);
    return std::find(ruralBuildings.begin(), ruralBuildings.end(), type) != ruralBuildings.end();
}

SceneObject* UIQuestHelperComponent::GetBarracksTile() const {
    return QuestHelperTileObject(quest_helper::FirstTileOf(CityBuildings(), kQuestHelperBarracks));
}

SceneObject* UIQuestHelperComponent::GetCollegeTile() const {
    return QuestHelperTileObject(quest_helper::FirstTileOf(CityBuildings(), kQuestHelperUniversity));
}

// Unlike the two-argument form this takes the last building of the type and handles the display
// itself: it scrolls the view to the tile and pulses it. On failure tile is left empty and the
// view does not move.
bool UIQuestHelperComponent::FindBuilding(std::int32_t buildingTypeExplicit) {
    SceneObject* found = QuestHelperTileObject(
        quest_helper::LastTileOf(CityBuildings(), GetBuildingType(buildingTypeExplicit)));
    tile = Weak<SceneObject>(found);
    if (found == nullptr) return false;
    ScrollView(*found);
    HighlightTile(*found, true);
    return true;
}

void UIQuestHelperComponent::HighlightTile(SceneObject& highlighted, bool scaleBuilding) {
    tile = Weak<SceneObject>(&highlighted);
    SceneObject* highlight = highlighted.Find("Highlight");
    currentHighlight = Weak<SceneObject>(highlight);
    // One pulse at a time: a second one started midway would take the enlarged scale as its
    // starting point.
    if (scaleBuilding && canAnimateTile) {
        canAnimateTile = false;
        WidgetTransform* building = &WidgetTransform::Of(highlighted);
        // The callbacks run later, when the helper or the tile may be gone, so both are captured
        // weakly and tested at each use.
        const Weak<UIQuestHelperComponent> self(this);
        const Weak<SceneObject> pulsed(&highlighted);
        const Vector3 from = building->localScale;
        // From a scale of 1.0 the building swells to 1.1 and back. The link ties the tween to the
        // tile's object, since the getter and setter hold a plain pointer to its transform.
        TweenTo([building] { return building->localScale; },
                [building](Vector3 v) { building->localScale = v; },
                Vector3{from.x + 0.1f, from.y + 0.1f, from.z}, 0.5f)
            ->SetDelay(0.5f)
            .SetLoops(4, LoopType::Yoyo)
            .SetLink([pulsed] { return pulsed.Get() != nullptr; })
            .OnComplete([self, pulsed] {
                if (SceneObject* done = pulsed.Get()) WidgetTransform::Of(*done).localScale = Vector3::One();
                UIQuestHelperComponent* helper = self.Get();
                if (helper == nullptr) return;
                helper->canAnimateTile = true;
                // Reads the highlight current at this moment, not the one the pulse began with. A
                // highlight shown while the pulse was running has no timer of its own and is
                // hidden from here.
                if (SceneObject* shown = helper->currentHighlight.Get())
                    TweenScale(*shown, Vector3{0, 0, 1}, 0.2f);
            });
    }
    // A tile without a "Highlight" child can still pulse; only the steps for the highlight itself
    // are skipped.
    if (highlight == nullptr) return;
    highlight->SetActive(true);
    // Starts from a flat scale so that the bounce is seen again each time, also when the object
    // was already shown.
    WidgetTransform::Of(*highlight).localScale = Vector3{0, 0, 1};
    TweenScale(*highlight, Vector3::One(), 0.2f, Ease::InBounce);
    // Its fade plays again from the start.
    SetWidgetAlpha(*highlight, 0);
    TweenAlpha(*highlight, 1, 0.5f);
    // A pulsed highlight is hidden when the pulse completes; this timer covers the form without
    // one.
    if (!scaleBuilding) StartRoutine(QuestHelperHideHighlightLater(Weak<SceneObject>(highlight)));
}

void UIQuestHelperComponent::HighLightTile(std::int32_t tileId) {
    // Negative ids give no tile, and tile is then cleared rather than left on the previous one.
    SceneObject* found = tileId >= 0 ? QuestHelperTileObject(tileId) : nullptr;
    tile = Weak<SceneObject>(found);
    // No such tile: the view stays where it is.
    if (found == nullptr) return;
    ScrollView(*found);
    HighlightTile(*found, false);
}

void UIQuestHelperComponent::ScrollView(SceneObject& target) {
    WidgetScrollView* view = scrollView.Get();
    if (view == nullptr) return;
    // The tile's offset from the view's centre, which the content moves back by.
    const Vector3 at = WidgetTransform::WorldPosition(target);
    const Vector3 centre = WidgetTransform::WorldPosition(view->Object());
    const Vector3 scale = WidgetTransform::WorldScale(view->Object());
    // Dividing by the view's world scale turns the world distance into the view's own units:
    // centre 2, tile 5 and scale 0.5 move the content by -6. An axis with zero scale is not moved,
    // which avoids dividing by zero.
    view->MoveRelative(scale.x != 0 ? (centre.x - at.x) / scale.x : 0,
                       scale.y != 0 ? (centre.y - at.y) / scale.y : 0);
    // Must follow the move, since it corrects the position just reached.
    OnScroll();
    OnScrollComplete();
}

void UIQuestHelperComponent::OnScroll() {
    // A move of nothing keeps the content within the view's bounds.
    if (WidgetScrollView* view = scrollView.Get()) view->MoveRelative(0, 0);
}

void UIQuestHelperComponent::OnScrollComplete() {
    // The centring is done at once: nothing stays to switch off.
}

// Creates the helper on its own object under the parent. The scroll view is not set here; while it
// is empty, ScrollView does nothing and tiles are highlighted where they stand.
UIQuestHelperComponent* UIQuestHelperComponent::Build(SceneObject& parent) {
    SceneObject* object = SceneObject::Create("Quest Helper", &parent);
    return object->AddComponent<UIQuestHelperComponent>();
}

}  // namespace bluegray
