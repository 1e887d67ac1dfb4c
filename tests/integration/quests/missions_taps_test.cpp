// The missions window played by taps against the local server: opened from the HUD's missions
// button, a finished town quest collected and one refused, a daily task collected and an activity
// chest opened (and a refused one left ready), and the daily missions collected and started.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/quest_records.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/helper/ui_quest_helper.hpp"
#include "quests/ui/ui_component_expandable_mission.hpp"
#include "quests/ui/ui_daily_tasks_status.hpp"
#include "quests/ui/ui_window_missions.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/guides/ui_quest_guide.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::integration {
namespace {

const std::string kMissionsWindow = "Interface/Canvas/Safe Area/Screens/Window - Missions";

class MissionsTapsTest : public LoadedGameTest {
  protected:
    MissionsTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static bool QuestsIn() {
        const GameManager* controller = GameManager::Instance();
        return controller != nullptr && controller->cityQuests.size() == 5 &&
               controller->dailyQuests.size() == 3 && controller->dailyTaskThresholds.size() == 5;
    }
    static UIWindowMissions* Window() {
        const ScreenManager* screens = ScreenManager::Find();
        auto* window = dynamic_cast<UIWindowMissions*>(screens ? screens->Current.Get() : nullptr);
        return window != nullptr && window->Object().ActiveInHierarchy() && !window->IsTransitioning()
                   ? window
                   : nullptr;
    }
    bool OpenFromTheHud() {
        if (!PlayerInput::TapIfReached("Interface/Main UI/Bottom Menu/Missions")) return false;
        return Pump([] { return Window() != nullptr; });
    }
    bool TapTab(const std::string& name) {
        if (!PlayerInput::TapIfReached(kMissionsWindow + "/Tabs/" + name)) return false;
        return Pump([name] {
            const SceneObject* tab = PlayerInput::Find(kMissionsWindow + "/Tabs/" + name);
            return tab != nullptr && tab->GetComponent<Toggle>()->isOn();
        });
    }
    // The shown row of the list that holds the record with `id`, or none.
    static UIComponentExpandableMission* Row(int id) {
        UIWindowMissions* window = Window();
        MissionsObjectPool* pool = window ? window->_missionsObjectPool.Get() : nullptr;
        if (pool == nullptr) return nullptr;
        for (UIComponentExpandableMission* row : pool->Shown()) {
            if ((row->_townQuest && row->_townQuest->ID == id) ||
                (row->_dailyTask && row->_dailyTask->Id == id) ||
                (row->_baseQuest && row->_baseQuest->Id == id))
                return row;
        }
        return nullptr;
    }
    static bool TapButtonOf(int id, const char* button) {
        UIComponentExpandableMission* row = Row(id);
        SceneObject* target = row ? row->Object().Find(std::string("Body/") + button) : nullptr;
        return target != nullptr && PlayerInput::TapIfReached(*target);
    }
    std::string Quests(const char* key) const {
        return boost::json::serialize(dev.State().at("quests").at(key));
    }
    static UIDailyTaskChest* Chest(int threshold) {
        SceneObject* object = PlayerInput::Find(kMissionsWindow + "/Daily Tasks Status/Chests/Chest " +
                                                std::to_string(threshold));
        return object ? object->GetComponent<UIDailyTaskChest>() : nullptr;
    }
    static UIWindowGeneralPopup* Popup() {
        const ScreenManager* screens = ScreenManager::Find();
        auto* popup = dynamic_cast<UIWindowGeneralPopup*>(screens ? screens->Current.Get() : nullptr);
        return popup != nullptr && !popup->IsTransitioning() ? popup : nullptr;
    }
    static bool TabOn(const std::string& name) {
        const SceneObject* tab = PlayerInput::Find(kMissionsWindow + "/Tabs/" + name);
        return tab != nullptr && tab->GetComponent<Toggle>()->isOn();
    }
    // The texts of the tooltip shown last, joined by "|" (none: empty).
    static std::string TooltipTexts() {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips ? tooltips->Current() : nullptr;
        SceneObject* root = shown ? shown->root.Get() : nullptr;
        if (root == nullptr || !root->ActiveInHierarchy()) return {};
        std::string all;
        for (const Text* text : root->GetComponentsInChildren<Text>(false)) {
            if (text->text.empty()) continue;
            if (!all.empty()) all += "|";
            all += text->text;
        }
        return all;
    }
    // The text of the newest error toast waiting or shown (none: empty).
    static std::string ErrorToastText() {
        UINotification* toasts = UINotification::Instance();
        std::string text;
        if (toasts == nullptr) return text;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_title && item->_title->text == "Error" && item->_description)
                text = item->_description->text;
        }
        return text;
    }
    static bool ErrorToastSays(const std::string& text) { return ErrorToastText() == text; }
    static bool ToastTitled(const std::string& title) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_title && item->_title->text == title) return true;
        }
        return false;
    }
};

