/*
 * Answers where a mile lies on the trail map by ordered searches of the one MapSections table, and
 * turns a distance and a speed into hours and the hours into display text.
 */
#include "trail/model/map_sections.hpp"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "model/state/texts.hpp"

namespace bluegray::ZOLT::Veldtrek {

MapSection VeldMapSections::GetSection(std::int32_t mile) const {
    if (MapSections.empty()) return {};
    // With keys 45 and 100, mile 45 still belongs to the first section and mile 46 to the second.
    const auto found = MapSections.lower_bound(mile);
    return found != MapSections.end() ? found->second : MapSections.rbegin()->second;
}

MapSection VeldMapSections::GetPreviousSection(const MapSection& section) const {
    if (MapSections.empty()) return {};
    const auto found = MapSections.lower_bound(section.TriggerMile);
    // Only TriggerMile is looked up; the first section has no predecessor and answers for itself.
    return found == MapSections.begin() ? MapSections.begin()->second : std::prev(found)->second;
}

float VeldMapSections::GetProgress(std::int32_t mile) const {
    const auto next = MapSections.upper_bound(mile);
    if (next == MapSections.end()) return 1;
    // With keys 45 and 100, mile 30 gives 30/45 and mile 72 gives 27/55; a next key of 0 gives 1
    // instead of a division by zero.
    if (mile < kFirstSectionMiles || next == MapSections.begin())
        return next->first == 0 ? 1.0f : static_cast<float>(mile) / static_cast<float>(next->first);
    const std::int32_t previous = std::prev(next)->first;
    return static_cast<float>(mile - previous) / static_cast<float>(next->first - previous);
}

std::int32_t VeldMapSections::GetLandmarkMiles(std::int32_t mile) const {
    if (MapSections.empty()) return 0;
    // Strictly above: on mile 45 this gives the following key, while GetSection still gives 45's
    // own section.
    const auto next = MapSections.upper_bound(mile);
    return next != MapSections.end() ? next->first : MapSections.rbegin()->first;
}

std::optional<float> VeldMapSections::ReachHours(std::int32_t miles, float mph) {
    // The negated test also turns a NaN speed into none.
    if (!(mph > 0)) return std::nullopt;
    return static_cast<float>(miles) / mph;
}

std::string VeldMapSections::GetTimeString(float hours) {
    const auto whole = [](float value) { return static_cast<long long>(std::lround(value)); };
    if (hours < 24) return fmt::format("{} {}", whole(hours), texts::Term(hours <= 1 ? "Hour" : "Hours"));
    const float days = hours / 24;
    return fmt::format("{} {}", whole(days), texts::Term(hours < 48 ? "Day" : "Days"));
}

}  // namespace bluegray::ZOLT::Veldtrek
