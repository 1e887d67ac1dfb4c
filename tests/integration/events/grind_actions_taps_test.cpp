// A grind event's action panel as a player reaches it against the local server: the HUD's events
// button, the player grind's row, its level display and token count, a single feed, the multiple
// feed that the next inventory push offers, and the multiplier of a feed of several tokens; then
// the alliance grind's row, its gold feed, the confirmation once the purchase is answered, the
// rewards a feed brings, the feed of ten bought tokens and the member ranking.
#include "events/model/game_event_reader.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/grind/grind_event_rules.hpp"
#include "events/variants/grind/ui/ui_event_grind_actions.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/string_helpers.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

// Drives the grind panels through real taps against the local server, then checks the arithmetic
// behind their figures directly. The tapped tests wait for the loaded events, open the events
// window, reach a details page through its row and take the action panel from the listing on that
// page. From there a tap sends a useItem request, and the tests pump frames until labels, buttons
// and toasts show the outcome. The request log in dev and the Game singleton confirm what was sent
// and what it cost. The rule tests at the end need no running game and call the grind_event
// functions with plain numbers.
class GrindActionsTapsTest : public EventsTapsTest {
  protected:
    // The details of the event `id`, opened by a tap on its row.
    UIEventDetails* OpenDetailsOf(UIWindowEvents& window, int id) {
        // RowOf looks at the rows present now and does not wait, so the window must already have
        // listed its events. A missing row, a tap that never lands and a page that never appears
        // all come back as nullptr, which the callers assert on.
        UIEventListing* row = RowOf(window, id);
        if (row == nullptr || !TapInList(window, row->Object())) return nullptr;
        if (!Pump([&] { return window.ShowsDetails(); })) return nullptr;
        return window._eventDetailsPanel.Get();
    }
    // Whether a toast titled `title` is waiting or shown, with `line` among its texts.
    static bool ToastShows(const std::string& title, const std::string& line = {}) {
        // A missing notification object counts as no toast, so this can be polled from inside
        // Pump.
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            // Both flags start anew for each toast, so a title on one toast and the line on
            // another do not match. With an empty line the second flag is already true and the
            // title alone decides.
            bool titled = false, lined = line.empty();
            for (Text* text : toast->GetComponentsInChildren<Text>(true)) {
                titled = titled || text->text == title;
                // Whole texts are compared, so a wait for "2" is not met by a toast that shows
                // "20".
                lined = lined || text->text == line;
            }
            if (titled && lined) return true;
        }
        return false;
    }
};

// Follows the player's tokens from 7 to 6 to 0. Later figures build on earlier feeds, so the steps
// cannot be reordered.
TEST_F(GrindActionsTapsTest, APlayerFeedsTokensOneAndSeveralAtATime) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventDetails* details = OpenDetailsOf(*window, 150);
    ASSERT_NE(details, nullptr);
    auto* actions =
        details->_grindEventDetailsListing->Object().GetComponentInChildren<UIEventGrindActions>();
    ASSERT_NE(actions, nullptr) << "the grind actions";
    ASSERT_NE(actions->TokenItem(), nullptr);
    EXPECT_EQ(actions->_levelPointsLabel->text, "0/100");
    EXPECT_EQ(actions->_tokenCount->text, "7");
    EXPECT_EQ(actions->_feedButton->State(), ScaleButton::ButtonState::Enabled);
    EXPECT_FALSE(actions->_multipleFeedButton->Object().ActiveSelf()) << "offered only after a feed";
    EXPECT_EQ(actions->_eventIcon->spriteName, "event-icon-Grind-wilderness-lvl1") << "the event's theme";
    EXPECT_EQ(LayoutProblems(), "") << "the grind actions";

    // One token: 50 points, six tokens left, and the multiple feed offers all six.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_feedButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return actions->_levelPointsLabel->text == "50/100"; }));
    // Points, token count and the multiple feed are waited for one after another. Each value stays
    // once reached, so the order in which the updates arrive does not matter.
    ASSERT_TRUE(Pump([&] { return actions->_tokenCount->text == "6"; }));
    ASSERT_TRUE(Pump([&] { return actions->_multipleFeedButton->Object().ActiveSelf(); }));
    EXPECT_EQ(actions->_multipleFeedAmount->text, "x6");
    ASSERT_TRUE(Pump([] { return UINotification::Instance()->Queued().empty(); })) << "the use's toast goes";
    EXPECT_EQ(LayoutProblems(), "") << "with the multiple feed";

    // Six at once: 350 points, level 2 of 3, and the feed's multiplier floats up.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_multipleFeedButton->Object()); }));
    // The label counts within the current step, not from zero: 50 + 6 x 50 = 350 points, less the
    // 300 of the second prize, leaves 50 of the 300 up to the third at 600.
    ASSERT_TRUE(Pump([&] { return actions->_levelPointsLabel->text == "50/300"; }));
    EXPECT_EQ(actions->_levelLabel->text, texts::Term("Level") + ": 2/3");
    // The floating text is temporary, so it is read at once, with no pumping between the new
    // points label and these checks. The size assertion also guards the front() below it.
    SceneObject* crits = actions->_critTextParent.Get();
    ASSERT_EQ(crits->Children().size(), 1u);
    EXPECT_EQ(crits->Children().front()->GetComponentInChildren<Text>()->text, "x6");
    EXPECT_EQ(actions->UsedMultiplier(), 6);
    ASSERT_TRUE(Pump([&] { return crits->Children().empty(); })) << "the multiplier goes after its time";

    // No token left: the disabled feed button tells how to get tokens.
    ASSERT_TRUE(Pump([&] { return actions->_tokenCount->text == "0"; }));
    EXPECT_EQ(actions->_feedButton->State(), ScaleButton::ButtonState::Disabled);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_feedButton->Object()); }));
    // The title is a term with a placeholder, filled with the token's own title. The toast is
    // looked for without further pumping, so the tap itself has to queue it.
    EXPECT_TRUE(ToastShows(Utils::ReplaceAll(texts::Term("GrindEventFeedNotificationTitle"), "{TOKEN_GRIND}",
                                             actions->TokenItem()->GetTitle())));
    const JsonArray uses = dev.Requests("city.cityHandler.useItem");
    // Guards the index below, since size() - 2 would wrap around on a shorter log.
    ASSERT_GE(uses.size(), 2u);
    EXPECT_EQ(boost::json::serialize(uses[uses.size() - 2]), R"({"id":"2803","amount":1})");
    // Six tokens travel as one request with amount 6, not as six requests. Being last in the log,
    // it also shows that the tap on the disabled button has sent no use by this point.
    EXPECT_EQ(boost::json::serialize(uses.back()), R"({"id":"2803","amount":6})");
}

