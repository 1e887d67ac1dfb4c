// The alliance research window and its details: the rules the screens decide by (expertise
// activation, tab badges, the day timer, the bonus values, the rank term), and the window reached
// from the alliance menu, its nodes opening the details with the donation panel, whose buttons send
// the donation or tell why they cannot.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "alliance/alliance_module.hpp"
#include "alliance/research/alliance_research_requests.hpp"
#include "alliance/research/ui/alliance_research_view_rules.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "alliance_research_fixture.hpp"
#include "alliance_scene_fixture.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/state/resource.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {
namespace {

using alliance_research::ResearchTab;
using alliance_research::UIModalAllianceResearchDetails;
using alliance_research::UIWindowAllianceResearch;

// These rules are plain functions over the research records, so the records' world is enough and
// no scene is built.
class AllianceResearchRulesTest : public ::testing::Test, protected testing::AllianceResearchWorld {};

// The activation needs the points of the level: equal or more, never fewer.
TEST_F(AllianceResearchRulesTest, AnExpertiseActivatesFromItsPointsOnwards) {
    AllianceResearch& expertise = Research(50);
    expertise.Player.CurrentExpertiseLevel = 1;
    // Level 1 asks for 50 points, so 49 and 50 stand on either side of the limit and 60 shows that
    // a surplus does no harm.
    for (const auto& [points, expected] : {std::pair{49, false}, std::pair{50, true}, std::pair{60, true}}) {
        expertise.Player.CurrentExpertiseResearchPoints = points;
        EXPECT_EQ(alliance_research::CanActivateExpertise(expertise), expected) << points;
    }
}

// The badges are in the order economy, military, expertise. The recommendation only picks the tab,
// and without one the badge falls to economy. With no chances left there is no badge, whatever is
// recommended.
TEST_F(AllianceResearchRulesTest, TheBadgeSitsOnTheRecommendedResearchsTab) {
    using T = AllianceResearchType;
    struct Case {
        std::int32_t chances;
        RecommendedAllianceResearch recommended;
        // The positions match the tabs, so the GatheringSpeedExpertise row lights the third and
        // InfantryAttack the second.
        std::array<bool, 3> badges;
    };
    for (const Case& c :
         {Case{3, {T::GatheringSpeedExpertise, true}, {false, false, true}},
          Case{3, {}, {true, false, false}}, Case{3, {T::TroopLoad, false}, {true, false, false}},
          Case{3, {T::InfantryAttack, false}, {false, true, false}},
          Case{0, {T::InfantryAttack, false}, {false, false, false}}}) {
        EXPECT_EQ(alliance_research::TabBadges(c.chances, c.recommended), c.badges)
            << c.chances << " " << static_cast<int>(c.recommended.Type);
    }
}

TEST_F(AllianceResearchRulesTest, TheDonationDayEndsAtMidnightUtc) {
    const auto start = alliance_research::DayStart(UtcDateTime(2026, 12, 29, 23, 59, 30));
    EXPECT_EQ(start, UtcDateTime(2026, 12, 29));
    // The day is taken to end at 23:59:59, so 29 seconds are left at 23:59:30, not 30.
    EXPECT_EQ(alliance_research::DaySecondsLeft(start, UtcDateTime(2026, 12, 29, 23, 59, 30)), 29);
    // Five seconds into the next day the old start would give a negative rest, which is held at 0.
    EXPECT_EQ(alliance_research::DaySecondsLeft(start, UtcDateTime(2026, 12, 30, 0, 0, 5)), 0);
    // The new start is cut down to midnight. Taking the time at which the change was noticed would
    // push every later day's end back by those five seconds.
    EXPECT_EQ(alliance_research::DayStart(UtcDateTime(2026, 12, 30, 0, 0, 5)), UtcDateTime(2026, 12, 30))
        << "the next day starts at midnight, not when it is noticed";
}

// The pair holds the bonus now and the one the next level gives. At level 0 the present bonus is
// the total of 10 less the level's own 10, so it is 0.
TEST_F(AllianceResearchRulesTest, BonusValuesByResearchType) {
    struct Case {
        const char* id;
        std::pair<std::string, std::string> values;
    };
    for (const Case& c :
         {Case{"44", {"0", "+10 Seconds"}}, Case{"2", {"0", "+10"}}, Case{"8", {"0%", "+10%"}}}) {
        // The level data, with its bonus id, is the same for all three rows. The id given to the
        // record is what chooses between seconds, a bare number and a percentage.
        const AllianceResearch research(Json(R"({"1": {"bonus": 10, "totalBonus": 10, "bonusId": 3}})"),
                                        c.id);
        EXPECT_EQ(alliance_research::BonusValues(research), c.values) << c.id;
    }
}

TEST_F(AllianceResearchRulesTest, TheRankRefusalIsATermWithAnEnglishFallback) {
    // With no term found, the lookup hands the key back, and that is the sign to use the English
    // text. This has to be checked before the lookup is replaced.
    EXPECT_EQ(alliance_research::ExpertiseRankRequiredText(), "Rank 4 required to activate expertise");
    // The replacement keeps the same convention: it translates the one key and returns any other
    // key unchanged.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "AllianceExpertiseRankRequired" ? std::string("Rang 4 requis") : std::string(key);
    });
    EXPECT_EQ(alliance_research::ExpertiseRankRequiredText(), "Rang 4 requis");
}

