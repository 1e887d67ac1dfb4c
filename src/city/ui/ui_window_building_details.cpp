/*
 * Shows, inside one shared window, the content view that belongs to the building on the active
 * tile. OnShow turns the building's type into a content kind and starts a routine that shows the
 * view cached for that kind, or loads, builds and caches it first. The static openers write
 * GameManager::activeTileId before they ask the screen manager for the window, because OnShow
 * reads the tile from there. Requests for a view that may not be built yet go through
 * WhenContentExists, which looks into the same cache. Hiding the window stops those waits and
 * resets the per-show state, while built views stay cached.
 */
#include "city/ui/ui_window_building_details.hpp"

#include <array>

#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ports/building_content_views.hpp"
#include "city/ports/city_troops_port.hpp"
#include "city/ports/marches_screens.hpp"
#include "city/ports/military_screens.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/view/city_view.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using ContentType = UIWindowBuildingDetails::BuildingContentType;
namespace bw = building_windows;

// Indexed by building type minus 1.
constexpr std::array<ContentType, 17> kContentByType = {
    ContentType::Castle,     ContentType::None,        ContentType::PrisonCamp, ContentType::Basic,
    ContentType::Basic,      ContentType::Basic,       ContentType::Basic,      ContentType::Basic,
    ContentType::Basic,      ContentType::Barracks,    ContentType::College,    ContentType::Hospital,
    ContentType::Watchtower, ContentType::Marketplace, ContentType::None,       ContentType::Garrison,
    ContentType::RallyPoint,
};

}  // namespace

// Null without a screen manager, without a screen under this name, or when the screen found is of
// another class, as the dynamic_cast then yields null.
UIWindowBuildingDetails* UIWindowBuildingDetails::Find() {
    ScreenManager* screens = bw::Screens();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowBuildingDetails*>(found->second.Get())
                                             : nullptr;
}

// Takes a building's type, not its tile: OnShow and OpenOnContent both pass building->Type().
// Types count from 1, so type 10 reads index 9 and gives Barracks, and types 4 to 9 share Basic.
// Types 2 and 15 have no content and give None.
UIWindowBuildingDetails::BuildingContentType UIWindowBuildingDetails::GetBuildingType(
    std::int32_t buildingId) {
    // The range is tested before the cast, since type 0 would turn into a huge unsigned index. The
    // upper bound has to follow the length of kContentByType when a type is added.
    if (buildingId < 1 || buildingId > 17) return ContentType::None;
    return kContentByType[static_cast<std::size_t>(buildingId - 1)];
}

// Null means there is nothing to load, and InstantiateOrEnable stops on it. There is no default
// case, so a kind added to the enum without a case here also ends in null and its view is not
// built.
const char* UIWindowBuildingDetails::ContentViewPrefabName(BuildingContentType type) {
    switch (type) {
        case ContentType::Basic:
            return city_screens::BuildingStats;
        case ContentType::Barracks:
            return military_screens::Barracks;
        case ContentType::Hospital:
            return military_screens::Hospital;
        case ContentType::Garrison:
            return marches_screens::Garrison;
        case ContentType::PrisonCamp:
            return military_screens::PrisonCamp;
        case ContentType::College:
            return military_screens::College;
        case ContentType::RallyPoint:
            return marches_screens::RallyPoint;
        case ContentType::Watchtower:
            return city_screens::Watchtower;
        case ContentType::Marketplace:
            return city_screens::Marketplace;
        case ContentType::Castle:
            return city_screens::Castle;
        case ContentType::None:
            break;
    }
    return nullptr;
}

// Names the built view's scene object and appears in the log; the prefab to load comes from
// ContentViewPrefabName instead.
const char* UIWindowBuildingDetails::ContentName(BuildingContentType type) {
    switch (type) {
        case ContentType::Basic:
            return "Basic";
        case ContentType::Barracks:
            return "Barracks";
        case ContentType::Hospital:
            return "Hospital";
        case ContentType::Garrison:
            return "Garrison";
        case ContentType::PrisonCamp:
            return "PrisonCamp";
        case ContentType::College:
            return "College";
        case ContentType::RallyPoint:
            return "RallyPoint";
        case ContentType::Watchtower:
            return "Watchtower";
        case ContentType::Marketplace:
            return "Marketplace";
        case ContentType::Castle:
            return "Castle";
        case ContentType::None:
            break;
    }
    return "None";
}

