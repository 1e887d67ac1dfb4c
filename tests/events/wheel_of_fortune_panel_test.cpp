// The wheel of fortune's panel on the test clock with a fixed draw: the turn's target angle, the
// ticks per boundary passed, the pointer's phases, five spins each with its overlay, skip, the
// reply's counters, a 409's correction, the gold check; the milestone chests' art, toasts and the
// single claim of a double tap.
#include "events/variants/wheel/ui/ui_wof_custom_actions.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager_events.hpp"
#include "events/events_module.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/variants/wheel/ui/ui_wof_component_prize_chest.hpp"
#include "events/variants/wheel/ui/wheel_spin.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"
#include "term_keys_environment.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace wof = wheel_of_fortune;

// The target is five full turns per second of duration, less one segment for each slot past the
// first. For 4 s and slot 3 of 8 that is 4 x 5 x 360 = 7200, less 2 x 45, so 7110.
TEST(WheelSpinRules, TargetAngleAndPointerPhases) {
    struct Case {
        std::int32_t duration, slot, segments;
        float angle;
    };
    // The last two rows are the edges: slot 8 of 8 takes off seven segments, 9000 - 315 = 8685,
    // and zero segments takes off nothing, so slot 2 still ends on the whole turns, 7200.
    const Case cases[] = {
        {4, 3, 8, 7110}, {5, 3, 8, 8910}, {4, 1, 8, 7200}, {5, 8, 8, 8685}, {4, 2, 0, 7200}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WheelSpin::TargetAngle(c.duration, c.slot, c.segments), c.angle) << c.slot;
    // The phases have to add up to the turn's duration, or the pointer would stop before or after
    // the wheel does.
    for (float duration : {4.0f, 5.0f}) {
        float total = 0;
        for (const WheelSpin::Phase& phase : WheelSpin::PointerPhases(duration)) total += phase.lasts;
        EXPECT_FLOAT_EQ(total, duration);
    }
}

// A theme need not bring all four sprites. Christmas has its own set, Father's Day falls back to
// the plain bottom, and Halloween changes the background alone.
TEST(WheelThemeArt, TheThemesThatDressTheWheelFigureAndBottom) {
    struct Case {
        EventTheme theme;
        const char *background, *wheel, *figure, *bottom;
    };
    const Case cases[] = {
        {EventTheme::Generic, "wheeloffortune-generic-full-background", "wof_3", "wof_5", "wof_bottom"},
        {EventTheme::Christmas, "wheeloffortune-christmas-full-background", "wof_christmas_3",
         "wof_christmas_5", "wof_christmas_bottom"},
        {EventTheme::FathersDay, "wheeloffortune-fathersday-full-background", "wof_fathersday_3",
         "wof_fathersday_5", "wof_bottom"},
        {EventTheme::Halloween, "wheeloffortune-halloween-full-background", "wof_3", "wof_5", "wof_bottom"}};
    for (const Case& c : cases) {
        const UIWofCustomActions::ThemeSprites art = UIWofCustomActions::ThemeSpritesOf(c.theme);
        EXPECT_EQ(art.background, c.background);
        EXPECT_EQ(art.wheel, c.wheel);
        EXPECT_EQ(art.figure, c.figure);
        EXPECT_EQ(art.bottom, c.bottom);
    }
}

// The numbers the tests below lean on: 150 points lie between the two prizes' 100 and 300, so the
// first chest can be claimed and the second cannot. Eight slots make a segment 45 degrees wide.
// There is one discounted spin and no free one, and the gold prices are 25 and 110.
constexpr const char* kPanelWheel = R"({"id": 120, "type": "wheelOfFortune",
    "startAt": "2020-01-01T00:00:00.000Z", "finishAt": "2090-01-01T00:00:00.000Z",
    "points": 150, "prizes": {"prize1": {"pointsNeeded": 100, "items": [{"id": "1003", "amount": 1}]},
                              "prize2": {"pointsNeeded": 300, "items": [{"id": "1001", "amount": 3}]}},
    "claimablePrizes": {"prize1": {"claimed": 0}},
    "wheel": {"items": [{"item": {"id": 1001, "amount": 2}, "slotId": 1}, {"item": {"id": 1002, "amount": 1}, "slotId": 2},
                        {"item": {"id": 1003, "amount": 5}, "slotId": 3}, {"item": {"id": 1010, "amount": 3}, "slotId": 4},
                        {"item": {"id": 1011, "amount": 3}, "slotId": 5}, {"item": {"id": 1012, "amount": 2}, "slotId": 6},
                        {"item": {"id": 1018, "amount": 1}, "slotId": 7}, {"item": {"id": 1028, "amount": 4}, "slotId": 8}],
              "spins": {"cost": {"normal": {"gold": 25}, "fiveSpin": {"gold": 110}},
                        "free": 0, "discount": 1, "discountValue": 0.5, "normal": 40},
              "refreshCost": {"gold": 0}, "chances": {"3": 25, "1": 5}}})";

