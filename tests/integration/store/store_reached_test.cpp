// The store as a player meets it in the running game against the local server: after the login the
// server's packs on offer carry the platform store's prices, the main gold button takes taps and
// wiggles and flips its coin for the timed and the noticed packs, the promotion buttons count down
// the spring promotion and the new-player pack, and a tap on the gold button opens "Window - Store".
// When the server's timed offers run out it pushes the shorter list, and the buttons follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "hud/events/events_builder.hpp"
#include "hud/events/promotion_buttons.hpp"
#include "hud/gold/gold_buttons.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kGoldButton = "Interface/Main UI/Main Gold Button";
constexpr const char* kTemporaryItems = "city.cityHandler.getTemporaryItemsList";

class StoreReachedTest : public LoadedGameTest {
  protected:
    StoreReachedTest() {
        MakeRoot();
        root->Start();
    }
    // Loaded, the HUD on the city, no interface block, the splash gone: the HUD takes taps.
    static std::vector<std::string> OfferedIds() {
        std::vector<std::string> ids;
        for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems)
            ids.push_back(pack->ProductBackEndId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::string PriceOf(const std::string& id) {
        for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems)
            if (pack->ProductBackEndId == id) return pack->price;
        return "(not offered)";
    }
    static std::vector<std::string> LayoutProblemsUnder(const std::string& path) {
        std::vector<std::string> lines;
        for (const LayoutProblem& problem : LayoutCheck::Run()) {
            if (problem.Line().find(path) != std::string::npos) lines.push_back(problem.Line());
        }
        return lines;
    }
    static UIComponentMainGoldButton* GoldButton() {
        SceneObject* object = PlayerInput::Find(kGoldButton);
        return object != nullptr ? object->GetComponent<UIComponentMainGoldButton>() : nullptr;
    }
    static bool GoldButtonTakesTaps() {
        const UIComponentMainGoldButton* gold = GoldButton();
        return gold != nullptr && gold->_button.Get() != nullptr && gold->_button->interactable;
    }
};

TEST_F(StoreReachedTest, TheGoldButtonAndThePromotionsFollowTheServersPacks) {
    ASSERT_TRUE(Loaded());
    // The server's twenty-five offers (the event pass's and the piggy bank's hidden packs and the
    // day's resource trove among them), each with its platform price once the catalogue has answered.
    ASSERT_TRUE(Pump([] { return OfferedIds().size() == 25 && !PriceOf("20").empty(); }))
        << OfferedIds().size() << " offers, spring promotion at '" << PriceOf("20") << "'";
    EXPECT_EQ(OfferedIds(), (std::vector<std::string>{"10", "11", "20", "21", "22", "30",  "4",  "40", "50",
                                                      "52", "70", "71", "80", "81", "812", "89", "90", "91",
                                                      "92", "93", "94", "96", "97", "98",  "99"}));
    EXPECT_EQ(PriceOf("20"), "$9.99");
    EXPECT_EQ(PriceOf("52"), "$4.99");
    EXPECT_TRUE(GameManager::isStoreLoaded);
    // The push asked the server for the temporary items (a pack's boosts may be some).
    EXPECT_TRUE(Pump([&] { return !dev.Requests(kTemporaryItems).empty(); }));

    // The gold button: tappable, wiggling for the timed offers, flipping its coin for the noticed one.
    ASSERT_TRUE(Pump([] { return GoldButtonTakesTaps(); }));
    UIComponentMainGoldButton* gold = GoldButton();
    EXPECT_TRUE(Pump([&] { return gold->_playButtonWiggleAnimation && gold->_playSpecialPackAnimation; }));
    EXPECT_TRUE(Pump([&] { return gold->IsAnimating(); }));

    // The promotion buttons: the spring promotion's two hours and the new-player pack's three days.
    UIComponentSpecialPromosButton* special = SpecialPromosButton();
    UIComponentAnimatedPromosButton* animated = AnimatedPromoButton();
    ASSERT_NE(special, nullptr);
    ASSERT_NE(animated, nullptr);
    ASSERT_TRUE(Pump([&] {
        return special->_canvas->Enabled() && special->_label->text.rfind("01:59:", 0) == 0 &&
               animated->Object().ActiveSelf() && animated->_label->text.rfind("02d 23:", 0) == 0;
    })) << "special '"
        << special->_label->text << "', new-player '" << animated->_label->text << "'";
    ASSERT_NE(special->_promoPack, nullptr);
    EXPECT_EQ(special->_promoPack->ProductBackEndId, "20");
    for (const char* path : {kGoldButton, "Interface/Main UI/Special Promos Button",
                             "Interface/Main UI/Animated Promo Button"}) {
        const auto problems = LayoutProblemsUnder(path);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }

    // A tap on the gold button opens the store.
    ASSERT_TRUE(PlayerInput::Tap(kGoldButton));
    auto* screens = ScreenManager::Find();
    ASSERT_NE(screens, nullptr);
    EXPECT_TRUE(Pump([&] {
        const BaseScreen* current = screens->Current.Get();
        return current != nullptr && current->Object().Name() == store_screens::Store;
    }));
}

TEST_F(StoreReachedTest, WhenTheTimedOffersRunOutTheServersShorterListStopsTheButtons) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return OfferedIds().size() == 25 && GoldButtonTakesTaps(); }));
    UIComponentMainGoldButton* gold = GoldButton();
    ASSERT_TRUE(Pump([&] { return gold->_playButtonWiggleAnimation && gold->_playSpecialPackAnimation; }));

    // A day and a second on: the spring promotion (two hours), the one-time offer (a day) and the
    // two welcome-back packs end on the server, which pushes the offers left; the new-player
    // pack's three days still run.
    ASSERT_TRUE(Pump([&] { return !dev.Requests(kTemporaryItems).empty(); }));
    const std::size_t asked = dev.Requests(kTemporaryItems).size();
    dev.AdvanceClock(86401);
    ASSERT_TRUE(Pump([] { return OfferedIds().size() == 21; })) << OfferedIds().size();
    EXPECT_TRUE(Pump([&] { return dev.Requests(kTemporaryItems).size() > asked; }))
        << "each push asks for the temporary items again";
    EXPECT_EQ(OfferedIds(),
              (std::vector<std::string>{"10", "11", "22", "30", "4",  "40", "50", "52", "80", "81", "812",
                                        "89", "90", "91", "92", "93", "94", "96", "97", "98", "99"}));
    const JsonArray offers = dev.State().at("storeOffers").as_array();
    EXPECT_EQ(offers.size(), 21u);
    // The only timed offer left is the new-player pack, which does not wiggle the button alone; no
    // offer asks to be noticed.
    EXPECT_TRUE(Pump([&] { return !gold->_playButtonWiggleAnimation && !gold->_playSpecialPackAnimation; }));
    UIComponentSpecialPromosButton* special = SpecialPromosButton();
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(Pump([&] { return !special->_canvas->Enabled(); })) << "no promotion with an icon is left";
    // Each load of the prices turns the button over for a frame, then it takes taps again.
    EXPECT_TRUE(Pump([] { return GoldButtonTakesTaps(); }));
}

}  // namespace
}  // namespace bluegray::integration
