// The quests as a player meets them in the running game against the local server: after the login
// the HUD's recommended-quest widget shows the server's recommended quest, passing the layout
// check, and the missions button counts the daily task that is ready; a quest the server reports
// completed shows its toast; a tap on the adviser opens the missions window.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "events/loading/event_loading.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/quest_records.hpp"
#include "model/state/tasks_event_task.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "quests/collection/quest_collection.hpp"
#include "quests/helper/ui_quest_helper.hpp"
#include "quests/ports/quests_windows.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::integration {
namespace {

// The running game with the server's localisation table, as the program plays it, for a player
// whose chapter book is done: the HUD shows the recommended quest in the book's place.
class QuestsReachedTest : public LoadedGameTest {
  protected:
    QuestsReachedTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // Loaded, the HUD on the city, no interface block, the splash gone: the HUD takes taps.

  private:
    ScopedFixtureFile finished_{"chapters-finished.json", "chapters-finished.json"};

  protected:
    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        if (UINotification* toasts = UINotification::Instance()) {
            for (SceneObject* toast : toasts->Queued()) {
                const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
                if (item && item->_title && item->_description)
                    texts.push_back(item->_title->text + " | " + item->_description->text);
            }
        }
        return texts;
    }
    std::vector<std::string> LayoutProblemsUnder(const std::string& path) {
        std::vector<std::string> lines;
        std::istringstream found(SettledLayoutProblemsUnder(path));
        for (std::string line; std::getline(found, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(QuestsReachedTest, TheRecommendedQuestAndTheMissionsBadgeShowAfterTheLogin) {
    ASSERT_TRUE(Loaded());
    const std::string widgetPath = "Interface/Main UI/Recommended Quest";
    SceneObject* widget = PlayerInput::Find(widgetPath);
    ASSERT_NE(widget, nullptr);
    auto* quest = widget->GetComponent<UIComponentRecommendedQuest>();
    ASSERT_NE(quest, nullptr);
    // The fixture world's recommended quest: the castle (type 1, at level 8) to level 9.
    ASSERT_TRUE(Pump([&] {
        return quest->_canvas->Enabled() && quest->_missionTitle->text == "Upgrade the Castle to level 9";
    })) << "shows: "
        << quest->_missionTitle->text << "; quests " << GameManager::Instance()->cityQuests.size()
        << ", recommended " << (GameManager::Instance()->recommendedQuest != nullptr) << ", tasks "
        << GameManager::Instance()->dailyTasks.size() << ", canvas " << quest->_canvas->Enabled() << ", held "
        << (quest->_cityQuest != nullptr) << ", text '"
        << GameManager::Instance()->recommendedQuest->GetShortDescription() << "'";
    EXPECT_TRUE(LayoutProblemsUnder(widgetPath).empty()) << LayoutProblemsUnder(widgetPath).front();

    GameManager* controller = GameManager::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(
        Pump([&] { return controller->cityQuests.size() == 5 && controller->dailyTasks.size() == 3; }));
    EXPECT_EQ(controller->cityQuests.front()->QuestCategory, CityQuest::Category::Completed);
    EXPECT_EQ(controller->dailyTaskThresholds.size(), 5u);
    // The login's 45 points, raised by the push to 60.
    EXPECT_TRUE(Pump([] { return Game::Instance().m_dailyTasksPoints == 60u; }))
        << Game::Instance().m_dailyTasksPoints;

    // The bottom menu's missions button counts the ready daily task.
    SceneObject* missions = PlayerInput::Find("Interface/Main UI/Bottom Menu/Missions");
    ASSERT_NE(missions, nullptr);
    UIComponentRedDot* badge = nullptr;
    for (SceneObject* child : missions->Children()) {
        if (auto* dot = child->GetComponent<UIComponentRedDot>()) badge = dot;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(Pump([&] { return badge->Label() != nullptr && badge->Label()->text == "1"; }));
}

TEST_F(QuestsReachedTest, ACompletedQuestShowsItsToastAndTheAdviserOpensTheMissions) {
    ASSERT_TRUE(Loaded());
    auto* quest =
        PlayerInput::Find("Interface/Main UI/Recommended Quest")->GetComponent<UIComponentRecommendedQuest>();
    ASSERT_TRUE(Pump([&] { return quest->_canvas->Enabled() && !quest->_missionTitle->text.empty(); }));

    JsonObject completed;
    completed["id"] = 21;
    completed["category"] = "train";
    completed["requirement"] =
        JsonObject{{"type", "train"}, {"what", "cavalry"}, {"level", 0}, {"howMany", 1200}};
    ASSERT_GE(dev.Push("onQuestCompleted", completed), 1);
    EXPECT_TRUE(Pump([&] {
        const auto texts = ToastTexts();
        return std::find(texts.begin(), texts.end(), "Quest completed | Train 1,200 Cavalry") != texts.end();
    })) << (ToastTexts().empty() ? std::string("no toast") : ToastTexts().back());

    // The adviser's portrait opens the missions on the town tab.
    SceneObject* advisor = PlayerInput::Find("Interface/Main UI/Recommended Quest/Advisor");
    ASSERT_NE(advisor, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*advisor));
    auto* screens = ServiceLocator::Get<ScreenManager>();
    EXPECT_TRUE(Pump([&] {
        const BaseScreen* current = screens->Current.Get();
        return current != nullptr && current->Object().Name() == quests_screens::Missions;
    }));
}

// The task claim sends its two numbers; only a reply of code 200 collects the task, any other
// code (a 201 as much as a 500) leaves it ready to claim.
TEST_F(QuestsReachedTest, ATaskClaimCountsOnlyTheCodeOfSuccess) {
    ASSERT_TRUE(Loaded());
    auto task = std::make_shared<TasksEventTask>(boost::json::parse(
        R"({"id":1,"status":"completed","requirement":{"type":"useStamina","howMany":5},"rewards":{"items":[{"id":1,"amount":2}]}})"));
    const auto claim = [&](std::int32_t code) {
        if (code != 200)
            dev.Reply("city.eventHandler.claimEventTaskRewards",
                      JsonObject{{"code", code}, {"msg", JsonObject{}}});
        // The fixture's tasks event 106, whose task 1 the server holds as completed.
        Task<bool> claimed = GameEventLoading::ClaimTasksEventTaskReward(106, task);
        EXPECT_TRUE(Pump([&] { return claimed.IsCompleted(); }));
        return claimed.IsCompleted() && claimed.Result();
    };
    EXPECT_FALSE(claim(500));
    EXPECT_FALSE(claim(201));
    EXPECT_EQ(task->CurrentStatus, TasksEventTask::Status::Completed);
    EXPECT_TRUE(claim(200));
    EXPECT_EQ(task->CurrentStatus, TasksEventTask::Status::Collected);
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimEventTaskRewards")),
              R"([{"eventId":106,"taskId":1},{"eventId":106,"taskId":1},{"eventId":106,"taskId":1}])");
}

// The claims as the missions window makes them, against the server's quest state: a finished
// quest is collected once and stays collected through a later quests message; one the server
// does not count as finished comes back; collect-all takes the rest; a ready daily task leaves by
// the server's push.
TEST_F(QuestsReachedTest, QuestClaimsChangeTheServersQuestState) {
    ASSERT_TRUE(Loaded());
    GameManager* controller = GameManager::Instance();
    ASSERT_TRUE(
        Pump([&] { return controller->cityQuests.size() == 5 && controller->dailyTasks.size() == 3; }));
    const auto find = [&](int id) -> std::shared_ptr<CityQuest> {
        for (const auto& quest : controller->cityQuests)
            if (quest->ID == id) return quest;
        return nullptr;
    };
    const auto listed = [&](int id) { return find(id) != nullptr; };
    const auto town = [&](const char* list) {
        return boost::json::serialize(dev.State().at("quests").at("town").at(list));
    };

    quests::QuestCollection::CollectCityQuest(find(3));
    EXPECT_FALSE(listed(3));
    ASSERT_TRUE(Pump([&] { return Game::Instance().CollectedOkQuests.contains(3); }));
    EXPECT_EQ(town("completed"), "[5]");
    EXPECT_EQ(boost::json::serialize(dev.State().at("quests").at("collected")), "[3]");

    // A quests message that still lists it does not bring it back.
    JsonObject again;
    again["quests"] = boost::json::parse(R"({"questsLists":{"completed":[{"id":3,"category":"build"},
        {"id":5,"category":"train"}],"build":[{"id":12,"category":"build"}]}})");
    ASSERT_GE(dev.Push("onRefreshQuests", again), 1);
    ASSERT_TRUE(Pump([&] { return listed(5) && listed(12) && controller->cityQuests.size() == 2; }));
    EXPECT_FALSE(listed(3));

