// The module puts the queue panel on the HUD container as the main scene builds it, and the game's
// HUD calls reach the panel: a timer shown, the reset before a login; uninstalled, the HUD calls go
// back to doing nothing.
#include <gtest/gtest.h>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "hud/hud_module.hpp"
#include "queue_fixture.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray::testing {
namespace {

TEST_F(QueueDisplayTest, TheModulePlacesThePanelAndTheGameReachesIt) {
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    HudModule module;
    {
        DomainContext context("hud", pushes, lifecycle);
        module.Install(context);
        canvas_->AddComponent<MainUIView>();
        UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Object().Parent(), canvas_);

        Ports::Get<HudPort>().DisplayTimer(Training(60, 60));
        EXPECT_EQ(panel->Timers().size(), 1u);
        Ports::Get<HudPort>().ResetQueueDisplay();
        EXPECT_TRUE(panel->Timers().empty());
        EXPECT_TRUE(panel->IsCollapsed()) << "collapsed before a login once the tutorial is done";

        lifecycle.PostInitData.Invoke(JsonNode(JsonObject{}));
        Frames(3);
        EXPECT_EQ(panel->SpawnedRows().size(), 3u) << "the idle builder, research and training rows";
        context.Uninstall();
    }
    auto* panel = UIComponentNewQueueDisplay::Find();
    ASSERT_NE(panel, nullptr);
    Ports::Get<HudPort>().DisplayTimer(Training(60, 60));
    EXPECT_TRUE(panel->Timers().empty());
}

}  // namespace
}  // namespace bluegray::testing
