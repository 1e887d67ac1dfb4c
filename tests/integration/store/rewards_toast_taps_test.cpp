// The rewards toast of a claim, played by taps against the local server: the store's chain
// promotion's free link, once claimed, shows the toast "Rewards" with one line per item of the link,
// the item's name from the catalogue with its count, under the item's icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/sections/ui_chain_promos_store_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

// Plays one claim from the main screen to the toast: wait until the gold button takes taps, open
// the store on its chain promotion tab, tap the free link, then read the queued reward toasts. The
// waits are conditions handed to Pump, which runs them repeatedly, so they tolerate a half-built
// store and may themselves tap.
constexpr const char* kGoldButton = "Interface/Main UI/Main Gold Button";

class RewardsToastTapsTest : public LoadedGameTest {
  protected:
    RewardsToastTapsTest() {
        // The localization origin goes into the options while the root is made, so it is in place
        // before Start.
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // Serves as the condition for Loaded. It has to hold before OpenChainPromo, whose first tap is
    // tried only once.
    static bool GoldButtonTakesTaps() {
        const SceneObject* gold = PlayerInput::Find(kGoldButton);
        const auto* button = gold != nullptr ? gold->GetComponent<ScaleButton>() : nullptr;
        return GameManager::isStoreLoaded && button != nullptr && button->interactable;
    }
    static UIWindowStore* Store() { return ServiceLocator::Get<UIWindowStore>(); }
    // Looks the row up afresh on each call and gives null while the store, its section or the rows
    // are absent, so waits can call it at any moment.
    static UIComponentChainPromoListing* FirstLink() {
        UIWindowStore* store = Store();
        UIChainPromosStoreSection* section = store != nullptr ? store->ChainPromos.Get() : nullptr;
        if (section == nullptr || section->_chainPromoListings.empty()) return nullptr;
        return section->_chainPromoListings.front().Get();
    }
    bool OpenChainPromo() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        return Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName ||
                current->IsTransitioning())
                return false;
            // The tap's result is ignored: if it misses, the tab is still a different one on the
            // next pass and the tap is repeated.
            if (Store()->CurrentTab != StoreTab::ChainPromo)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Chain Promo");
            // The tab can be current before its rows exist, so the first row's name is checked
            // too.
            return Store()->CurrentTab == StoreTab::ChainPromo && FirstLink() != nullptr &&
                   FirstLink()->Object().Name() == "Link Free 1";
        });
    }
};

TEST_F(RewardsToastTapsTest, TheChainsFreeLinkShowsItsItemsInTheRewardsToast) {
    ASSERT_TRUE(Loaded(GoldButtonTakesTaps));
    ASSERT_TRUE(OpenChainPromo());
    // An empty queue here means that a toast found later came after this point.
    EXPECT_TRUE(testing::QueuedRewardToasts().empty());

    // The local server gives two of item 1001 (a five-minute construction speed-up) for the free link.
    ASSERT_TRUE(Pump([] {
        // Returning true on the first tap that lands ends the wait, so the link is not tapped
        // again.
        UIComponentChainPromoListing* link = FirstLink();
        return link != nullptr && link->_actionButton->IsInteractable() &&
               PlayerInput::TapIfReached(link->_actionButton->Object());
    }));
    std::vector<std::string> shown;
    ASSERT_TRUE(Pump([&shown] {
        shown = testing::QueuedRewardToasts();
        return !shown.empty();
    })) << "no rewards toast after the claim";
    // The whole list is compared, so a second toast would fail too. The 2 is the count, while the
    // 5 belongs to the item's name.
    EXPECT_EQ(shown,
              (std::vector<std::string>{texts::Term("Rewards") +
                                        " | 2 x 5 Minutes Construction speed-up [speedup_construction]"}));
    EXPECT_EQ(SettledLayoutProblemsUnder("Notifications Canvas"), "");
}

}  // namespace
}  // namespace bluegray::integration