    // The build quest is not finished for the server: refused, it is back 0.3 s later.
    quests::QuestCollection::CollectCityQuest(find(12));
    EXPECT_FALSE(listed(12));
    ASSERT_TRUE(Pump([&] { return listed(12); }));
    EXPECT_EQ(boost::json::serialize(dev.State().at("quests").at("collected")), "[3]");

    quests::QuestCollection::CollectAllCityQuests();
    EXPECT_FALSE(listed(5));
    ASSERT_TRUE(Pump([&] { return town("completed") == "[]"; }));
    EXPECT_EQ(boost::json::serialize(dev.State().at("quests").at("collected")), "[3,5]");
    EXPECT_FALSE(listed(5)) << "the server confirmed it";

    // The ready daily task: the server's push lists the other two.
    quests::QuestCollection::CollectDailyTask(nullptr);
    ASSERT_TRUE(Pump([&] { return controller->dailyTasks.size() == 2; }));
    EXPECT_EQ(boost::json::serialize(dev.State().at("quests").at("dailyTasksCollected")), "[1]");
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.collectDailyTask")), "[{}]");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// The guide of the secure-account quest (910) opens the sign-in overlay's secure-account view.
TEST_F(QuestsReachedTest, TheSecureAccountQuestsGuideOpensTheSecureAccountView) {
    ASSERT_TRUE(Loaded());
    UIQuestHelperComponent* helper = UIQuestHelperComponent::Find();
    GameManager* controller = GameManager::Instance();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(Ports::Get<SignInOverlayPort>().IsSecureAccountShowing());
    QuestRequirements requirements(boost::json::parse(R"({"type":"miscellaneous"})"));
    requirements.OwnerId = UIQuestHelperComponent::kSecureAccountOwner;
    controller->StartRoutine(helper->QuestGuideIE(std::move(requirements)));
    ASSERT_TRUE(Pump([] { return Ports::Get<SignInOverlayPort>().IsSecureAccountShowing(); }));
}

}  // namespace
}  // namespace bluegray::integration
