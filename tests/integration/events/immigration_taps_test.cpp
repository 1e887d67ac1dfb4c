// The immigration event as a player plays it against the local server: the events button, the
// immigration row, its kingdoms (the player's own not among them), the immigration modal with its
// requirement lines and price, a refused move (the error toast, the modal closed, the button usable
// again), then the move, which opens the kingdom view; and a kingdom the player's passports do not
// pay for, whose button opens the not-enough-passports popup and sends nothing.
#include "core/game/game_manager.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/immigration/ui_event_immigration_listing.hpp"
#include "events/variants/immigration/ui_modal_immigration.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

// Drives the immigration flow by taps on a loaded game, waiting with Pump for each result, then
// checks the local server's request log and state. OpenKingdoms goes from the events button to the
// kingdom rows, RowOf picks one by kingdom and Modal fetches the screen that a row's button opens.
// Both tests build on the same data: home kingdom 12, kingdom 14 at a price of 3, kingdom 17 at 5,
// and 3 passports held. Qualify has to run before the tap that opens the modal whose button is
// expected to be enabled.
constexpr int kImmigrationEvent = 130;

// The helpers don't assert: they report failure as an empty vector, null or false, so the calling
// test fails at its own line.
class ImmigrationTapsTest : public EventsTapsTest {
  protected:
    // The fixture player's castle is below the immigration level and has a march and a gathering
    // out; a player who qualifies has the castle at 15 and nothing out.
    static void Qualify() {
        // Writes the client's own game state, not the server's. Entries can be null, hence the
        // check before Type().
        for (const auto& building : Game::Instance().m_Buildings)
            if (building && building->Type() == 1) building->Level(15);
        GameManager::Instance()->PlayerMarchesInfo().clear();
        GameManager::Instance()->PlayerGatheringsInfo().clear();
    }
    // The events window's details of the immigration event, its rows built.
    std::vector<UIEventImmigrationListing*> OpenKingdoms() {
        // Each early return hands back this vector still empty, so callers must check its size or
        // look a row up before using it.
        std::vector<UIEventImmigrationListing*> rows;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
        // The null test comes first because the lambda dereferences the button.
        if (button == nullptr || !Pump([&] { return PlayerInput::TapIfReached(*button); })) return rows;
        if (!Pump([] { return Current() == "Window - Events"; })) return rows;
        auto* window = ServiceLocator::Get<UIWindowEvents>();
        UIEventListing* row = nullptr;
        // A listing may carry no event, so ActiveEvent is tested before its Id.
        for (UIEventListing* listed : window->EventListings())
            if (listed->ActiveEvent && listed->ActiveEvent->Id == kImmigrationEvent) row = listed;
        if (row == nullptr || !TapInList(*window, row->Object())) return rows;
        if (!Pump([&] { return window->ShowsDetails(); })) return rows;
        UIEventDetails* panel = window->_eventDetailsPanel.Get();
        // The rows are collected afresh on each try until both expected kingdoms are there.
        // Testing for at least 2 lets a surplus row through to the caller's exact count. The
        // result of Pump is not checked: on a time-out the last collection is returned as it is.
        Pump([&] {
            rows = panel->Object().GetComponentsInChildren<UIEventImmigrationListing>();
            return rows.size() >= 2;
        });
        return rows;
    }
    // Looks the screen up by name and gives null both when there is no entry and when the entry's
    // reference is empty.
    static UIModalImmigration* Modal() {
        auto* screens = ServiceLocator::Get<ScreenManager>();
        const auto found = screens->Screens().find(UIModalImmigration::kScreenName);
        if (found == screens->Screens().end() || found->second.Get() == nullptr) return nullptr;
        return found->second->Object().GetComponent<UIModalImmigration>();
    }
    // Callers need not know the order of the rows. Null means the kingdom is not listed, which the
    // first test uses to show that the player's own is left out.
    static UIEventImmigrationListing* RowOf(const std::vector<UIEventImmigrationListing*>& rows,
                                            int kingdom) {
        for (UIEventImmigrationListing* row : rows)
            if (row->Kingdom().Id == kingdom) return row;
        return nullptr;
    }
    // Serves failure messages only: it names whatever covers the centre of an object that a tap
    // could not reach.
    static std::string TopmostPath(const SceneObject& object) {
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(object));
        return top != nullptr ? top->Path() : std::string("nothing");
    }
    // Matches the whole title among the queued toasts. It answers false while there is no
    // notification widget or a toast lacks its parts, so it can be polled from Pump.
    static bool ToastShown(const std::string& title) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_title && item->_title->text == title) return true;
        }
        return false;
    }
};

