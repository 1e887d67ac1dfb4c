// The HUD as the main scene builds it (support/scene_fixture.hpp: the interface with its toasts,
// screens and widget windows, the HUD module installed so that the container gets its header,
// resources bar, gold button, bottom menu and help-all button), a protocol client on a fake server
// whose replies the test writes, and a test clock that moves with the frames (0.1 s each).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "core/net/request_manager.hpp"
#include "core/session_fakes.hpp"
#include "hud/hud_module.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/tween.hpp"
#include "support/scene_fixture.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::testing {

inline Clock::TimePoint TestNoon() {
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch() +
                            std::chrono::hours(12));
}

class TopBarTest : public SceneTest {
  protected:
    TopBarTest() : clock_(TestNoon()) {
        clockFollowsFrames = &clock_;
        BuildScene<HudModule>();
        Connect();
        Steps(1);
    }
    ~TopBarTest() override {
        Game& game = Game::Instance();
        game.FBGoldCollectedCount = 0;
        game.hasGoldMineBuilding = false;
        game.m_InAppPurchaseStoreItems.clear();
        game.TimersWithHelpAvailableRx.SetValue({});
        game._AllianceHelpRequests = {};
        game._helpRequests.SetValue(0);
    }

    // The connection ends: requests still waiting end with code 0. Then a new one is made.
    void LoseConnection() {
        client->Dispose();
        Steps(2);
        Connect();
    }

    ScopedTestClock clock_;
};

}  // namespace bluegray::testing
