// The older kit's timed mission rows: the start and collect buttons by status, kind and VIP, and
// the reward list that expands in place with the commander-experience share and collapses back.
#include "quests/ui/older_mission_rows.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "model/items/bonuses.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "quests/quest_fixture.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

// The needed time of 1800 seconds is what the start button's label shows as "30:00". The status is
// the one part that differs between callers.
std::shared_ptr<TimeBasedQuest> Mission(const char* status) {
    return std::make_shared<TimeBasedQuest>(boost::json::parse(
        std::string(R"({"id":4,"typeId":2,"timeNeeded":1800,"status":")") + status + "\"}"));
}

class OlderMissionRowsTest : public testing::SceneTest {
  protected:
    OlderMissionRowsTest() { BuildScene<>(); }
    // The alliance flag and the published bonuses are static and outlive the test. Left set, they
    // would disable the start button or add an experience share in a later test.
    ~OlderMissionRowsTest() override {
        GameManager::isAllianceQuestInProgress = false;
        Bonuses::Publish(nullptr);
    }
    // Reads the reward lines in the order of the grid's children, which is the order on screen.
    // Each child needs a "Label" object with a WidgetLabel, because neither lookup is checked.
    static std::vector<std::string> Lines(const UITimedMissionItem& row) {
        std::vector<std::string> lines;
        for (const SceneObject* line : row.rewardsGrid.Get()->Children())
            lines.push_back(line->Find("Label")->GetComponent<WidgetLabel>()->text);
        return lines;
    }
    testing::QuestTerms terms{{{"Rewards", "Rewards"}, {"XPResource", "XP"}, {"FoodResource", "Food"}}};
};

TEST_F(OlderMissionRowsTest, TheButtonsFollowTheMissionsStatus) {
    // The running flag matters while a mission is available: the start button stays visible but is
    // disabled. For started and completed missions the button is hidden while its enabled state
    // remains true, so the two have to be checked apart.
    const struct {
        const char* status;
        bool running;
        bool startShown, startEnabled, collectShown;
    } cases[] = {
        {"available", false, true, true, false},
        {"available", true, true, false, false},
        {"started", false, false, true, false},
        {"completed", false, false, true, true},
    };
    for (const auto& c : cases) {
        // Each case builds a new row, so no button state carries over. The flag is set before the
        // row gets its mission, and the buttons are checked with no frame in between.
        auto* row = BuildTimedMissionItem<UIAllianceQuestItem>(*SceneObject::Create("List"), "Row");
        GameManager::isAllianceQuestInProgress = c.running;
        row->Set(Mission(c.status));
        EXPECT_EQ(row->startQuestButton.Get()->ActiveSelf(), c.startShown) << c.status << c.running;
        EXPECT_EQ(row->startQuestButton.Get()->GetComponent<WidgetButton>()->isEnabled, c.startEnabled)
            << c.status << c.running;
        EXPECT_EQ(row->collectQuestButton.Get()->ActiveSelf(), c.collectShown) << c.status;
        EXPECT_EQ(row->startQuestButtonLabel.Get()->text, "30:00");
    }
}

TEST_F(OlderMissionRowsTest, TheRewardListExpandsWithTheExperienceShareAndCollapsesBack) {
    // The value 10 works as a percentage: 500 experience gives a share of 50, shown beside the
    // base amount as "500 + 50".
    Bonuses::Publish(std::make_shared<Bonuses>(boost::json::parse(R"({"42": 10})")));
    auto* row = BuildTimedMissionItem<UIDailyQuestItem>(*SceneObject::Create("List"), "Row");
    auto mission = Mission("available");
    mission->m_Rewards[static_cast<std::size_t>(QuestReward::Experience)] = 500;
    mission->m_Rewards[static_cast<std::size_t>(QuestReward::Food)] = 1000;
    mission->m_Rewards[static_cast<std::size_t>(QuestReward::AlliancePoints)] = 7;
    row->Set(mission);
    // The collapsed height is measured after Set and before the first Toggle, so that both later
    // checks compare with the same start.
    const int height = row->Object().GetComponent<Widget>()->Height();
    row->Toggle();
    // The food line has no share and ends with a space, which belongs to the expected text.
    EXPECT_EQ(Lines(*row), (std::vector<std::string>{"Rewards", "XP: 500 + 50", "Food: 1,000 "}))
        << "no alliance points on a daily row";
    // The row grows by 200, which is more than 50 for each of the three lines listed, so the
    // height cannot be worked out from the number of lines alone.
    EXPECT_EQ(row->Object().GetComponent<Widget>()->Height(), height + 50 * 4);
    // The lines must be gone and the height restored right after the call, since no frame runs
    // before the checks.
    row->Toggle();
    EXPECT_TRUE(Lines(*row).empty());
    EXPECT_EQ(row->Object().GetComponent<Widget>()->Height(), height);
    EXPECT_FALSE(row->extended);
}

}  // namespace
}  // namespace bluegray
