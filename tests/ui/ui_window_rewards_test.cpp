/*
 * Drives the rewards modal in a small canvas scene and checks how it pages, sizes itself, closes
 * and reports back. The fixture builds the window by hand, puts fakes behind the items, quests and
 * store ports, and starts the screen manager. Open shows the screen and hands it a batch, and
 * Close dismisses one page. The tests then read the cell texts, the frame height, the bar width
 * and the two counters in Origins. Frames are ticked after each step, since the timer and the
 * closing advance with them.
 */
#include "ui/widgets/ui_window_rewards.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "fake_items.hpp"
#include "foundation/engine/ports.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/store_port.hpp"

namespace bluegray {
namespace {

using testing::FakeCell;
using testing::FakeItemsCatalogue;

// One object serves both ports and counts calls instead of setting a flag, so a notification sent
// twice shows up as 2.
struct Origins : QuestsPort, StorePort {
    int chapterBook = 0;
    int tavern = 0;
    void OnHideChapterRewardPopup() override { ++chapterBook; }
    void RefreshTavernWindow() override { ++tavern; }
};

// Item i gets both id i and amount i, so a cell's text identifies its item: the 26th reads "26 q0
// x26".
std::vector<ItemModel> Batch(int count) {
    std::vector<ItemModel> batch;
    for (int i = 1; i <= count; ++i) batch.push_back({std::to_string(i), static_cast<std::uint64_t>(i), 0});
    return batch;
}

class RewardsTest : public testing::CanvasUiTest {
  protected:
    RewardsTest() {
        Ports::Provide<ItemsPort>(catalogue_);
        Ports::Provide<QuestsPort>(origins_);
        Ports::Provide<StorePort>(origins_);
        for (int i = 1; i <= 30; ++i) catalogue_.Add(std::to_string(i));

        // The template lives outside the content object, so the content starts empty and Cells()
        // sees only what the modal put there.
        cell_ = SceneObject::Create("ItemDisplay");
        cell_->AddComponent<RectTransform>()->sizeDelta = {150, 150};
        cell_->AddComponent<FakeCell>();
        cell_->SetActive(false);

        // Built inactive with its references set, as the screen builders make it.
        SceneObject* root = MakeRect(UIWindowRewards::kScreenName, screens_, {}, true);
        root->SetActive(false);
        root->AddComponent<CanvasGroup>();
        MakeRect("Background", root, {}, true)->AddComponent<Image>();
        SceneObject* frame = MakeRect("Frame", root, {900, 330}, false);
        SceneObject* scroll = MakeRect("Scroll", frame, {}, true);
        SceneObject* content = MakeRect("Content", scroll, {}, true);
        Image* bar = MakeRect("Progress", frame, {600, 20}, false)->AddComponent<Image>();
        modal_ = root->AddComponent<UIWindowRewards>();
        modal_->_rewardsScrollRect = Weak<ScrollRect>(scroll->AddComponent<ScrollRect>());
        modal_->_rewardsContent = Weak<SceneObject>(content);
        modal_->_rewardContainer = Weak<RectTransform>(frame->GetComponent<RectTransform>());
        modal_->_rewardProgress = Weak<Image>(bar);
        modal_->_rewardPrefab = Weak<SceneObject>(cell_);
        content_ = content;

        // A second screen gives the manager something other than the modal to be on once the modal
        // has closed.
        AddScreen("City");
        StartManager();
    }
    // The ports refer to members of this fixture, so they are withdrawn here, before those members
    // are destroyed.
    ~RewardsTest() override {
        Ports::Withdraw<ItemsPort>(catalogue_);
        Ports::Withdraw<QuestsPort>(origins_);
        Ports::Withdraw<StorePort>(origins_);
    }
    // The three ticks after setup already count towards the timer, which the timer test includes
    // in its sum.
    void Open(const std::vector<ItemModel>& batch, bool isTavern = false, bool isEvent = false) {
        manager_->Show(UIWindowRewards::kScreenName);
        Tick();
        modal_->SetupRewards(batch, isTavern, isEvent);
        Tick(3);
    }
    void Close() {
        modal_->OnCloseModal();
        Tick(6);
    }
    // Each child of the content must carry a FakeCell, because the lookup is used without a null
    // check.
    std::vector<std::string> Cells() const {
        std::vector<std::string> shown;
        for (SceneObject* tile : content_->Children())
            shown.push_back(tile->GetComponent<FakeCell>()->Shown());
        return shown;
    }
    float Height() const { return modal_->_rewardContainer->sizeDelta.y; }
    float BarWidth() const { return modal_->_rewardProgress->rectTransform()->sizeDelta.x; }