// Looks up with find, so asking for a kind that was not built adds no empty entry. The cache holds
// weak references, so callers must also expect null for a kind whose view has been destroyed.
SceneObject* UIWindowBuildingDetails::ContentView(BuildingContentType type) const {
    const auto found = _buildingTypes.find(type);
    return found != _buildingTypes.end() ? found->second.Get() : nullptr;
}

// Handles of finished setters stay in the list until the window hides, so its size would count too
// many; each handle is asked instead.
std::size_t UIWindowBuildingDetails::RunningSetters() const {
    std::size_t running = 0;
    for (const RoutineHandle& setter : setters_) running += setter.IsRunning() ? 1 : 0;
    return running;
}

void UIWindowBuildingDetails::OnShow() {
    BaseScreen::OnShow();
    const auto building = GameBuildings::Of().GetBuilding(GameManager::activeTileId);
    if (!building) {
        // With None, a load still running for an earlier building finds another kind wanted and
        // leaves its view hidden, and OnHide has no view to put away.
        _contentType = ContentType::None;
        if (UINotification* toasts = UINotification::Instance()) {
            toasts->Show(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "_empty");
        }
        return;
    }
    views::SetText(_buildingName, building->Name());
    // Set before the routine starts, because the routine compares its own kind with this field
    // once its load is done.
    _contentType = GetBuildingType(building->Type());
    StartRoutine(InstantiateOrEnable(_contentType));
}

// Relies on _contentType still naming the kind from the last show, so that the right view is
// hidden. Dropping the hospital flag lets the next ordinary show keep the building's own name. The
// setters run on another object's host and would go on polling if they were not stopped here.
void UIWindowBuildingDetails::OnHide() {
    if (SceneObject* view = ContentView(_contentType)) HideContent(*view);
    _isAvAHospital = false;
    for (RoutineHandle& setter : setters_) setter.Stop();
    setters_.clear();
    // A load on its way dies with the window's object; the next show starts it again.
    loading_.clear();
}

// Replaces the title that OnShow took from the building, so it has to run after OnShow has set it.
// Both callers apply it before ShowContent.
void UIWindowBuildingDetails::ApplyAvAHospital(SceneObject& view) {
    Ports::Get<CityTroopsPort>().SetAvAHospital(view);
    if (auto* status = _buildingsStatusHelper.Get()) status->RefreshView();
    views::SetText(_buildingName, texts::Term("AvaBattlefieldHospital"));
}

// Runs straight through for a cached view and otherwise waits once, for the load. The window can
// be hidden or moved to another building during that wait, so whatever depends on its state is
// read again afterwards.
Routine UIWindowBuildingDetails::InstantiateOrEnable(BuildingContentType type) {
    if (SceneObject* view = ContentView(type)) {
        if (_isAvAHospital) ApplyAvAHospital(*view);
        ShowContent(*view);
        co_return;
    }
    const char* name = ContentViewPrefabName(type);
    // A kind already being loaded is left to the first routine, which would otherwise be joined by
    // a second one building a duplicate view. An entry left behind would block the kind for good,
    // hence the erase right after the wait and the clear in OnHide.
    if (name == nullptr || loading_.contains(type)) co_return;
    loading_.insert(type);
    const bool exists = co_await ScreenBuilders::Instance().LoadAsync(name);
    loading_.erase(type);
    // Fetched after the wait, as the holder could have been destroyed in the meantime.
    SceneObject* holder = _buildingHolder.Get();
    if (!exists || holder == nullptr) co_return;
    SceneObject* view = nullptr;
    // A failed build ends in a log line and an unchanged cache, so a later show tries again.
    try {
        view = ScreenBuilders::Instance().Build(name, *holder);
    } catch (const std::exception& e) {
        log::Error("[city] the content view \"{}\" was not made: {}", name, e.what());
        co_return;
    }
    if (view == nullptr) co_return;
    view->SetName(ContentName(type));
    // Cached before the check on what the window shows now, so a view that arrives too late is
    // kept for its next show and waiting setters can find it.
    _buildingTypes[type] = Weak<SceneObject>(view);
    if (auto* content = view->GetComponent<BaseScreen>()) content->Initialize(bw::Screens(), false);
    // The window may show another kind by now: the view then waits, inactive, for its next show.
    if (type != _contentType || !isVisible) co_return;
    // Read after the load, so a flag raised while the view was loading still counts.
    if (_isAvAHospital) ApplyAvAHospital(*view);
    ShowContent(*view);
}

