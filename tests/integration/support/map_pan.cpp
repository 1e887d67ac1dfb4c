/*
 * Moves the map in a closed loop: measure the offset from the view's centre to the target, drag
 * the tile under the centre the opposite way, let a few frames run, then measure again. Only the
 * vertical sign and the last vertical offset carry over between passes, because the effect of a
 * drag is read back from the grid and not assumed.
 */
#include "integration/support/map_pan.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "integration/support/engine_pump.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"

namespace bluegray::integration {
namespace {

// Lets the view settle for a few frames.
void MapPanFrames(Engine& engine, int frames) {
    // With frames at 3 the condition is false three times and true on the fourth call.
    PumpUntil(
        engine, [&frames] { return --frames < 0; }, std::chrono::seconds(15));
}

}  // namespace

bool PanMapTo(Engine& engine, GridVector target) {
    float ySign = 1;
    float lastDy = 0;
    for (int drags = 0; drags < 60; ++drags) {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        if (grid == nullptr) return false;
        const Vector3 centre = grid->ViewCentre();
        const float dx = target.x * 192 - centre.x;
        const float dy = target.y * 96 - centre.y;
        if (std::abs(dx) < 200 && std::abs(dy) < 300) {
            MapPanFrames(engine, 5);
            return true;
        }
        // The rows run the other way on some kingdoms: a drag that took the centre further away
        // turns the vertical direction round.
        if (drags > 0 && std::abs(dy) > std::abs(lastDy) + 1) ySign = -ySign;
        lastDy = dy;
        auto x = static_cast<int>(centre.x / 192);
        const auto y = static_cast<int>(centre.y / 96);
        // Only cells whose x and y are both even or both odd are looked up, so (3, 4) becomes (4,
        // 4).
        if (((x ^ y) & 1) != 0) ++x;
        WorldTile* middle = KingdomGridHandler::GetWorldTile({static_cast<float>(x), static_cast<float>(y)});
        if (middle == nullptr) {
            MapPanFrames(engine, 3);
            continue;
        }
        const auto clamp = [](float v) { return std::max(-500.0f, std::min(500.0f, v)); };
        PlayerInput::Drag(middle->Object(), {-clamp(dx), -ySign * clamp(dy)});
        MapPanFrames(engine, 3);
    }
    return false;
}

}  // namespace bluegray::integration