// The scene base builds the screens and records the requests sent, and the world base supplies the
// research records and the clock. The tests change a record first and then open or redraw the
// screen that reads it.
class AllianceResearchScreensTest : public testing::AllianceSceneTest,
                                    protected testing::AllianceResearchWorld {
  protected:
    AllianceResearchScreensTest() {
        BuildAsMember();
        Game& game = Game::Instance();
        // The gold lets the gold donation button send its request. Without it the button would
        // have too little to spend.
        game.m_GoldAmount = 1000;
        SetChances(3);
    }
    // The game is a single instance that outlives the test, so gold left here would carry over to
    // the next one.
    ~AllianceResearchScreensTest() override { Game::Instance().m_GoldAmount = 0; }
    // The default update time equals the clock's start, so nothing has refilled yet and the chance
    // count is exactly the number passed in. An earlier time adds refill on top and starts a
    // countdown.
    static void SetChances(int chances, const char* updatedAt = "2026-12-29T10:00:00.000Z") {
        auto& donated = *Game::Instance().AllianceResearchDonated;
        donated.GoldAmount = 50;
        // Chances are stored in thousandths, hence the factor: 3 becomes 3000. The doubled braces
        // in the format string stand for the JSON's own.
        donated.DonateChances = AllianceResearchDonated::Chance(
            Json(fmt::format(R"({{"amount": {}, "updatedAt": "{}"}})", chances * 1000, updatedAt).c_str()));
    }
    // The research window, by a tap on the alliance menu's entry.
    UIWindowAllianceResearch* OpenWindow() {
        screen_opener::Open(UIWindowAlliance::kScreenName, false);
        UIWindowAlliance* window = Current<UIWindowAlliance>();
        UIWindowAllianceMenu* menu = window != nullptr ? window->Menu() : nullptr;
        // Invoking the click from code does not ask whether the button can be seen. This check
        // makes a hidden menu entry fail the test instead of being tapped.
        if (menu == nullptr || !menu->_researchButton.Get()->Object().ActiveInHierarchy()) return nullptr;
        menu->_researchButton.Get()->onClick.Invoke();
        return Current<UIWindowAllianceResearch>();
    }
    // The details of research `name` on the shown tree, by a tap on its node.
    UIModalAllianceResearchDetails* TapNode(UIWindowAllianceResearch& window, const char* name) {
        // The search runs in the economy tree, so a node of another tree gives null. Nodes carry
        // the name of their research type: "Research" is research 4 and "TroopLoad" is 13.
        SceneObject* node = window._economyTree.Get()->Find(name);
        if (node == nullptr) return nullptr;
        node->GetComponent<Button>()->onClick.Invoke();
        return Current<UIModalAllianceResearchDetails>();
    }
};

