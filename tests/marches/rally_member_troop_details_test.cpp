// The report block of one rally member's troops: the player's own part and another member's, the
// troop lines tier by tier in the report's order with their killed and survived counts, the marker
// of a member without troops, the totals lines and their grounds (no killed total in a fort
// report, no troop lines in an arena report), and a block set again for another member.
#include "marches/ui/ui_rally_member_troop_details.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

class RallyMemberTroopDetailsTest : public testing::SceneTest {
  protected:
    RallyMemberTroopDetailsTest() {
        BuildScene();
        Steps(1);
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "TroopsKilled") return std::string("Killed by {PLAYER_NAME}");
            if (key == "TroopsInjured") return std::string("Wounded by {PLAYER_NAME}");
            return std::string(key);
        });
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 1001;
        game.MaxTroopsTierLevel = 5;
        holder_ = SceneObject::Create("Report", nullptr);
        block_ = UIRallyMemberTroopDetails::Build(*holder_, 1000);
    }
    ~RallyMemberTroopDetailsTest() override {
        DestroyImmediate(holder_);
        Game::Instance().MaxTroopsTierLevel = 0;
        Game::Instance().m_User = nullptr;
        texts::SetTermLookup({});
    }
    static RallyMemberReport Member(std::uint32_t id, const std::string& rest, const std::string& tag = "") {
        return RallyMemberReport(boost::json::parse(R"({"player": {"id": )" + std::to_string(id) +
                                                    R"(, "name": "Sam"}, )" + rest + "}"),
                                 tag);
    }
    // Each line as "name killed survived".
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (UIRallyMemberTroopListing* line : block_->Lines())
            lines.push_back(line->troopName->text + " " + line->troopsKilled->text + " " +
                            line->troopsSurvived->text);
        return lines;
    }
    std::vector<std::string> Totals() const {
        std::vector<std::string> totals;
        for (UIRallyMemberTroopTotals* line : block_->Totals()) totals.push_back(line->displayText->text);
        return totals;
    }

    SceneObject* holder_ = nullptr;
    UIRallyMemberTroopDetails* block_ = nullptr;
};

// Tier 1 lists its types in the report's order (3 before 1); tier 6 lies above the game's highest
// tier; a type without a killed or survived count shows 0.
constexpr const char* kTroops = R"("troopsCount": 3300, "troopsKilledBy": 12000, "troopsInjuredBy": 340,
    "troops": {"1": {"3": 200, "1": 2000}, "2": {"2": 1100}, "6": {"1": 5}},
    "troopsKilled": {"1": {"1": 1234}, "2": {"2": 1100}}, "troopsRemaining": {"1": {"3": 200, "1": 766}})";

TEST_F(RallyMemberTroopDetailsTest, ThePlayersOwnPartReadsYourArmyWithItsLinesAndTotals) {
    block_->Set(Member(1001, kTroops), false, false);
    EXPECT_EQ(block_->memberName->text, "YourArmy");
    EXPECT_EQ(block_->nameBackground->color, UIRallyMemberTroopDetails::kOwnNameColor);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"CavalryTroopsTier1 0 200", "InfantryTroopsTier1 1,234 766",
                                                 "RangedTroopsTier2 1,100 0"}));
    EXPECT_EQ(Totals(),
              (std::vector<std::string>{"TroopsKilledYourArmy: 12,000", "TroopsInjuredYourArmy: 340"}));
    const std::vector<UIRallyMemberTroopTotals*> totals = block_->Totals();
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0]->backgroundColor->color, UIRallyMemberTroopDetails::kKilledTotalColor);
    EXPECT_EQ(totals[1]->backgroundColor->color, UIRallyMemberTroopDetails::kInjuredTotalColor);
    EXPECT_FALSE(block_->noTroopsIndicator->ActiveSelf());
    // Every line is stretched to the anchor guide on both sides.
    const int guide = block_->anchorGuide->GetComponent<Widget>()->Width();
    for (UIRallyMemberTroopListing* line : block_->Lines())
        EXPECT_EQ(line->Object().GetComponent<Widget>()->Width(), guide);
}

TEST_F(RallyMemberTroopDetailsTest, AnotherMembersPartNamesItsTagAndNameAndAFortReportHasNoKilledTotal) {
    block_->Set(Member(2002, kTroops, "ABC"), false, true);
    EXPECT_EQ(block_->memberName->text, "ABCSam");
    EXPECT_NE(block_->nameBackground->color, UIRallyMemberTroopDetails::kOwnNameColor);
    EXPECT_EQ(block_->troopsKilledText->text, "Killed by ABCSam");
    EXPECT_EQ(Totals(), (std::vector<std::string>{"Wounded by ABCSam: 340"}));
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(RallyMemberTroopDetailsTest, AnArenaPartListsOnlyTheTotalsAndAMemberWithoutTroopsShowsTheMarker) {
    block_->Set(Member(2002, kTroops), true, false);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Totals().size(), 2u);
    block_->Set(Member(2003, R"("troopsCount": 0)"), false, false);
    EXPECT_TRUE(block_->noTroopsIndicator->ActiveSelf());
    // Set again: nothing of the earlier member stays.
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Totals().empty());
    EXPECT_EQ(block_->memberName->text, "Sam");
}

}  // namespace
}  // namespace bluegray
