// The achievements modal's rules: which section shows on which screen and to guests, a row's
// progress text, the milestone header and chest bars, and which chest the strip centres.
#include "quests/ui/achievements/achievements_rules.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray::achievements {
namespace {

using Screen = AchievementsScreen;

// The leading flag lets guests see a section, and the flag beside a screen keeps that screen for
// guests alone. So the slots, listed with {Default, true}, are off there for the own player and on
// for a guest, while the strip, whose leading flag is false, stays off for a guest even on a
// screen it lists. A screen absent from the list gives false.
TEST(AchievementsRulesTest, ASectionShowsOnItsScreensAndToGuestsAsItsEntrySays) {
    const AchievementsScreenContent slots{true, {{Screen::Wall, false}, {Screen::Default, true}}};
    const AchievementsScreenContent tiles{true, {{Screen::Default, false}}};
    const AchievementsScreenContent strip{false, {{Screen::Default, false}, {Screen::DefaultDetails, false}}};
    const struct {
        const char* name;
        // Held by reference, so the three contents above must be declared before the table and
        // outlive it.
        const AchievementsScreenContent& content;
        Screen screen;
        bool guest;
        bool active;
    } cases[] = {
        {"slots on the own wall", slots, Screen::Wall, false, true},
        {"slots for guests only on the default screen", slots, Screen::Default, false, false},
        {"a guest's slots", slots, Screen::Default, true, true},
        {"slots not on the details", slots, Screen::DefaultDetails, false, false},
        {"own tiles", tiles, Screen::Default, false, true},
        {"a guest's tiles", tiles, Screen::Default, true, true},
        {"the own strip", strip, Screen::DefaultDetails, false, true},
        {"no strip for a guest", strip, Screen::Default, true, false},
        {"no strip on the wall", strip, Screen::Wall, false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SectionActive(c.content, c.screen, c.guest), c.active) << c.name;
}

// The category is fixed because the progress checks take what they compare from the JSON alone.
std::shared_ptr<Achievement> Made(const std::string& json) {
    return std::make_shared<Achievement>(boost::json::parse(json),
                                         AchievementCategoryData::Category::Warfare);
}

// The goal comes from "times" or "howMany", and each side of the slash is formatted on its own:
// 1200 of 20000 reads "1,200 / 20k", while a goal of 2000 is still written out. A completed
// achievement, or a requirement with no amount, shows nothing and gives an empty text.
TEST(AchievementsRulesTest, TheProgressTextUsesTheCountOrTheAmountsInTheirForms) {
    const struct {
        const char* json;
        bool shown;
        const char* text;
    } cases[] = {
        {R"({"id":1,"status":"active","progress":3,"requirement":{"type":"kill","times":5}})", true, "3 / 5"},
        {R"({"id":2,"status":"active","progress":1200,"requirement":{"type":"kill","howMany":2500}})", true,
         "1,200 / 2,500"},
        {R"({"id":3,"status":"active","progress":1200,"requirement":{"type":"kill","howMany":2000}})", true,
         "1,200 / 2,000"},
        {R"({"id":4,"status":"active","progress":1200,"requirement":{"type":"kill","howMany":20000}})", true,
         "1,200 / 20k"},
        {R"({"id":5,"status":"completed","progress":5,"requirement":{"type":"kill","howMany":5}})", false,
         ""},
        {R"({"id":6,"status":"active","progress":0,"requirement":{"type":"login"}})", false, ""},
    };
    for (const auto& c : cases) {
        const auto achievement = Made(c.json);
        EXPECT_EQ(ShowsProgress(*achievement), c.shown) << c.json;
        EXPECT_EQ(ProgressText(*achievement), c.text) << c.json;
    }
}

TEST(AchievementsRulesTest, TheStripsHeaderBarsAndCentredChest) {
    EXPECT_EQ(MilestoneHeader("Overall", 250, 600), "Overall: <b>250/600</b>");
    // The value is held within the chest's own range: 250 points fill the bar from 0 to 100, stand
    // at 250 between 100 and 300, and rest at the lower end, 300, of the bar that has not begun.
    const struct {
        std::int64_t current, previous, threshold;
        float min, max, value;
    } bars[] = {
        {250, 0, 100, 0, 100, 100},
        {250, 100, 300, 100, 300, 250},
        {250, 300, 600, 300, 600, 300},
    };
    for (const auto& b : bars) {
        const ChestBar bar = ChestBarOf(b.current, b.previous, b.threshold);
        EXPECT_EQ(bar.min, b.min);
        EXPECT_EQ(bar.max, b.max);
        EXPECT_EQ(bar.value, b.value) << b.threshold;
    }
    // Six chests of 100 points each; the first `collected` are open.
    const auto strip = [](int collected) {
        // Thresholds run from 100 to 600. A chest not yet collected has no status at all, so
        // whether it can be collected follows from the points.
        std::vector<std::shared_ptr<AchievementThreshold>> chests;
        for (int i = 1; i <= 6; ++i) {
            chests.push_back(std::make_shared<AchievementThreshold>(
                i * 100, boost::json::parse(i <= collected ? R"({"status":"collected"})" : "{}")));
        }
        return chests;
    };
    // The result is a zero-based index. With 500 points and four chests open, the fifth, at 500,
    // is the first to collect, hence 4. With five open, the sixth needs 600 and there is no chest
    // to centre.
    EXPECT_EQ(ChestToCentre(strip(4), 500), std::optional<std::size_t>(4)) << "the fifth chest is centred";
    EXPECT_EQ(ChestToCentre(strip(2), 500), std::nullopt) << "the third is in view";
    EXPECT_EQ(ChestToCentre(strip(5), 500), std::nullopt) << "nothing to collect";
    EXPECT_EQ(RarityText("Rarity", 12.5f), "Rarity: 12.5%");
    EXPECT_EQ(LowerName(AchievementCategoryData::Category::Administration), "administration");
}

}  // namespace
}  // namespace bluegray::achievements