// Builds a live panel over the wheel above for each test, with requests answered by hand and
// frames stepped by hand, so that every state between a tap and the end of an animation can be
// looked at.
class WheelPanelTest : public testing::SceneTest {
  protected:
    // The code under test reads the catalogue through its port.
    testing::ItemsCatalogue itemsCatalogue;
    WheelPanelTest() {
        // One item of each kind that the reward lines treat differently: 1001 is a plain item,
        // 1003 a resource.
        ItemsHandler::Instance().ItemDetails(boost::json::parse(R"({
            "1001": {"category": "speedUp", "seconds": 300}, "1003": {"category": "resources", "resourceType": 4, "quantity": 10000}})"));
        BuildScene<EventsModule>();
        ProvideController();
        Connect();
        // Fixes the duration that is otherwise drawn, so that a slot has one possible angle: slot
        // 3 gives 7110 and slot 1 gives 7200.
        WheelSpin::DurationSource.Set([] { return 4; });
        event = std::make_shared<UserGameEvent>(boost::json::parse(kPanelWheel));
        Game::Instance().m_GameEvents = {event};
        // Enough for either spin; the gold check lowers it later.
        Game::Instance().m_GoldAmount = 1000;
        panel = UIWofCustomActions::Build(*SceneObject::Create("Row"));
        // The panel gets a plain pointer into the event, so the fixture's shared pointer has to
        // keep the event alive while the panel is in use.
        panel->SetEvent(event, &event->Details, true);
        Steps(1);
    }
    // The duration source, the game and the item details outlive a test, so what was set here
    // would reach the next one. The catalogue member is still alive in this body, as members are
    // destroyed after it.
    ~WheelPanelTest() override {
        WheelSpin::DurationSource.Set({});
        Game::Instance().m_GameEvents.clear();
        ItemsHandler::Instance().ItemDetails(boost::json::parse("{}"));
    }
    // Builds the reply's reward list in the order given, the order in which the wheel turns to the
    // slots. The item is the same throughout; only slotId differs. The doubled braces are fmt's
    // escape for literal ones.
    std::string Rewards(std::initializer_list<int> slots) {
        std::string list;
        for (int slot : slots)
            list += (list.empty() ? "" : ",") +
                    fmt::format(R"({{"item":{{"id":1001,"amount":1}},"slotId":{}}})", slot);
        return "[" + list + "]";
    }
    // Steps until the condition holds or `seconds` of frames have passed.
    bool StepUntil(const std::function<bool()>& done, double seconds = 40) {
        // 40 seconds at 0.05 make up to 800 frames. The condition is tested once before each
        // frame, so one that already holds costs no frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.05); ++i) {
            if (done()) return true;
            Steps(1, 0.05);
        }
        // The last frame stepped has not been tested yet, hence one more call. A condition with
        // side effects must allow for it.
        return done();
    }

    std::shared_ptr<UserGameEvent> event;
    UIWofCustomActions* panel = nullptr;
};