// A view with a BaseScreen is shown through OnActivated alone; SetActive is for plain views
// without one.
void UIWindowBuildingDetails::ShowContent(SceneObject& view) {
    if (auto* content = view.GetComponent<BaseScreen>()) {
        content->OnActivated();
        return;
    }
    view.SetActive(true);
}

// Unlike showing, hiding switches the object off in both cases, after the screen has been told.
void UIWindowBuildingDetails::HideContent(SceneObject& view) {
    if (auto* content = view.GetComponent<BaseScreen>()) content->OnDeactivated(true, false);
    view.SetActive(false);
}

// Runs the action on the first component of the view that is a T, once the view exists. The
// routine lives on the game controller's host rather than on this window, because the openers call
// this before the window shows at the end of the frame. A positive delay means one look after that
// many seconds; zero means a look each frame.
template <typename T, typename F>
void UIWindowBuildingDetails::WhenContentExists(BuildingContentType type, double delay, F call) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr || !host->IsActiveAndEnabled()) {
        log::Warn("[city] no routine host to wait for the {} content view", ContentName(type));
        return;
    }
    // The host can outlive the window, so the routine holds a weak reference and ends when it
    // turns null.
    Weak<UIWindowBuildingDetails> self(this);
    // The lambda captures nothing and gets everything as parameters, which are copied into the
    // coroutine's frame. Captures would live in the lambda object, which is gone when this
    // function returns while the routine still runs.
    auto routine = [](Weak<UIWindowBuildingDetails> window, BuildingContentType kind, double wait,
                      F action) -> Routine {
        if (wait > 0) co_await WaitSeconds{wait};
        while (true) {
            UIWindowBuildingDetails* w = window.Get();
            if (w == nullptr) co_return;
            if (SceneObject* view = w->ContentView(kind)) {
                // Matching by dynamic_cast lets T be an interface that a component implements,
                // without deriving from Component itself.
                for (Component* component : view->GetComponents<Component>()) {
                    if (auto* target = dynamic_cast<T*>(component)) {
                        action(*target);
                        break;
                    }
                }
                // The wait ends with the view's existence, even if no component matched and the
                // action did not run.
                co_return;
            }
            // The delayed setter looks once; the others look each frame until the view exists or
            // the window closes (its close stops every setter).
            if (wait > 0) co_return;
            co_await NextFrame{};
        }
    };
    // The handle is kept so that OnHide can stop the wait. A further call adds another setter and
    // does not replace an earlier one.
    setters_.push_back(host->StartRoutine(routine(self, type, delay, std::move(call))));
}

// Acts at once or not at all: without a built castle view the call has no effect, where
// WhenContentExists would wait. Every matching component is refreshed, not just the first.
void UIWindowBuildingDetails::SetCastleLeaders() {
    if (!IsCastleActive()) return;
    if (SceneObject* view = ContentView(ContentType::Castle)) {
        for (Component* component : view->GetComponents<Component>()) {
            if (auto* castle = dynamic_cast<UIWindowCastleContent*>(component)) castle->RefreshLeaders();
        }
    }
}

void UIWindowBuildingDetails::ViewCastleSkins() {
    WhenContentExists<UIWindowCastleContent>(ContentType::Castle, 0,
                                             [](UIWindowCastleContent& castle) { castle.ViewSkins(); });
}

// A missing castle does not stop the opening: the window then shows whatever the active tile
// already holds. The skins request is made after HideAllAndShow, on the window it returns.
void UIWindowBuildingDetails::OpenOnCastleSkins() {
    CityView* city = CityView::Current();
    if (const auto tile = city != nullptr ? city->GetBuildingTileId(BuildingsTypes::CASTLE) : std::nullopt) {
        GameManager::activeTileId = *tile;
    } else {
        log::Warn("[city] no castle on the city's tiles; the active tile stays {}",
                  GameManager::activeTileId);
    }
    ScreenManager* screens = bw::Screens();
    if (screens == nullptr || !screens->HasScreen(kScreenName)) {
        log::Warn("[city] no \"{}\" screen to show the castle skins in", kScreenName);
        return;
    }
    if (auto* window = dynamic_cast<UIWindowBuildingDetails*>(screens->HideAllAndShow(kScreenName)))
        window->ViewCastleSkins();
}

