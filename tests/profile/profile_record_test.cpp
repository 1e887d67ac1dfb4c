// The public-profile reply as the profile record reads it: the values of missing keys, the VIP
// state, titles, the alliance (with and without one), favourites and category counts, and the
// replies the converters refuse; and the quick profile's nine values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/state/user.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

using Category = PlayerProfile::Category;

// Parsing and the record's JSON constructor run in one expression and nothing is caught here, so
// an exception from either reaches the test. The refusal test below therefore needs replies that
// are valid JSON: only then does the throw come from reading the values rather than from the
// parser.
PlayerProfile Read(const char* text) {
    return PlayerProfile(boost::json::parse(text));
}

TEST(PlayerProfileReplyTest, EachKeyReadsAndAMissingOneKeepsItsValue) {
    struct Case {
        const char* reply;
        std::function<void(const PlayerProfile&)> check;
    };
    // Each case builds a new record, so nothing carries over between them. The VIP cases separate
    // three states: no "vip" key leaves (-1, false), an empty object gives level 0, and the active
    // flag is true for 1 but not for 2, so it is no test for non-zero.
    const std::vector<Case> cases = {
        {R"({})",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.VipState, std::make_pair(-1, false));
             EXPECT_EQ(p.AllianceId, 0);
             EXPECT_EQ(p.AllianceCountryCode, "");
             EXPECT_TRUE(p.Titles.empty());
             EXPECT_TRUE(p.CompletedAchievements.empty());
             EXPECT_EQ(p.Description, "");
         }},
        {R"({"vip":{}})", [](const PlayerProfile& p) { EXPECT_EQ(p.VipState, std::make_pair(0, false)); }},
        {R"({"vip":{"level":4,"active":2}})",
         [](const PlayerProfile& p) { EXPECT_EQ(p.VipState, std::make_pair(4, false)); }},
        {R"({"vip":{"level":4,"active":1}})",
         [](const PlayerProfile& p) { EXPECT_EQ(p.VipState, std::make_pair(4, true)); }},
        {R"({"titles":[{"k":12},{"k":3,"titleId":10}]})",
         [](const PlayerProfile& p) {
             // An entry without "titleId" is kept with 0 as its second value rather than dropped.
             // The next case sends an object where a list is expected: for titles that reads as
             // none, while the same mistake in "favoriteAchievements" throws in the test below.
             EXPECT_EQ(p.Titles, (std::vector<std::pair<int, int>>{{12, 0}, {3, 10}}));
         }},
        {R"({"titles":{"12":1}})", [](const PlayerProfile& p) { EXPECT_TRUE(p.Titles.empty()); }},
        {R"({"alliance":{"id":7,"name":"Rivals","rank":4,"acronym":"RV"}})",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.AllianceId, 7);
             EXPECT_EQ(p.AllianceName, "Rivals");
             EXPECT_EQ(p.AllianceRank, 4);
             EXPECT_EQ(p.AllianceAcronym, "RV");
             // "XX" appears only when an alliance object came without a country code. With no
             // alliance key the code stays empty, as the first case checks.
             EXPECT_EQ(p.AllianceCountryCode, "XX") << "an alliance without a flag";
         }},
        // No alliance: the keys after it are still read.
        {R"({"alliance":null,"avatarId":15,"frameId":3,"kingdomId":12,"castleLevel":17,"countryCode":"GB",
             "troopsKilled":4200,"favoriteAchievements":[{"taskId":5,"type":2}],
             "achievementsCategoriesData":{"2":7},"description":"Hold"})",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.AllianceId, 0);
             EXPECT_EQ(static_cast<int>(p.Avatar), 15);
             EXPECT_EQ(static_cast<int>(p.Frame), 3);
             EXPECT_EQ(p.PlayerKingdomId, 12);
             EXPECT_EQ(p.CastleLevel, 17);
             EXPECT_EQ(p.PlayerCountryCode, "GB");
             EXPECT_EQ(p.TroopsKilled, 4200u);
             ASSERT_EQ(p.FavouriteAchievements.size(), 1u);
             EXPECT_EQ(p.FavouriteAchievements[0], (PlayerProfile::FavouriteAchievement{5, 2, 0}))
                 << "a favourite without a slot is in no numbered slot";
             // An object fills only the categories it names: key "2" with 7 gives Coalition 7 and
             // no other entry. The null case below differs, as it lists all four categories at 0,
             // and a missing key leaves the map empty.
             EXPECT_EQ(p.CompletedAchievements, (std::map<Category, int>{{Category::Coalition, 7}}));
             EXPECT_EQ(p.Description, "Hold");
         }},
        {R"({"achievementsCategoriesData":null})",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.CompletedAchievements, (std::map<Category, int>{{Category::Warfare, 0},
                                                                         {Category::Coalition, 0},
                                                                         {Category::Administration, 0},
                                                                         {Category::Community, 0}}));
         }},
        {R"({"id":"2","name":"Rival","power":98000,"side":2})",
         [](const PlayerProfile& p) {
             // The id may arrive as a string of digits and is converted to a number, here "2" to
             // 2. Fractions and negative numbers are refused.
             EXPECT_EQ(p.Id, 2u);
             EXPECT_EQ(p.Name, "Rival");
             EXPECT_EQ(p.Power, 98000);
             EXPECT_EQ(p.PlayerSide, PlayerSide::South);
         }},
    };
    for (const Case& c : cases) {
        // The checks run inside lambdas shared by one loop, so the trace is what ties a failed
        // expectation to its reply.
        SCOPED_TRACE(c.reply);
        c.check(Read(c.reply));
    }
}

TEST(PlayerProfileReplyTest, AValueTheConvertersRefuseFailsTheReading) {
    for (const char* reply : {R"({"id":1.5})", R"({"id":-3})", R"({"favoriteAchievements":{"slot":1}})"}) {
        EXPECT_ANY_THROW(Read(reply)) << reply;
    }
}

TEST(PlayerProfileReplyTest, TheQuickProfileSetsItsNineValuesOnly) {
    // Several neighbouring arguments share a type, such as the acronym and the name, so a swap
    // would still compile. Each text here is different, and so are the two ids, 2 for the player
    // and 7 for the alliance, which makes a swap show up below.
    const PlayerProfile quick(User::FrameType::Type2, User::AvatarType::Type4, "RV", "Rival", 2,
                              PlayerSide::South, "open", 7, "Rivals");
    EXPECT_EQ(quick.Frame, User::FrameType::Type2);
    EXPECT_EQ(quick.Avatar, User::AvatarType::Type4);
    EXPECT_EQ(quick.AllianceAcronym, "RV");
    EXPECT_EQ(quick.Name, "Rival");
    EXPECT_EQ(quick.Id, 2u);
    EXPECT_EQ(quick.PlayerSide, PlayerSide::South);
    EXPECT_EQ(quick.AllianceStatus, "open");
    EXPECT_EQ(quick.AllianceId, 7);
    EXPECT_EQ(quick.AllianceName, "Rivals");
    // What the constructor is not given keeps the same values as a record read from an empty
    // reply: no titles and a VIP state of (-1, false).
    EXPECT_TRUE(quick.Titles.empty());
    EXPECT_EQ(quick.VipState, std::make_pair(-1, false));
    EXPECT_EQ(quick.Power, 0);
}

}  // namespace
}  // namespace bluegray
