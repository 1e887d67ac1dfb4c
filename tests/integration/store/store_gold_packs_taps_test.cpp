// The store's gold packs, played by taps against the local server: a player offered seven gold
// packs, the last a two-hour offer on the special promotions button, taps that button; the store
// opens on the resources and gold tab with its gold packs list centred on that pack's card. A pack
// bought by tap, the server delivers it and pushes its list again: the same packs leave the cards
// as they are.
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/sections/ui_gold_packs_store_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kSpecialPromos = "Interface/Main UI/Special Promos Button";

class StoreGoldPacksTapsTest : public StoreTapsTest {
  protected:
    StoreGoldPacksTapsTest() { StartGame(); }
    // The store's products and the server's seven packs are in, and the special promotions show.
    static bool SpecialPromosShown() {
        const SceneObject* special = PlayerInput::Find(kSpecialPromos);
        const Canvas* canvas = special != nullptr ? special->GetComponent<Canvas>() : nullptr;
        return GameManager::isStoreLoaded && Game::Instance().m_InAppPurchaseStoreItems.size() == 7 &&
               canvas != nullptr && canvas->Enabled();
    }
    static UIGoldPacksStoreSection* GoldList() {
        UIWindowStore* store = Store();
        if (store == nullptr) return nullptr;
        for (const UIWindowStore::SectionList& list : store->_sections.at(StoreTab::ResourcesGoldPacks)) {
            if (list.kind != UIWindowStore::SectionList::Kind::GoldPacks || list.content.Get() == nullptr)
                continue;
            return list.content->Object().GetComponent<UIGoldPacksStoreSection>();
        }
        return nullptr;
    }
    static ScrollRect* GoldScroll() {
        for (const UIWindowStore::SectionList& list : Store()->_sections.at(StoreTab::ResourcesGoldPacks)) {
            if (list.kind == UIWindowStore::SectionList::Kind::GoldPacks) return list.scroll.Get();
        }
        return nullptr;
    }

    ScopedFixtureFile offers_{"scenarios/store-gold-packs.json", "store-offers.json"};
};

TEST_F(StoreGoldPacksTapsTest, TheOfferOnThePromotionsButtonOpensTheGoldListOnItsCard) {
    ASSERT_TRUE(Loaded(SpecialPromosShown));
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(kSpecialPromos); }));
    ASSERT_TRUE(Pump([] {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
               !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
    }));
    ASSERT_TRUE(
        Pump([] { return Store()->CurrentTab == StoreTab::ResourcesGoldPacks && GoldList() != nullptr; }));
    UIGoldPacksStoreSection* gold = GoldList();
    ASSERT_TRUE(Pump([gold] { return gold->Cards().size() == 7; }));
    EXPECT_EQ(gold->Cards().back()->_currentProduct->ProductBackEndId, "16") << "the last by position";
    // The list centres the offer's card, at the list's bottom.
    ScrollRect* scroll = GoldScroll();
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(Pump([scroll] { return scroll->verticalNormalizedPosition() < 0.2f; }))
        << scroll->verticalNormalizedPosition();
    const int fills = gold->Fills();
    // The list's own cards pass the layout check. (Cards scrolled out above the list lie under the
    // tabs; the list's mask keeps the touches meant for the tabs from them.)
    const std::string list =
        Store()->Object().Path() + "/Sections/Content - Resources & Gold Packs/Gold Packs/";
    EXPECT_EQ(SettledLayoutProblems(
                  [&list](const LayoutProblem& problem) { return problem.Line().rfind(list, 0) == 0; }),
              "");

    // The pack above it bought by tap: the server delivers it and pushes its list again, the same
    // seven packs, which leaves the cards as they are.
    UIComponentStorePack* offer = gold->Cards()[5];
    ASSERT_EQ(offer->_currentProduct->ProductBackEndId, "15");
    const std::int64_t goldBefore = dev.State().at("gold").to_number<std::int64_t>();
    ASSERT_TRUE(PlayerInput::Tap(offer->_buyButton->Object()));
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "15") return true;
        return false;
    }));
    JsonObject body;
    body["packId"] = 15;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    ASSERT_TRUE(Pump([] { return store::PackPurchase::AwaitingDelivery().empty(); }));
    EXPECT_GT(dev.State().at("gold").to_number<std::int64_t>(), goldBefore);
    EXPECT_EQ(gold->Fills(), fills);
    EXPECT_EQ(gold->Cards()[5], offer);
}

}  // namespace
}  // namespace bluegray::integration
