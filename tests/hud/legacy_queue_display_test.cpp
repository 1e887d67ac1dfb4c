/*
 * Drives the older queue list through a fixture that builds it on the test canvas, feeds it timers
 * and reads the rows and the button back as text. Start has to come before Rows or ButtonLabel,
 * because both read the list it stores. After a timer or a press, frames or seconds are stepped so
 * that rows, labels and heights can settle before they are compared. The fixture's game_ supplies
 * the conditions, such as ads or finished research, and records what a tap asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/queues/ui_component_queue_display.hpp"
#include "platform/physics/physics.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "queue_fixture.hpp"

namespace bluegray::testing {
namespace {

using Lines = std::vector<std::string>;

class LegacyQueueDisplayTest : public QueueDisplayTest {
  protected:
    LegacyQueueDisplayTest() {
        Localization& terms = Localization::Instance();
        for (const auto& [key, text] :
             std::vector<std::pair<const char*, const char*>>{{"TrainingQueueIdle", "Training idle"},
                                                              {"ResearchQueueIdle", "Research idle"},
                                                              {"BuildingQueueIdle", "Building idle"},
                                                              {"Close", "Close"},
                                                              {"MoreButton", "More"}}) {
            terms.SetTerm(key, "English", text);
        }
    }
    // Runs before the base fixture's destructor, so the list goes while the base's members still
    // exist. The null check covers a test that never called Start.
    ~LegacyQueueDisplayTest() override {
        if (list_ != nullptr) DestroyImmediate(&list_->Object());
    }
    UIComponentQueueDisplay* Start() {
        list_ = BuildLegacyQueueDisplay(*canvas_);
        list_->Init();
        Frames(3);
        return list_;
    }
    // Gives one "description / action" string for each active row in display order; inactive rows
    // are skipped, so a row folded away is absent from the result.
    Lines Rows() const {
        Lines rows;
        for (UIComponentQueueDisplayItem* row : list_->RowsInOrder()) {
            if (!row->Object().ActiveSelf()) continue;
            rows.push_back(row->_description.Get()->text + " / " + row->ActionMetric());
        }
        return rows;
    }
    std::string ButtonLabel() const {
        const Button* button = list_->_toggleCollapseButton.Get();
        return button->Object().ActiveSelf() ? list_->_toggleCollapseButtonLabel.Get()->text : "<hidden>";
    }

    UIComponentQueueDisplay* list_ = nullptr;
};

TEST_F(LegacyQueueDisplayTest, IdleRowsComeLastBuilderResearchTraining) {
    Start();
    EXPECT_EQ(Rows(), (Lines{"Building idle / build", "Research idle / research", "Training idle / train"}));

    // A building upgrade in its free minutes stands above a training timer with five minutes left.
    list_->DisplayTimer(Training(300, 600));
    list_->DisplayTimer(Building(1, 240, 600));
    Frames(1);
    // Building and training now have timers in place of their idle rows, which leaves research as
    // the one idle row.
    EXPECT_EQ(Rows(), (Lines{"upgrade 1 / free", "training / speedUp", "Research idle / research"}));
}

TEST_F(LegacyQueueDisplayTest, MoreButtonCountsTheRowsBeyondTwo) {
    Start();
    // Three idle rows with two in view leave 3 - 2 = 1 behind the button.
    EXPECT_EQ(ButtonLabel(), "1 more");
    list_->_toggleCollapseButton.Get()->Press();
    Frames(3);
    EXPECT_EQ(ButtonLabel(), "Close");
    const float pitch = list_->spacing + static_cast<float>(list_->_prefabHeight);
    // The height is one pitch per visible row, three open and two closed, with the top padding
    // added once.
    EXPECT_FLOAT_EQ(list_->_group.Get()->sizeDelta.y, pitch * 3 + list_->topPadding);
    list_->_toggleCollapseButton.Get()->Press();
    Frames(3);
    EXPECT_FLOAT_EQ(list_->_group.Get()->sizeDelta.y, pitch * 2 + list_->topPadding);

    // Set before the timer runs out: with no research left, the finished timer gets no idle row,
    // so three entries fall to two and nothing remains for the button to unfold.
    game_.researchMax = true;
    list_->DisplayTimer(Research(1, 30, 60));
    Seconds(31);
    EXPECT_EQ(list_->ActiveTimers(), 2) << "the research queue is done for good";
    EXPECT_EQ(ButtonLabel(), "<hidden>");
}

TEST_F(LegacyQueueDisplayTest, AFinishedTimerBringsItsIdleRowBackAndTapsNeverCollapse) {
    Start();
    list_->DisplayTimer(Training(5, 10));
    Frames(1);
    EXPECT_EQ(Rows(), (Lines{"training / speedUp", "Building idle / build", "Research idle / research"}));
    list_->RowsInOrder().front()->ActionButton()->Press();
    EXPECT_EQ(game_.calls, (Lines{"speed-ups"}));
    EXPECT_FALSE(list_->IsCollapsed());
    Seconds(6);
    EXPECT_TRUE(list_->Timers().empty());
    EXPECT_EQ(Rows(), (Lines{"Building idle / build", "Research idle / research", "Training idle / train"}));
}

TEST_F(LegacyQueueDisplayTest, TheLabelsMakeRoomForTheVideoAdIndicatorOnlyInItsStates) {
    game_.ads = true;
    game_.adMinimum = 60;
    Start();
    list_->DisplayTimer(Training(300, 600));
    Frames(2);
    // offsetMax.x is negative when the right edge lies inside its anchor, so the sign is flipped
    // to read as a margin.
    const auto right = [](const Weak<Text>& label) {
        return -label->Object().GetComponent<RectTransform>()->offsetMax().x;
    };
    UIComponentQueueDisplayItem* training = list_->RowsInOrder().front();
    ASSERT_EQ(training->ActionMetric(), "videoAd");
    // Both labels give up the same 65 units to the indicator: 5 becomes 70 and 150 becomes 215.
    EXPECT_FLOAT_EQ(right(training->_timerLabel), 70);
    EXPECT_FLOAT_EQ(right(training->_description), 215);
    UIComponentQueueDisplayItem* idle = list_->RowsInOrder().back();
    EXPECT_FLOAT_EQ(right(idle->_timerLabel), 5);
    EXPECT_FLOAT_EQ(right(idle->_description), 150);

    // The row object stays the same, so its labels must move back and not just start out right.
    game_.ads = false;
    Seconds(2);
    ASSERT_EQ(training->ActionMetric(), "speedUp");
    EXPECT_FLOAT_EQ(right(training->_timerLabel), 5);
    EXPECT_FLOAT_EQ(right(training->_description), 150);
}

TEST_F(LegacyQueueDisplayTest, TheColliderCoversTheListOnceItsHeightHasArrived) {
    Start();
    auto* collider = list_->Object().AddComponent<BoxCollider>();
    list_->_toggleCollapseButton.Get()->Press();
    Frames(3);
    const Rect area = list_->_parentGroup.Get()->rect();
    EXPECT_FLOAT_EQ(collider->size.x, area.width);
    // Being 100 taller with the same centre, the collider reaches 50 past the list at the top and
    // at the bottom.
    EXPECT_FLOAT_EQ(collider->size.y, area.height + 100);
    EXPECT_FLOAT_EQ(collider->center.y, area.center().y);
}

}  // namespace
}  // namespace bluegray::testing
