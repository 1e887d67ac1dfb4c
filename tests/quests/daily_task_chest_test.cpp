// A daily task chest's tooltip: the event pass's points lead its reward list while the pass runs
// (the pass's requirement of the chest's place), and the list holds the items alone otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/quest_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "quests/quest_fixture.hpp"
#include "quests/ui/ui_daily_tasks_status.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/tooltips.hpp"

namespace bluegray {
namespace {

class DailyTaskChestTest : public testing::SceneTest {
  protected:
    // The chest and its rewards are joined by the key 2, so the two entries must use the same
    // number.
    DailyTaskChestTest() {
        BuildScene<>();
        controller = MakeController();
        auto chest = std::make_shared<DailyTaskThreshold>();
        chest->Key = 2;
        controller->dailyTaskThresholds.push_back(chest);
        controller->dailyTasksThresholdRewards[2] =
            boost::json::parse(R"([{"id":12,"amount":3},{"id":40,"amount":1}])").as_array();
    }
    // The events are held by the Game instance, which outlives the fixture.
    ~DailyTaskChestTest() override { Game::Instance().m_GameEvents.clear(); }
    // A pass of that state with three requirements, the second worth 45 points.
    static void Pass(BasicEvent::EventState state) {
        // The state is not stored in the event; it follows from the dates alone. An announced pass
        // starts in an hour, a running one spans an hour on both sides of now, and a finished one
        // ended a minute ago.
        auto pass = std::make_shared<GameEvent>();
        pass->Type = "battlePass";
        const auto now = Clock::UtcNow();
        pass->StartDate =
            state == BasicEvent::EventState::Announced ? now + Seconds(3600) : now - Seconds(3600);
        pass->FinishDate =
            state == BasicEvent::EventState::Finished ? now - Seconds(60) : now + Seconds(3600);
        // The order counts, because a chest takes the requirement at its own place. The second is
        // 45.7 and shows as 45: the fraction is cut off, not rounded.
        pass->Requirements = {{"trainTroops", 20.0f}, {"spendToken2803", 45.7f}, {"gather", 60.0f}};
        Game::Instance().m_GameEvents.push_back(pass);
    }
    // The tooltip list's entries of the chest at 40 points, as "<id or name> x<amount>".
    static std::vector<std::string> Listed() {
        // Built anew at each call, after the row's events are in place, so nothing carries over
        // from the row before.
        UIDailyTasksStatus* status = UIDailyTasksStatus::Build(*SceneObject::Create("Tab"), 0);
        UIDailyTaskChest* chest = nullptr;
        for (SceneObject* object : status->_chestsHolder.Get()->Children())
            if (object->Name() == "Chest 40") chest = object->GetComponent<UIDailyTaskChest>();
        chest->Set(1);
        // Fills the reward list read below, so it has to come first.
        chest->ShowTooltip(false);  // as a tap prepares it
        const auto* source = chest->_button.Get()->Object().GetComponent<TooltipRewardItems>();
        std::vector<std::string> listed;
        // An entry with id 0 is no catalogue item and is listed by its name, which is how the
        // points appear as "Event Pass Points x45".
        for (const auto& reward : source->rewards)
            listed.push_back((reward->Id() != 0 ? std::to_string(reward->Id()) : reward->GetRewardName()) +
                             " x" + std::to_string(reward->Amount()));
        // Without a pass the reward list is empty and the tooltip holds the plain JSON items,
        // listed as their text. The two forms in the expected values thus also show which of the
        // two lists was filled.
        if (source->rewards.empty())
            for (const JsonNode& item : source->items) listed.push_back(boost::json::serialize(item));
        return listed;
    }
    GameManager* controller = nullptr;
    testing::QuestTerms terms{{{"BattlePassEventTitle", "Event Pass"}, {"Points", "Points"}}};
    testing::FakeCatalogue catalogue;
    // Takes the catalogue by reference, so it is declared after it.
    testing::ScopedPort<QuestItemsPort> items{catalogue};
};

TEST_F(DailyTaskChestTest, TheRunningEventPassPutsItsPointsFirstInTheChestsTooltip) {
    const struct {
        const char* name;
        bool pass;
        BasicEvent::EventState state;
        std::vector<std::string> listed;
    } cases[] = {
        {"running pass", true, BasicEvent::EventState::Active, {"Event Pass Points x45", "12 x3", "40 x1"}},
        {"announced pass",
         true,
         BasicEvent::EventState::Announced,
         {R"({"id":12,"amount":3})", R"({"id":40,"amount":1})"}},
        {"no pass",
         false,
         BasicEvent::EventState::Active,
         {R"({"id":12,"amount":3})", R"({"id":40,"amount":1})"}},
    };
    for (const auto& c : cases) {
        // Pass appends to the events, so without this the running pass of the first row would
        // still lead the list in the later ones.
        Game::Instance().m_GameEvents.clear();
        // The state is used only when the row has a pass; in the last row it has no effect.
        if (c.pass) Pass(c.state);
        EXPECT_EQ(Listed(), c.listed) << c.name;
    }
}

}  // namespace
}  // namespace bluegray