TEST_F(MissionsTapsTest, TownQuestsAreCollectedByTapsAndARefusedOneComesBack) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    // The completed quests lead the town tab, green, with their collect button.
    ASSERT_TRUE(Pump([] { return Row(3) != nullptr && Row(5) != nullptr; }));
    EXPECT_EQ(Row(3)->_actionButtonText.Get()->text, "Collect");
    EXPECT_TRUE(Row(3)->_actionButton.Get()->Object().ActiveInHierarchy());

    // The collect shows the quest's rewards, 40 power and 500 food, in a toast, and the server gives
    // them: the player's power reads 40 more.
    const std::int64_t power = Game::Instance().m_User->Power;
    const std::int64_t food = dev.State().at("resources").at("4").at("amount").to_number<std::int64_t>();
    ASSERT_TRUE(TapButtonOf(3, "Action"));
    ASSERT_TRUE(Pump([&] { return Quests("collected") == "[3]" && Row(3) == nullptr; }));
    EXPECT_EQ(testing::QueuedRewardToasts(),
              (std::vector<std::string>{texts::Term("Rewards") + " | 40 [power_s]; 500 [food_s]"}));
    EXPECT_TRUE(Pump([&] { return Game::Instance().m_User->Power == power + 40; }))
        << Game::Instance().m_User->Power;
    EXPECT_GE(dev.State().at("resources").at("4").at("amount").to_number<std::int64_t>(), food + 500);

    // The server refuses the next one: it is listed again with its button ready.
    dev.Reply("city.cityHandler.collectQuest", JsonObject{{"code", 500}, {"msg", "not now"}});
    ASSERT_TRUE(TapButtonOf(5, "Action"));
    EXPECT_EQ(Row(5), nullptr) << "it leaves the list at the tap";
    // The refusal brings it back.
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.collectQuest").size() == 2; }));
    ASSERT_TRUE(Pump([] { return Row(5) != nullptr && Row(5)->_actionButton.Get()->interactable; }));
    EXPECT_EQ(Quests("collected"), "[3]");

    // A quest that is not finished offers the guide instead.
    ASSERT_NE(Row(21), nullptr);
    EXPECT_EQ(Row(21)->_actionButtonText.Get()->text, "Guide me");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// A town quest the server lets the player skip shows "Skip" under its guide; the tap dismisses it
// on the server and the row goes once the server answered. Other quests offer no skip.
TEST_F(MissionsTapsTest, ASkippableTownQuestIsSkippedByTaps) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(Pump([] { return Row(31) != nullptr && Row(21) != nullptr && Row(3) != nullptr; }));
    const auto skipShown = [](int id) {
        const Button* skip = Row(id)->_skipButton.Get();
        return skip != nullptr && skip->Object().ActiveInHierarchy();
    };
    EXPECT_TRUE(skipShown(31));
    EXPECT_EQ(Row(31)->_skipButtonText.Get()->text, texts::Term("Skip"));
    EXPECT_EQ(Row(31)->_actionButtonText.Get()->text, "Guide me") << "the guide stays beside the skip";
    EXPECT_FALSE(skipShown(21)) << "not skippable";
    EXPECT_FALSE(skipShown(3)) << "completed: collected, not skipped";

    // The research quests sit below the building and training ones: the list is dragged up to them.
    const auto skipReached = [] {
        SceneObject* skip = &Row(31)->_skipButton.Get()->Object();
        for (SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*skip)); top != nullptr;
             top = top->Parent())
            if (top == skip) return true;
        return false;
    };
    ASSERT_TRUE(Pump([&] {
        if (skipReached()) return true;
        PlayerInput::Drag(kMissionsWindow + "/Scroll", {0, 400});
        return false;
    }));
    EXPECT_EQ(SettledLayoutProblemsUnder("Window - Missions"), "");
    ASSERT_TRUE(TapButtonOf(31, "Skip"));
    EXPECT_TRUE(Pump([&] { return Quests("skipped") == "[31]" && Row(31) == nullptr; })) << Quests("skipped");
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.skipQuest")), R"([{"questId":31}])");
    EXPECT_NE(Row(21), nullptr);
    // Rows reused from the pool for other quests do not keep the skip.
    for (const int id : {21, 12, 5}) {
        if (Row(id) != nullptr) {
            EXPECT_FALSE(skipShown(id)) << id;
        }
    }
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

