// The marches' tour stops: a march's popup for the selected march or, without one, for the first
// march on the map, as a tap on its figure opens it; and the rally point and garrison pages inside
// the building details window.
#include "city/ui/ui_window_building_details.hpp"
#include "integration/tour/tour_stops.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "marches/reinforcements/ui_modal_march_details.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::integration::tour {
namespace {

// A march figure on the shown map with its record, as a tap on it would select.
bool AnyMarchFigure() {
    const march_figures::MarchManager* manager = march_figures::MarchManager::Instance.Get();
    if (manager == nullptr) return false;
    for (const march_figures::March* figure : manager->Marches())
        if (figure != nullptr && figure->cacheResource) return true;
    return false;
}

bool OpenPopupForAnyMarch();

// The map around the castle, where the world's marches move, then the popup of one of them.
Routine OpenPopupOnTheMap() {
    co_await ShowTheMapAroundTheCastle();
    for (int waits = 0; waits < 200 && !AnyMarchFigure(); ++waits) co_await WaitRealtime(0.05);
    OpenPopupForAnyMarch();
}

bool OpenPopupForAnyMarch() {
    auto& selected = march_figures::MarchManager::lastSelectedMarch;
    if (!selected) {
        if (march_figures::MarchManager* manager = march_figures::MarchManager::Instance.Get()) {
            for (const march_figures::March* figure : manager->Marches()) {
                if (figure != nullptr && figure->cacheResource) {
                    selected = figure->cacheResource;
                    break;
                }
            }
        }
    }
    ScreenManager* screens = ScreenManager::Find();
    return selected && screens != nullptr && screens->Show(UIModalMarchDetails::kScreenName) != nullptr;
}

}  // namespace

std::vector<ScreenStops> MarchesStops() {
    using Content = UIWindowBuildingDetails::BuildingContentType;
    return {
        {UIModalMarchDetails::kScreenName,
         RoutineStop(&OpenPopupOnTheMap, [] { return CurrentIs(UIModalMarchDetails::kScreenName); }),
         {}},
        ContentViewStops(Content::RallyPoint),
        ContentViewStops(Content::Garrison),
    };
}

const StopsRegistration kMarchesStopsJoin("marches", &MarchesStops);

}  // namespace bluegray::integration::tour