    FakeItemsCatalogue catalogue_;
    Origins origins_;
    SceneObject* cell_ = nullptr;
    SceneObject* content_ = nullptr;
    UIWindowRewards* modal_ = nullptr;
};

TEST_F(RewardsTest, FrameHeightFollowsTheBatchSize) {
    // Up to 5 items keep the base height of 330. Above that, each full five adds 165, so 9 items
    // give 330 + 165 = 495 and 10 give 330 + 2 * 165 = 660, until the cap of 990 is reached at 20.
    // A page holds 25 items, so 30 leave 5 waiting.
    const struct {
        int items;
        float height;
        std::size_t nextUp;
    } cases[] = {{1, 330, 0},  {5, 330, 0},  {6, 495, 0},  {9, 495, 0}, {10, 660, 0},
                 {15, 825, 0}, {20, 990, 0}, {25, 990, 0}, {30, 990, 5}};
    for (const auto& c : cases) {
        modal_->SetupRewards(Batch(c.items), true, false);
        EXPECT_EQ(Height(), c.height) << c.items;
        EXPECT_EQ(modal_->NextUpItems().size(), c.nextUp) << c.items;
        EXPECT_EQ(modal_->HasItemsNextUp(), c.nextUp > 0) << c.items;
    }
}

TEST_F(RewardsTest, ABatchOf26ShowsTwoPagesAndMovesTheChapterBookOnOnce) {
    Open(Batch(26));
    ASSERT_EQ(Cells().size(), 25u);
    EXPECT_EQ(Cells().front(), "1 q0 x1");
    EXPECT_EQ(Height(), 990);

    // The first close does not leave the screen: it reports the chapter book and lays out the 26th
    // item in the same window, which shrinks back to the base height.
    Close();
    EXPECT_EQ(origins_.chapterBook, 1);
    EXPECT_EQ(CurrentName(), UIWindowRewards::kScreenName);
    EXPECT_TRUE(modal_->Object().ActiveInHierarchy());
    EXPECT_EQ(Cells(), std::vector<std::string>{"26 q0 x26"});
    EXPECT_EQ(Height(), 330);
    EXPECT_FALSE(modal_->HasItemsNextUp());

    // The second page counts as a tavern batch: the chapter book stays, the tavern refreshes.
    Close();
    EXPECT_EQ(origins_.chapterBook, 1);
    EXPECT_EQ(origins_.tavern, 1);
    EXPECT_NE(CurrentName(), UIWindowRewards::kScreenName);
}

// The counters run on through all three batches. The second page of the 30 brings tavern to 1, the
// event batch moves neither counter, and the tavern batch brings tavern to 2.
TEST_F(RewardsTest, ChapterBookThirtyItemsAndEventAndTavernBatches) {
    Open(Batch(30));
    Close();
    EXPECT_EQ(Cells().size(), 5u);
    Close();
    EXPECT_EQ(origins_.chapterBook, 1);

    Open(Batch(3), false, true);
    Close();
    EXPECT_EQ(origins_.chapterBook, 1);
    EXPECT_EQ(origins_.tavern, 1);

    Open(Batch(3), true, false);
    Close();
    EXPECT_EQ(origins_.tavern, 2);
}

TEST_F(RewardsTest, GoldTroopAndUnknownRewards) {
    catalogue_.Add("61", 500, true);
    catalogue_.Add("77", 0, false, 250);
    // The catalogue's 250 replaces the batch amount of 3 for "77", while an id the catalogue lacks
    // keeps its amount. Five billion is clamped to the largest 32-bit int; plain truncation would
    // give 705032704 instead.
    Open({{"61", 1, 9000}, {"77", 3, 0}, {"missing", 4, 0}, {"2", 5'000'000'000ull, 0}});
    EXPECT_EQ(Cells(), (std::vector<std::string>{"61 q500 x1", "77 q0 x250", "none x4", "2 q0 x2147483647"}));
    EXPECT_TRUE(content_->GetChild(0)->GetComponent<FakeCell>()->interactable);
    EXPECT_FALSE(content_->GetChild(0)->GetComponent<FakeCell>()->canMarkAsSeen);
}

TEST_F(RewardsTest, TheTimerBarFillsInThreeSecondsAndClosesOnce) {
    // Set before Open, so the flag is already in place when the batch is set up.
    modal_->isTimer = true;
    Open(Batch(2));
    ASSERT_TRUE(modal_->_rewardProgress->Object().ActiveSelf());
    const float full = 600;
    Frames(12, 0.1);  // 1.5 s with the opening ticks
    EXPECT_NEAR(BarWidth(), full / 2, full * 0.05f);
    // Two more seconds bring the total to about 3.5, past the three the bar needs. The ticks that
    // follow would expose a second close as a chapterBook count of 2.
    Frames(20, 0.1);
    EXPECT_TRUE(modal_->HasBeenHidden());
    EXPECT_EQ(BarWidth(), full);
    Tick(5);
    EXPECT_NE(CurrentName(), UIWindowRewards::kScreenName);
    EXPECT_EQ(origins_.chapterBook, 1);
}

TEST_F(RewardsTest, WithoutTheTimerTheBarIsHiddenAndTheModalStays) {
    Open(Batch(2));
    EXPECT_FALSE(modal_->_rewardProgress->Object().ActiveSelf());
    // Five seconds, well beyond the three after which the timer would have closed the modal.
    Frames(50, 0.1);
    EXPECT_EQ(CurrentName(), UIWindowRewards::kScreenName);
    EXPECT_EQ(origins_.chapterBook, 0);
}

}  // namespace
}  // namespace bluegray
