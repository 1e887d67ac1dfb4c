// The store's pack cards with their art bundles, played by taps against the local server: from the
// HUD's gold button the store opens; a promotion card of a side bundle shows the bundle's title,
// description and picture of the player's side once its bundle is in place (its loading indicator
// gone), its contents list the pack's lines, and a tap on a line's icon shows its tooltip; the
// welcome-back card carries its bundle's daily limit line and midweek madness's its one-time
// ribbon. Each passes the layout check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tooltip.hpp"
#include "store/ui/cards/ui_component_red_ribbon.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

class StorePackBundleTapsTest : public StoreTapsTest {
  protected:
    StorePackBundleTapsTest() { StartGame(); }
    bool OpenStore() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        return Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning();
        });
    }
    // The tab's shown card of that pack, once its bundle is in place.
    UIComponentStorePack* LoadedCard(StoreTab tab, const std::string& id) {
        UIComponentStorePack* found = nullptr;
        Pump([&] {
            for (UIComponentStorePack* card : Store()->Cards(tab)) {
                if (card->Object().ActiveInHierarchy() && card->_currentProduct &&
                    card->_currentProduct->ProductBackEndId == id && !card->IsLoading()) {
                    found = card;
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    std::string StoreLayoutProblems() { return SettledLayoutProblemsUnder(Store()->Object().Path()); }
};

TEST_F(StorePackBundleTapsTest, APromoCardShowsItsSideBundleAndItsContents) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(OnTab("Promos", StoreTab::Promos));
    UIComponentStorePack* card = LoadedCard(StoreTab::Promos, "20");
    ASSERT_NE(card, nullptr);
    const bool north = Game::Instance().m_User->GetPlayerSide() == PlayerSide::North;
    EXPECT_EQ(card->_title->text, north ? "Union Supplies" : "Confederate Supplies");
    EXPECT_EQ(card->_description->text, north ? "Stores from the northern depots, sent to the front."
                                              : "Stores from the southern depots, sent to the front.");
    EXPECT_EQ(card->_packImage->spriteName, north ? "promosArt/image1.png" : "promosArt/image2.png");
    EXPECT_FALSE(card->_loadingIndicator->ActiveSelf());

    // The pack's lines: its gold, its items and its bonus.
    ASSERT_TRUE(card->_contents->ActiveInHierarchy());
    const std::size_t lines = card->_currentProduct->ProductOffering.size();
    ASSERT_GE(lines, 2u);
    UIComponentStoreProductListing* first = nullptr;
    ASSERT_TRUE(Pump([&] {
        const auto views = card->_scroller->ActiveCellViews();
        first = views.empty() ? nullptr : dynamic_cast<UIComponentStoreProductListing*>(views.front());
        return first != nullptr;
    }));
    EXPECT_EQ(first->_name->text, card->_currentProduct->ProductOffering.front().displayText);
    EXPECT_EQ(StoreLayoutProblems(), "");

    // A tap on a line's icon shows what it is.
    ASSERT_TRUE(PlayerInput::TapIfReached(first->_itemButton->Object()));
    ASSERT_TRUE(Pump([&] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        return shown != nullptr && shown->trigger.Get() == &first->_itemButton->Object();
    }));
}

TEST_F(StorePackBundleTapsTest, BundlesMarkTheWelcomeBackLimitAndTheMidweekOneTimeOffer) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(OnTab("Welcome Back Packs", StoreTab::WelcomeBackPacks));
    UIComponentStorePack* welcome = LoadedCard(StoreTab::WelcomeBackPacks, "70");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->_title->text, "Welcome Back");
    ASSERT_TRUE(welcome->_remainingPacks->Object().ActiveSelf());
    EXPECT_EQ(welcome->_remainingPacks->text, texts::Term("IncrementalPacksDailyLimit"));
    EXPECT_EQ(StoreLayoutProblems(), "");

    ASSERT_TRUE(OnTab("Midweek Madness", StoreTab::MidweekMadness));
    UIComponentStorePack* midweek = LoadedCard(StoreTab::MidweekMadness, "80");
    ASSERT_NE(midweek, nullptr);
    EXPECT_TRUE(midweek->IsOneTimeOnly);
    ASSERT_TRUE(midweek->_ribbonImage->Object().ActiveSelf());
    EXPECT_EQ(midweek->_redRibbon->_text->text, texts::Term("OneTimeOnlyPromoText"));
    EXPECT_EQ(StoreLayoutProblems(), "");
}

}  // namespace
}  // namespace bluegray::integration