// The tile and the screen are checked before activeTileId is touched, so a refusal there leaves
// the active tile as it was. True means the window was asked to show; the tab itself is set later
// by the delayed setter.
bool UIWindowBuildingDetails::OpenOnUniversity(std::int32_t category) {
    CityView* city = CityView::Current();
    const auto tile = city != nullptr ? city->GetBuildingTileId(BuildingsTypes::UNIVERSITY) : std::nullopt;
    ScreenManager* screens = bw::Screens();
    if (!tile || screens == nullptr || !screens->HasScreen(kScreenName)) {
        log::Info("[city] no university or no \"{}\" screen for the research of category {}", kScreenName,
                  category);
        return false;
    }
    GameManager::activeTileId = *tile;
    auto* window = dynamic_cast<UIWindowBuildingDetails*>(screens->HideAllAndShow(kScreenName));
    if (window == nullptr) return false;
    window->SetUniversity(category, false);
    return true;
}

bool UIWindowBuildingDetails::OpenOnAvAHospital() {
    CityView* city = CityView::Current();
    const auto tile = city != nullptr ? city->GetBuildingTileId(BuildingsTypes::HOSPITAL) : std::nullopt;
    ScreenManager* screens = bw::Screens();
    if (!tile || screens == nullptr || !screens->HasScreen(kScreenName)) {
        log::Warn("[city] no hospital or no \"{}\" screen for the battlefield hospital", kScreenName);
        return false;
    }
    GameManager::activeTileId = *tile;
    // The window shows at the end of the frame, after this flag (its hide would clear it).
    auto* window = dynamic_cast<UIWindowBuildingDetails*>(screens->HideAllAndShow(kScreenName));
    if (window != nullptr) window->SetAvAHospital();
    return window != nullptr;
}

// Opens the building on the lowest tile whose type maps to the kind. For Basic that can be any
// type from 4 to 9, whichever comes first. Tiles are read from the game state, so no CityView is
// needed, and the position in that list is the tile id.
bool UIWindowBuildingDetails::OpenOnContent(BuildingContentType type) {
    const auto& buildings = Game::Instance().m_Buildings;
    for (std::size_t tile = 0; tile < buildings.size(); ++tile) {
        const auto& building = buildings[tile];
        if (!building || GetBuildingType(building->Type()) != type) continue;
        ScreenManager* screens = bw::Screens();
        if (screens == nullptr || !screens->HasScreen(kScreenName)) return false;
        GameManager::activeTileId = static_cast<std::int32_t>(tile);
        return screens->HideAllAndShow(kScreenName) != nullptr;
    }
    return false;
}

// Looks once, half a second after the call. If the college view is not built by then, the tab
// request is dropped.
void UIWindowBuildingDetails::SetUniversity(std::int32_t viewType, bool isGuide) {
    WhenContentExists<UIWindowCollegeContent>(
        ContentType::College, 0.5,
        [viewType, isGuide](UIWindowCollegeContent& college) { college.SetTab(viewType, isGuide); });
}

// With no delay this looks each frame, so a slow first load of the rally view postpones the tab
// choice without losing it.
void UIWindowBuildingDetails::SetRallyWindowActiveTab(std::int32_t rallyType) {
    WhenContentExists<UIWindowRallyContent>(
        ContentType::RallyPoint, 0,
        [rallyType](UIWindowRallyContent& rally) { rally.SetActiveTab(rallyType); });
}

// Children are created from back to front: background, content holder, then title, close button
// and status panel. Views built later go under the holder, so they keep their place beneath the
// title however late they arrive.
SceneObject* UIWindowBuildingDetails::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowBuildingDetails>();
    // The background catches the touches that would otherwise reach the interface beneath.
    views::Picture("Background", root, {1080, 1920}, {0, 0}, "window_background")->raycastTarget = true;
    // The content lies beneath the title and the panel.
    window->_buildingHolder = Weak<SceneObject>(views::MakeRect("Content", root, {1080, 1300}, {0, -300}));
    Text* title = views::Label("Title", root, {800, 90}, {0, 880}, 44);
    title->alignment = Text::Alignment::Center;
    window->_buildingName = Weak<Text>(title);
    Button* close = views::MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    // Closes whichever screen is on top and holds no pointer to this window.
    close->onClick.AddListener([] { building_windows::HideTop(); });
    window->_buildingsStatusHelper = Weak<UIBuildingsStatusHelper>(UIBuildingsStatusHelper::Build(*root));
    return root;
}

}  // namespace bluegray
