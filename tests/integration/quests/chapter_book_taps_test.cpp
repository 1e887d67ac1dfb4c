// The chapter book played by taps against the local server: the HUD's chapter widget opens the
// chapter modal, a completed task is claimed (and a refused claim leaves it ready), and once every
// task is claimed the chest's rewards open and the player moves on to the next chapter.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <string>

#include "core/game/game_manager.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "integration/support/scroll_into_view.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/ui/ui_chapter_book_widget.hpp"
#include "quests/ui/ui_modal_chapter_book.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_rewards.hpp"

namespace bluegray::integration {
namespace {

const std::string kModal = "Interface/Canvas/Safe Area/Screens/Modal - Chapter Book";
const std::string kWidget = "Interface/Main UI/Chapter Book";

class ChapterBookTapsTest : public LoadedGameTest {
  protected:
    ChapterBookTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // The chapter book's widget shows with its title's progress.
    static bool WidgetShown() {
        const UIChapterBookWidget* widget = UIChapterBookWidget::Find();
        return widget != nullptr && widget->Object().ActiveInHierarchy() &&
               WidgetTitle().find('[') != std::string::npos;
    }
    static std::string WidgetTitle() {
        const UIChapterBookWidget* widget = UIChapterBookWidget::Find();
        const Text* title = widget ? widget->_chapterTitleLabel.Get() : nullptr;
        return title ? title->text : std::string();
    }
    bool OpenFromTheWidget() {
        return Pump([] { return PlayerInput::TapIfReached(kWidget) && true; }) &&
               Pump([] { return Current() == UIModalChapterBook::kScreenName; });
    }
    static UIChapterBookMissionListing* Row(int chapter, int position) {
        SceneObject* row = PlayerInput::Find(kModal + "/Body/Tasks/Content/ChapterBook-" +
                                             std::to_string(chapter) + "-Task-" + std::to_string(position));
        return row != nullptr && !row->IsDestroyQueued() ? row->GetComponent<UIChapterBookMissionListing>()
                                                         : nullptr;
    }
    static bool Shows(int chapter, int position, const char* part) {
        UIChapterBookMissionListing* row = Row(chapter, position);
        SceneObject* target = row ? row->Object().Find(part) : nullptr;
        return target != nullptr && target->ActiveInHierarchy();
    }
    // Taps a part of a row, scrolling the list towards the row first while it lies out of view.
    static bool TapRow(int chapter, int position, const char* part) {
        UIChapterBookMissionListing* row = Row(chapter, position);
        SceneObject* target = row ? row->Object().Find(part) : nullptr;
        SceneObject* list = PlayerInput::Find(kModal + "/Body/Tasks");
        return target != nullptr && list != nullptr && TapInList(*list, *target);
    }
    // Taps the icon of a row's reward cell (counted from 0).
    static bool TapReward(int chapter, int position, std::size_t cell) {
        UIChapterBookMissionListing* row = Row(chapter, position);
        SceneObject* rewards = row ? row->_rewardsContainer.Get() : nullptr;
        if (rewards == nullptr || rewards->Children().size() <= cell) return false;
        SceneObject* icon = rewards->Children()[cell]->Find("Icon");
        SceneObject* list = PlayerInput::Find(kModal + "/Body/Tasks");
        return icon != nullptr && list != nullptr && TapInList(*list, *icon);
    }
    // The texts of the tooltip shown last, joined by "|" (none: empty).
    static std::string TooltipTexts() {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips ? tooltips->Current() : nullptr;
        if (shown == nullptr) return {};
        std::string joined;
        for (const DisplayedTooltip::Field& field : shown->textFields) {
            const Text* label = field.label.Get();
            if (label == nullptr || label->text.empty()) continue;
            joined += (joined.empty() ? "" : "|") + label->text;
        }
        return joined;
    }
    std::string Chapters(const char* key) const {
        return boost::json::serialize(dev.State().at("quests").at("chapters").at(key));
    }
    // The server reports the player's progress on chapter 1's tasks.
    void Completes(std::initializer_list<const char*> tasks) {
        JsonObject update;
        for (const char* task : tasks) update[task] = JsonObject{{"status", 0}};
        ASSERT_GE(dev.Push("onRefreshChapters", JsonObject{{"1", update}}), 1);
    }
};

TEST_F(ChapterBookTapsTest, ATaskIsClaimedFromTheWidgetsModalAndARefusedOneStaysReady) {
    // The resource names read before the server's term table arrives (on a loaded machine the
    // login's screens get there first) are named again once it does.
    ASSERT_FALSE(TermsIn());
    ResourcesTypes::names();
    ASSERT_TRUE(Loaded(WidgetShown));
    // Two tasks claimed and one completed of six; a claim is waiting, so the arrow points.
    EXPECT_EQ(WidgetTitle(), "First Steps [3/6]");
    EXPECT_EQ(UIChapterBookWidget::Find()->_chapterNoLabel.Get()->text, "Chapter 1");
    EXPECT_TRUE(UIChapterBookWidget::Find()->IsArrowActive());

    ASSERT_TRUE(OpenFromTheWidget());
    EXPECT_FALSE(UIChapterBookWidget::Find()->IsArrowActive()) << "the tap hides the arrow";
    ASSERT_TRUE(Pump([] { return Row(1, 6) != nullptr; }));
    // The training task counts towards 20,000 in red; the research of scouting, which the player
    // has not done, leads to the university; the 50 troops trained wait to be claimed.
    EXPECT_EQ(Row(1, 2)->_title.Get()->text, "Train 20,000 troops [<color=#FF0000>12.5k/20k</color>]");
    EXPECT_TRUE(Shows(1, 2, "Go"));
    EXPECT_TRUE(Shows(1, 3, "Go"));
    EXPECT_FALSE(Shows(1, 3, "Claim"));
    EXPECT_TRUE(Shows(1, 1, "Claimed"));
    EXPECT_TRUE(Shows(1, 5, "Claim"));
    EXPECT_TRUE(Shows(1, 5, "Particles")) << "the first task ready to claim is highlighted";
    EXPECT_FALSE(Shows(1, 2, "Particles"));
    EXPECT_TRUE(Row(1, 5)->Object().Find("Particles")->GetComponent<ParticleSystem>()->isPlaying());

    // A reward cell's tap tells what it gives: the training task's item, then its wood.
    ASSERT_TRUE(Pump([] { return TapReward(1, 2, 0); }));
    ASSERT_TRUE(Pump([] { return TooltipTexts() == "10,000 Food|Gives 10,000 Food."; })) << TooltipTexts();
    ASSERT_TRUE(Pump([] { return TapReward(1, 2, 1); }));
    ASSERT_TRUE(Pump([] { return TooltipTexts() == "Wood|Receive 1,000 Wood"; })) << TooltipTexts();
    EXPECT_EQ(TooltipManager::Instance()->Shown().size(), 1U) << "one reward's tooltip at a time";
    EXPECT_TRUE(dev.Requests("city.chaptersHandler.collectTask").empty());

    ASSERT_TRUE(Pump([] { return TapRow(1, 5, "Claim"); }));
    ASSERT_TRUE(Pump([&] { return Chapters("claimedTasks") == R"(["1:1","1:4","1:5"])"; }));
    ASSERT_TRUE(Pump([] { return Shows(1, 5, "Claimed") && !Shows(1, 5, "Claim"); }));
    EXPECT_EQ(WidgetTitle(), "First Steps [3/6]");
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.chaptersHandler.collectTask")),
              R"([{"chapterId":1,"taskId":5}])");

