// The castle popup's rules: the buttons and groups by relation and kingdom, and the rally check's
// order (its first refusal decides the toast; a castle of level 15 needs no alliance), and the
// wonder titles' line.
#include "map/popups/ui_modal_castle.hpp"
#include "model/state/texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bluegray {
namespace {

namespace cp = castle_popup;

// Every term resolves to its own key, so the tests compare keys and do not depend on any
// translation.
class CastlePopupRulesTest : public ::testing::Test {
  protected:
    CastlePopupRulesTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // The lookup is shared by the whole program, so it is cleared here to keep it from reaching
    // tests that run later.
    ~CastlePopupRulesTest() override { texts::SetTermLookup({}); }
};

TEST_F(CastlePopupRulesTest, FlagsByRelationAndKingdom) {
    struct Case {
        const char* what;
        // Filled by position, so reordering the fields of Relation would silently change the
        // cases. The rows differ in own castle, ally, same kingdom, officer and, as the fifth
        // value, the castle's alliance id.
        cp::Relation relation;
        bool openCastle, ally, enemy, attack, invite, message;
    };
    // Away from the player's kingdom only the message button is left of these flags, for ally and
    // enemy alike. An invitation needs both an officer and a castle without an alliance: id 0
    // gives it, id 5 does not.
    const std::vector<Case> cases{
        {"own", {true, false, false, false, 77, false, false}, true, false, false, false, false, false},
        {"ally here", {false, true, true, false, 77, false, false}, false, true, false, false, false, true},
        {"ally elsewhere",
         {false, true, false, false, 77, false, false},
         false,
         false,
         false,
         false,
         false,
         true},
        {"enemy here", {false, false, true, false, 91, false, false}, false, false, true, true, false, true},
        {"enemy elsewhere",
         {false, false, false, false, 91, false, false},
         false,
         false,
         false,
         false,
         false,
         true},
        {"no alliance, officer",
         {false, false, true, true, 0, false, false},
         false,
         false,
         true,
         true,
         true,
         true},
        {"alliance, officer",
         {false, false, true, true, 5, false, false},
         false,
         false,
         true,
         true,
         false,
         true},
    };
    for (const Case& c : cases) {
        const cp::Flags flags = cp::Describe(c.relation);
        EXPECT_EQ(flags.openCastle, c.openCastle) << c.what;
        EXPECT_EQ(flags.ally, c.ally) << c.what;
        EXPECT_EQ(flags.enemy, c.enemy) << c.what;
        EXPECT_EQ(flags.attack, c.attack) << c.what;
        EXPECT_EQ(flags.invite, c.invite) << c.what;
        EXPECT_EQ(flags.message, c.message) << c.what;
        // The bookmark is offered in every case, so it has no column of its own.
        EXPECT_TRUE(flags.bookmark) << c.what;
    }
}

// The early rows leave later conditions bad as well, which proves the order: the second lacks the
// hall of war and also an alliance, a level and slots, yet only the hall is named. The first row
// is no castle and passes with all of that against it.
TEST_F(CastlePopupRulesTest, RallyCheckOrder) {
    struct Case {
        cp::RallyState state;
        bool ok;
        std::string toast;
        // Having no slots left refuses the rally with an empty toast title and this flag instead,
        // so a caller that looks only at the title would miss the reason.
        bool capacity;
    };
    // castle?, hall of war, in alliance, level, castle alliance, leads, aims, shield, slots left
    const std::vector<Case> cases{
        {{false, false, false, 1, 0, true, true, true, 0}, true, "", false},
        {{true, false, false, 1, 0, true, true, true, 0}, false, "RallyPointNoBuildingTitle", false},
        {{true, true, false, 20, 5, false, false, false, 1}, false, "RallyJoinAlliancePopUpTitle", false},
        {{true, true, true, 14, 0, false, false, false, 1}, false, "RallyTargetNoAllianceTitle", false},
        {{true, true, true, 15, 0, false, false, false, 1}, true, "", false},
        {{true, true, true, 15, 0, true, false, false, 1}, false, "OneRallyPerPlayerTitle", false},
        {{true, true, true, 15, 0, false, true, false, 1}, false, "OneRallyPerPlayerPerAllianceTitle", false},
        {{true, true, true, 15, 0, false, false, true, 1}, false, "CantAttackUserHasShieldTitle", false},
        {{true, true, true, 15, 0, false, false, false, 0}, false, "", true},
    };
    for (const Case& c : cases) {
        const cp::RallyCheck check = cp::CheckRallyButtonStatus(c.state);
        EXPECT_EQ(check.ok, c.ok) << c.toast;
        EXPECT_EQ(check.toastTitle, c.toast);
        EXPECT_EQ(check.capacityNotice, c.capacity) << c.toast;
    }
}

// Each pair is a kingdom id and a title number, and the last argument is the super kingdom's id.
// Kingdom 900 matches it, so title 13 gets the SUPERWONDER prefix. Each piece ends with a space,
// the last one too.
TEST_F(CastlePopupRulesTest, TheTitleLineNamesEachTitleAndItsKingdomInItsColour) {
    // Kingdoms without a row show their own id; 900 stands for the super kingdom here.
    EXPECT_EQ(cp::TitleLine({{12, 1}, {900, 13}}, 900),
              "<color=#00C00D>THEKING [12]</color> <color=#C00021>SUPERWONDERTHEBEGGAR [900]</color> ");
    // The colour depends on the title: 9 is still green, while 10, in the same kingdom, is red.
    EXPECT_EQ(cp::TitleLine({{12, 9}, {12, 10}}, 900),
              "<color=#00C00D>THEARCHITECT [12]</color> <color=#C00021>THEBUFFOON [12]</color> ");
    // No titles, or a first title not assigned: no line, whatever follows.
    EXPECT_EQ(cp::TitleLine({}, 900), "");
    // Title 1 printed normally above, so it is the unassigned 99 in front of it that empties the
    // line.
    EXPECT_EQ(cp::TitleLine({{12, 99}, {12, 1}}, 900), "");
}

}  // namespace
}  // namespace bluegray
