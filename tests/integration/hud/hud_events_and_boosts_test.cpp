// The HUD's events, boosts and promotion buttons as a player reaches them in the running game
// against the local server: the events button shows the icon of the event it picks from the loaded
// list (the fixture's login event); the castle
// skin of the login data is the active boost the boosts button shows, then an item boost beside
// it, and a tap on it loads the boosts window, whose cells each have a title and a description of
// their own; a store pack of the new-player layout brings up the animated
// promotion button.
#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/events/events_builder.hpp"
#include "hud/events/events_button.hpp"
#include "hud/events/promotion_buttons.hpp"
#include "hud/header/boosts_button.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

class HudEventsAndBoostsTest : public LoadedGameTest {
  protected:
    HudEventsAndBoostsTest() : LoadedGameTest(Root::Started) {}
};

TEST_F(HudEventsAndBoostsTest, TheEventsAndBoostsButtonsShowWhatTheGameHolds) {
    ASSERT_TRUE(Loaded());
    UIComponentEventsButton* events = UIComponentEventsButton::Find();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(Pump([&] { return events->_canvas->Enabled() && events->_icon->spriteName == "avaEvent"; }))
        << "the loaded list's running alliance duel shows; got " << events->_icon->spriteName;

    SceneObject* boosts = PlayerInput::Find("Interface/Main UI/Boosts Button");
    ASSERT_NE(boosts, nullptr);
    auto* button = boosts->GetComponent<UIComponentBoostsButton>();
    ASSERT_NE(button, nullptr);
    // The login data's skin 612 is one of this product's castle skins, worn for seven days: its
    // marker boost shows the time it has left beside the skin's icon.
    const auto skinIcon = boosts_button::CastleSkinIcon();
    ASSERT_TRUE(skinIcon.has_value());
    // The world's stone production boost runs beside it.
    Game& game = Game::Instance();
    ASSERT_EQ(game.ActiveBoosts.size(), 2u);
    ASSERT_FALSE(game.ActiveBoosts.front()->IsPermanent);
    EXPECT_EQ(game.ActiveBoosts.back()->BoosterName, "stoneProductionBooster");
    ASSERT_TRUE(Pump([&] {
        return button->_label->Enabled() &&
               button->_label->text == game.ActiveBoosts.front()->TimeLeftString();
    })) << button->_label->text;
    EXPECT_EQ(button->_icon->spriteName, skinIcon->name);
    // An item boost joins: it comes on show after the skin's turn.
    game.ActiveBoosts.push_back(std::make_shared<Booster>(std::uint32_t{5400}, std::uint32_t{0},
                                                          std::string("gatheringBooster"), false));
    ASSERT_TRUE(Pump([&] { return button->_icon->spriteName == "gatheringBooster"; }));
    EXPECT_EQ(button->_icon->atlasName, "GameItems");
    EXPECT_TRUE(Pump([&] { return button->_label->text.substr(0, 4) == "01:2"; })) << button->_label->text;

    ASSERT_TRUE(Pump([&] { return button->_canvas->Enabled(); }));
    ASSERT_TRUE(PlayerInput::Tap(*boosts));
    auto* screens = ServiceLocator::Get<ScreenManager>();
    EXPECT_TRUE(Pump([&] {
        BaseScreen* current = screens->Current.Get();
        return current != nullptr && current->Object().Name() == "Window - Boosters";
    }));
    // Each shown cell has a title and a description of its own, neither a repeat of the other.
    std::vector<UIBoosterItem*> cells;
    ASSERT_TRUE(Pump([&] {
        cells.clear();
        for (UIBoosterItem* cell : FindObjectsOfType<UIBoosterItem>())
            if (cell->Object().ActiveInHierarchy() && !cell->_customDescription->Object().ActiveInHierarchy())
                cells.push_back(cell);
        return !cells.empty();
    }));
    for (UIBoosterItem* cell : cells) {
        const std::string& title = cell->_title->text;
        const std::string& description = cell->_description->text;
        SCOPED_TRACE(cell->Object().Name() + " (" + cell->_data.BoosterName + "): " + title);
        EXPECT_FALSE(title.empty());
        EXPECT_FALSE(description.empty());
        // The title may carry the running boost's value after the name the description repeated.
        const std::string name = description.substr(0, description.find_last_not_of('.') + 1);
        EXPECT_NE(title.rfind(name, 0), 0u) << description;
    }
}

TEST_F(HudEventsAndBoostsTest, ANewPlayerPackBringsUpTheAnimatedPromotionButton) {
    ASSERT_TRUE(Loaded());
    UIComponentAnimatedPromosButton* promo = AnimatedPromoButton();
    ASSERT_NE(promo, nullptr);
    // The server's offers (its new-player pack among them) give way to the test's own.
    ASSERT_TRUE(StorePacksArrived());
    Game::Instance().m_InAppPurchaseStoreItems.clear();
    promo->CheckForPromos();
    EXPECT_FALSE(promo->Object().ActiveSelf()) << "no pack of the new-player layout";
    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = "4";
    pack->ExpireTime = Clock::ServerNow() + std::chrono::hours(2);
    Game::Instance().m_InAppPurchaseStoreItems.push_back(pack);
    GameManager::isStoreLoaded = true;
    promo->CheckForPromos();
    ASSERT_TRUE(Pump([&] { return promo->Object().ActiveSelf() && !promo->_label->text.empty(); }));
    EXPECT_EQ(promo->_label->text.substr(0, 2), "01") << promo->_label->text;
    Game::Instance().m_InAppPurchaseStoreItems.clear();
    GameManager::isStoreLoaded = false;
}

}  // namespace
}  // namespace bluegray::integration