TEST_F(MissionsTapsTest, DailyTasksAndTheirChestsAreClaimedByTaps) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(TapTab("Daily Tasks"));
    ASSERT_TRUE(Pump([] { return Row(1) != nullptr && Chest(40) != nullptr; }));
    // 60 points: the chest at 20 is open already, 40 and 60 glow, 80 and 100 are locked.
    EXPECT_EQ(Chest(20)->_image.Get()->spriteName, "dailytask_threshold_20_open");
    EXPECT_TRUE(Chest(40)->_glow.Get()->ActiveSelf());
    EXPECT_TRUE(Chest(60)->_glow.Get()->ActiveSelf());
    EXPECT_FALSE(Chest(80)->_glow.Get()->ActiveSelf());
    // The bar stands at 60 of 100 points.
    const UIDailyTasksStatus* status =
        PlayerInput::Get(kMissionsWindow + "/Daily Tasks Status").GetComponent<UIDailyTasksStatus>();
    ASSERT_NE(status, nullptr);
    EXPECT_FLOAT_EQ(status->_slider.Get()->value(), 0.6f);
    EXPECT_EQ(status->_sliderDescription.Get()->text, "Points: 60");

    ASSERT_TRUE(TapButtonOf(1, "Action"));
    ASSERT_TRUE(Pump([&] { return Quests("dailyTasksCollected") == "[1]" && Row(1) == nullptr; }));

    // The chest at 40 gives three construction speed-ups: its toast names them under their
    // picture, and the inventory holds three more once the server has given them.
    const std::int32_t speedUps = ItemsHandler::Instance().GetItemsNoOwned(1001);
    ASSERT_TRUE(PlayerInput::Tap(Chest(40)->Object()));
    EXPECT_TRUE(ToastTitled("Daily task rewards"));
    const std::vector<std::string> toasts = testing::QueuedRewardToasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Daily task rewards | 3x5 Minutes Construction speed-up [speedup_construction]");
    ASSERT_TRUE(Pump([&] { return Quests("chestsOpened") == "[20,40]"; }));
    EXPECT_TRUE(Pump([&] { return ItemsHandler::Instance().GetItemsNoOwned(1001) == speedUps + 3; }))
        << ItemsHandler::Instance().GetItemsNoOwned(1001);
    ASSERT_TRUE(Pump([] { return Chest(40)->_image.Get()->spriteName == "dailytask_threshold_40_open"; }));
    EXPECT_FALSE(Chest(40)->_glow.Get()->ActiveSelf());
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.collectThresholdChest")),
              R"([{"threshold":40}])");

    // A refused claim shows the error and leaves the chest ready, its button back.
    dev.Reply("city.cityHandler.collectThresholdChest", JsonObject{{"code", 500}, {"msg", "Chest busy"}});
    ASSERT_TRUE(PlayerInput::Tap(Chest(60)->Object()));
    ASSERT_TRUE(Pump([] { return ToastTitled("Error") && Chest(60)->_button.Get()->Object().ActiveSelf(); }));
    EXPECT_TRUE(Chest(60)->_glow.Get()->ActiveSelf());
    EXPECT_EQ(Quests("chestsOpened"), "[20,40]");
    EXPECT_TRUE(ErrorToastSays("Chest busy"));
    // The server's refusal of its own kind ({"errorMessage"}) is told by its text, and a refusal
    // with nothing to read asks the player to try again later: never the reply's JSON.
    const struct {
        JsonNode message;
        std::string told;
    } refusals[] = {
        {JsonObject{{"errorMessage", "the chest at 60 is busy"}}, "the chest at 60 is busy"},
        {JsonObject{}, texts::Term("PleaseTryAgainLater")},
    };
    for (const auto& refusal : refusals) {
        dev.Reply("city.cityHandler.collectThresholdChest",
                  JsonObject{{"code", 500}, {"msg", refusal.message}});
        ASSERT_TRUE(PlayerInput::Tap(Chest(60)->Object()));
        EXPECT_TRUE(Pump([&] { return ErrorToastSays(refusal.told); }))
            << boost::json::serialize(refusal.message) << ": " << ErrorToastText();
        ASSERT_TRUE(Pump([] { return Chest(60)->_button.Get()->Object().ActiveSelf(); }));
    }
    EXPECT_EQ(Quests("chestsOpened"), "[20,40]");

    // A reply without a code is no success either.
    dev.Reply("city.cityHandler.collectThresholdChest", JsonObject{{"msg", JsonObject{}}});
    ASSERT_TRUE(PlayerInput::Tap(Chest(60)->Object()));
    ASSERT_TRUE(Pump([&] {
        return dev.Requests("city.cityHandler.collectThresholdChest").size() == 5 &&
               Chest(60)->_button.Get()->Object().ActiveSelf();
    }));
    EXPECT_TRUE(Chest(60)->_glow.Get()->ActiveSelf());
    EXPECT_EQ(Quests("chestsOpened"), "[20,40]");

    // A locked chest only explains itself: no request. The running event pass's points for the
    // chest's place (its fourth way to earn points) lead its rewards.
    ASSERT_TRUE(Pump([] {
        for (const auto& event : Game::Instance().m_GameEvents)
            if (event && event->Type == "battlePass" && event->State() == BasicEvent::EventState::Active)
                return true;
        return false;
    }));
    ASSERT_TRUE(PlayerInput::Tap(Chest(80)->Object()));
    ASSERT_TRUE(Pump([] { return TooltipTexts().find("Points") != std::string::npos; })) << TooltipTexts();
    EXPECT_NE(TooltipTexts().find("20"), std::string::npos) << TooltipTexts();
    EXPECT_EQ(dev.Requests("city.cityHandler.collectThresholdChest").size(), 5u);
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// A daily task's picture comes from the game's atlas, or from the items' atlas where the game's
// has none of that name (the gathering of food shows the food item's picture).
TEST_F(MissionsTapsTest, ADailyTasksPictureComesFromTheItemsAtlasWhenTheGameAtlasHasNone) {
    struct AtlasStandIn {
        AtlasStandIn() {
            InterfaceHooks::Instance().atlasHasSprite = [](const std::string& atlas,
                                                           const std::string& sprite) {
                return atlas == "GameAtlas" && sprite != "food_l";
            };
        }
        ~AtlasStandIn() { InterfaceHooks::Instance().atlasHasSprite = {}; }
    } atlases;
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(TapTab("Daily Tasks"));
    ASSERT_TRUE(Pump([] { return Row(2) != nullptr && Row(3) != nullptr; }));
    const Image* food = Row(2)->_icon.Get();
    const Image* help = Row(3)->_icon.Get();
    EXPECT_EQ(food->spriteName + " " + food->atlasName, "food_l GameItems");
    EXPECT_EQ(help->spriteName + " " + help->atlasName, "help_icon GameAtlas");
}