TEST_F(WheelPanelTest, PricesCountersAndADiscountedSpin) {
    EXPECT_EQ(panel->_wofBottomArea.TodayChancesText->text, "40/60");
    // Half of 25 is 12.5, shown as the whole number 12. The five-spin price stays at its full 110.
    EXPECT_EQ(panel->_wofBottomArea.SpinCost->text, "12");
    EXPECT_EQ(panel->_wofBottomArea.SpinBannerText->text, "50%");
    EXPECT_EQ(panel->_wofBottomArea.Spin5xCost->text, "110");
    EXPECT_TRUE(panel->_wofBottomArea.SpinButton->interactable);

    panel->SpinOnce();
    Steps(1);
    // The flag tells the server which price the player was shown; it is sent because the wheel
    // still has a discounted spin.
    EXPECT_EQ(boost::json::serialize(Sent(wof::SpinRoute).back().body), R"({"eventId":120,"discount":true})");
    EXPECT_FALSE(panel->_wofBottomArea.SpinButton->interactable) << "controls are off while the request runs";
    // The reply has an empty item list, 39 normal spins and no discount, and each of the three is
    // checked below.
    Answer(
        wof::SpinRoute,
        R"({"code":200,"msg":{"rewards":)" + Rewards({3}) +
            R"(,"wheel":{"items":[],"spins":{"cost":{"normal":{"gold":25},"fiveSpin":{"gold":110}},"normal":39}}}})");
    Steps(1);
    EXPECT_EQ(panel->_wofBottomArea.TodayChancesText->text, "39/60") << "the counters before the animation";
    // With no discount in the reply the price goes back to the full 25.
    EXPECT_EQ(panel->_wofBottomArea.SpinCost->text, "25");
    EXPECT_EQ(event->WheelOfFortuneData->WheelOfFortuneItems.size(), 8u) << "the prizes stay";
    const WheelSpin* spin = panel->_wheelSpin.Get();
    ASSERT_EQ(spin->Turns().size(), 1u);
    // Slot 3 of the eight kept items at 4 s. Had the empty list replaced them, there would be no
    // segments to aim by.
    EXPECT_FLOAT_EQ(spin->Turns()[0].angle, 7110);
    ASSERT_TRUE(StepUntil([&] { return panel->OverlayShown(); }));
    // The overlay comes after the turn, so the count is final here: 7110 / 45 = 158.
    EXPECT_EQ(spin->Turns()[0].ticks, static_cast<std::int32_t>(7110 / 45)) << "one tick per boundary passed";
    ASSERT_TRUE(StepUntil([&] { return !panel->OverlayShown(); }));
    // The controls come back only after the overlay has gone, so this wait follows the other two.
    ASSERT_TRUE(StepUntil([&] { return panel->_wofBottomArea.SpinButton->interactable; }));
}

// One request brings all five rewards, and the panel plays them one after another from that single
// reply.
TEST_F(WheelPanelTest, FiveSpinsTurnFiveTimesEachWithItsOverlayAndSkipTurnsNone) {
    panel->Spin5XTimes();
    Steps(1);
    EXPECT_EQ(boost::json::serialize(Sent(wof::SpinRoute).back().body), R"({"eventId":120,"fiveSpin":true})");
    Answer(wof::SpinRoute, R"({"code":200,"msg":{"rewards":)" + Rewards({3, 1, 2, 4, 5}) + "}}");
    int overlays = 0;
    bool was = false;
    const WheelSpin* spin = panel->_wheelSpin.Get();
    // Five turns of 4 s take 20 s, which leaves the other half of the limit for the overlays.
    ASSERT_TRUE(StepUntil(
        [&] {
            // Counts the change from hidden to shown, not the frames on which the overlay is up.
            if (panel->OverlayShown() && !was) ++overlays;
            was = panel->OverlayShown();
            // Five turns alone are not enough: the fifth is listed while it still runs, and its
            // overlay follows it.
            return spin->Turns().size() == 5 && !spin->IsTurning() && !panel->OverlayShown() && overlays == 5;
        },
        40));
    EXPECT_EQ(overlays, 5);
    // The second reward is slot 1, which has no segments to take off; the turns follow the reply's
    // order.
    EXPECT_FLOAT_EQ(spin->Turns()[1].angle, 7200);

    // Skipped: the modal at once and no turn.
    panel->_wofBottomArea.SkipAnimationToggle->SetIsOnWithoutNotify(true);
    // The panel may still be closing the five spins, and a tap with the controls off would not
    // test the skip.
    StepUntil([&] { return panel->_wofBottomArea.SpinButton->interactable; });
    panel->SpinOnce();
    Steps(1);
    Answer(wof::SpinRoute, R"({"code":200,"msg":{"rewards":)" + Rewards({6}) + "}}");
    Steps(2);
    // The list of turns is kept across spins, so an unchanged five means the skipped spin added
    // none.
    EXPECT_EQ(spin->Turns().size(), 5u);
    EXPECT_TRUE(panel->_wofBottomArea.SpinButton->interactable);
}

// A 409 carries the server's own wheel. Its items replace the panel's, while the empty list of a
// successful spin leaves them alone.
TEST_F(WheelPanelTest, RefusalsAConflictsWheelAndTheGoldCheck) {
    panel->SpinOnce();
    Steps(1);
    Answer(
        wof::SpinRoute,
        R"({"code":409,"msg":{"wheel":{"items":[{"item":{"id":1018,"amount":9},"slotId":1}],"spins":{"cost":{"normal":{"gold":25},"fiveSpin":{"gold":110}},"normal":7}}}})");
    Steps(1);
    EXPECT_EQ(panel->_wofBottomArea.TodayChancesText->text, "7/60")
        << "the server's wheel corrects the panel";
    EXPECT_EQ(event->WheelOfFortuneData->WheelOfFortuneItems.size(), 1u);
    EXPECT_TRUE(panel->_wheelSpin->Turns().empty()) << "no turn after a refusal";
    EXPECT_TRUE(panel->_wofBottomArea.SpinButton->interactable);
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Error | WheelOfFortuneRefreshErrorMessage"),
              toasts.end());

    // Short of gold nothing is sent.
    Game::Instance().m_GoldAmount = 5;
    // 5 gold is below the single price and the five-spin price, so the count of requests must stay
    // where the refused spin left it.
    const std::size_t sent = Sent(wof::SpinRoute).size();
    panel->SpinOnce();
    panel->Spin5XTimes();
    Steps(1);
    EXPECT_EQ(Sent(wof::SpinRoute).size(), sent);
}

