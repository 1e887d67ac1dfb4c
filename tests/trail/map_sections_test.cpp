// The trail map's lookups: which section a mile belongs to, how far through its stretch it lies,
// which landmark mile lies ahead, and the reach time's text and its guard against no speed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/state/texts.hpp"
#include "trail/model/map_sections.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// A section ending at `mile`, the `index`th.
MapSection SectionAt(std::int32_t mile, std::int32_t index) {
    MapSection section;
    section.TriggerMile = mile;
    section.Index = index;
    return section;
}

// Sections ending at miles 45, 120 and 200.
VeldMapSections ThreeSections() {
    VeldMapSections sections;
    for (const auto& [mile, index] : {std::pair{45, 0}, std::pair{120, 1}, std::pair{200, 2}})
        sections.MapSections[mile] = SectionAt(mile, index);
    return sections;
}

TEST(MapSectionsTest, AMileBelongsToTheFirstSectionEndingAtOrAfterItAndProgressIsMeasuredFromItsStretch) {
    const VeldMapSections sections = ThreeSections();
    struct Case {
        int mile;
        int section;
        float progress;
        int landmarkMiles;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 45},
        {31, 0, 31.0f / 45, 45},  // before mile 45: from the trail's start
        {45, 0, 0, 120},          // the key itself: its section, but measured towards the next
        {80, 1, 35.0f / 75, 120},
        {120, 1, 0, 200},
        {199, 2, 79.0f / 80, 200},
        {250, 2, 1, 200},  // beyond the last key
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sections.GetSection(c.mile).Index, c.section) << c.mile;
        EXPECT_FLOAT_EQ(sections.GetProgress(c.mile), c.progress) << c.mile;
        EXPECT_EQ(sections.GetLandmarkMiles(c.mile), c.landmarkMiles) << c.mile;
    }
    EXPECT_EQ(sections.GetPreviousSection(sections.GetSection(80)).Index, 0);
    EXPECT_EQ(sections.GetPreviousSection(sections.GetSection(10)).Index, 0)
        << "the first has none before it";

    // A table whose first key lies beyond 45: a mile past 45 before it counts from the start.
    VeldMapSections late;
    late.MapSections[60] = SectionAt(60, 0);
    late.MapSections[90] = SectionAt(90, 1);
    EXPECT_FLOAT_EQ(late.GetProgress(50), 50.0f / 60);
    EXPECT_EQ(VeldMapSections().GetLandmarkMiles(10), 0);
    EXPECT_FLOAT_EQ(VeldMapSections().GetProgress(10), 1);
}

TEST(MapSectionsTest, TheReachTimeShowsHoursBelowADayAndDaysFromItAndNoSpeedGivesNone) {
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    const std::vector<std::pair<float, std::string>> cases = {
        {0, "0 Hour"}, {1, "1 Hour"}, {1.4f, "1 Hours"}, {23, "23 Hours"}, {24, "1 Day"},
        {30, "1 Day"}, {47, "2 Day"}, {48, "2 Days"},    {72, "3 Days"},
    };
    for (const auto& [hours, text] : cases) EXPECT_EQ(VeldMapSections::GetTimeString(hours), text) << hours;
    texts::SetTermLookup({});
    EXPECT_FLOAT_EQ(*VeldMapSections::ReachHours(30, 1.5f), 20);
    EXPECT_FALSE(VeldMapSections::ReachHours(30, 0).has_value());
    EXPECT_FALSE(VeldMapSections::ReachHours(30, -1).has_value());
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
