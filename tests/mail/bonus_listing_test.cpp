// The battle report's bonus row: stars by the bonuses' sizes, their colours for the viewing side,
// and the win or lose mark when both sides earn as many stars.
#include "mail/ui/ui_bonus_listing.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {
namespace {

using Side = ReportBattleSide;

// Checks the comparison alone, without a scene. Stars depend on each side's own bonus, while a
// mark needs equal stars and unequal bonuses, and is given only to the side that is viewing.
TEST(BonusListingTest, StarsAndMarksFollowTheBonuses) {
    struct Case {
        float attacker, defender;
        Side viewer;
        int attackerStars, defenderStars;
        bool attackerWin, attackerLose, defenderWin, defenderLose;
    };
    // The rows pin the star steps: 0.08 earns none, 0.15 and 0.2 one, 0.21 and 0.25 two, 0.35 and
    // above three. With 0.25 against 0.21 both sides have two stars, so an attacking viewer gets
    // attackerWin and a defending viewer defenderLose. Equal bonuses, or different star counts,
    // give no mark.
    const std::vector<Case> cases = {
        {0.05f, 0.08f, Side::Attacker, 0, 0, false, true, false, false},
        {0.15f, 0.05f, Side::Attacker, 1, 0, false, false, false, false},
        {0.25f, 0.25f, Side::Attacker, 2, 2, false, false, false, false},
        {0.25f, 0.21f, Side::Attacker, 2, 2, true, false, false, false},
        {0.25f, 0.21f, Side::Defender, 2, 2, false, false, false, true},
        {0.4f, 0.35f, Side::Attacker, 3, 3, true, false, false, false},
        {0.4f, 0.2f, Side::Attacker, 3, 1, false, false, false, false},
        {0.2f, 0.4f, Side::Defender, 1, 3, false, false, false, false},
        {0.5f, 0.5f, Side::Defender, 3, 3, false, false, false, false},
    };
    for (const Case& c : cases) {
        const BonusComparison r = BonusComparison::Of(c.attacker, c.defender, c.viewer);
        const auto name = ::testing::Message()
                          << c.attacker << " / " << c.defender << " seen by "
                          << (c.viewer == Side::Attacker ? "the attacker" : "the defender");
        EXPECT_EQ(r.attackerStars, c.attackerStars) << name;
        EXPECT_EQ(r.defenderStars, c.defenderStars) << name;
        EXPECT_EQ(r.attackerWin, c.attackerWin) << name;
        EXPECT_EQ(r.attackerLose, c.attackerLose) << name;
        EXPECT_EQ(r.defenderWin, c.defenderWin) << name;
        EXPECT_EQ(r.defenderLose, c.defenderLose) << name;
    }
    // The smaller bonus is 0.35 / 0.4 = 0.875 of the larger one.
    EXPECT_FLOAT_EQ(BonusComparison::Of(0.4f, 0.35f, Side::Attacker).defenderProcent, 0.875f);
}

TEST(BonusListingTest, TheRowColoursTheViewersStarsAndShowsItsMark) {
    // The engine is declared first so that it is still alive when the scene objects are created
    // and destroyed.
    Engine engine;
    SceneObject* parent = SceneObject::Create("Report");
    UIBonusListing* row = UIBonusListing::Build(*parent, "Attack Bonus");
    row->Set("Attack <b>", 0.25f, 0.21f, Side::Defender);
    EXPECT_EQ(row->bonusLabel.Get()->text, "Attack <noparse><</noparse>b>");
    // userStatus holds the attacker's stars whoever is viewing. Here the defender views, so the
    // two stars earned by 0.25 take the opponent's colour and the third stays neutral.
    const std::vector<Color> attacker = {row->userStatus[0].Get()->color, row->userStatus[1].Get()->color,
                                         row->userStatus[2].Get()->color};
    EXPECT_EQ(attacker, (std::vector<Color>{UIBonusListing::kOpponentColor, UIBonusListing::kOpponentColor,
                                            UIBonusListing::kNeutralColor}));
    // opponentStatus holds the defender's stars, which are the viewer's own here: 0.21 lights two
    // of them in the user colour.
    EXPECT_EQ(row->opponentStatus[1].Get()->color, UIBonusListing::kUserColor);
    EXPECT_EQ(row->opponentStatus[2].Get()->color, UIBonusListing::kNeutralColor);
    EXPECT_TRUE(row->defenderDiferential.lose.Get()->ActiveSelf());
    EXPECT_FALSE(row->defenderDiferential.win.Get()->ActiveSelf());
    EXPECT_FALSE(row->attackerDiferential.win.Get()->ActiveSelf());
    EXPECT_FALSE(row->attackerDiferential.lose.Get()->ActiveSelf());
    // Colour channels run from 0 to 1, so a blue of 5 out of 255 is written as a fraction.
    EXPECT_EQ(UIBonusListing::kOpponentColor, (Color{1, 0, 5 / 255.0f, 1}));
    DestroyImmediate(parent);
}

}  // namespace
}  // namespace bluegray