// This follows the whole path a player takes: alliance window, menu entry, research window, node,
// details, donation. Nothing is recommended, so the three chances put their badge on the economy
// tab.
TEST_F(AllianceResearchScreensTest, TheMenuOpensTheWindowAndANodeItsDetailsWithTheDonationPanel) {
    UIWindowAllianceResearch* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    EXPECT_EQ(window->CurrentViewType(), ResearchTab::Economy);
    EXPECT_TRUE(window->_economyTabNotificationDot.Get()->ActiveSelf());
    EXPECT_EQ(window->_economyTabBadgeText.Get()->text, "3");
    EXPECT_FALSE(window->_militaryTabNotificationDot.Get()->ActiveSelf());
    EXPECT_EQ(window->_todayPointsTimer.Get()->text.empty(), false) << "14 hours left of the day";

    UIModalAllianceResearchDetails* modal = TapNode(*window, "Research");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    auto* panel = modal->ResearchDonate();
    ASSERT_TRUE(panel->Object().ActiveInHierarchy());
    // The donation panel and the resources area take turns. The resources are asked for once the
    // level's points are complete, and here none have been given.
    EXPECT_FALSE(modal->_resourcesArea.Get()->ActiveSelf());
    EXPECT_EQ(panel->_chancesAmountLabel.Get()->text,
              "AllianceResearchDonate: <b><color=#000000>3/5</color></b>");
    // The 100 is what level 1 asks for in research points.
    EXPECT_EQ(panel->_sliderDescription.Get()->text, "0/100");
    panel->_donateGoldButton.Get()->onClick.Invoke();
    // The click starts the donation, and the request is looked for after one step of the scene.
    Steps(1);
    const auto sent = Sent(alliance_research::AllianceResearchRequests::DonateToResearchRoute);
    ASSERT_EQ(sent.size(), 1u);
}

// Turning the toggle on does two things: it switches the tree at once and starts a short animation
// that shrinks the tab's graphic and brings it back to full size.
TEST_F(AllianceResearchScreensTest, ATappedTabShowsItsTreeAndItsGraphicGivesWayUnderTheFinger) {
    UIWindowAllianceResearch* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    Toggle* tab = window->_militaryTab.Get();
    ASSERT_NE(tab, nullptr);
    SceneObject* graphic = tab->graphic.Get();
    ASSERT_NE(graphic, nullptr);
    tab->SetIsOn(true);  // the player's tap
    EXPECT_EQ(window->CurrentViewType(), ResearchTab::Military);
    EXPECT_TRUE(window->_militaryTree.Get()->ActiveSelf());
    // The check has to fall inside the animation. A longer wait would find the graphic back at
    // full size and miss the dip.
    Steps(3, 0.02);  // 0.06 s: on the way down
    EXPECT_LT(graphic->GetComponent<RectTransform>()->localScale.x, 0.99f);
    // Another 0.3 seconds is enough for the animation to finish, and the scale must come back to 1
    // so that repeated taps do not leave the tab smaller.
    Steps(15, 0.02);
    EXPECT_NEAR(graphic->GetComponent<RectTransform>()->localScale.x, 1.0f, 1e-4);
}

TEST_F(AllianceResearchScreensTest, WithoutChancesTheResourceButtonsTellWhy) {
    // The chances are set before the window opens, so its badge and the panel's label are drawn
    // from 0.
    SetChances(0);
    UIWindowAllianceResearch* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    EXPECT_FALSE(window->_economyTabNotificationDot.Get()->ActiveSelf());
    UIModalAllianceResearchDetails* modal = TapNode(*window, "Research");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    auto* panel = modal->ResearchDonate();
    EXPECT_EQ(panel->_chancesAmountLabel.Get()->text,
              "AllianceResearchDonate: <b><color=#CC0000>0/5</color></b>");
    // Disabled is a look here and does not block the tap. The handler still runs and answers with
    // the reason, which is why the clicks below give toasts.
    EXPECT_EQ(panel->_donateResourcesButton.Get()->State(), ScaleButton::ButtonState::Disabled);
    panel->_donateResourcesButton.Get()->onClick.Invoke();
    panel->_donateAllResourcesButton.Get()->onClick.Invoke();
    Steps(1);
    EXPECT_TRUE(Sent(alliance_research::AllianceResearchRequests::DonateToResearchRoute).empty());
    // There is one toast for each of the two buttons, the single donation and the donation of all
    // chances, and no request goes out for either.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"NotEnoughDonations | DonateNotEnoughDonations",
                                                  "NotEnoughDonations | DonateNotEnoughDonations"}));
}