TEST_F(MissionsTapsTest, DailyMissionsAreCollectedAndStartedByTaps) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(TapTab("Commander"));
    ASSERT_TRUE(Pump([] { return Row(41) != nullptr && Row(42) != nullptr; }));

    const auto missions = [&] {
        return boost::json::serialize(dev.State().at("quests").at("missions").at("dailyQuests"));
    };
    ASSERT_TRUE(TapButtonOf(41, "Action"));
    ASSERT_TRUE(Pump([&] {
        return missions() == R"([{"id":42,"status":"available"},{"id":43,"status":"available"}])" &&
               Row(41) == nullptr && Row(42) != nullptr;
    })) << missions();

    // The login's daily mission timer runs: every other mission waits with a disabled start.
    ASSERT_TRUE(GameManager::isDailyQuestInProgress);
    EXPECT_FALSE(Row(42)->_actionButton.Get()->interactable);
    EXPECT_EQ(Row(42)->_actionButtonText.Get()->text, "Start");
    // Once it is done, a start shows the mission's time on its button; started, the other waits.
    ASSERT_GE(dev.Push("onDailyQuestCompleted", JsonObject{}), 1);
    ASSERT_TRUE(Pump(
        [] { return Row(42) != nullptr && Row(42)->_actionButtonWithTimer.Get()->Object().ActiveSelf(); }));
    EXPECT_EQ(Row(42)->_duration.Get()->text, "30:00");
    ASSERT_TRUE(TapButtonOf(42, "Start"));
    ASSERT_TRUE(Pump(
        [&] { return missions() == R"([{"id":42,"status":"started"},{"id":43,"status":"available"}])"; }));
    ASSERT_TRUE(Pump([] {
        UIComponentExpandableMission* other = Row(43);
        return GameManager::isDailyQuestInProgress && other != nullptr &&
               !other->_actionButton.Get()->interactable && other->_actionButton.Get()->Object().ActiveSelf();
    }));
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// The refresh button of a timed tab offers the store's refresh item of that kind of missions.
TEST_F(MissionsTapsTest, TheRefreshButtonOffersTheTabsRefreshItem) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_FALSE(PlayerInput::Find(kMissionsWindow + "/Refresh")->ActiveInHierarchy())
        << "not on the town tab";
    ASSERT_TRUE(TapTab("Commander"));
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(kMissionsWindow + "/Refresh"); }));
    UIWindowSpecificInventory* inventory = nullptr;
    ASSERT_TRUE(Pump([&] {
        const ScreenManager* screens = ScreenManager::Find();
        inventory = dynamic_cast<UIWindowSpecificInventory*>(screens ? screens->Current.Get() : nullptr);
        return inventory != nullptr && !inventory->IsTransitioning();
    }));
    // The player's own daily refresh item and the one the store sells.
    ASSERT_EQ(inventory->_data.size(), 2U);
    for (const auto& item : inventory->_data) EXPECT_EQ(item->IntegerId(), 1030);
    EXPECT_NE(inventory->_data[0]->ItemKind, inventory->_data[1]->ItemKind);
    EXPECT_EQ(inventory->_windowType, UIWindowSpecificInventory::WindowType::RefreshQuestsItems);
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// The VIP tab of a player without active VIP offers the activation; a cancel brings the previous
// tab back.
TEST_F(MissionsTapsTest, TheVipTabWithoutVipOffersTheActivationAndACancelKeepsThePreviousTab) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(TapTab("Commander"));
    ASSERT_TRUE(PlayerInput::Tap(kMissionsWindow + "/Tabs/Vip"));
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] { return (popup = Popup()) != nullptr; }));
    EXPECT_FALSE(TabOn("Vip"));
    EXPECT_FALSE(TabOn("Commander")) << "every tab is off while the activation asks";
    ASSERT_TRUE(PlayerInput::Tap(popup->cancelButton.Get()->Object()));
    ASSERT_TRUE(Pump([] { return Popup() == nullptr && TabOn("Commander"); }));
    EXPECT_FALSE(TabOn("Vip"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->_selectedTab, MissionsTab::Commander);
}