    // A refused claim, and one without a code, change nothing: the task stays ready.
    Completes({"6"});
    ASSERT_TRUE(Pump([] { return Shows(1, 6, "Claim"); }));
    dev.Reply("city.chaptersHandler.collectTask", JsonObject{{"code", 500}, {"msg", "not now"}});
    ASSERT_TRUE(Pump([] { return TapRow(1, 6, "Claim"); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.chaptersHandler.collectTask").size() == 2; }));
    dev.Reply("city.chaptersHandler.collectTask", JsonObject{{"msg", JsonObject{}}});
    ASSERT_TRUE(Pump([] { return TapRow(1, 6, "Claim"); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.chaptersHandler.collectTask").size() == 3; }));
    engine->Step(10);
    EXPECT_TRUE(Shows(1, 6, "Claim"));
    EXPECT_EQ(Chapters("claimedTasks"), R"(["1:1","1:4","1:5"])");
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

TEST_F(ChapterBookTapsTest, ATouchOnTheMapHidesTheWidgetsArrow) {
    ASSERT_TRUE(Loaded(WidgetShown));
    ASSERT_TRUE(UIChapterBookWidget::Find()->IsArrowActive()) << "a claim is waiting";
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached("Interface/Main UI/Switch View Button"); }));
    ASSERT_TRUE(Pump([] {
        SceneObject* view = GameManager::Instance()->uiWindows.kingdomView.Get();
        return view != nullptr && GameManager::ActiveView.Get() == view && view->ActiveInHierarchy();
    }));
    ASSERT_TRUE(UIChapterBookWidget::Find()->IsArrowActive()) << "switching views leaves the nudge";
    InterfaceInput::Tap(PlayerInput::ScreenCenter(PlayerInput::Get("Interface/Main UI")));
    ASSERT_TRUE(Pump([] { return !UIChapterBookWidget::Find()->IsArrowActive(); }));
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// A tutorial whose active flag the test switches.
class SwitchedTutorial final : public TutorialPort {
  public:
    Subscription ObserveActive(std::function<void(bool)> onActive) override {
        observer = std::move(onActive);
        observer(active);
        return Subscription([this] { observer = nullptr; });
    }
    void Set(bool value) {
        active = value;
        if (observer) observer(value);
    }
    bool active = false;
    std::function<void(bool)> observer;
};

TEST_F(ChapterBookTapsTest, TheTaskListFollowsTheTutorialsActiveFlagWhileItShows) {
    ASSERT_TRUE(Loaded(WidgetShown));
    SwitchedTutorial tutorial;
    testing::ScopedPort<TutorialPort> tutorialCalls{tutorial};
    ASSERT_TRUE(OpenFromTheWidget());
    ScrollRect* tasks = UIModalChapterBook::Find()->_scroller.Get();
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->Enabled());
    tutorial.Set(true);
    EXPECT_FALSE(tasks->Enabled()) << "no scrolling while the tutorial runs";
    tutorial.Set(false);
    EXPECT_TRUE(tasks->Enabled());
    ScreenManager::Find()->HideAll();
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != UIModalChapterBook::kScreenName; }));
    EXPECT_FALSE(static_cast<bool>(tutorial.observer)) << "hidden, it listens no more";
}

TEST_F(ChapterBookTapsTest, TheChestOfAFinishedChapterOpensItsRewardsAndTheNextChapterFollows) {
    ASSERT_TRUE(Loaded(WidgetShown));
    ASSERT_TRUE(OpenFromTheWidget());
    ASSERT_TRUE(Pump([] { return Row(1, 6) != nullptr; }));
    const std::string chest = kModal + "/Body/Chest/Chest Button";
    // An unfinished chapter's chest only shows what it holds.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(chest); }));
    ASSERT_TRUE(Pump([] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        return tooltips != nullptr && tooltips->Shown().size() == 1;
    }));
    EXPECT_TRUE(dev.Requests("city.chaptersHandler.collectChapter").empty());
    EXPECT_EQ(UIModalChapterBook::Find()->_rewardTitleLabel.Get()->text, "Recruit's Chest");
    EXPECT_NE(TooltipTexts().find("Claim every task of the chapter to open its chest."), std::string::npos)
        << "the chest's tooltip says how it opens: " << TooltipTexts();
    EXPECT_EQ(SettledLayoutProblems(), "") << "the chest's tooltip";

