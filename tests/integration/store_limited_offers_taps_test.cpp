// The store's limited-offer sections played by taps against the local server: the promos tab
// shows its first pack (tier, then position) on the featured card above the others; when the
// server's timed offers end, the next pack takes the featured card, and once none is left the
// section hides itself. The daily deals list their packs by position without a featured card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/game_root_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/cards/ui_store_pack_featured_promo.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kLimitedGoldButton = "Interface/Main UI/Main Gold Button";

class StoreLimitedOffersTapsTest : public GameRootTest {
  protected:
    StoreLimitedOffersTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    bool Loaded() {
        return Pump([this] {
            if (!TermsIn()) return false;
            const MainUIView* hud = MainUIView::Find();
            const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
            const SceneObject* gold = PlayerInput::Find(kLimitedGoldButton);
            const auto* button = gold != nullptr ? gold->GetComponent<ScaleButton>() : nullptr;
            return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive &&
                   hud != nullptr && hud->InCityView() &&
                   (splash == nullptr || !splash->ActiveInHierarchy()) && GameManager::isStoreLoaded &&
                   button != nullptr && button->interactable &&
                   !Game::Instance().m_InAppPurchaseStoreItems.empty() &&
                   !Game::Instance().m_InAppPurchaseStoreItems.front()->Price().empty();
        });
    }
    static UIWindowStore* Store() { return ServiceLocator::Get<UIWindowStore>(); }
    bool OpenOnTab(const std::string& tab, StoreTab which) {
        if (!PlayerInput::TapIfReached(kLimitedGoldButton)) return false;
        return Pump([&] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName ||
                current->IsTransitioning())
                return false;
            if (Store()->CurrentTab != which)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - " + tab);
            return Store()->CurrentTab == which;
        });
    }
    static SceneObject* Section(const std::string& name) {
        return Store()->Object().Find("Sections/Content - " + name + "/" + name);
    }
    // The shown cards of the section, top to bottom: the featured card's pack marked "*".
    static std::vector<std::string> Shown(const std::string& name) {
        std::vector<std::string> ids;
        SceneObject* section = Section(name);
        SceneObject* content = section != nullptr ? section->Find("List/Content") : nullptr;
        if (content == nullptr) return ids;
        std::vector<std::pair<float, std::string>> placed;
        for (SceneObject* child : content->Children()) {
            const auto* card = child->GetComponent<UIComponentStorePack>();
            if (card == nullptr || !child->ActiveSelf() || !card->_currentProduct) continue;
            const bool featured = child->GetComponent<UIStorePackFeaturedPromo>() != nullptr;
            placed.emplace_back(-child->GetComponent<RectTransform>()->anchoredPosition.y,
                                (featured ? "*" : "") + card->_currentProduct->ProductBackEndId);
        }
        std::sort(placed.begin(), placed.end());
        for (const auto& [y, id] : placed) ids.push_back(id);
        return ids;
    }
};

TEST_F(StoreLimitedOffersTapsTest, ThePromosFeaturedCardTakesTheNextPackAsTheServersOffersEnd) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOnTab("Promos", StoreTab::Promos));
    // Pack 20 (tier 1) before pack 21 (tier 2), whatever their positions.
    ASSERT_TRUE(Pump([] {
        return Shown("Promos") == std::vector<std::string>{"*20", "21"};
    })) << ::testing::PrintToString(Shown("Promos"));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // The server's offer of pack 20 runs out (two hours); pack 21 moves to the featured card.
    dev.AdvanceClock(7200);
    ASSERT_TRUE(Pump([] { return Shown("Promos") == std::vector<std::string>{"*21"}; }))
        << ::testing::PrintToString(Shown("Promos"));
    EXPECT_TRUE(Section("Promos")->ActiveSelf());
    // Then pack 21's (a day): no promo is left and the section hides itself.
    dev.AdvanceClock(86400);
    ASSERT_TRUE(Pump([] { return !Section("Promos")->ActiveSelf(); }))
        << ::testing::PrintToString(Shown("Promos"));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // The daily deals keep their list without a featured card.
    ASSERT_TRUE(Pump([] {
        if (Store()->CurrentTab != StoreTab::DailyDeals)
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Daily Deals");
        return Store()->CurrentTab == StoreTab::DailyDeals &&
               Shown("Daily Deals") == std::vector<std::string>{"22"};
    })) << ::testing::PrintToString(Shown("Daily Deals"));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
