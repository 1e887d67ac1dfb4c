// The city's tour stops: the content views of the building details window, each on the first
// building of its kind, and the requirements window on the castle's next level, as the castle's
// upgrade button opens it. Also what every domain's stops share.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "city/model/buildings_types.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"

namespace bluegray::integration::tour {
namespace {

using Content = UIWindowBuildingDetails::BuildingContentType;

// The index in m_Buildings serves as the tile id. The first castle found settles the result: no
// later entry is tried if its window cannot open.
bool OpenRequirementsForCastle() {
    const auto& buildings = Game::Instance().m_Buildings;
    for (std::size_t tile = 0; tile < buildings.size(); ++tile) {
        const auto& building = buildings[tile];
        if (!building || building->Type() != BuildingsTypes::CASTLE) continue;
        UIWindowUpgradeRequirements* window = UIWindowUpgradeRequirements::Find();
        ScreenManager* screens = ScreenManager::Find();
        if (window == nullptr || screens == nullptr) return false;
        // The active tile is set before the requirements are worked out and stays set if that step
        // returns false. The screen is brought up only after that step succeeds.
        GameManager::activeTileId = static_cast<std::int32_t>(tile);
        if (!window->ShowConstructionRequirements(building->Level())) return false;
        return screens->HideAllAndShow(UIWindowUpgradeRequirements::kScreenName) != nullptr;
    }
    return false;
}

}  // namespace

// A screen counts only once it has settled: the right name is not enough during its transition or
// while another change is pending. Without a screen manager or a current screen the answer is
// false.
bool CurrentIs(const std::string& name) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    return current != nullptr && current->Object().Name() == name && !current->IsTransitioning() &&
           !screens->IsChangePending();
}

// The path is resolved below the current screen's object. A missing target and a touch that does
// not reach it both give false, so a caller can simply try again.
bool TapInCurrent(const std::string& path) {
    const ScreenManager* screens = ScreenManager::Find();
    BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    SceneObject* target = current != nullptr ? current->Object().Find(path) : nullptr;
    return target != nullptr && PlayerInput::TapIfReached(*target);
}

// The closure owns its copies of type and alsoShown, since it outlives this call. An empty
// alsoShown adds no condition; otherwise it is asked last, once the view is active and the window
// has finished its transition.
ScreenStops ContentViewStops(Content type, std::function<bool()> alsoShown) {
    auto shown = [type, alsoShown = std::move(alsoShown)] {
        const UIWindowBuildingDetails* window = UIWindowBuildingDetails::Find();
        const SceneObject* view = window != nullptr ? window->ContentView(type) : nullptr;
        return view != nullptr && view->ActiveInHierarchy() && !window->IsTransitioning() &&
               (!alsoShown || alsoShown());
    };
    return {UIWindowBuildingDetails::ContentViewPrefabName(type),
            {[type] { return UIWindowBuildingDetails::OpenOnContent(type); }, std::move(shown)},
            {}};
}

std::vector<ScreenStops> CityStops() {
    return {
        ContentViewStops(Content::Basic),
        ContentViewStops(Content::Watchtower),
        ContentViewStops(Content::Marketplace),
        ContentViewStops(Content::Castle),
        {UIWindowUpgradeRequirements::kScreenName, {&OpenRequirementsForCastle, {}}, {}},
    };
}

const StopsRegistration kCityStopsJoin("city", &CityStops);

}  // namespace bluegray::integration::tour