    Completes({"2", "3", "6"});
    for (int task : {5, 2, 3, 6}) {
        ASSERT_TRUE(Pump([task] { return TapRow(1, task, "Claim"); })) << task;
        ASSERT_TRUE(Pump([task] { return Shows(1, task, "Claimed"); })) << task;
    }
    EXPECT_EQ(WidgetTitle(), "First Steps [6/6]");
    ASSERT_TRUE(UIModalChapterBook::Find()->_chestAnimation.Get()->ActiveSelf()) << "the chest is ready";
    EXPECT_TRUE(
        UIModalChapterBook::Find()->_rewardParticles.Get()->GetComponent<ParticleSystem>()->isPlaying());

    // A refused chest claim shows nothing and leaves the chest ready.
    dev.Reply("city.chaptersHandler.collectChapter", JsonObject{{"code", 500}, {"msg", "not now"}});
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(chest); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.chaptersHandler.collectChapter").size() == 1; }));
    engine->Step(10);
    EXPECT_EQ(Current(), UIModalChapterBook::kScreenName);
    EXPECT_EQ(Chapters("collected"), "[]");

    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(chest); }));
    ASSERT_TRUE(Pump([&] { return Chapters("collected") == "[1]"; }));
    EXPECT_TRUE(TooltipManager::Instance()->Shown().empty()) << "the claim closes the chest's tooltip";
    ASSERT_TRUE(Pump([] { return Current() == UIWindowRewards::kScreenName; }));
    ASSERT_TRUE(Pump([] {
        SceneObject* content =
            PlayerInput::Find("Interface/Canvas/Safe Area/Screens/Modal - Rewards/Body/Frame/Content");
        return content != nullptr && content->Children().size() == 2;
    })) << "the gold and the chest's item";
    ASSERT_TRUE(Pump([] {
        return PlayerInput::TapIfReached(
            std::string_view("Interface/Canvas/Safe Area/Screens/Modal - Rewards/Body/Close"));
    }));
    // Closing the rewards moves the book on to chapter 2, whose trail task stays hidden.
    ASSERT_TRUE(Pump([] { return Game::Instance().CurrentChapterBookIndex == 2; }));
    ASSERT_TRUE(Pump([] { return WidgetTitle() == "Taking Sides [0/2]"; })) << WidgetTitle();
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

}  // namespace
}  // namespace bluegray::integration
