// Every screen name of the game opens something: the main scene's names are placed under the
// screen manager, the on-demand names load; a name without its screen yet shows a placeholder that
// closes with its button, a real builder replaces it (and the name leaves the placeholders), and
// an unknown name still fails.
#include "ui/screens/placeholder_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tween.hpp"
#include "support/main_scene_fixture.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_names.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {
namespace {

class PlaceholderScreensTest : public testing::MainSceneTest {
  protected:
    PlaceholderScreensTest() { BuildInterface(); }
};

TEST_F(PlaceholderScreensTest, EveryNameOfTheGameOpensSomething) {
    std::vector<std::string> listed;
    for (const std::string& name : ScreenNames::PlacedInMainScene()) {
        EXPECT_TRUE(ui->screenManager->HasScreen(name)) << name;
        EXPECT_TRUE(ScreenBuilders::Instance().IsPlaceholder(name)) << name;
        listed.push_back(name);
    }
    for (const std::string& name : ScreenNames::LoadedOnDemand()) {
        EXPECT_TRUE(ScreenBuilders::Instance().IsPlaceholder(name)) << name;
        listed.push_back(name);
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(ScreenNames::Placeholders(), listed) << "nothing builds a listed name here";

    EXPECT_THROW(ui->screenManager->Show("Window - No Such Screen"), std::exception);
}

TEST_F(PlaceholderScreensTest, AnOnDemandScreenLoadsItsPlaceholderUntilARealBuilderReplacesIt) {
    bool shown = false;
    auto load = [&](std::string name) -> Task<> {
        BaseScreen* screen =
            co_await ui->screenManager->LoadAndShowScreen<BaseScreen>(std::move(name), false);
        shown = dynamic_cast<PlaceholderScreen*>(screen) != nullptr;
    };
    auto routine = [](Task<> task) -> Routine { co_await std::move(task); };
    // Names of this test's own, so that the case holds whichever listed screens are built.
    const auto placeholder = [](std::string name) {
        ScreenBuilders::Instance().RegisterPlaceholder(
            name, [name](SceneObject& parent) { return PlaceholderScreen::Build(name, parent); },
            ScreenPlacement::LoadedOnDemand);
    };
    const std::string name = "Window - Not Built Here";
    const std::string later = "Window - Built Later";
    placeholder(name);
    placeholder(later);
    engine.StartRoutine(routine(load(name)), {});
    Steps(4);
    EXPECT_TRUE(shown);

    ScreenBuilders& builders = ScreenBuilders::Instance();
    builders.Register(later, [later](SceneObject& parent) {
        SceneObject* root = SceneObject::Create(later, &parent);
        root->AddComponent<BaseScreen>();
        return root;
    });
    PlaceholderScreen::RegisterMissing();  // keeps the real builder
    EXPECT_FALSE(builders.IsPlaceholder(later));
    EXPECT_TRUE(builders.IsPlaceholder(name));
    shown = true;
    engine.StartRoutine(routine(load(later)), {});
    Steps(4);
    EXPECT_FALSE(shown) << "the real screen";
    builders.Unregister(name);
    builders.Unregister(later);
    // Every listed on-demand name without a real builder is still a placeholder.
    for (const std::string& listed : ScreenNames::LoadedOnDemand()) {
        const std::vector<std::string> placeholders = ScreenNames::Placeholders();
        EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), listed), 1) << listed;
    }
}

// A domain's screen registered for the main scene is placed with the placeholders, in the main
// scene's order (the names of a kind first, then the plain ones, each alphabetical); one loaded on
// demand is not.
class PlaceholderScreensPlacementTest : public testing::MainSceneTest {
  protected:
    // A placeholder of the test's own, placed in the main scene: every name of the game is built.
    static void RegisterMainScenePlaceholder(const std::string& name) {
        ScreenBuilders::Instance().RegisterPlaceholder(
            name, [name](SceneObject& parent) { return PlaceholderScreen::Build(name, parent); },
            ScreenPlacement::MainScene);
    }
};

// A name without its screen shows a placeholder that names it and closes with its button.
TEST_F(PlaceholderScreensPlacementTest, APlaceholderNamesItsScreenAndClosesWithItsButton) {
    RegisterMainScenePlaceholder("Test Unbuilt Panel");
    BuildInterface();
    ui->screenManager->Show("Test Unbuilt Panel");
    Steps(3);
    ASSERT_EQ(CurrentName(), "Test Unbuilt Panel");
    auto* placeholder = dynamic_cast<PlaceholderScreen*>(ui->screenManager->Current.Get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->screenName, "Test Unbuilt Panel");
    EXPECT_TRUE(PlayerInput::Tap(*placeholder->Object().Find("Body/Close")));
    Steps(4);
    EXPECT_EQ(CurrentName(), "<none>");
    ScreenBuilders::Instance().Unregister("Test Unbuilt Panel");
}

TEST_F(PlaceholderScreensPlacementTest, ADomainsMainSceneScreensArePlacedInOrder) {
    const auto screen = [](const char* name) {
        return [name](SceneObject& parent) {
            SceneObject* root = SceneObject::Create(name, &parent);
            root->AddComponent<BaseScreen>();
            return root;
        };
    };
    ScreenBuilders& builders = ScreenBuilders::Instance();
    builders.Register("Modal - Bookmark Details", screen("Modal - Bookmark Details"),
                      ScreenPlacement::MainScene, "map");
    builders.Register("Bookmarks Popup", screen("Bookmarks Popup"), ScreenPlacement::MainScene, "map");
    builders.Register("Window - Bookmarks", screen("Window - Bookmarks"), ScreenPlacement::LoadedOnDemand,
                      "map");
    builders.Register("World Map Legend", screen("World Map Legend"), ScreenPlacement::MainScene, "map");
    RegisterMainScenePlaceholder("Test Unbuilt Panel");
    BuildInterface();
    EXPECT_TRUE(ui->screenManager->HasScreen("Modal - Bookmark Details"));
    EXPECT_TRUE(ui->screenManager->HasScreen("Bookmarks Popup"));
    EXPECT_FALSE(ui->screenManager->HasScreen("Window - Bookmarks"));
    const auto index = [&](const std::string& name) {
        return ui->screenManager->Screens().at(name).Get()->Object().SiblingIndex();
    };
    EXPECT_LT(index("Modal - Bookmark Details"), index("Bookmarks Popup"));
    // A plain name of a domain sorts among the placeholders' plain names.
    EXPECT_LT(index("Bookmarks Popup"), index("Test Unbuilt Panel"));
    EXPECT_LT(index("Test Unbuilt Panel"), index("World Map Legend"));
    builders.Unregister("Test Unbuilt Panel");
}

}  // namespace
}  // namespace bluegray
