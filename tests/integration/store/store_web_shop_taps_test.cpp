// The web shop's sign-in token in the store, played by taps against the local server: the store
// window's web-shop button opens the token panel, which asks the server for a token (valid for
// thirty minutes) and shows it with its lifetime bar; its one Copy button puts it on the clipboard; a valid
// token is shown again without a request; refresh asks for a new one. While the server refuses, the panel
// asks again only after a pause that grows (1 s, then 2 s), never once a tick; a tap while a request is under
// way sends none. The other screens get the stored token through the store's port.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "store/webshop/ui_component_web_shop_auth_token.hpp"
#include "store/webshop/web_shop_tokens.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/web_shop_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

using store::WebShopTokens;

class StoreWebShopTapsTest : public StoreTapsTest {
  protected:
    StoreWebShopTapsTest() { StartGame(); }
    static UIComponentWebShopAuthToken* Panel() { return UIComponentWebShopAuthToken::Find(); }
    bool OpenPanel() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        const bool shown = Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
        return shown && Pump([] {
                   if (Panel() != nullptr && Panel()->IsShown()) return true;
                   PlayerInput::TapIfReached(Store()->Object().Path() + "/Web Shop Button");
                   return false;
               });
    }
    std::size_t TokenRequests() const { return dev.Requests(WebShopTokens::kRoute).size(); }
    static std::string Shown() { return Panel()->_token->text; }
    // Pumps until the server has seen `count` token requests; the engine's unscaled time then.
    std::optional<double> WhenRequests(std::size_t count) {
        if (!Pump([&] { return TokenRequests() >= count; })) return std::nullopt;
        return engine->UnscaledTime();
    }
};

TEST_F(StoreWebShopTapsTest, TheTokenPanelShowsCopiesAndRefreshesTheServersToken) {
    WebShopTokens::Instance().ClearExpiry();
    WebShopTokens::Instance().ClearToken();
    ASSERT_TRUE(StoreLoaded({}, Packs::None));
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(Pump([] { return Shown().rfind("token-", 0) == 0; }));
    EXPECT_EQ(TokenRequests(), 1u);
    const std::string first = WebShopTokens::Instance().StoredToken();
    EXPECT_EQ(Shown(), first);
    const auto expiry = WebShopTokens::Instance().StoredExpiry();
    ASSERT_TRUE(expiry.has_value());
    EXPECT_NEAR(std::chrono::duration<double>(*expiry - Clock::ServerNow()).count(), 1800, 60);
    // A fresh token: the bar is near empty and green.
    ASSERT_TRUE(Pump([] { return Panel()->_progressBarTween != nullptr; })) << "the bar's timer ticks";
    EXPECT_LT(Panel()->_tokenProgressBar->anchorMax.x, 0.05f);
    EXPECT_GT(Panel()->_tokenProgressBarImage->color.g, 0.95f);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    Clipboard::Instance().SetText("");
    // One Copy button shows, and a tap on it copies.
    EXPECT_FALSE(Panel()->_copyButton->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::TapIfReached(Panel()->_copyButtonLarge->Object()));
    EXPECT_EQ(Clipboard::Instance().Text(), first);

    // Shown again while valid, without a request; the other screens get the same token.
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_closeButton->Object()));
    ASSERT_TRUE(Pump([] { return !Panel()->IsShown(); }));
    ASSERT_TRUE(Pump([] {
        if (Panel()->IsShown()) return true;
        PlayerInput::TapIfReached(Store()->Object().Path() + "/Web Shop Button");
        return false;
    }));
    EXPECT_EQ(Shown(), first);
    auto asked = Ports::Get<WebShopPort>().GetWebShopToken();
    ASSERT_TRUE(Pump([&] { return asked.IsCompleted(); }));
    ASSERT_TRUE(asked.Result().has_value());
    EXPECT_EQ(asked.Result()->Token, first);
    EXPECT_EQ(TokenRequests(), 1u);

    // Refresh: a new token. Two taps while the reply is under way send one request.
    dev.DelayReplies(WebShopTokens::kRoute, 800);
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_refreshButton->Object()));
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_refreshButton->Object()));
    ASSERT_TRUE(Pump([&] { return !Shown().empty() && Shown() != first && TokenRequests() == 2u; }));
    EXPECT_EQ(WebShopTokens::Instance().StoredToken(), Shown());
    ASSERT_TRUE(Pump([] { return Panel()->_refreshButton->interactable; }));
    EXPECT_EQ(TokenRequests(), 2u);

    // Closed while a refresh is under way: the next showing asks afresh and can refresh again.
    const std::string second = Shown();
    dev.DelayReplies(WebShopTokens::kRoute, 800);
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_refreshButton->Object()));
    ASSERT_TRUE(Pump([&] { return TokenRequests() == 3u; }));
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_closeButton->Object()));
    ASSERT_TRUE(Pump([] { return !Panel()->IsShown(); }));
    ASSERT_TRUE(Pump([] {
        if (Panel()->IsShown()) return true;
        PlayerInput::TapIfReached(Store()->Object().Path() + "/Web Shop Button");
        return false;
    }));
    ASSERT_TRUE(Pump([&] {
        return TokenRequests() == 4u && Panel()->_refreshButton->interactable && Shown() != second &&
               Shown() == WebShopTokens::Instance().StoredToken();
    }));
}

TEST_F(StoreWebShopTapsTest, WhileTheServerRefusesThePanelAsksAgainAfterAGrowingPause) {
    WebShopTokens::Instance().ClearExpiry();
    WebShopTokens::Instance().ClearToken();
    ASSERT_TRUE(StoreLoaded({}, Packs::None));
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(Pump([] { return Shown().rfind("token-", 0) == 0; }));
    const std::string first = Shown();

    JsonObject refusal;
    refusal["code"] = 500;
    dev.Reply(WebShopTokens::kRoute, refusal, 2);
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_refreshButton->Object()));
    const std::optional<double> refused = WhenRequests(2);
    ASSERT_TRUE(refused.has_value());
    const std::optional<double> again = WhenRequests(3);
    ASSERT_TRUE(again.has_value());
    const std::optional<double> third = WhenRequests(4);
    ASSERT_TRUE(third.has_value());
    EXPECT_GE(*again - *refused, 0.98) << "a second after the first refusal";
    EXPECT_GE(*third - *again, 1.98) << "two seconds after the second";
    // The fourth is answered: the new token is shown and the pauses end.
    ASSERT_TRUE(Pump([&] { return Shown().rfind("token-", 0) == 0 && Shown() != first; }));
    EXPECT_EQ(WebShopTokens::Instance().StoredToken(), Shown());
    EXPECT_EQ(TokenRequests(), 4u);
}

}  // namespace
}  // namespace bluegray::integration
