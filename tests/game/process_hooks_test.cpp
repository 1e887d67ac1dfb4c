// The process-wide hooks are entries of the modules' contexts: installed, the program's modules hold
// theirs; uninstalled, every hook holds what it held before, an earlier value included. A test's
// value lasts as long as its scope.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/process_hook.hpp"
#include "foundation/text/interface_context.hpp"
#include "game/game_root.hpp"
#include "platform/loop/engine.hpp"
#include "support/scoped_hook.hpp"

namespace bluegray {
namespace {

// Both hooks live at namespace scope, so they outlast every root built in these tests: a value set
// directly on them stays until something resets it. The tests read them by calling what Get
// returns, hence the double parentheses in `Get()()`.
ProcessHook<std::function<int()>> TestSource{"TestSource"};
ProcessHookTable<std::string, std::function<int()>> TestTable{"TestTable"};

bool Holds(const std::vector<std::string>& held, const std::string& name) {
    return std::find(held.begin(), held.end(), name) != held.end();
}

TEST(ProcessHooksTest, TheProgramsModulesHoldTheirHooksOnlyWhileInstalled) {
    // Taken as a snapshot instead of expecting an empty list, so hooks already held in the process
    // don't matter. The later comparison is of whole vectors, so the order of the names counts
    // too.
    const std::vector<std::string> before = ProcessHooks::Held();
    {
        // The engine is declared before the root, which takes it by reference, so it is destroyed
        // after the root. The closing brace of the block is what uninstalls the modules.
        Engine engine;
        GameRoot root(engine, GameRootOptions{});
        const std::vector<std::string> held = ProcessHooks::Held();
        for (const char* name :
             {"User::SetCityEnvironment", "CityQuestTranslations", "AchievementQuestTranslations",
              "InterfaceContext::ItemsStoreOpener", "GameEventLoading::Creators",
              "GameEventLoading::ShopEvents", "GameEventLoading::LeaderboardPrizeHooks",
              "UIEventDetails::KindHooks", "UIEventDetails::SelectedDay", "UIEventDetails::AnimateUnlock",
              "UIEventListing::PartsHooks"}) {
            EXPECT_TRUE(Holds(held, name)) << name;
        }
    }
    EXPECT_EQ(ProcessHooks::Held(), before) << "the uninstall took every module's hooks back";
}

// The shared scene-tree helpers read the main-scene controller's shutting-down flag while the program
// is composed, and nothing after.
TEST(ProcessHooksTest, TheSceneTreeHelpersSeeTheControllerShuttingDownWhileTheProgramIsComposed) {
    {
        Engine engine;
        GameRoot root(engine, GameRootOptions{});
        EXPECT_FALSE(InterfaceContext::IsShuttingDown());
        GameManager::isShuttingDown = true;
        EXPECT_TRUE(InterfaceContext::IsShuttingDown());
        // The flag is static and outlives the root, so it is put back by hand.
        GameManager::isShuttingDown = false;
    }
    // Raised again with the root gone: since the flag is true, a false answer below can't come
    // from the flag itself.
    GameManager::isShuttingDown = true;
    EXPECT_FALSE(InterfaceContext::IsShuttingDown()) << "the source goes with the program";
    GameManager::isShuttingDown = false;
}

TEST(ProcessHooksTest, AnUninstallPutsBackWhatTheHookHeldAndATestsValueEndsWithItsScope) {
    // Set before any root exists, these are the earlier values the uninstall must restore. The key
    // "new" gets none, so it has to end up empty.
    TestSource.Set([] { return 1; });
    TestTable.Set("kept", [] { return 2; });
    {
        Engine engine;
        class Hooking final : public DomainModule {
          public:
            std::string_view Name() const override { return "hooking"; }
            void Install(DomainContext& context) override {
                context.SetHook(TestSource, [] { return 10; });
                context.SetHook(TestTable, "kept", [] { return 20; });
                context.SetHook(TestTable, "new", [] { return 30; });
            }
        };
        GameRoot root(engine, GameRootOptions{});
        root.Install(std::make_unique<Hooking>());
        // TestSource goes 1, 10, 100, then back to 10 when the inner scope ends and to 1 when the
        // root does.
        EXPECT_EQ(TestSource.Get()(), 10);
        EXPECT_EQ(TestTable.Get("kept")(), 20);
        EXPECT_EQ(TestTable.Get("new")(), 30);
        {
            const testing::ScopedHook source(TestSource, [] { return 100; });
            const testing::ScopedHook entry(TestTable, "new", std::function<int()>{});
            EXPECT_EQ(TestSource.Get()(), 100);
            EXPECT_FALSE(TestTable.Get("new")) << "an empty function takes the key's hook away";
        }
        EXPECT_EQ(TestSource.Get()(), 10);
        EXPECT_EQ(TestTable.Get("new")(), 30);
    }
    EXPECT_EQ(TestSource.Get()(), 1);
    EXPECT_EQ(TestTable.Get("kept")(), 2);
    EXPECT_FALSE(TestTable.Get("new"));

    // The values 1 and 2 were set outside any module or scope, so nothing else takes them back.
    ProcessHooks::ResetAll();
    EXPECT_FALSE(TestSource);
    EXPECT_TRUE(TestTable.All().empty());
    EXPECT_TRUE(ProcessHooks::Held().empty());
}

}  // namespace
}  // namespace bluegray