// The alliance tab of a player in no alliance offers joining one; a cancel leaves the tab unchosen.
TEST_F(MissionsTapsTest, TheAllianceTabWithoutAnAllianceOffersJoining) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_FALSE(Game::Instance().m_User->IsInAlliance());
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(PlayerInput::Tap(kMissionsWindow + "/Tabs/Alliance"));
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] {
        const ScreenManager* screens = ScreenManager::Find();
        popup = dynamic_cast<UIWindowGeneralPopup*>(screens ? screens->Current.Get() : nullptr);
        return popup != nullptr && !popup->IsTransitioning();
    }));
    EXPECT_EQ(popup->content.Get()->text, "Join an alliance to take on alliance missions.");
    const SceneObject* tab = PlayerInput::Find(kMissionsWindow + "/Tabs/Alliance");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->GetComponent<Toggle>()->isOn());
    ASSERT_TRUE(PlayerInput::Tap(popup->cancelButton.Get()->Object()));
    ASSERT_TRUE(Pump([] {
        const ScreenManager* screens = ScreenManager::Find();
        return screens != nullptr && dynamic_cast<UIWindowGeneralPopup*>(screens->Current.Get()) == nullptr;
    }));
    EXPECT_FALSE(PlayerInput::Find(kMissionsWindow + "/Tabs/Alliance")->GetComponent<Toggle>()->isOn());
    EXPECT_TRUE(dev.Requests("city.cityHandler.startAllianceQuest").empty());
}

