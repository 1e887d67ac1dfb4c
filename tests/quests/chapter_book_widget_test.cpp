// The HUD's chapter widget in a main scene on the test clock: its title and progress, the arrow
// for a claimable task, and the reminder that brings a hidden arrow back after 30 seconds only for
// a castle at level 3 or below, once the city view shows.
#include "quests/ui/ui_chapter_book_widget.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/game.hpp"
#include "platform/json/json_ref.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/quest_fixture.hpp"
#include "quests/quests_module.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/quests_port.hpp"

namespace bluegray {
namespace {

using testing::ScopedPort;

// Only building type 1 is the castle; other types answer level 0. The level is read at each call,
// so a test can change it while the widget runs.
struct WidgetCity : CityBuildingsPort {
    std::int32_t castle = 3;
    std::int32_t GetBuildingLevel(std::int32_t type) const override { return type == 1 ? castle : 0; }
};

class ChapterBookWidgetTest : public testing::SceneTest {
  protected:
    // The order matters: the definitions come first, because an update for an unknown chapter does
    // nothing, then the progress, and only then the widget, which finds the book ready when it is
    // made visible.
    ChapterBookWidgetTest() {
        BuildScene<QuestsModule>();
        gameManager = MakeController();
        Steps(2);
        Game& game = Game::Instance();
        game.ChapterBookDefinitions[1] = std::make_shared<bluegray::ChapterBook>(
            JsonRef::FromText(R"({"id":1,"tasks":[{"id":1},{"id":2},{"id":3},{"id":4},{"id":5},{"id":6}]})"));
        game.ChapterBookDefinitions[2] =
            std::make_shared<bluegray::ChapterBook>(JsonRef::FromText(R"({"id":2})"));
        game.CurrentChapterBookIndex = 1;
        // Two tasks claimed and one completed out of six, which is the 3/6 of the title; task 3 is
        // the only one left to claim.
        quests::ChapterBooks::UpdateChapterBookTasks(
            1, boost::json::parse(R"({"1":{"status":1},"2":{"status":1},"3":{"status":0}})"));
        game.GameLoaded = true;
        widget = UIChapterBookWidget::Build(*SceneObject::Create("HUD"));
        // As the login's end does it: the widget shows while the book is active.
        Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(true, false);
        Steps(2);
    }
    // Definitions and records are shared by the whole process, so they are dropped here for the
    // tests that follow.
    ~ChapterBookWidgetTest() override {
        Game::Instance().ChapterBookDefinitions.clear();
        quests::ChapterBooks::Forget();
    }
    // The arrow hidden by a player with nothing to claim any more.
    void HideWithNothingToClaim() {
        // Task 3 was the only claimable one. It is reopened before the arrow is hidden, so a claim
        // can't be what brings the arrow back later.
        quests::ChapterBooks::Find(1)->Task(3)->TaskIsCompleted = false;
        widget->SetWidgetArrow(false);
    }
    WidgetCity city;
    ScopedPort<CityBuildingsPort> cityCalls{city};
    testing::QuestTerms terms{{{"ChapterBookChapterName1", "First Steps"},
                               {"ChapterBookChapterNumber", "Chapter {CHAPTER_NUMBER}"}}};
    GameManager* gameManager = nullptr;
    UIChapterBookWidget* widget = nullptr;
};

TEST_F(ChapterBookWidgetTest, ItShowsTheChapterItsProgressAndTheArrowForAClaim) {
    EXPECT_EQ(widget->_chapterTitleLabel.Get()->text, "First Steps [3/6]");
    EXPECT_EQ(widget->_chapterNoLabel.Get()->text, "Chapter 1");
    EXPECT_TRUE(widget->IsArrowActive());
    EXPECT_TRUE(UIChapterBookWidget::HasCollectableTasks());
    // From chapter 3 on the arrow no longer points.
    Game::Instance().ChapterBookDefinitions[3] =
        std::make_shared<bluegray::ChapterBook>(JsonRef::FromText(R"({"id":3,"tasks":[{"id":1}]})"));
    Game::Instance().CurrentChapterBookIndex = 3;
    // The task is claimable, so the arrow stays off because of the chapter's number and not for
    // want of something to claim.
    quests::ChapterBooks::UpdateChapterBookTasks(3, boost::json::parse(R"({"1":{"status":0}})"));
    widget->SetWidget();
    Steps(2);
    EXPECT_FALSE(widget->IsArrowActive());
}

// The first two rows differ only in the view and the first and last only in the castle, so each
// condition is tested by itself.
TEST_F(ChapterBookWidgetTest, TheReminderBringsTheArrowBackOnlyForASmallCastleOnTheCityView) {
    struct Controller : GameControllerPort {
        bool city = false;
        Component* RoutineHost() override { return host; }
        bool IsCityViewActive() const override { return city; }
        Component* host = nullptr;
    } view;
    // The port hands this object out as the host for routines, so it is set before the port is put
    // in place.
    view.host = gameManager;
    ScopedPort<GameControllerPort> viewCalls{view};
    const struct {
        std::int32_t castle;
        bool cityView;
        bool arrowAfter30s;
    } cases[] = {{3, true, true}, {3, false, false}, {4, true, false}};
    for (const auto& c : cases) {
        city.castle = c.castle;
        // The view stays off for the first stretch, and each row hides the arrow again, since the
        // first row ends with it showing.
        view.city = false;
        HideWithNothingToClaim();
        // These steps stay short of the 30 seconds and the 20 below go past them; at 0.1 seconds a
        // step that is 29 s, then 31 s.
        Steps(290);
        EXPECT_FALSE(widget->IsArrowActive()) << "not before 30 s, castle " << c.castle;
        view.city = c.cityView;
        Steps(20);
        EXPECT_EQ(widget->IsArrowActive(), c.arrowAfter30s)
            << "castle " << c.castle << " city " << c.cityView;
    }
}

}  // namespace
}  // namespace bluegray