// What the details show by the research's state.
TEST_F(AllianceResearchScreensTest, TheDetailsPartsFollowTheResearchsState) {
    struct Case {
        const char* what;
        std::int32_t level, points;
        bool requirements, donate, resources;
    };
    UIWindowAllianceResearch* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    UIModalAllianceResearchDetails* modal = TapNode(*window, "Research");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    for (const Case& c : {Case{"locked behind TroopLoad 2", 1, 0, true, false, false},
                          Case{"all points donated", 0, 100, false, false, true},
                          Case{"donating", 0, 40, false, true, false}}) {
        // At level 1 the next level needs TroopLoad 2, which locks it. At level 0 the points
        // decide: 100 completes level 1's requirement and brings up the resources, while 40 leaves
        // the donation panel open.
        Research(4).Player.CurrentLevel = c.level;
        Research(4).Player.CurrentResearchPoints = c.points;
        // The modal does not follow the record by itself in this test, so it is handed the
        // research it already shows to make it read the record again.
        modal->SetDetails(modal->Shown());
        EXPECT_EQ(modal->_requirementsArea.Get()->ActiveSelf(), c.requirements) << c.what;
        EXPECT_EQ(modal->_researchDonate.Get()->Object().ActiveSelf(), c.donate) << c.what;
        EXPECT_EQ(modal->_resourcesArea.Get()->ActiveSelf(), c.resources) << c.what;
        if (c.resources) {
            // The storage holds none: the need in red, the amount held on the line under it.
            const auto costs = modal->CostItems();
            ASSERT_FALSE(costs.empty()) << c.what;
            // The 1,000 is level 1's requirement of resource 4, written with a thousands
            // separator.
            EXPECT_EQ(costs.front()->_amount.Get()->text, "<color=#CC0000>1,000</color><br>/0");
            EXPECT_FALSE(costs.front()->HasEnough);
        }
    }
}

// Each reward item shows the reward it names: 10 research points, 4 loyalty points for the player
// and for the alliance.
TEST_F(AllianceResearchScreensTest, TheRewardItemsShowWhatOneDonationGives) {
    UIWindowAllianceResearch* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    UIModalAllianceResearchDetails* modal = TapNode(*window, "Research");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    // The two loyalty amounts are both 4, so the labels alone would not show a mix-up between
    // those two items. The 10 does tell the research points from them.
    const auto& items = *modal->ResearchDonate()->_donateReceiveItems.Get();
    EXPECT_EQ(items._title.Get()->text, "AllianceResearchReceiveDonate:");
    EXPECT_EQ(items._researchPointItem.Get()->_amount.Get()->text, "10");
    EXPECT_EQ(items._alliancePointItem.Get()->_amount.Get()->text, "4");
    EXPECT_EQ(items._lpItem.Get()->_amount.Get()->text, "4");
}

