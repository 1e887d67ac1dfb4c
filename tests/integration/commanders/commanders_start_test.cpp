// The commanders domain in the program against the local game server: the composition root
// installs its module and the game start's configuration builds the fixture's commanders, with
// their talents' part items from the item catalogue and the city's buildings behind their sources.
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "foundation/engine/log_capture.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "model/state/game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

class CommandersStartTest : public GameRootTest {
  protected:
    CommandersStartTest() { MakeRoot(); }
};

TEST_F(CommandersStartTest, TheGameStartBuildsTheFixturesCommanders) {
    bluegray::testing::LogCapture log;
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    const CommandersHandler& handler = CommandersHandler::Instance();
    std::vector<std::uint32_t> ids;
    for (const auto& commander : handler.commanders) ids.push_back(commander->CommanderID);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{7, 8, 10, 12}));
    // The mayor and the defender of the player's roles are among them.
    EXPECT_NE(handler.GetCommander(Game::Instance().MayorCommaderId), nullptr);
    EXPECT_NE(handler.GetCommander(Game::Instance().DefenderCommanderId), nullptr);

    const auto seven = handler.GetCommander(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->staticData.HasSide);
    EXPECT_EQ(seven->GetMaxLevelForRank(0), 5u);
    EXPECT_EQ(seven->GetSkillUnlockOthersLevel(2), 5);  // march speed asks troop attack for 5
    ASSERT_NE(seven->staticData.Talents[1], nullptr);
    EXPECT_EQ(seven->staticData.Talents[1]->TalentPartGameItemID, 2072u);
    ASSERT_TRUE(seven->staticData.Talents[0]->PartItem());
    EXPECT_EQ(seven->staticData.Talents[0]->PartItem()->TalentIconID, 71u);
    EXPECT_EQ(seven->staticData.Source->GetSourceCountText(), "0/50");  // parts the player does not own

    const auto eight = handler.GetCommander(8);
    ASSERT_NE(eight, nullptr);
    // The castle at level 10, in the player's running winter skin.
    EXPECT_EQ(eight->staticData.Source->GetSourceImageName(), "fort_small_winter");
    EXPECT_EQ(eight->staticData.Source->GetSourceCountText(), "8/10");  // the player's castle is 8

    const auto ten = handler.GetCommander(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_FALSE(ten->staticData.HasSide);
    EXPECT_NE(dynamic_cast<const CommanderSourceResearch*>(ten->staticData.Source.get()), nullptr);
    EXPECT_FALSE(handler.GetCommander(12)->staticData.HasSide);

    const auto messages = log.Messages();
    EXPECT_EQ(std::count_if(
                  messages.begin(), messages.end(),
                  [](const std::string& m) { return m.starts_with("[commanders] read 4 commanders: 7"); }),
              1);
}

}  // namespace
}  // namespace bluegray::integration
