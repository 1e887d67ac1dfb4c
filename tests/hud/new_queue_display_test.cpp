/*
 * Drives the queue panel through a faked game state and checks what the player would see: rows,
 * red dots, metrics, folding and tabs. A test sets up game_, opens the panel, hands it timers
 * through DisplayTimer and lets frames or seconds pass before it compares Rows(). Each row reads
 * as "title / button", with the section heading in brackets before the first row of a section. Row
 * order is part of what is compared, so a change in sorting shows up as a failure even when the
 * right rows are present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/rich_text.hpp"
#include "platform/physics/physics.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "queue_fixture.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::testing {
namespace {

using Lines = std::vector<std::string>;

// Timers through their lives: each step changes the game or lets time pass, then the rows, their
// order and their titles are as listed.
TEST_F(QueueDisplayTest, TimersThroughTheirLivesShowTheirRowsInOrder) {
    // Alliance membership is what makes the help button possible here; without it a running
    // research offers speedUp, as the idle-queue test shows.
    game_.inAlliance = true;
    auto build = Building(1, 400, 1000);
    auto research = Research(1, 900, 1000);
    auto training = Training(300, 600);
    // The three timers exist by now, yet the panel still lists idle rows: a timer gets its row
    // when DisplayTimer hands it over.
    Open();
    EXPECT_EQ(Rows(), (Lines{"[Building & Research] Builder / build", "Research / research",
                             "[Troops] Training idle / train"}));

    // The steps build on each other and can't be reordered. The upgrade starts with 400 s left and
    // has about 399, 299, 99 and none after steps two to five; training starts with 300 s and runs
    // out in the fourth.
    struct Step {
        const char* what;
        std::function<void()> act;
        Lines rows;
    };
    const std::vector<Step> steps = {
        {"the three timers start: help is offered where it can be asked, equal keys newest first",
         [&] {
             // The upgrade goes in before the research, so the research is the newer of the two
             // and stands first while their keys are equal.
             for (const auto& timer : std::vector<std::shared_ptr<QueueTimer>>{build, research, training}) {
                 panel_->DisplayTimer(timer);
             }
             Frames(2);
         },
         {"[Building & Research] research 1 / help", "upgrade 1 / help", "[Troops] training / speedUp"}},
        {"help asked for the upgrade: it speeds up and stands by its time left, above the help key",
         [&] {
             // The panel holds the same timer object, so setting the field is enough; the second
             // that follows lets the row take up the change.
             build->m_HelpsRequested = 1;
             Seconds(1);
         },
         {"[Building & Research] upgrade 1 / speedUp", "research 1 / help", "[Troops] training / speedUp"}},
        {"the upgrade enters its five free minutes and drops below the help row",
         [&] { Seconds(100); },
         {"[Building & Research] research 1 / help", "upgrade 1 / free", "[Troops] training / speedUp"}},
        {"training finishes: its row goes and the idle training row comes back at the bottom",
         [&] { Seconds(200); },
         {"[Building & Research] research 1 / help", "upgrade 1 / free", "[Troops] Training idle / train"}},
        {"the upgrade finishes: the idle builder row is back, below the help row of the same key",
         [&] { Seconds(100); },
         {"[Building & Research] research 1 / help", "Builder / build", "[Troops] Training idle / train"}},
    };
    for (const Step& step : steps) {
        step.act();
        Frames(3);
        EXPECT_EQ(Rows(), step.rows) << step.what;
    }
    // Upgrade and training have run out and left the panel's list. The research, with about 499 of
    // its 900 s to go, is the one that remains.
    EXPECT_EQ(panel_->Timers().size(), 1u);
}

TEST_F(QueueDisplayTest, ATimerThatArrivesWhileTheRebuildWaitsShowsOnce) {
    // With the player not ready, opening the panel leaves its rebuild pending, so the timer below
    // arrives before the rows have been built.
    game_.ready = false;
    Open();
    auto build = Building(1, 400, 1000);
    panel_->DisplayTimer(build);  // while the rebuild waits for the player
    Frames(2);
    game_.ready = true;
    Frames(3);
    const Lines rows = Rows();
    // Exactly one row is wanted: none would mean that the late rebuild dropped the timer, two that
    // it was added again. Searching for part of the text keeps the section heading from mattering.
    EXPECT_EQ(
        std::count_if(rows.begin(), rows.end(),
                      [](const std::string& row) { return row.find("upgrade 1") != std::string::npos; }),
        1)
        << ::testing::PrintToString(rows);
}

TEST_F(QueueDisplayTest, IdleQueuesStandBuilderThenResearchByQueueNumber) {
    // Each queue without a timer has an idle row of its own, so two builders and two research
    // queues give four rows before the training one.
    game_.builders = 2;
    game_.researchQueues = 2;
    Open();
    EXPECT_EQ(Rows(),
              (Lines{"[Building & Research] Builder / build", "Second builder / build", "Research / research",
                     "Second research / research", "[Troops] Training idle / train"}));

    // A second-queue research replaces only its own idle row.
    panel_->DisplayTimer(Research(2, 3000, 3600));
    // The running research moves to the top of its section and takes over the heading. Both
    // builders and the first research queue keep their idle rows in the same order.
    Frames(3);
    EXPECT_EQ(Rows(),
              (Lines{"[Building & Research] research 2 / speedUp", "Builder / build",
                     "Second builder / build", "Research / research", "[Troops] Training idle / train"}));
}

TEST_F(QueueDisplayTest, TutorialShowsRealTimersOnlyAndNoTavernChest) {
    game_.tutorialCompleted = false;
    game_.tutorialActive = true;
    Open();
    // In the default city idle rows would be listed here; during the tutorial they are left out,
    // so the panel starts empty.
    EXPECT_TRUE(Rows().empty());
    panel_->DisplayTimer(std::make_shared<TavernChestTimer>(TavernState::ChestKind::Secret, false, 600, 600));
    panel_->DisplayTimer(Training(120, 120));
    Frames(3);
    EXPECT_EQ(Rows(), (Lines{"[Troops] training / speedUp"}));
    // Opening the panel normally records this metric, as the collapse test checks, so its absence
    // is down to the tutorial.
    for (const auto& [name, parameters] : game_.metrics) {
        EXPECT_NE(name, "tapQueueDisplayToggleButton") << "no toggle metric while the tutorial runs";
    }
}

TEST_F(QueueDisplayTest, ShowingTimers) {
    Open();
    const std::size_t before = panel_->SpawnedRows().size();
    auto finished = Training(0, 60);
    panel_->DisplayTimer(finished);
    // No frames pass before this check, so the timer with 0 s left must be turned away inside
    // DisplayTimer itself.
    EXPECT_EQ(panel_->SpawnedRows().size(), before) << "a finished timer that is not shown does nothing";

    auto twice = Named(std::make_shared<DailyQuestTimer>(JsonNode(JsonObject{{"time_left", 500}})), "quest");
    panel_->DisplayTimer(twice);
    // The same object is handed over twice on purpose: DisplayTimer doesn't merge repeats of this
    // timer, and each call adds a row.
    panel_->DisplayTimer(twice);
    Frames(3);
    const Lines rows = Rows();
    // The whole row text is compared, so a quest row that carried a section heading would not be
    // counted.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string("quest / speedUp")), 2);
}

TEST_F(QueueDisplayTest, MapTabNumbersTheFreeMarchSlotsAfterTheUsedOnes) {
    game_.city = false;
    game_.map = true;
    // One reinforcement and two marches use three of the five slots, so the free ones are numbered
    // 4 and 5. If reinforcements didn't count, the numbering would start at 3.
    game_.marchCapacity = 5;
    game_.reinforcements = {{0, "", "<color=red>Ann</color>", "K1 X:3 Y:4"}};
    Build();
    // Both marches are handed over before the panel is expanded, so they must still be listed once
    // ToggleOn has run.
    panel_->DisplayTimer(Named(std::make_shared<MarchTimer>(1, GridVector{}, 1, 300, 600), "attack"));
    panel_->DisplayTimer(Named(std::make_shared<MarchTimer>(2, GridVector{}, 4, 200, 600), "scout"));
    panel_->ToggleOn();
    Frames(3);
    const std::string reinforcing =
        "Reinforcing <b>" + Utils::EscapeRichText("<color=red>Ann</color>") + "</b>";
    EXPECT_EQ(Rows(), (Lines{reinforcing + " / reinforcement_queue_timer", "attack / speedUp",
                             "scout / speedUp", "March slot 4 / ", "March slot 5 / "}));
    // The expected title is built with the same escaping call as a helper, so this check makes
    // sure on its own that a tag in a player's name doesn't reach the label intact.
    EXPECT_EQ(Rows()[0].find("<color"), std::string::npos);

    game_.marchCapacity = 3;
    // The new capacity shows once the list is built again. Three slots less three used leaves none
    // free.
    panel_->InitTimers();
    Frames(3);
    EXPECT_EQ(Rows().size(), 3u) << "no free slot, no idle march row";
}

TEST_F(QueueDisplayTest, VideoAdMarkerGoesToOneTimer) {
    struct Case {
        int minimum;
        std::vector<int> left;  // training timers, in the order shown
        int marked;
    };
    const std::vector<Case> cases = {
        {100, {400, 900, 900}, 1},    // none below the minimum: the most time left, the earlier on a tie
        {100, {400, 90, 50, 50}, 2},  // below the minimum: the least time left, the earlier on a tie
        {100, {50}, 0},
    };
    Open();
    for (const Case& c : cases) {
        // Timers from the previous case would compete for the marker, so the panel is emptied
        // first.
        panel_->ResetQueueDisplay();
        game_.adMinimum = c.minimum;
        std::vector<std::shared_ptr<QueueTimer>> timers;
        for (int left : c.left) {
            timers.push_back(Training(left, 1000));
            panel_->DisplayTimer(timers.back());
        }
        // Checking every timer, not just the marked one, proves that the marker moved and wasn't
        // copied. In the second case 90 is below the minimum of 100 but loses to 50, and the first
        // 50 keeps the marker. No frames pass, so it is settled as the timers are added.
        for (std::size_t i = 0; i < timers.size(); ++i) {
            EXPECT_EQ(timers[i]->HasVideoAdIndicator(), static_cast<int>(i) == c.marked) << "timer " << i;
        }
    }
}

TEST_F(QueueDisplayTest, VideoAdStatesFollowTheMinimum) {
    game_.ads = true;
    game_.adMinimum = 300;
    game_.buildingsMax = game_.researchMax = true;  // the training row alone
    Open();
    // One second above the minimum of 300, so that a single second reaches the boundary, which
    // already counts as free.
    auto training = Training(301, 1000);
    panel_->DisplayTimer(training);
    Frames(2);
    EXPECT_EQ(Rows().front(), "[Troops] training / videoAd");
    Seconds(1);
    EXPECT_EQ(Rows().front(), "[Troops] training / freeVideoAd") << "exactly the minimum left";
}

TEST_F(QueueDisplayTest, TimerWithoutRealTimeShowsAFullBar) {
    game_.buildingsMax = game_.researchMax = true;
    Open();
    // 100 s left of a total of 0 gives no usable fraction, and the bar must head for full instead.
    panel_->DisplayTimer(Training(100, 0));
    Seconds(2);
    UIComponentNewQueueDisplayItem* row = panel_->RowsInOrder().front();
    // Each tick tweens the bar over 1.1 s towards full, so it stands just short of it.
    const float done = row->_progressBar.Get()->rectTransform()->anchorMax.x;
    // The two bounds also catch a bad division: infinity fails the upper one, and a value that is
    // not a number fails both.
    EXPECT_GT(done, 0.95f);
    EXPECT_LE(done, 1.0f);
}

TEST_F(QueueDisplayTest, HelpButtonAsksOnceAndKeepsThePanelOpen) {
    game_.inAlliance = true;
    Open();
    auto build = Building(1, 3000, 3600);
    panel_->DisplayTimer(build);
    Frames(2);
    ASSERT_EQ(Game::Instance().TimersWithHelpAvailableRx.Value().size(), 1u);
    UIComponentNewQueueDisplayItem* row = panel_->RowsInOrder().front();
    row->ActionButton()->Press();
    // No frame passes between the presses, so the first one must itself stop a second request from
    // going out.
    row->ActionButton()->Press();
    EXPECT_EQ(game_.calls, (std::vector<std::string>{"help"}));
    EXPECT_TRUE(Game::Instance().TimersWithHelpAvailableRx.Value().empty());
    EXPECT_FALSE(panel_->IsCollapsed());
    // Calling back() on an empty vector is undefined, so the test stops here if no metric was
    // recorded.
    ASSERT_FALSE(game_.metrics.empty());
    EXPECT_EQ(game_.metrics.back().first, "tapProgressBarButton");
    EXPECT_EQ(game_.metrics.back().second.at("buttonType").as_string(), "help");
    EXPECT_EQ(game_.metrics.back().second.at("timerType").as_string(), "upgrade");

    // Any other button collapses the panel.
    panel_->RowsInOrder().back()->ActionButton()->Press();
    EXPECT_TRUE(panel_->IsCollapsed());
}

TEST_F(QueueDisplayTest, RedDotCounterSettingSurvivesARestart) {
    Open();
    // The store starts with "true" but holds "False" once the counter is switched off. The capital
    // matters to the checks, and a reader of this setting has to cope with both spellings.
    EXPECT_EQ(Settings::Instance().GetString(UIComponentNewQueueDisplay::CounterKey), "true");
    EXPECT_EQ(panel_->CityTabRedDotCount(), 3);
    EXPECT_TRUE(panel_->_toggleRedDot.Get()->Object().ActiveSelf());
    panel_->SetToggleCounter(false);
    EXPECT_FALSE(panel_->_toggleRedDot.Get()->Object().ActiveSelf());

    // The game starts again: the store is opened anew from its file.
    DestroyImmediate(&panel_->Object());
    // The pointer is cleared because the panel it named is gone; Open then builds a new one that
    // has to take the setting from the reopened store.
    panel_ = nullptr;
    Settings::ResetInstance();
    Open();
    EXPECT_EQ(Settings::Instance().GetString(UIComponentNewQueueDisplay::CounterKey), "False");
    EXPECT_FALSE(panel_->ToggleCounter());
    EXPECT_FALSE(panel_->_toggleRedDot.Get()->Object().ActiveSelf()) << "the counter is off";
    EXPECT_TRUE(panel_->_cityTabRedDot.Get()->Object().ActiveSelf()) << "the tab's dot still shows";

    // Switching the counter back on shows the dot at once, with no frame or rebuild in between.
    panel_->SetToggleCounter(true);
    EXPECT_TRUE(panel_->_toggleRedDot.Get()->Object().ActiveSelf());
}

TEST_F(QueueDisplayTest, CollapseAndTabMetrics) {
    Open();
    // Opening alone records two metrics in a fixed order, the toggle and then the tab. The size is
    // asserted first because the lines below index into the list.
    ASSERT_GE(game_.metrics.size(), 2u);
    EXPECT_EQ(game_.metrics[0].first, "tapQueueDisplayToggleButton");
    EXPECT_TRUE(game_.metrics[0].second.at("state").as_bool());
    EXPECT_EQ(game_.metrics[1].first, "tapQueueDisplayTabChanged");
    EXPECT_EQ(game_.metrics[1].second.at("tab").as_string(), "city");
    panel_->_toggleCollapseButton.Get()->Press();
    Frames(5);
    EXPECT_TRUE(panel_->IsCollapsed());
    EXPECT_FLOAT_EQ(panel_->Object().GetComponent<RectTransform>()->sizeDelta.x, 0.0f);
    // The folded content must also stop taking input, not just shrink to no width.
    EXPECT_FALSE(panel_->_contentCanvasGroup.Get()->interactable);
    // The last metric has to be the toggle's, since the tab's carries "tab" and not "state";
    // collapsing therefore records no tab change after it.
    EXPECT_FALSE(game_.metrics.back().second.at("state").as_bool());
}

// A box collider on the panel follows each fold: the panel's rectangle, 150 wider (the collapse
// button beside it), centred on it.
TEST_F(QueueDisplayTest, APanelsColliderTakesItsSizeAfterEachFold) {
    auto* collider = Build()->Object().AddComponent<BoxCollider>();
    panel_->ToggleOn();
    Frames(3);
    const auto* rect = panel_->Object().GetComponent<RectTransform>();
    // A copy taken while the panel is open. The pointer keeps following the live rectangle, which
    // changes with the fold.
    const Rect open = rect->rect();
    ASSERT_GT(open.width, 0.0f);
    EXPECT_FLOAT_EQ(collider->size.x, open.width + 150);
    EXPECT_FLOAT_EQ(collider->size.y, open.height);
    // The centre stays that of the panel although the box is wider, so the extra 150 falls as 75
    // on either side. A panel 400 wide would get a box of 550.
    EXPECT_FLOAT_EQ(collider->center.x, open.center().x);
    EXPECT_FLOAT_EQ(collider->center.y, open.center().y);
    panel_->_toggleCollapseButton.Get()->Press();
    Frames(5);
    ASSERT_TRUE(panel_->IsCollapsed());
    EXPECT_FLOAT_EQ(collider->size.x, 150.0f) << "the folded panel has no width of its own";
    EXPECT_FLOAT_EQ(collider->size.y, rect->rect().height);
}

// The tabs as the player taps them around a switch to the map: the switch collapses the panel, the
// next expansion selects the map's tab and lists the marches, and a tap on the tab that is on
// keeps it on (nothing is rebuilt or counted); the other tab's tap changes the list.
TEST_F(QueueDisplayTest, TheTabOfTheViewShownComesOnAndATapOnItKeepsIt) {
    // With one slot and one march no free slot is left, so the map's list is exactly the attack
    // row and marchesListed can compare the whole list.
    game_.marchCapacity = 1;
    Open();
    panel_->DisplayTimer(Named(std::make_shared<MarchTimer>(1, GridVector{}, 1, 300, 600), "attack"));
    Frames(3);
    const auto tap = [this](const Weak<UIComponentNewQueueDisplayTab>& tab) {
        // ASSERT_TRUE leaves only the lambda when it fails; the step's checks after it still run.
        // The tap goes through PlayerInput, not straight to the toggle.
        ASSERT_TRUE(PlayerInput::Tap(tab.Get()->Toggle()->Object()));
        Frames(3);
    };
    const auto marchesListed = [this] {
        const Lines rows = Rows();
        return rows == Lines{"attack / speedUp"};
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool mapTab;
        std::size_t tabMetrics;  // tab changes counted since the panel opened
    };
    const std::vector<Step> steps = {
        {"the city's tab is tapped again", [&] { tap(panel_->_cityTab); }, false, 1},
        {"the player switches to the map, which collapses the panel, and opens it again",
         [&] {
             // The view flags change before the panel folds, because the next expansion picks its
             // tab from them.
             game_.city = false;
             game_.map = true;
             panel_->ToggleOff();
             Frames(3);
             ASSERT_TRUE(PlayerInput::Tap(panel_->_toggleCollapseButton.Get()->Object()));
             Frames(3);
         },
         true, 2},
        {"the map's tab is tapped while on", [&] { tap(panel_->_mapTab); }, true, 2},
        {"the city's tab is tapped", [&] { tap(panel_->_cityTab); }, false, 3},
        {"the map's tab is tapped", [&] { tap(panel_->_mapTab); }, true, 4},
    };
    // The metric count is cumulative and starts at 1 from opening the panel. Tapping the tab that
    // is on leaves it as it was; the switch to the map and the last two taps add one each, which
    // ends at 4.
    for (const Step& step : steps) {
        step.act();
        EXPECT_FALSE(panel_->IsCollapsed()) << step.what;
        EXPECT_EQ(panel_->IsMapTabActive(), step.mapTab) << step.what;
        EXPECT_EQ(marchesListed(), step.mapTab) << step.what;
        const auto tabMetrics =
            std::count_if(game_.metrics.begin(), game_.metrics.end(),
                          [](const auto& metric) { return metric.first == "tapQueueDisplayTabChanged"; });
        EXPECT_EQ(static_cast<std::size_t>(tabMetrics), step.tabMetrics) << step.what;
    }
}

}  // namespace
}  // namespace bluegray::testing
