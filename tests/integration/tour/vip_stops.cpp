// The VIP's tour stops: "VIP" opens by its name on the player's level; the tour then taps its
// points panel open and browses to the level above (its locked chests and missing points).
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "store/vip/ui_vip_todays_points.hpp"
#include "store/vip/ui_window_vip.hpp"

namespace bluegray::integration::tour {
namespace {

const UIWindowVip* Window() {
    return ServiceLocator::Get<UIWindowVip>();
}

}  // namespace

std::vector<ScreenStops> VipStops() {
    SubState points{"points panel",
                    [] { return TapInCurrent("My Level/Info"); },
                    [] {
                        const UIWindowVip* window = Window();
                        return window != nullptr && window->TodaysPointsModal.Get() != nullptr &&
                               window->TodaysPointsModal->Object().ActiveInHierarchy();
                    },
                    {},
                    {}};
    SubState next{"level above",
                  [] { return TapInCurrent("Next"); },
                  [] {
                      const UIWindowVip* window = Window();
                      const auto& state = Game::Instance().VipState;
                      return window != nullptr && state != nullptr &&
                             static_cast<std::int64_t>(window->CurrentVipLevelNo()) > state->Level;
                  },
                  {},
                  {}};
    return {{UIWindowVip::kScreenName, {}, {points, next}}};
}

}  // namespace bluegray::integration::tour