TEST_F(WheelPanelTest, TheChestsArtToastsAndADoubleTap) {
    struct Case {
        std::int32_t number;
        const char* sprite;
        ItemRarity rarity;
    };
    const Case cases[] = {{1, "dailytask_threshold_20", ItemRarity::None},
                          {3, "dailytask_threshold_60", ItemRarity::Rare},
                          {6, "dailytask_threshold_100", ItemRarity::Legendary}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIWofComponentPrizeChest::GetChestSpriteName(c.number), c.sprite);
        EXPECT_EQ(UIWofComponentPrizeChest::GetChestRarity(c.number), c.rarity);
    }
    // The same item with one unit and with three, then a resource with one unit: the amount is
    // left out only for a single plain item.
    const auto lines = UIWofComponentPrizeChest::RewardLines(
        boost::json::parse(
            R"([{"id": "1001", "amount": 1}, {"id": "1001", "amount": 3}, {"id": "1003", "amount": 1}])")
            .as_array());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].find(" x "), std::string::npos) << "one unit of an item: the title alone";
    EXPECT_EQ(lines[1].rfind("3 x ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("1 x ", 0), 0u) << "one unit of a resource: the amount and the first word";
    // The search starts after the four characters of "1 x ", so no further space means a one-word
    // name.
    EXPECT_EQ(lines[2].find(' ', 4), std::string::npos) << lines[2];

    // A catalogue name with markup in it reaches the toast as plain text.
    const std::string titleKey = ItemsHandler::Instance().GetItem(1001)->GetTitle();
    // The text is replaced only around the call, and taken out before the assertions, since a
    // failed ASSERT leaves the test at once and would leave it for later tests.
    testing::TermTexts()[titleKey] = "<b>Hurry</b>";
    const auto marked = UIWofComponentPrizeChest::RewardLines(
        boost::json::parse(R"([{"id": "1001", "amount": 2}])").as_array());
    testing::TermTexts().erase(titleKey);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], "2 x " + Utils::EscapeRichText("<b>Hurry</b>"));

    UIWofComponentPrizeChest* first = panel->_milestonePrizeChests[0].Get();
    ASSERT_TRUE(first->Object().ActiveSelf());
    EXPECT_EQ(first->_pointsNeededText->text, "100");
    EXPECT_TRUE(first->_glow->ActiveSelf());
    // Both taps come before a frame or an answer, so the first must hide the button itself for the
    // second to do nothing.
    first->OnTap();
    first->OnTap();
    Steps(1);
    EXPECT_EQ(Sent("city.eventHandler.claimEventPrize").size(), 1u)
        << "the second tap finds the button hidden";
    EXPECT_FALSE(first->_claimButton->Object().ActiveSelf());
    Answer("city.eventHandler.claimEventPrize", R"({"code":200,"msg":{}})");
    Steps(2);
    EXPECT_EQ(first->Prize()->Claimed, GameEventPrize::ClaimedStatus::Claimed);
    EXPECT_EQ(first->_chestImage->spriteName, "dailytask_threshold_20_open");
    // The button's object returns once the prize is claimed; it is hidden only while the request
    // runs.
    EXPECT_TRUE(first->_claimButton->Object().ActiveSelf());

    // A claim elsewhere that makes the second prize claimable lights its chest.
    UIWofComponentPrizeChest* second = panel->_milestonePrizeChests[1].Get();
    ASSERT_FALSE(second->_glow->ActiveSelf());
    // The points are still 150 of 300: the chest goes by the prize's status, and reads it again
    // when the action is invoked, with no frame in between.
    second->Prize()->Claimed = GameEventPrize::ClaimedStatus::Available;
    GameManagerEvents::OnClaimedGameEventRewardsAction.Invoke();
    EXPECT_TRUE(second->_glow->ActiveSelf());
    EXPECT_TRUE(views::Interactable(second->_claimButton));
}

}  // namespace
}  // namespace bluegray
