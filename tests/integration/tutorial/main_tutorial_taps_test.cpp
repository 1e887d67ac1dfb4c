// The main scene's module tutorial that the scene holds for a player of the hand variant, played by
// its entry (the scene's to bind; the game leads every variant through the city tutorial, which a
// last test shows) against the local server: the overlay dims the town and the side's adviser welcomes the
// player (passing the layout check; a tap anywhere goes on); the HUD's Items button is lifted above the
// overlay, a tap beside it is blocked and counted by the server, its tap opens the inventory; the
// inventory's Close is lifted next and brings the player back. Meanwhile the city neither scrolls
// nor zooms and the HUD's notifications are hidden. The tutorial then finishes: its keys are
// stored, the overlay is gone, the widget layer takes touches as before, the city scrolls again,
// and the server stores each step's start and stop.
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "map/ports/map_view_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/modules/main_tutorial_scene.hpp"
#include "tutorial/modules/tutorial_engine.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

using tutorial::MainTutorial;
using tutorial::TutorialManagerGame;

constexpr const char* kOverlay = "Interface/Tutorial Canvas";
constexpr const char* kInteractables = "Interface/Tutorial Canvas/Interactables";
constexpr const char* kBubbleText = "Interface/Tutorial Canvas/Chat Bubble/";

class MainTutorialTapsTest : public LoadedGameTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        LoadedGameTest::StartGame();
    }
    // The layout check's findings for what lies under `part`, leaving out what the tutorial's
    // overlay covers on purpose (the overlay takes every touch but the step's target).
    std::string ProblemsUnderTheOverlay(const std::string& part) {
        return SettledLayoutProblems([&part](const LayoutProblem& problem) {
            const std::string line = problem.Line();
            return line.rfind(part, 0) == 0 &&
                   line.find("goes to Interface/Tutorial Canvas/Overlay") == std::string::npos;
        });
    }
    static float NotificationsAlpha() {
        const UIManager* manager = UIManager::Instance();
        SceneObject* holder = manager != nullptr && manager->uiComponents != nullptr
                                  ? manager->uiComponents->notificationHolder.Get()
                                  : nullptr;
        return holder != nullptr ? CanvasGroup::For(*holder).alpha : -1;
    }
    // The game leads every variant through the city tutorial and plays the module tutorial by no
    // operation of its own (its entry is the scene's to bind): these tests mark the city tutorial
    // done before the start and play the module tutorial by its entry once loaded.
    static void MarkTheCityTutorialDone() {
        Settings::Instance().SetInt(Constants::NEWCITY_TUTORIAL_FINISHED, 1);
    }
    static bool PlayTheModuleTutorial() {
        TutorialManagerGame* manager = TutorialManagerGame::Game();
        if (manager == nullptr) return false;
        manager->PlayMainTutorial();
        return true;
    }
    static std::string BubbleText(const char* part) {
        const SceneObject* object = PlayerInput::Find(std::string(kBubbleText) + part);
        const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : std::string();
    }
    // A field of the server's tutorial progress (null when absent).
    JsonNode ServerTutorial(const char* key) {
        const auto& state = dev.State();
        const auto* tutorial = state.if_contains("tutorial");
        const auto* value =
            tutorial != nullptr && tutorial->is_object() ? tutorial->as_object().if_contains(key) : nullptr;
        return value != nullptr ? *value : JsonNode();
    }
    JsonObject ServerSteps() {
        const JsonNode steps = ServerTutorial("steps");
        return steps.is_object() ? steps.as_object() : JsonObject{};
    }
    // The object under the overlay's lifted targets, once the step has lifted it.
    SceneObject* Lifted(const char* name) {
        SceneObject* found = nullptr;
        Pump([&] {
            found = PlayerInput::Find(std::string(kInteractables) + "/" + name);
            return found != nullptr && found->ActiveInHierarchy();
        });
        return found;
    }
};

