/*
 * Picks one identifier out of a per-product array by the active product's ID; settings that throw
 * and an ID outside the array both end in an empty text.
 */
#include "model/config/game_centers_data.hpp"

#include "model/config/game_switcher_settings.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

std::string GameCentersData::ForProduct(const Entry& entry, int id) {
    if (id < 0 || id >= static_cast<int>(entry.size())) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            log::Error("game service: product {} has no achievement or leaderboard identifiers", id);
        }
        return {};
    }
    return std::string(entry[static_cast<std::size_t>(id)]);
}

std::string GameCentersData::ForActiveProduct(const Entry& entry) {
    // Stays -1 when the settings throw, which the range check in ForProduct then rejects.
    int id = -1;
    try {
        id = ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData().ID;
    } catch (const std::exception& e) {
        log::Warn("game service: no active product ({})", e.what());
    }
    return ForProduct(entry, id);
}

}  // namespace bluegray
