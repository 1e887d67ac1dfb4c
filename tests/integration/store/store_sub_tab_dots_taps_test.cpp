// The store's sub-tab red dots played by taps against the local server, in a world where the
// player holds two subscriptions that do not renew and wait to be collected
// (fixtures/scenarios/store-sub-tab-dots.json): under "Resources & Gold Packs" the resources
// sub-tab's dot counts the one of a single line, the subscriptions sub-tab's the one of two lines;
// the gold packs' sub-tab has none; switching sub-tabs keeps them.
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::integration {
namespace {

class StoreSubTabDotsTapsTest : public StoreTapsTest {
  protected:
    StoreSubTabDotsTapsTest() { StartGame(); }
    ScopedFixtureFile held_{"scenarios/store-sub-tab-dots.json", "subscriptions.json"};

    static bool TwoSubscriptionsIn() { return Game::Instance().PlayerSubscriptions.size() == 2; }
    static const UIComponentRedDot* SubDot(const std::string& name) {
        for (const UIWindowStore::SectionList& list : Store()->_sections.at(StoreTab::ResourcesGoldPacks))
            if (list.name == name) return list.subTabDot.Get();
        return nullptr;
    }
    // The dot shows, holding `count`; 0: it does not show.
    static bool DotHolds(const std::string& name, int count) {
        const UIComponentRedDot* dot = SubDot(name);
        const Canvas* canvas = dot != nullptr ? dot->_canvas.Get() : nullptr;
        const bool shown = canvas != nullptr && canvas->Enabled() && dot->Object().ActiveInHierarchy();
        return count == 0 ? !shown : shown && dot->Count() == count;
    }
    bool OpenOnResourcesAndGold() {
        return Pump([] {
            if (!TapTowardsTheStore()) return false;
            if (Store()->CurrentTab != StoreTab::ResourcesGoldPacks)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Resources & Gold Packs");
            return Store()->CurrentTab == StoreTab::ResourcesGoldPacks;
        });
    }
};

TEST_F(StoreSubTabDotsTapsTest, EachSubTabsDotCountsTheUncollectedSubscriptionsOfItsKind) {
    ASSERT_TRUE(StoreLoaded(TwoSubscriptionsIn));
    ASSERT_TRUE(OpenOnResourcesAndGold());
    ASSERT_TRUE(Pump([] { return DotHolds("Resources", 1) && DotHolds("Subscriptions", 1); }));
    EXPECT_TRUE(DotHolds("Gold Packs", 0));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Another sub-tab by tap: the dots stay.
    ASSERT_TRUE(Pump([] {
        return PlayerInput::TapIfReached(Store()->Object().Path() + "/Sub Tabs/Sub Tab - Subscriptions") &&
               Store()
                   ->Object()
                   .Find("Sections/Content - Resources & Gold Packs/Subscriptions")
                   ->ActiveSelf();
    }));
    EXPECT_TRUE(DotHolds("Resources", 1));
    EXPECT_TRUE(DotHolds("Subscriptions", 1));
}

}  // namespace
}  // namespace bluegray::integration
