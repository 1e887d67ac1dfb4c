// The cross-promotion tasks as a player plays them against the local server: the events button, the
// cross-promotion row, its details with one row per task (title, progress in whole steps, rewards,
// the go or claim button), a start that opens the server's link in the browser, a claim the server
// refuses (the error toast, the button still there), then the claim that collects the task.
#include "events/ui/event_row_rules.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_requirement_task_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_external_task.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

constexpr int kCrossPromoEvent = 140;

class CrossPromoTapsTest : public EventsTapsTest {
  protected:
    CrossPromoTapsTest() {
        // The local server's links go to its own host.
        Settings::Instance().SetString(event_rows::TaskLinkHostsKey, "localhost");
        UrlOpener::Instance().Clear();
    }
    static bool ErrorToastShown() {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_title && item->_title->text == Localization::Instance().Get("Error"))
                return true;
        }
        return false;
    }
    static UIEventRequirementTaskListing* TaskRow(UIEventDetails& details, int id) {
        for (UIEventRequirementTaskListing* row : details.TaskListings())
            if (row->ExternalTask() && row->ExternalTask()->Id == id) return row;
        return nullptr;
    }
};

TEST_F(CrossPromoTapsTest, APlayerStartsATaskAndCollectsAnotherByTaps) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("CrossPromoQuest2Title"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* row = RowOf(*window, kCrossPromoEvent);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Type(), EventListingType::CrossPromo);
    ASSERT_TRUE(TapInList(*window, row->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* details = window->_eventDetailsPanel.Get();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(Pump([&] { return details->TaskListings().size() == 2; }));
    UIEventRequirementTaskListing* start = TaskRow(*details, 1);
    UIEventRequirementTaskListing* claim = TaskRow(*details, 2);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(start->_title->text, Localization::Instance().Get("CrossPromoQuest1Title"));
    EXPECT_EQ(start->_progress->text, Localization::Instance().Get("DailyTasksProgress") + ": 2 / 5")
        << "progress 250 is two whole steps";
    EXPECT_EQ(start->CellCount(), 1);
    EXPECT_EQ(claim->CellCount(), 2);
    EXPECT_TRUE(start->_goButton->Object().ActiveSelf());
    EXPECT_EQ(start->_goButtonGuideMeText->text, Localization::Instance().Get("GoTo"))
        << "the go button's caption";
    EXPECT_FALSE(start->_button->Object().ActiveSelf());
    EXPECT_TRUE(claim->_button->Object().ActiveSelf());
    EXPECT_FALSE(claim->_goButton->Object().ActiveSelf());
    EXPECT_TRUE(start->_border->ActiveSelf());
    EXPECT_FALSE(claim->_border->ActiveSelf()) << "the last row has no separator";
    EXPECT_EQ(LayoutProblems(), "") << "the task rows";

    // The start: the server marks the task active and answers its link, which opens.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(start->_goButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return start->ExternalStatus() == event_rows::ExternalStatus::Active; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.startQuest")),
              R"([{"eventId":140,"taskId":1}])");
    EXPECT_EQ(UrlOpener::Instance().Opened(), (std::vector<std::string>{"https://localhost/promo/140/1"}));
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("external").at("140").at("1")),
              R"("active")");
    EXPECT_TRUE(start->_goButton->Object().ActiveSelf()) << "an active task can be started again";

    // A refused claim: the error toast, the task still to claim.
    JsonObject refused;
    refused["code"] = 500;
    dev.Reply("city.eventHandler.claimQuest", refused);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(claim->_button->Object()); }));
    ASSERT_TRUE(Pump([] { return ErrorToastShown(); }));
    EXPECT_EQ(claim->ExternalStatus(), event_rows::ExternalStatus::Completed);
    EXPECT_TRUE(claim->_button->Object().ActiveSelf());
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("external").at("140").at("2")),
              R"("completed")");

    // Claimed again: collected, the claimed mark instead of the button.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(claim->_button->Object()); }));
    ASSERT_TRUE(Pump([&] { return claim->ExternalStatus() == event_rows::ExternalStatus::Collected; }));
    EXPECT_TRUE(claim->_claimedStatus->ActiveSelf());
    EXPECT_FALSE(claim->_button->Object().ActiveSelf());
    EXPECT_EQ(dev.Requests("city.eventHandler.claimQuest").size(), 2u);
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("external").at("140").at("2")),
              R"("collected")");
}

}  // namespace
}  // namespace bluegray::integration
