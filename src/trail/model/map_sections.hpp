// The trail map's geometry: its sections keyed by the last mile each covers, in ascending order,
// with their pictures and where the landmarks and their panels stand. Lookups only.
//
// Points of attention:
// - A mile belongs to the first section whose key is at or above it; beyond the last key, to the
//   last section.
// - Progress below mile 45 counts from the trail's start; from 45 on, from the key at or below
//   the mile (from the start too when there is none, so no mile is measured from a missing key).
// - The reach time of a landmark needs a speed: at 0 miles an hour there is none.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/widgets/geometry.hpp"

namespace bluegray::ZOLT::Veldtrek {

struct MapSection {
    std::int32_t TriggerMile = 0;
    std::int32_t Index = 0;
    std::string Background;
    std::string Path;
    std::string Landmarks;
    std::string ModalArtwork;
    float PreviousLandmarkPercentPosition = 0;
    float NextLandmarkPercentPosition = 0;
    Vector2 PreviousLandmarkPosition;
    Vector2 NextLandmarkPosition;
};

class VeldMapSections {
  public:
    // Below this mile, progress counts from the trail's start.
    static constexpr std::int32_t kFirstSectionMiles = 45;

    std::map<std::int32_t, MapSection> MapSections;

    // The section of `mile` (see the header note); an empty table gives an empty section.
    MapSection GetSection(std::int32_t mile) const;
    // The section before `section`, or the first.
    MapSection GetPreviousSection(const MapSection& section) const;
    // How far `mile` lies through its stretch, 0..1 (1 beyond the last key).
    float GetProgress(std::int32_t mile) const;
    // The first key above `mile`, else the last key (0 for an empty table).
    std::int32_t GetLandmarkMiles(std::int32_t mile) const;

    // The hours to walk `miles` at `mph`; none at a speed of 0 or less.
    static std::optional<float> ReachHours(std::int32_t miles, float mph);
    // "{hours} Hour(s)" below a day, "{days} Day(s)" from a day on, rounded to a whole number, in
    // the trail's unit terms ("Hour", "Hours", "Day", "Days").
    static std::string GetTimeString(float hours);
};

}  // namespace bluegray::ZOLT::Veldtrek
