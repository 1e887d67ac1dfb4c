// The resource centre members modal's rules: the action by the player's place, the own bar with its
// caps, and a march's arrival time on the server-corrected clock.
#include "alliance/ui/ui_modal_resource_center_members.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace bluegray {
namespace {

namespace cm = centre_members;

TEST(ResourceCenterMembersRulesTest, TheActionFollowsThePlayersPlace) {
    EXPECT_EQ(cm::ActionTerm(false, false), "Join");
    EXPECT_EQ(cm::ActionTerm(false, true), "Join");  // a march elsewhere is no place here
    EXPECT_EQ(cm::ActionTerm(true, true), "SpeedUp");
    EXPECT_EQ(cm::ActionTerm(true, false), "RecallTroops");
}

TEST(ResourceCenterMembersRulesTest, TheOwnBarIsCappedByTheTotalAndTheReserve) {
    struct Case {
        const char* what;
        double elapsed;
        std::int32_t current;
        float speed;
        std::int32_t total;
        std::uint32_t left;
        std::string label;
        float value;
    };
    const Case cases[] = {
        {"under way", 100, 200, 3, 2000, 60000, "500 / 2,000", 0.25f},
        {"the total reached", 10000, 0, 3, 2000, 60000, "2,000 / 2,000", 1},
        {"the reserve caps it", 100, 0, 3, 2000, 150, "150 / 150", 1},
        {"an empty centre", 100, 0, 3, 2000, 0, "0 / 0", 0},
    };
    for (const Case& c : cases) {
        const cm::Progress p = cm::OwnProgress(c.elapsed, c.current, c.speed, c.total, c.left);
        EXPECT_EQ(p.label, c.label) << c.what;
        EXPECT_FLOAT_EQ(p.value, c.value) << c.what;
    }
}

TEST(ResourceCenterMembersRulesTest, AMarchArrivesAtItsFinishOnTheGivenClock) {
    const Clock::TimePoint at{
        std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::seconds(1'700'000'000))};
    EXPECT_EQ(cm::SecondsToArrival(1'700'000'090, at), 90);
    EXPECT_EQ(cm::SecondsToArrival(1'700'000'000, at), 0);
    EXPECT_EQ(cm::SecondsToArrival(1'600'000'000, at), 0);  // long arrived: never a wrap to a long wait
}

}  // namespace
}  // namespace bluegray