TEST_F(ImmigrationTapsTest, APlayerIsRefusedOnceThenMovesToANewKingdom) {
    ASSERT_TRUE(Loaded());
    // Texts and events must both have arrived before the window opens: the status below is
    // compared with a localized string, and the row is found through its event.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("ImmigrateEventImmigrate"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    const std::vector<UIEventImmigrationListing*> rows = OpenKingdoms();
    ASSERT_EQ(rows.size(), 2u) << "kingdoms 14 and 17; the player's own 12 is not listed";
    EXPECT_EQ(RowOf(rows, 12), nullptr);
    UIEventImmigrationListing* fresh = RowOf(rows, 14);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->_status->text, Localization::Instance().Get("ImmigrateEventNewKingdom"));
    EXPECT_FALSE(fresh->_topKingdomMark->ActiveSelf());
    EXPECT_TRUE(RowOf(rows, 17)->_topKingdomMark->ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "") << "the kingdoms";

    // As the fixture player: the castle line and the marches line are not met.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(fresh->_immigrateButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalImmigration::kScreenName; }));
    // Fetched once and used for all three openings, so from here on isVisible tells an open modal
    // from a closed one.
    UIModalImmigration* modal = Modal();
    ASSERT_NE(modal, nullptr);
    // White marks a price the player can pay, and 3 passports against a price of 3 are enough.
    // Waiting for this text keeps the checks below from reading an unfilled modal.
    ASSERT_TRUE(Pump([&] { return modal->_price->text == "<color=#FFFFFF>3</color>"; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.immigrateToKingdomInfo")),
              R"([{"kingdomId":14}])");
    EXPECT_EQ(modal->_passportsCount->text, "3");
    // The passports cover the price and the alliance line is ticked, so it is the castle and the
    // marches that keep the button off.
    EXPECT_FALSE(modal->_immigrateButton->interactable) << "castle 8, a march and a gathering out";
    EXPECT_EQ(modal->_headquarterRequirement->_picture->spriteName, "x_square");
    EXPECT_EQ(modal->_allianceMemberRequirement->_picture->spriteName, "checkbox_check");
    EXPECT_EQ(LayoutProblems(), "") << "the immigration modal";
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_cancelButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !modal->isVisible && !modal->IsTransitioning(); }));

    // Qualified: the first move is refused by the server, the second is made.
    Qualify();
    // Set before the tap and used up by one request: the same call further down reaches the
    // server's normal handling and succeeds.
    dev.Reply("city.eventHandler.immigrateToKingdom", JsonObject{{"code", 500}, {"msg", JsonObject{}}});
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(fresh->_immigrateButton->Object()); }));
    // The request log is cumulative and each opening asks for the info again, so this second
    // opening makes it 2 and the third makes it 3.
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.eventHandler.immigrateToKingdomInfo").size() == 2; }));
    ASSERT_TRUE(Pump([&] { return modal->_immigrateButton->interactable; }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_immigrateButton->Object()); }));
    ASSERT_TRUE(
        Pump([] { return ToastShown(Localization::Instance().Get("ImmigrateEventGenericErrorTitle")); }));
    ASSERT_TRUE(Pump([&] { return !modal->isVisible; }));
    EXPECT_TRUE(modal->_immigrateButton->interactable) << "usable for the next try";
    EXPECT_FALSE(GameManager::Instance()->isKingdomViewActive());

    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(fresh->_immigrateButton->Object()); }))
        << Current() << "; on top: " << TopmostPath(fresh->_immigrateButton->Object())
        << (fresh->_immigrateButton->Object().ActiveInHierarchy() ? "" : "; the button is hidden");
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.eventHandler.immigrateToKingdomInfo").size() == 3; }));
    // The button has stayed interactable since the refusal, so that alone would prove nothing;
    // isVisible shows that the modal is open again.
    ASSERT_TRUE(Pump([&] { return modal->isVisible && modal->_immigrateButton->interactable; }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_immigrateButton->Object()); }));
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->isKingdomViewActive(); }));
    // The log holds the refused attempt as well as the accepted one, while the server's moves
    // below hold just the one that was made.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.immigrateToKingdom")),
              R"([{"kingdomId":14,"expectedCost":3},{"kingdomId":14,"expectedCost":3}])");
    EXPECT_EQ(boost::json::serialize(dev.State().at("immigration").at("moves")),
              R"([{"from":12,"to":14,"cost":3}])");
    EXPECT_TRUE(Pump([&] { return !modal->isVisible; })) << "every screen hidden for the kingdom view";
}

TEST_F(ImmigrationTapsTest, TooFewPassportsOpenThePopupAndSendNothing) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("notEnoughPassportsErrorTitle"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    const std::vector<UIEventImmigrationListing*> rows = OpenKingdoms();
    UIEventImmigrationListing* top = RowOf(rows, 17);
    ASSERT_NE(top, nullptr);
    // With the castle and marches lines met, passports are the one thing this player lacks.
    Qualify();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(top->_immigrateButton->Object()); }));
    UIModalImmigration* modal = Modal();
    ASSERT_NE(modal, nullptr);
    // Red marks a price above what the player holds.
    ASSERT_TRUE(Pump([&] { return modal->_price->text == "<color=#FF0000>5</color>"; }))
        << "3 passports of 5";
    // A shortage of passports does not disable the button; it is the tap that leads to the popup.
    ASSERT_TRUE(modal->_immigrateButton->interactable);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_immigrateButton->Object()); }));
    // rfind with position 0 is a prefix test, so a screen name with a suffix after these words
    // also matches.
    ASSERT_TRUE(Pump([] { return Current().rfind("General Popup", 0) == 0; }));
    // Checked after the popup is up, when the tap has had its effect; earlier, an empty log would
    // prove little.
    EXPECT_TRUE(dev.Requests("city.eventHandler.immigrateToKingdom").empty());
}

}  // namespace
}  // namespace bluegray::integration