TEST_F(MainTutorialTapsTest, AHandVariantPlayerIsLedThroughTheMainTutorialByTapsToItsEnd) {
    ScopedFixtureFile player{"scenarios/main-tutorial-player.json", "new-player.json"};
    MarkTheCityTutorialDone();
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(PlayTheModuleTutorial());
    WidgetCameraInput* widgets = UIManager::Instance()->WidgetCamera.Get();
    ASSERT_NE(widgets, nullptr);
    const int tutorialLayers = Layers::Mask({Layers::TutorialLayer});

    // The welcome: the north's adviser over the dimmed town; the city tutorial does not start.
    ASSERT_TRUE(Pump([] { return Shown(kOverlay) && Shown(std::string(kBubbleText) + "Subtitle"); }));
    ASSERT_TRUE(Pump([] {
        return BubbleText("Subtitle").rfind("Welcome, Commander! I am Colonel Hale", 0) == 0;
    })) << BubbleText("Subtitle");
    EXPECT_TRUE(Shown(std::string(kOverlay) + "/Advisor"));
    ASSERT_NE(TutorialManagerGame::Game(), nullptr);
    EXPECT_TRUE(TutorialManagerGame::Game()->IsTutorialActive());
    EXPECT_TRUE(GameManager::isOnboardingActive);
    ASSERT_NE(tutorial::GameTutorial::Instance(), nullptr);
    EXPECT_FALSE(tutorial::GameTutorial::Instance()->IsActive());
    EXPECT_EQ(widgets->eventReceiverMask, tutorialLayers)
        << "the widget layer listens to the tutorial's layer";
    // The city holds still and the HUD's notifications are hidden while the tutorial leads.
    ScrollRect* cityScroll = PlayerInput::Find(tutorial::kCityScrollViewPath)->GetComponent<ScrollRect>();
    UIPinchToZoom* cityZoom = PlayerInput::Find(tutorial::kCityCameraPath)->GetComponent<UIPinchToZoom>();
    ASSERT_TRUE(cityScroll != nullptr && cityZoom != nullptr);
    EXPECT_FALSE(cityScroll->Enabled());
    EXPECT_FALSE(cityZoom->Enabled());
    EXPECT_EQ(NotificationsAlpha(), 0.f);
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");
    ASSERT_TRUE(Pump([this] { return ServerSteps() == JsonObject{{"1", "start"}}; }));

    // A tap anywhere goes on, without a blocked tap.
    ASSERT_TRUE(PlayerInput::Tap(*PlayerInput::Find(std::string(kOverlay) + "/Overlay")));
    ASSERT_TRUE(Pump([this] { return ServerSteps() == JsonObject{{"1", "stop"}, {"2", "start"}}; }));
    EXPECT_EQ(ServerTutorial("blockers"), JsonNode(0));

    // The Items button alone is above the overlay, with the hand on it; a tap beside it is
    // blocked and counted by the server.
    SceneObject* items = Lifted("Items");
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(Pump(
        [] { return Shown(std::string(kOverlay) + "/Hand") && Shown(std::string(kOverlay) + "/Mask"); }));
    EXPECT_EQ(BubbleText("Info"), "Your stores hold what the war brings you. Tap Items to look inside.");
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");
    PlayerInput::Tap(*PlayerInput::Find("Interface/Main UI/Bottom Menu/Mail"));
    ASSERT_TRUE(Pump([this] { return ServerTutorial("blockers") == JsonNode(1); }));
    EXPECT_NE(UnsettledCurrent(), "Window - Mail");

    // Its tap opens the inventory and puts the button back; the inventory's Close is lifted next.
    ASSERT_TRUE(PlayerInput::Tap(*items));
    ASSERT_TRUE(Pump([] { return Current() == items_screens::Inventory; })) << Current();
    EXPECT_EQ(items->Parent(), PlayerInput::Find("Interface/Main UI/Bottom Menu"));
    SceneObject* close = Lifted("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(BubbleText("Info"),
              "Here are your items, sorted by kind. Close the window to go back to town.");
    ASSERT_TRUE(Pump([this] { return ServerSteps().contains("3"); }));
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");

    // Close brings the player back to the town, and the tutorial is over.
    ASSERT_TRUE(PlayerInput::Tap(*close));
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != items_screens::Inventory; })) << Current();
    ASSERT_TRUE(Pump([] { return !Shown(kOverlay); }));
    EXPECT_EQ(close->Parent(), PlayerInput::Find(tutorial::kInventoryPath));
    EXPECT_EQ(Settings::Instance().GetInt(MainTutorial::kFinishedKey), 1);
    EXPECT_EQ(Settings::Instance().GetInt(MainTutorial::onboardingCompletedText), 1);
    EXPECT_FALSE(GameManager::isOnboardingActive);
    EXPECT_FALSE(Ports::Get<TutorialPort>().IsTutorialActive());
    EXPECT_NE(widgets->eventReceiverMask, tutorialLayers) << "the widget layer's touches are back";
    EXPECT_TRUE(cityScroll->Enabled());
    EXPECT_TRUE(cityZoom->Enabled());
    EXPECT_EQ(NotificationsAlpha(), 1.f);
    ASSERT_TRUE(Pump([this] {
        return ServerSteps() == JsonObject{{"1", "stop"}, {"2", "stop"}, {"3", "stop"}};
    })) << boost::json::serialize(ServerSteps());
    EXPECT_EQ(ServerTutorial("blockers"), JsonNode(1));
}

