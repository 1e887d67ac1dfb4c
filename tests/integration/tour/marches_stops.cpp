// The marches' tour stops: a march's popup for the selected march or, without one, for the first
// march on the map, as a tap on its figure opens it; and the rally point and garrison pages inside
// the building details window.
#include "city/ui/ui_window_building_details.hpp"
#include "integration/tour/tour_stops.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "marches/reinforcements/ui_modal_march_details.hpp"

namespace bluegray::integration::tour {
namespace {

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
        {UIModalMarchDetails::kScreenName, {&OpenPopupForAnyMarch, {}}, {}},
        ContentViewStops(Content::RallyPoint),
        ContentViewStops(Content::Garrison),
    };
}

}  // namespace bluegray::integration::tour
