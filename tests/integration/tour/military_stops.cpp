// The military's tour stops: the college, barracks, hospital and prison camp pages inside the
// building details window; the barracks counts as shown once its training panel is up, as it is
// when its page opens on a troop; the troop details screen on the first troop of tier 1, as a tap
// on its cell opens it in the product that trains there.
#include "integration/tour/tour_stops.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/ui/ui_barracks_details_popup.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::integration::tour {

std::vector<ScreenStops> MilitaryStops() {
    using Content = UIWindowBuildingDetails::BuildingContentType;
    return {
        ContentViewStops(Content::Barracks, [] { return military::UIWindowBarracks::ShowsTrainingPanel(); }),
        ContentViewStops(Content::College),
        ContentViewStops(Content::Hospital),
        ContentViewStops(Content::PrisonCamp),
        {military::UIBarracksDetailsPopup::kScreenName,
         Stop{[] {
                  const auto troops = military::TroopCatalogue::OfTier(1);
                  if (troops.empty()) return false;
                  Engine::Current().StartRoutine(military::UIWindowBarracks::OpenDetails(troops.front()), {});
                  return true;
              },
              [] {
                  const auto* details = military::UIBarracksDetailsPopup::Find();
                  return details != nullptr && details->AttachedTroop() != nullptr &&
                         CurrentIs(military::UIBarracksDetailsPopup::kScreenName);
              }},
         {}},
    };
}

const StopsRegistration kMilitaryStopsJoin("military", &MilitaryStops);

}  // namespace bluegray::integration::tour
