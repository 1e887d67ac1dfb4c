// The research requests and pushes against the local game server, in the running game: the bodies
// the server receives (keys in order), a refused start, a queue's timer from its push to its end, and
// the requirement window the research tree fills and an instant research refills.
#include "military/research/research_requests.hpp"
#include "city/ports/military_city_port.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "military/research/research_operations.hpp"
#include "military/research/research_queues.hpp"
#include "military/research/research_table.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;
using military::ResearchOperations;
using military::ResearchQueues;
using military::ResearchRequests;

class ResearchRequestsTest : public GameRootTest {
  protected:
    ResearchRequestsTest() {
        MakeRoot();
        root->Start();
    }

    bool Sent(const char* route, std::size_t count) {
        return Pump([&] { return dev.Requests(route).size() >= count; });
    }
    void Settle() { PumpFor(*engine, 500ms); }
};

TEST_F(ResearchRequestsTest, TheStartsCarryTheirBodiesAndTheTimerPushesFillAndFreeTheQueue) {
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    // The local server's table reached the research domain through the configuration.
    ASSERT_TRUE(military::ResearchTable::Current().HasResearchOfLevel(1, 2));
    EXPECT_EQ(military::ResearchTable::Current().GetTimeNeeded(1, 2), 120);

    // A refused instant research takes no queue: the start after it goes to the same free one.
    // (Asked the other way round, the server's timer push for the start may or may not have
    // taken queue 1 by the time the instant research picks its queue.)
    dev.Reply(ResearchRequests::InstantResearchRoute, JsonObject{{"code", 500}});
    ResearchOperations::StartInstantResearch(1, 2, 40);
    ASSERT_TRUE(Sent(ResearchRequests::InstantResearchRoute, 1));
    EXPECT_EQ(boost::json::serialize(dev.Requests(ResearchRequests::InstantResearchRoute)[0]),
              R"({"researchType":1,"level":2,"goldCost":40,"realTime":120,"slot":1})");
    Settle();
    EXPECT_EQ(ResearchQueues::Of().GetEmptySlotIndex(), 1);

    ResearchOperations::StartResearch(1, 2);
    ASSERT_TRUE(Sent(ResearchRequests::StartRoute, 1));
    EXPECT_EQ(boost::json::serialize(dev.Requests(ResearchRequests::StartRoute)[0]),
              R"({"researchType":1,"level":2,"slot":1})");
    Settle();

    // The timer comes by push, on the main thread; the queue is taken until its finish push.
    dev.Push("onRefreshResearchTimer",
             JsonObject{{"type", 1}, {"level", 2}, {"time_left", 120}, {"real_time", 120}});
    ASSERT_TRUE(Pump([&] { return ResearchQueues::Of().Timer(1) != nullptr; }));
    EXPECT_EQ(ResearchQueues::Of().Timer(1)->Level, 2);
    EXPECT_EQ(ResearchQueues::Of().GetEmptySlotIndex(), 0);
    ResearchOperations::StartResearch(1, 3);
    ASSERT_TRUE(Sent(ResearchRequests::StartRoute, 2));
    EXPECT_EQ(boost::json::serialize(dev.Requests(ResearchRequests::StartRoute)[1]),
              R"({"researchType":1,"level":3,"slot":0})");

    dev.Push("onRefreshResearches", JsonObject{{"1", 2}});
    dev.Push("onFinishResearchTimer", JsonObject{});
    ASSERT_TRUE(Pump([&] { return ResearchQueues::Of().Timer(1) == nullptr; }));
    EXPECT_EQ(Game::Instance().m_Researches[1]->level, 2);
    EXPECT_EQ(ResearchQueues::Of().GetIdleResearchQueuesCount(), 1);
}

TEST_F(ResearchRequestsTest, TheResearchTreeFillsTheRequirementWindowAndAnInstantResearchRefillsIt) {
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    UIWindowUpgradeRequirements* window = UIWindowUpgradeRequirements::Find();
    ASSERT_NE(window, nullptr);

    // What a research tree entry does before it shows the window: the research's next level.
    Ports::Get<military::MilitaryCityPort>().ShowResearchRequirements(1, false);
    EXPECT_EQ(window->Type(), UIWindowUpgradeRequirements::RequirementType::Research);
    EXPECT_EQ(window->_selectedType(), 1);
    const std::int32_t next = window->_selectedTypeLevel();
    EXPECT_GE(next, 1);

    // Once the level is reached (by the server's push), the reload moves the window on to the level
    // after it.
    dev.Push("onRefreshResearches", JsonObject{{"1", next}});
    ASSERT_TRUE(Pump([&] {
        return Game::Instance().m_Researches[1] != nullptr && Game::Instance().m_Researches[1]->level == next;
    }));
    Ports::Get<military::MilitaryCityPort>().ReloadUpgradeRequirements();
    EXPECT_EQ(window->_selectedType(), 1);
    EXPECT_EQ(window->_selectedTypeLevel(), next + 1);
}

}  // namespace
}  // namespace bluegray::integration