// Once the chapter book is done, the tutorial's map step follows the town's: the server places
// the tutorial's monster, the map opens centred on it with the overlay over it; a tap beside the
// monster is blocked, while the tap on the monster itself goes through the overlay's hole to the
// tile's modal button; the town comes back and the tutorial is over.
TEST_F(MainTutorialTapsTest, WithTheChapterBookDoneTheTutorialLeadsOnToTheMapWhereTheMonstersTapGoesThrough) {
    ScopedFixtureFile player{"scenarios/main-tutorial-player.json", "new-player.json"};
    MarkTheCityTutorialDone();
    ScopedFixtureFile finishedChapters{"chapters-finished.json", "chapters-finished.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(PlayTheModuleTutorial());
    ASSERT_TRUE(Pump([] { return Shown(std::string(kOverlay) + "/Overlay"); }));
    ASSERT_TRUE(PlayerInput::Tap(*PlayerInput::Find(std::string(kOverlay) + "/Overlay")));
    SceneObject* items = Lifted("Items");
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*items); }));
    ASSERT_TRUE(Pump([] { return Current() == items_screens::Inventory; })) << Current();
    SceneObject* close = Lifted("Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*close); }));

    // The map opens where the server placed the monster, under the overlay.
    ASSERT_TRUE(Pump([this] { return ServerTutorial("monster").is_object(); }))
        << boost::json::serialize(dev.State().at("tutorial"));
    MapViewPort::MonsterTile tile;
    ASSERT_TRUE(Pump([&tile] {
        tile = Ports::Get<MapViewPort>().ClosestLowLevelMonster();
        return !GameManager::inCityView && tile.tile != nullptr && tile.monsterLevel == 1 &&
               Shown(std::string(kOverlay) + "/Blocker");
    })) << "in city "
        << GameManager::inCityView << ", tile " << (tile.tile != nullptr) << ", level " << tile.monsterLevel
        << ", grid " << Ports::Get<MapViewPort>().IsGridLive() << ", at "
        << Game::Instance().ClosestLowLevelMonsterPosition.x << ","
        << Game::Instance().ClosestLowLevelMonsterPosition.y << ", blocker "
        << Shown(std::string(kOverlay) + "/Blocker") << ", server "
        << boost::json::serialize(dev.State().at("tutorial"));
    EXPECT_TRUE(Shown(std::string(kOverlay) + "/Overlay"));
    EXPECT_EQ(BubbleText("Info"), "Raiders camp beyond our walls. Tap them on the map to see what they are.");
    EXPECT_EQ(ProblemsUnderTheOverlay(kOverlay), "");
    ASSERT_TRUE(Pump([this] { return ServerSteps().contains("4"); }))
        << boost::json::serialize(ServerSteps());

    // Beside the monster the overlay still blocks.
    const JsonNode blocked = ServerTutorial("blockers");
    InterfaceInput::Tap({60, 60});
    ASSERT_TRUE(Pump([&] { return ServerTutorial("blockers") != blocked; }));
    EXPECT_NE(UnsettledCurrent(), "Map Modals");

    // The monster's own tap goes through the hole to its tile's modal button, which completes the
    // step; the town comes back and the tutorial is over.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*tile.tile); })) << [&] {
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*tile.tile));
        return top != nullptr ? top->Path() : std::string("nothing");
    }();
    ASSERT_TRUE(Pump([] { return GameManager::inCityView; }));
    ASSERT_TRUE(Pump([] { return !Shown(kOverlay); }));
    EXPECT_EQ(Settings::Instance().GetInt(MainTutorial::kFinishedKey), 1);
    EXPECT_FALSE(Ports::Get<TutorialPort>().IsTutorialActive());
    ASSERT_TRUE(Pump([this] {
        return ServerSteps() == JsonObject{{"1", "stop"}, {"2", "stop"}, {"3", "stop"}, {"4", "stop"}};
    })) << boost::json::serialize(ServerSteps());
}

TEST_F(MainTutorialTapsTest, AFinishedMainTutorialDoesNotPlayAgain) {
    ScopedFixtureFile player{"scenarios/main-tutorial-player.json", "new-player.json"};
    MarkTheCityTutorialDone();
    Settings::Instance().SetInt(MainTutorial::kFinishedKey, 1);
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(PlayTheModuleTutorial());
    int frames = 0;
    Pump([&frames] { return ++frames > 30; });
    EXPECT_FALSE(Shown(kOverlay));
    EXPECT_FALSE(Ports::Get<TutorialPort>().IsTutorialActive());
    EXPECT_TRUE(ServerSteps().empty());
}

// A player of the hand variant is led by the city tutorial, as every player is: the variant only
// leaves out the adviser's first words; the module tutorial the scene holds does not play.
TEST_F(MainTutorialTapsTest, AHandVariantPlayerIsLedByTheCityTutorial) {
    ScopedFixtureFile player{"scenarios/main-tutorial-player.json", "new-player.json"};
    StartGame();
    ASSERT_TRUE(Loaded());
    tutorial::GameTutorial* city = tutorial::GameTutorial::Instance();
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(Pump([city] {
        return city->IsActive() && city->Graph().CurrentState() == "NextInstructions";
    })) << city->Graph().CurrentState();
    EXPECT_TRUE(Ports::Get<TutorialPort>().IsTutorialActive());
    ASSERT_TRUE(Pump([city] {
        return city->BubbleIsVisible() &&
               city->_chatBubbleBody.Get()->text.rfind("Up top you see our supplies", 0) == 0;
    })) << city->_chatBubbleBody.Get()->text;
    ASSERT_NE(TutorialManagerGame::Game(), nullptr);
    EXPECT_FALSE(TutorialManagerGame::Game()->IsTutorialActive());
    EXPECT_FALSE(Shown(kOverlay));
}

}  // namespace
}  // namespace bluegray::integration
