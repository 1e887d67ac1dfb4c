// The rally details' rules: whose troops a member row holds, the member row's buttons by the
// player's part, the send-home confirmation and release, the commander block, and the leader and
// target blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/rich_text.hpp"
#include "marches/rallies/rally_details_rules.hpp"
#include "model/state/rally.hpp"

namespace bluegray {
namespace {

namespace rd = rally_details;

// A rally of leader 2001 (alliance 77) on player 3001; `offensive` as the player's alliance sees it.
Rally DetailsRally(bool offensive) {
    // The commander fields and the target's defender are left alone here, so a test that needs
    // either one sets it on the returned rally. The rally and its owner share the ID 2001; a
    // result of 2001 therefore stands for the leader but does not tell which of the two fields it
    // was read from.
    Rally rally;
    rally.ID = 2001;
    rally.IsOffensive = offensive;
    rally.Owner = std::make_shared<RallyOwner>();
    rally.Owner->ID = 2001;
    rally.Owner->Name = "Leader";
    rally.Owner->AllianceId = 77;
    rally.Owner->PlayerSide = PlayerSide::South;
    rally.Target =
        std::make_shared<RallyTarget>(JsonNode(boost::json::object{{"id", 3001}, {"name", "Aim"}}));
    // The JSON above carries no type, so it is set by hand.
    rally.Target->Type = ReportTargetType::Player;
    return rally;
}

// Turns the target of an existing rally into wonder 9 in place, so the rally must already have a
// target. A `defender` of 0 adds none, but it does not clear one left by an earlier call: on a
// shared rally, the call with 0 has to come first.
void MakeWonderRally(Rally& rally, std::uint64_t defender) {
    rally.Target->Type = ReportTargetType::Wonder;
    rally.Target->ID = 9;
    rally.Target->DisplayCoordinates = {256, 512};
    if (defender != 0) {
        rally.Target->Defender = std::make_shared<RallyDefender>();
        rally.Target->Defender->Id = defender;
        rally.Target->Defender->Name = "Keeper";
        rally.Target->Defender->CommanderId = 8;
        rally.Target->Defender->CommanderLevel = 4;
        rally.Target->Defender->PlayerSide = PlayerSide::North;
    }
}

TEST(RallyDetailsRules, TheHolderAndTheWonderOfAMembersTroops) {
    const Rally offensive = DetailsRally(true);
    EXPECT_EQ(rd::HolderId(offensive), 2001u);
    EXPECT_EQ(rd::WonderId(offensive), 0u);
    const Rally defensive = DetailsRally(false);
    EXPECT_EQ(rd::HolderId(defensive), 3001u);
    // Also defensive, like the rally above, yet the target's own ID 9 must not come back as the
    // holder: for a wonder the troops count for its defender.
    Rally wonder = DetailsRally(false);
    MakeWonderRally(wonder, 0);
    EXPECT_EQ(rd::HolderId(wonder), 0u) << "a wonder without a defender holds for no one";
    EXPECT_EQ(rd::WonderId(wonder), 9u);
    // The same rally again, now with a defender, so the holder moves from 0 to 4004 while the
    // wonder stays 9.
    MakeWonderRally(wonder, 4004);
    EXPECT_EQ(rd::HolderId(wonder), 4004u);
    Rally ownWonder = DetailsRally(true);
    MakeWonderRally(ownWonder, 4004);
    EXPECT_EQ(rd::HolderId(ownWonder), 2001u) << "an offensive wonder rally's troops stay the leader's";
    EXPECT_EQ(rd::WonderId(ownWonder), 9u);
}

TEST(RallyDetailsRules, AMemberRowsButtonsByThePlayersPart) {
    struct Case {
        const char* what;
        // Filled by position: the row's member, the wonder (0 for none), the holder of the troops,
        // whether the member still marches, the player, whether the player is king, and whether
        // the rally itself marches. Swapping two neighbours of the same type would still compile.
        rd::MemberFacts facts;
        // The third flag is not simply "one of the first two": the leader's row keeps it once the
        // rally marches, with both others false.
        rd::MemberButtons expected;
    };
    // Player 1001 throughout.
    for (const Case& c : std::vector<Case>{
             {"the leader, another member arrived",
              {2005, 0, 1001, false, 1001, false, false},
              {true, false, true}},
             {"the leader, another member marching",
              {2005, 0, 1001, true, 1001, false, false},
              {true, true, true}},
             {"the leader, once the rally marches",
              {2005, 0, 1001, false, 1001, false, true},
              {false, false, true}},
             {"the leader's own row", {1001, 0, 1001, false, 1001, false, false}, {false, false, false}},
             {"a member's own row, marching", {1001, 0, 2001, true, 1001, false, false}, {false, true, true}},
             {"a member on another's row", {2005, 0, 2001, false, 1001, false, false}, {false, false, false}},
             {"the king on a wonder rally", {2005, 9, 4004, false, 1001, true, false}, {true, false, true}},
             {"the king on his own row", {1001, 9, 4004, false, 1001, true, false}, {true, false, true}},
             {"a king on a rally that is no wonder's",
              {2005, 0, 2001, false, 1001, true, false},
              {false, false, false}},
             {"no king on a wonder rally", {2005, 9, 4004, false, 1001, false, false}, {false, false, false}},
         }) {
        // The cases share one assertion, so the printed `what` is how a failing row is recognised.
        EXPECT_EQ(rd::ButtonsForMember(c.facts), c.expected) << c.what;
    }
}

TEST(RallyDetailsRules, TheSendHomeConfirmationAndRelease) {
    const rd::SendHomeConfirmation own = rd::ConfirmSendHome(true, "Me");
    EXPECT_EQ(own.HeaderTerm, "MarchRecall");
    // The name carries markup on purpose, to show that a player's name cannot bring its own tags
    // into the rich text.
    const rd::SendHomeConfirmation other = rd::ConfirmSendHome(false, "<b>Ann</b>");
    EXPECT_EQ(other.HeaderTerm, "Notice");
    // Without texts the term comes back as it is; the name never reaches it unescaped.
    EXPECT_EQ(other.Text.find("<b>"), std::string::npos) << other.Text;
    EXPECT_EQ(rd::ReleaseFor(true), rd::Release::RallyMember);
    EXPECT_EQ(rd::ReleaseFor(false), rd::Release::ReinforcingMember);
}

TEST(RallyDetailsRules, TheCommanderBlockShowsTheLeadersOrTheDefendersCommander) {
    Rally rally = DetailsRally(true);
    rally.CommanderId = 7;
    rally.CommanderLevel = 12;
    // The second argument is the viewer's alliance. 77 equals the owner's AllianceId, so the
    // rally's own commander 7 at level 12 is described and the block's first field is true.
    EXPECT_EQ(rd::DescribeCommander(rally, 77),
              (rd::CommanderBlock{true, 7, 12, PlayerSide::South, "Leader"}));
    // From here on the rally has no commander of its own, so the blocks found further down can
    // come only from a defender.
    rally.CommanderId = 0;
    EXPECT_EQ(rd::DescribeCommander(rally, 77), std::nullopt) << "a rally without its commander";
    // Outside the leader's alliance: the defender's, hidden without one.
    EXPECT_EQ(rd::DescribeCommander(rally, 91), std::nullopt);
    EXPECT_EQ(rd::DescribeCommander(rally, 0), std::nullopt) << "no alliance is not the leader's";
    // This must follow the two checks above, which rely on the target having no defender. Viewer
    // 91 then gets commander 8 at level 4 under the defender's name.
    MakeWonderRally(rally, 4004);
    EXPECT_EQ(rd::DescribeCommander(rally, 91),
              (rd::CommanderBlock{false, 8, 4, PlayerSide::North, "Keeper"}));
    Rally onPlayer = DetailsRally(false);
    // The defender gets no name, so "Aim" below can come only from the target.
    onPlayer.Target->Defender = std::make_shared<RallyDefender>();
    onPlayer.Target->Defender->CommanderId = 10;
    EXPECT_EQ(rd::DescribeCommander(onPlayer, 91)->LeaderName, "Aim") << "a player's rally names the target";
    // The defender object stays; a commander ID of 0 is enough to hide the block.
    onPlayer.Target->Defender->CommanderId = 0;
    EXPECT_EQ(rd::DescribeCommander(onPlayer, 91), std::nullopt);
}

TEST(RallyDetailsRules, TheLeaderAndTargetBlocks) {
    RallySideLeader leader;
    leader.ID = 2001;
    leader.Name = "Ann";
    leader.FrameId = 3;
    leader.Coordinates = {13, 24};
    rd::SideBlock owner = rd::DescribeOwner(leader, 2, true, 1001, {10, 20});
    // The leader has no alliance tag, which leaves an empty pair of brackets before the name. The
    // expected text is escaped as well, since a bare "<>" belongs to rich text syntax.
    EXPECT_EQ(owner.Name, Utils::EscapeRichText("<>Ann")) << "the brackets stay without a tag";
    EXPECT_EQ(owner.Frame, "vanity_frame_3");
    EXPECT_EQ(owner.RecommendedIcon, "icon_ranged");
    EXPECT_TRUE(owner.DistanceShown);
    EXPECT_EQ(owner.Distance, "3 Km") << "from 4 rows up: (13, 20) to (10, 20)";
    // FrameId is still 3, so the plain frame results from the changed arguments and not from a
    // missing ID. The player ID 2001 now equals the leader's, which is what hides the distance.
    EXPECT_EQ(rd::DescribeOwner(leader, 0, false, 2001, {}).Frame, "vanity_old_frame");
    EXPECT_FALSE(rd::DescribeOwner(leader, 0, false, 2001, {}).DistanceShown) << "the player's own block";
    // A type without an icon gives an empty name instead of a fallback icon.
    EXPECT_EQ(rd::RecommendedTroopIcon(5), "");

    RallyTarget target(
        JsonNode(boost::json::object{{"id", 3001}, {"name", "Bo"}, {"allianceAcronym", "RED"}}));
    target.Type = ReportTargetType::Player;
    EXPECT_EQ(rd::DescribeTarget(target, "", false, false, 1001, {}).Name, Utils::EscapeRichText("<RED>Bo"));
    // Unlike the owner's block, a target without a tag drops the brackets altogether: "Bo", not
    // "<>Bo".
    target.AllianceAcronym.clear();
    EXPECT_EQ(rd::DescribeTarget(target, "", false, false, 1001, {}).Name, "Bo");
    target.Type = ReportTargetType::Wonder;
    // The target still has the name "Bo", but a wonder shows the name passed in. The third
    // argument picks the super wonder's avatar over the ordinary one.
    const rd::SideBlock wonder = rd::DescribeTarget(target, "Crown", true, true, 1001, {});
    EXPECT_EQ(wonder.Name, "Crown");
    EXPECT_EQ(wonder.Avatar, "map_icon_superwonder");
    EXPECT_EQ(wonder.Frame, "vanity_old_frame");
    EXPECT_EQ(rd::DescribeTarget(target, "Crown", false, true, 1001, {}).Avatar, "map_icon_wonder");
    target.Type = ReportTargetType::Gathering;
    // Neither the passed "x" nor the target's "Bo" is used: a type that is neither player nor
    // wonder leaves the name, avatar and frame empty here.
    const rd::SideBlock gathering = rd::DescribeTarget(target, "x", false, true, 1001, {});
    EXPECT_EQ(gathering.Name, "");
    EXPECT_EQ(gathering.Avatar, "");
    EXPECT_EQ(gathering.Frame, "");
    // Row 4 is again lifted by 4, giving (1010, 0) to (10, 0), a distance of exactly 1000 and so
    // the smallest that needs a separator.
    EXPECT_EQ(rd::DistanceText({1010, 4}, {10, 0}), "1,000 Km") << "with group separators";
}

}  // namespace
}  // namespace bluegray
