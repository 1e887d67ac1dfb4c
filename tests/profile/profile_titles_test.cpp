// The wonder titles as the profile shows them: term, icon and badge colour by kind and kingdom (the
// super kingdom's "SuperWonder" prefix), the badge text, and the bonus lines from the title table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/ports/map_wonder_titles_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "profile/vanity/profile_titles.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray {
namespace {

namespace titles = profile::titles;

// This id decides both the name prefix and which title table is read. The fixture installs it as
// the game's super kingdom, and kingdom 12 in the tests stands for an ordinary one.
constexpr std::int32_t kSuperKingdom = 40;

// Members are destroyed in reverse order of declaration, so the fake tables and names must stay
// declared above the scoped ports that refer to them.
class ProfileTitlesTest : public ::testing::Test {
  protected:
    ProfileTitlesTest() {
        Game::Instance().SuperKingdom = std::make_shared<KingdomData>(kSuperKingdom, 41, "Super");
        // The "t:" prefix marks text that went through the term lookup, which tells it apart from
        // names supplied by the items port.
        texts::SetTermLookup([](std::string_view key, bool) { return "t:" + std::string(key); });
    }
    // The game object and the term lookup are shared by the whole test program, so both are
    // replaced here. Otherwise kingdom 40 would still count as the super kingdom in later tests.
    ~ProfileTitlesTest() override {
        Game::Instance().SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
        texts::SetTermLookup({});
    }

    struct TitleTables final : MapWonderTitlesPort {
        std::map<std::pair<bool, std::uint32_t>, Bonuses> tables;
        // A missing record gives nullopt and a title without bonuses gives an empty list. The
        // bonus text must come out empty for both.
        std::optional<Bonuses> TitleBonuses(bool super, std::uint32_t id) const override {
            const auto found = tables.find({super, id});
            if (found == tables.end()) return std::nullopt;
            return found->second;
        }
    } tables_;
    struct BonusNames final : ItemsPort {
        std::string BonusName(std::int32_t id) override { return "bonus" + std::to_string(id); }
    } names_;
    testing::ScopedPort<MapWonderTitlesPort> tablesPort_{tables_};
    testing::ScopedPort<ItemsPort> namesPort_{names_};
};

TEST_F(ProfileTitlesTest, TermIconAndColourFollowTheKindAndTheKingdom) {
    struct Case {
        std::int32_t kingdom, kind;
        const char* term;
        const char* icon;
        const char* colour;
    };
    // Kinds 9 and 10 sit on either side of the colour change. The unknown kind 99 falls back to
    // the "not assigned" names with the second colour. The prefix is put before the icon name
    // without changing its case, hence "SuperWondertheFool".
    const std::vector<Case> cases = {
        {12, 1, "TheKing", "theKing", "00C00D"},
        {12, 9, "TheArchitect", "theArchitect", "00C00D"},
        {12, 10, "TheBuffoon", "theBuffoon", "C00021"},
        {12, 99, "TheNotAssigned", "theNotAssigned", "C00021"},
        {kSuperKingdom, 16, "SuperWonderTheFool", "SuperWondertheFool", "C00021"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(titles::TitleTerm(c.kingdom, c.kind), c.term);
        EXPECT_EQ(titles::TitleIcon(c.kingdom, c.kind), c.icon);
        EXPECT_EQ(titles::BadgeColor(c.kind), c.colour) << c.kind;
    }
    // The looked-up text is put in capitals, not the key: the lookup's own "t:" comes out as "T:"
    // too.
    EXPECT_EQ(titles::BadgeText(12, 1), "T:THEKING [12]");
}

TEST_F(ProfileTitlesTest, BonusLinesComeFromTheTitlesTable) {
    // Bonus id -1 takes its name from a term, while id 3 asks the items port. The sign of the
    // value picks the colour: -5 gives FA545F and 10 gives 609C2B, with no plus sign added. A line
    // break stands between the lines but not after the last.
    tables_.tables[{false, 1}] = {{-1, -5}, {3, 10}};
    tables_.tables[{true, 1}] = {{4, 25}};
    tables_.tables[{false, 2}] = {};
    EXPECT_EQ(titles::TitleBonusesString(12, 1),
              "<color=#000000>t:HeroSkillAllResources:</color> <b><color=#FA545F>-5%</color></b>\n"
              "<color=#000000>bonus3:</color> <b><color=#609C2B>10%</color></b>");
    EXPECT_EQ(titles::TitleBonusesString(kSuperKingdom, 1),
              "<color=#000000>bonus4:</color> <b><color=#609C2B>25%</color></b>")
        << "the super wonders' table at the super kingdom";
    EXPECT_EQ(titles::TitleBonusesString(12, 2), "") << "no bonuses";
    EXPECT_EQ(titles::TitleBonusesString(12, 3), "") << "no record";
}

}  // namespace
}  // namespace bluegray