TEST_F(GrindActionsTapsTest, AnAllianceMemberFeedsWithGoldAndSeesTheRewards) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventDetails* details = OpenDetailsOf(*window, 151);
    ASSERT_NE(details, nullptr);
    // The alliance grind has its own listing and its own actions class, so the lookup differs from
    // the player grind's.
    auto* actions = details->_grindAllianceEventDetailsListing->Object()
                        .GetComponentInChildren<UIAllianceEventGrindActions>();
    ASSERT_NE(actions, nullptr) << "the alliance grind actions";
    EXPECT_EQ(actions->TokenGoldValue(), 50);
    EXPECT_EQ(actions->_goldFeedAmount->text, "x50");
    EXPECT_EQ(actions->_goldFeedButton->State(), ScaleButton::ButtonState::Enabled);
    EXPECT_EQ(actions->_levelPointsLabel->text, "0/200");
    EXPECT_EQ(actions->_fullBackground->spriteName, "event-bg-Grind-fisherbattle-lvl1")
        << "the event's theme";
    EXPECT_EQ(LayoutProblems(), "") << "the alliance grind actions";

    // One bought token: the confirmation comes with the 200, the rewards with the inventory push.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_goldFeedButton->Object()); }));
    ASSERT_TRUE(Pump([] { return ToastShows(texts::Term("ConfirmationGetItemTitle")); }));
    // The "2" is the reward amount of one feed and the base for the "20" expected after ten.
    ASSERT_TRUE(Pump([] { return ToastShows(texts::Term("Rewards"), "2"); }));
    ASSERT_TRUE(Pump([&] { return actions->_levelPointsLabel->text == "50/200"; }));
    ASSERT_TRUE(Pump([&] { return actions->_multipleGoldFeedButton->Object().ActiveSelf(); }));
    EXPECT_EQ(actions->_multipleGoldFeedAmount->text, "x10");

    // Ten bought tokens: their rewards are ten times one feed's.
    ASSERT_TRUE(Pump([] { return UINotification::Instance()->Queued().empty(); }));
    // Both figures are taken before the tap, because the log already holds the single feed and the
    // gold has already paid for it.
    const std::size_t before = dev.Requests("city.cityHandler.useItem").size();
    const std::uint32_t gold = Game::Instance().m_GoldAmount;
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_multipleGoldFeedButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == before + 1; }));
    ASSERT_TRUE(Pump([] { return ToastShows(texts::Term("Rewards"), "20"); }));
    // Ten tokens at 50 gold cost 500. The amount is unsigned, so the account needs at least 500
    // gold here for the subtraction to hold.
    ASSERT_TRUE(Pump([gold] { return Game::Instance().m_GoldAmount == gold - 500; }));
    // A gold feed uses the same handler and item id as a token feed; spendGold marks it as a
    // purchase.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem").back()),
              R"({"id":"2803","amount":10,"spendGold":true})");

    // The member ranking.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_rankingsButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == "Event - Member Listing"; }));
}

