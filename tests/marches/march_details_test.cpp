// The popup of a tapped march: its buttons by march type and owner, and the time left shown one
// second more than the march's own; a reinforcement record, its player id negated at the main wonder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>
#include "foundation/format/duration_format.hpp"

#include "marches/reinforcements/active_reinforcement.hpp"
#include "marches/reinforcements/ui_modal_march_details.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// Checks the helpers behind a tapped march's popup and the reading of a reinforcement record,
// without a scene. Buttons depend on type and owner together: the user's own attack offers recall
// and speed-up, an enemy's neither, and a returning attack only speed-up.
TEST(MarchDetailsTest, ButtonsByTypeAndOwner) {
    using T = March::Type;
    using O = march::MarchOwner;
    struct Case {
        T type;
        O owner;
        bool recall, speedUp;
    };
    const std::vector<Case> cases = {
        {T::Rally, O::User, false, false},         {T::ReturningAttack, O::User, false, true},
        {T::Attack, O::User, true, true},          {T::Attack, O::Enemy, false, false},
        {T::RallyJoin, O::User, false, true},      {T::ReturningReinforce, O::Alliance, false, false},
        {T::Reinforce, O::Alliance, false, false},
    };
    for (const Case& c : cases) {
        const auto buttons = march_details::ButtonsFor(c.type, c.owner);
        EXPECT_EQ(buttons.recall, c.recall) << static_cast<int>(c.type);
        EXPECT_EQ(buttons.speedUp, c.speedUp) << static_cast<int>(c.type);
    }
}

// The time is held at 0 before the extra second is added, so -3 shows 1 second and not -2.
TEST(MarchDetailsTest, TheTimeLeftShowsOneSecondMore) {
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    EXPECT_EQ(march_details::TimeLeftText(59), "TimeLeft: " + Utils::FormatTime(60.0));
    EXPECT_EQ(march_details::TimeLeftText(-3), "TimeLeft: " + Utils::FormatTime(1.0));
    // The term lookup is shared, so it is cleared for the tests that follow.
    texts::SetTermLookup({});
}

// The two records share x 256 and differ in y: 512 turns player 77 into -77, while 500 leaves the
// id as it is. A missing alliance tag still leaves its brackets in the name, and a missing
// commander reads as 0.
TEST(MarchDetailsTest, AReinforcementAtTheMainWonderNegatesItsPlayer) {
    struct Case {
        const char* json;
        std::int32_t playerId;
        const char* name;
        std::uint32_t commander;
    };
    const std::vector<Case> cases = {
        {R"({"allianceAcronym": "AB", "player": "Ada", "playerId": 77, "k": 12, "x": 256, "y": 512, "troopCount": 40})",
         -77, "<AB>Ada", 0},
        {R"({"player": "Bo", "playerId": 77, "k": 12, "x": 256, "y": 500, "troopCount": 40, "commanderId": 7})",
         77, "<>Bo", 7},
    };
    for (const Case& c : cases) {
        const ActiveReinforcement record(boost::json::parse(c.json));
        EXPECT_EQ(record.PlayerID(), c.playerId) << c.json;
        EXPECT_EQ(record.PlayerName(), c.name);
        EXPECT_EQ(record.Troops(), 40u);
        EXPECT_EQ(record.CommanderID(), c.commander);
    }
}

}  // namespace
}  // namespace bluegray