// A quest's guide button closes the window and leads to the quest's building: the training quest
// to the barracks, whose tile the city highlights and reports back to the guide.
TEST_F(MissionsTapsTest, AGuideButtonLeadsToTheQuestsBuilding) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(Pump([] { return Row(21) != nullptr; }));
    UIQuestHelperComponent* helper = UIQuestHelperComponent::Find();
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(TapButtonOf(21, "Action"));
    ASSERT_TRUE(Pump([helper] {
        const UIManager* manager = UIManager::Instance();
        return Window() == nullptr && manager != nullptr &&
               manager->GuideState() == "Train Troops Guide New City" && helper->GetActiveTile() != nullptr;
    }));
    EXPECT_EQ(UIManager::Instance()->TrainGuideTroopType, "cavalry");
    EXPECT_EQ(helper->GetActiveTile(), Ports::Get<CityPort>().CityTiles().at(8)) << "the barracks' tile";
}

// The recommended mission atop the town tab guides like its row: the castle's upgrade (the castle
// at level 8, the quest's target 9) closes the window, the city highlights the castle's tile and the
// upgrade guide waits for the player to open the castle's upgrade.
TEST_F(MissionsTapsTest, TheRecommendedMissionsGuideHighlightsTheCastle) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    UIQuestHelperComponent* helper = UIQuestHelperComponent::Find();
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(Pump([] {
        SceneObject* title = PlayerInput::Find(kMissionsWindow + "/Recommended Mission/Body/Title");
        return title != nullptr && title->GetComponent<Text>()->text == "Upgrade the Castle to level 9";
    }));
    ASSERT_TRUE(Pump([] {
        SceneObject* action = PlayerInput::Find(kMissionsWindow + "/Recommended Mission/Body/Action");
        return action != nullptr && PlayerInput::TapIfReached(*action);
    }));
    ASSERT_TRUE(Pump([helper] {
        const UIManager* manager = UIManager::Instance();
        return Window() == nullptr && manager != nullptr &&
               manager->GuideState() == "Upgrade Guide New City" && helper->GetActiveTile() != nullptr;
    }));
    SceneObject* castle = Ports::Get<CityPort>().CityTiles().at(0);
    EXPECT_EQ(helper->GetActiveTile(), castle) << "the castle's tile";
    SceneObject* highlight = castle->Find("Highlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(Pump([highlight] { return highlight->ActiveInHierarchy(); })) << "the city points at it";
}

// A research quest's guide leads to the college, on the research's category and the research.
TEST_F(MissionsTapsTest, AResearchQuestsGuideOpensTheCollegeOnItsResearch) {
    ASSERT_TRUE(Loaded(QuestsIn));
    ASSERT_TRUE(OpenFromTheHud());
    ASSERT_TRUE(Pump([] { return Row(31) != nullptr; }));
    // The research quests sit below the building and training ones: the list is dragged up to them.
    ASSERT_TRUE(Pump([] {
        if (TapButtonOf(31, "Action")) return true;
        PlayerInput::Drag(kMissionsWindow + "/Scroll", {0, 400});
        return false;
    }));
    ASSERT_TRUE(Pump([] {
        const UIManager* manager = UIManager::Instance();
        return Window() == nullptr && manager != nullptr &&
               manager->GuideState() == "Research Guide New City";
    }));
    EXPECT_EQ(UIManager::Instance()->ResearchType, 10) << "scouting";
    EXPECT_EQ(UIManager::Instance()->ResearchCategoryTab, 2) << "a military research";
}