TEST_F(GrindActionsTapsTest, ARefusedGoldFeedShowsNoConfirmation) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventDetails* details = OpenDetailsOf(*window, 151);
    ASSERT_NE(details, nullptr);
    auto* actions = details->_grindAllianceEventDetailsListing->Object()
                        .GetComponentInChildren<UIAllianceEventGrindActions>();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(LayoutProblems(), "");
    const std::size_t before = dev.Requests("city.cityHandler.useItem").size();
    // The refusal has to be in place before the tap that triggers the request.
    dev.Reply("city.cityHandler.useItem", boost::json::parse(R"({"code":500})").as_object());
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_goldFeedButton->Object()); }));
    // Waiting for the request proves that the tap went through. Without it, the checks for a
    // missing toast and unchanged points would pass even if nothing had been sent.
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == before + 1; }));
    // An absence cannot be waited for, so a fixed 50 frames, one second at 0.02 each, give a wrong
    // confirmation time to appear.
    int frames = 50;
    Pump([&frames] { return --frames <= 0; });
    EXPECT_FALSE(ToastShows(texts::Term("ConfirmationGetItemTitle")));
    EXPECT_EQ(actions->_levelPointsLabel->text, "0/200");
}

// ---- the panel's figures

GameEventComponent GrindPart(std::int64_t points) {
    GameEventComponent part;
    // The thresholds are running totals, so the steps between them are 100, 200 and 300 points
    // wide.
    for (std::int64_t needed : {100, 300, 600}) {
        GameEventPrize prize;
        prize.PointsNeeded = needed;
        part.Rewards.push_back(prize);
    }
    part.SetPoints(points);
    return part;
}

TEST(GrindEventRules, LevelBarAtThePrizes) {
    // step is the zero-based index of the prize being worked towards, span the width of that step,
    // progress the points gained inside it and level the number of prizes reached.
    struct Case {
        std::int64_t points;
        std::int32_t step;
        std::int64_t span, progress;
        std::int32_t level;
    };
    // At 350 points two prizes are reached, and 350 - 300 = 50 of the last step's 300 are done.
    // Reaching a threshold exactly counts, as 100 shows. Past the last prize the step stays at 2
    // and progress is not capped: 900 - 300 = 600 over a span of 300.
    const Case cases[] = {
        {0, 0, 100, 0, 0},     {100, 1, 200, 0, 1},   {350, 2, 300, 50, 2},
        {600, 2, 300, 300, 3}, {900, 2, 300, 600, 3},
    };
    for (const Case& c : cases) {
        const auto level = grind_event::LevelOf(GrindPart(c.points));
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(level->step, c.step) << c.points;
        EXPECT_EQ(level->span, c.span) << c.points;
        EXPECT_EQ(level->progress, c.progress) << c.points;
        EXPECT_EQ(level->level, c.level) << c.points;
        EXPECT_EQ(level->prizes, 3);
    }
    // Without prizes there is no step to measure, so the result is empty rather than a zero level.
    EXPECT_FALSE(grind_event::LevelOf(GameEventComponent{}).has_value());
}

TEST(GrindEventRules, ArtLevelsMultipliersAndFeeds) {
    // The pairs sit on the edges where the art changes: 5 to 6, 11 to 12 and 24 to 25. Level 90
    // still gives art 5.
    for (const auto& [level, art] :
         {std::pair{0, 1}, {5, 1}, {6, 2}, {11, 2}, {12, 3}, {24, 4}, {25, 5}, {90, 5}})
        EXPECT_EQ(grind_event::ArtLevel(level), art) << level;
    // Whole tokens are counted and the remainder is dropped, so 250 points at 100 a token make 2.
    // No gain, or a token worth no points, gives no count instead of a zero or a division by zero.
    EXPECT_EQ(grind_event::TokensOfGain(250, 100), 2);
    EXPECT_EQ(grind_event::TokensOfGain(150, 100), 1);
    EXPECT_EQ(grind_event::TokensOfGain(0, 100), std::nullopt);
    EXPECT_EQ(grind_event::TokensOfGain(50, 0), std::nullopt);
    // The offer is the whole stock up to 100 tokens. A single token gives no offer, as the plain
    // feed covers it, and either flag being false withdraws it.
    EXPECT_EQ(grind_event::MultipleFeedCount(7, true, true), 7);
    EXPECT_EQ(grind_event::MultipleFeedCount(300, true, true), 100);
    EXPECT_EQ(grind_event::MultipleFeedCount(1, true, true), std::nullopt);
    EXPECT_EQ(grind_event::MultipleFeedCount(7, false, true), std::nullopt);
    EXPECT_EQ(grind_event::MultipleFeedCount(7, true, false), std::nullopt);
    // The gold feeds at exactly their price.
    EXPECT_TRUE(grind_event::GoldFeedAffordable(50, 50, 1));
    EXPECT_FALSE(grind_event::GoldFeedAffordable(49, 50, 1));
    // The arguments are gold owned, price of one token and number of tokens: 10 x 50 = 500 is just
    // enough, 499 is not.
    EXPECT_TRUE(grind_event::GoldFeedAffordable(500, 50, 10));
    EXPECT_FALSE(grind_event::GoldFeedAffordable(499, 50, 10));
    EXPECT_FALSE(grind_event::GoldFeedAffordable(1000, 0, 1)) << "a token not sold for gold";
}

}  // namespace
}  // namespace bluegray::integration
