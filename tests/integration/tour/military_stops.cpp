// The military's tour stops: the college, barracks, hospital and prison camp pages inside the
// building details window; the barracks counts as shown once its training panel is up, as it is
// when its page opens on a troop.
#include "integration/tour/tour_stops.hpp"
#include "military/ui/ui_window_barracks.hpp"

namespace bluegray::integration::tour {

std::vector<ScreenStops> MilitaryStops() {
    using Content = UIWindowBuildingDetails::BuildingContentType;
    return {
        ContentViewStops(Content::Barracks, [] { return military::UIWindowBarracks::ShowsTrainingPanel(); }),
        ContentViewStops(Content::College),
        ContentViewStops(Content::Hospital),
        ContentViewStops(Content::PrisonCamp),
    };
}

const StopsRegistration kMilitaryStopsJoin("military", &MilitaryStops);

}  // namespace bluegray::integration::tour