// The guides of the other quest kinds, each from its row's guide button: a build of the kind whose
// construction runs offers its speed-up on that tile, a build of another kind points at a free
// tile, the trail's landmark centres the city on its office, and a monster hunt asks for the level
// after the last one killed.
TEST_F(MissionsTapsTest, EachQuestKindsGuideLeadsToItsTarget) {
    ASSERT_TRUE(Loaded(QuestsIn));
    // The world's storehouse (tile 3) is being raised when the player logs in.
    ASSERT_TRUE(Pump([] {
        for (const auto& [slot, timer] : Game::Instance().m_buildingTimers)
            if (timer && timer->m_TypeId == 4 && timer->TimeLeft() > 0) return true;
        return false;
    }));
    ASSERT_GE(dev.Push("onRefreshQuests", boost::json::parse(R"({"quests":{"questsLists":{
        "build":[
          {"id":61,"category":"build","requirement":{"type":"build","what":"storehouse","level":1},"rewards":{"power":10}},
          {"id":62,"category":"build","requirement":{"type":"build","what":"house","level":1},"rewards":{"power":10}}],
        "miscellaneous":[
          {"id":63,"category":"miscellaneous","requirement":{"type":"reachLandmark","what":"trail","level":1},"rewards":{"power":10}},
          {"id":64,"category":"miscellaneous","requirement":{"type":"destroy","what":"monster","level":12},"rewards":{"power":10}}]}}})")
                                              .as_object()),
              1);
    ASSERT_GE(dev.Push("onRefreshKilledMonster", JsonObject{{"level", 7}}), 1);
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->cityQuests.size() == 4; }));
    UIQuestHelperComponent* helper = UIQuestHelperComponent::Find();
    ASSERT_NE(helper, nullptr);
    const auto tileNumber = [helper] {
        const auto tiles = Ports::Get<CityPort>().CityTiles();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i] == helper->GetActiveTile()) return static_cast<int>(i);
        return -1;
    };
    const auto guide = [&](int id) {
        UIManager::Instance()->Guide("");
        EXPECT_TRUE(OpenFromTheHud()) << id;
        EXPECT_TRUE(Pump([id] {
            if (TapButtonOf(id, "Action")) return true;
            PlayerInput::Drag(kMissionsWindow + "/Scroll", {0, 400});
            return false;
        })) << id;
        return Pump([] { return Window() == nullptr; });
    };

    // The running construction: its tile, and the speed-up guide on it.
    ASSERT_TRUE(guide(61));
    ASSERT_TRUE(Pump([] {
        const tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance();
        const tutorial::UIQuestGuide* shown = holder ? holder->currentGuide.Get() : nullptr;
        return shown != nullptr && shown == holder->speedUpGuide.Get() && shown->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(tileNumber(), 3);
    EXPECT_EQ(tutorial::UIOnboardingHolder::Instance()->speedUpGuide.Get()->buildingId, 4);
    EXPECT_EQ(UIManager::Instance()->GuideState(), "") << "no build guide while it runs";
    Ports::Get<TutorialPort>().CloseCurrentGuide();

    // Another kind: a free tile, with the build guide for it.
    ASSERT_TRUE(guide(62));
    ASSERT_TRUE(Pump([] { return UIManager::Instance()->GuideState() == "Build Guide New City"; }));
    EXPECT_EQ(UIManager::Instance()->BuildGuideBuildingName, "HOUSE");
    const int freeTile = tileNumber();
    ASSERT_GE(freeTile, 0);
    EXPECT_EQ(GameManager::buildingTiles.at(static_cast<std::size_t>(freeTile)), nullptr) << freeTile;

    // The landmark: the city centred on the trail's office, highlighted.
    ASSERT_TRUE(guide(63));
    ASSERT_TRUE(Pump([] { return UIManager::Instance()->GuideState() == "Veldtrek Building Guide"; }))
        << UIManager::Instance()->GuideState();
    const SceneObject* office =
        PlayerInput::Find("Interface/Widget Layer/Windows/City View/Scroll View/Content/Veldtrek Office");
    ASSERT_NE(office, nullptr);
    ASSERT_TRUE(Pump([office] {
        const SceneObject* highlight =
            office->GetComponent<UICityTileComponent>()->_highlightTileHolder.Get();
        return highlight != nullptr && highlight->ActiveSelf();
    }));

    // The monster hunt: level 8 after a level-7 kill, below the quest's 12.
    ASSERT_TRUE(guide(64));
    ASSERT_TRUE(Pump([] { return UIManager::Instance()->GuideState() == "Map Guide NEW UI"; }));
    EXPECT_EQ(UIManager::Instance()->MapGuideReqLevel, 8);
    EXPECT_EQ(UIManager::Instance()->MapGuideResourceType, 8) << "monsters";
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

}  // namespace
}  // namespace bluegray::integration