// All 5 chances with critical hits 2 and 3: a popup for 2 ("x2"), a second later one for 3 ("x3"),
// then one for the 3 plain donations with their count.
TEST_F(AllianceResearchScreensTest, ADonationResultShowsAPopupPerCriticalHitAndOneForThePlainOnes) {
    SetChances(5);
    // Five donations at 200 food each cost 1000, so 5000 covers them all. The production of 0
    // keeps the amount from growing while the test runs.
    Game::Instance().m_Resources[ResourcesTypes::FOOD] = std::make_shared<Resource>(
        Json(R"({"type": 4, "amount": 5000, "updated_at": 0, "production": 0, "productionBonus": 0,
                 "capacityBonus": 0, "capacity": 90000, "upkeep": 0})"));
    UIWindowAllianceResearch* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    UIModalAllianceResearchDetails* modal = TapNode(*window, "Research");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    auto* panel = modal->ResearchDonate();
    // With all five chances open there is no next one to wait for, so the countdown is hidden.
    EXPECT_FALSE(panel->_nextDonationLabel.Get()->Object().ActiveSelf()) << "all chances are open";
    EXPECT_EQ(panel->_donateAllResourcesIcon.Get()->spriteName, "food_l");
    panel->_donateAllResourcesButton.Get()->onClick.Invoke();
    Steps(1);
    const auto route = alliance_research::AllianceResearchRequests::DonateToResearchRoute;
    ASSERT_EQ(Sent(route).size(), 1u) << CurrentScreen();
    // The answer counts five donations with the two critical ones among them, which leaves 5 - 2 =
    // 3 plain ones for the last popup.
    Answer(route, R"({"code": 200, "msg": {"donations": 5, "criticalChances": [2, 3],
                      "chance": {"amount": 0, "updatedAt": "2026-12-29T10:00:00.000Z"}, "goldAmount": 50}})");
    // This reads the popups alive at the moment of the call, so the order is checked by calling it
    // again between steps. A multiplier label that is switched off is left out of the text.
    const auto popups = [&] {
        std::vector<std::string> texts;
        for (const auto* popup : panel->ResultPopups()) {
            const Text* multiplier = popup->_multiplier.Get();
            texts.push_back(popup->_value.Get()->text +
                            (multiplier->Object().ActiveSelf() ? " " + multiplier->text : std::string()));
        }
        return texts;
    };
    // A plain donation gives 10 points, so the critical hits read 10 x 2 = 20 and 10 x 3 = 30. The
    // plain popup keeps the 10 and shows the count of donations instead of a multiplier.
    Steps(1);
    EXPECT_EQ(popups(), (std::vector<std::string>{"20 x2"}));
    // Ten steps make one second, long enough for a popup to leave and the next to appear. Two in
    // the list at once would mean that they overlap.
    Steps(10);
    EXPECT_EQ(popups(), (std::vector<std::string>{"30 x3"})) << "the first has flown and gone";
    Steps(10);
    EXPECT_EQ(popups(), (std::vector<std::string>{"10 <color=#000>(x3)</color>"}));
    Steps(10);
    EXPECT_TRUE(popups().empty());
    // The food goes back to none because the game instance is shared with the tests that follow.
    Game::Instance().m_Resources[ResourcesTypes::FOOD] = nullptr;
}

// Two seconds before the next chance: the countdown runs down, then asks once for the chance data
// to be read again, and asks again only once that data has changed.
TEST_F(AllianceResearchScreensTest, TheNextChanceCountdownAsksOnceForFreshChanceData) {
    GameManager* controller = MakeController();
    UIWindowAllianceResearch* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    UIModalAllianceResearchDetails* modal = TapNode(*window, "Research");
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    // The controller's start has read the donation state afresh: the chances are set now.
    SetChances(3, "2026-12-29T09:30:02.000Z");
    // The modal was opened on the earlier chance data, so it has to be drawn again before the
    // countdown can use the new time.
    modal->SetDetails(modal->Shown());
    auto* panel = modal->ResearchDonate();
    // A chance takes 1800 seconds, so from 09:30:02 the next one falls due at 10:00:02, two
    // seconds after the test clock's start.
    ASSERT_TRUE(panel->_nextDonationLabel.Get()->Object().ActiveSelf());
    EXPECT_EQ(panel->_nextDonationLabel.Get()->text,
              "AllianceResearchDonationAvailableIn <b>" + Utils::FormatTime(1.0) + "</b>");
    // The counter is declared before the subscription whose callback writes to it, so it is
    // destroyed after it.
    int refreshes = 0;
    Subscription counting =
        controller->instanceEvents.OnRefreshAllianceResearch.Subscribe([&refreshes] { ++refreshes; });
    // The countdown runs out early in these steps and then stays at 0. Asking on each frame spent
    // at 0 would send the count far above one.
    Steps(60);
    EXPECT_EQ(refreshes, 1) << "six seconds at 0 ask once";
    // The amount changes and the update time stays the same. That is enough to count as new data,
    // so when the countdown is found at 0 again it may ask a second time.
    SetChances(4, "2026-12-29T09:30:02.000Z");
    modal->SetDetails(modal->Shown());
    Steps(60);
    EXPECT_EQ(refreshes, 2) << "the chance data changed";
}

}  // namespace
}  // namespace bluegray
