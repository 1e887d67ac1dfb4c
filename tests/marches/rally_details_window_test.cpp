// The rally page and the rally details in the main scene: the no-members view until the rally's
// start, a member update that refreshes only its own row, a speed-up without a march timer, and the
// page's list that keeps its place on a refresh and starts at its top on a tab change.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "marches/marches_module.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/ui/ui_window_rally.hpp"
#include "marches/ui/ui_window_rally_details.hpp"
#include "marches_scene_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

const Clock::TimePoint kRallyDetailsNow = Clock::TimePoint{} + std::chrono::hours(24 * 365 * 57);

class RallyDetailsWindowTest : public testing::MarchesSceneTest {
  protected:
    RallyDetailsWindowTest() {
        BuildScene<MarchesModule>();
        StartGame();
        GameManager::Instance();
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 1001;
        game.m_User->AllianceId = 77;
    }
    ~RallyDetailsWindowTest() override {
        Game::Instance().OffensiveRallies().clear();
        Game::Instance().SelectedRally = nullptr;
        texts::SetTermLookup({});
    }
    // Rally `id` of leader `id` starting in `startIn` seconds, with the members' JSON.
    static std::shared_ptr<Rally> DetailsRally(std::uint64_t id, int startIn,
                                               const std::string& members = "") {
        auto rally = std::make_shared<Rally>(
            boost::json::parse(fmt::format(
                R"({{"owner": {{"id": {}, "allianceId": 77}}, "target": {{"id": 3001, "type": "Player"}},
                "troopsRallied": 100, "troopsCapacity": 500, "minutes": 10, "members": [{}]}})",
                id, members)),
            RallyViewer{1001, 77});
        rally->StartTime = Clock::ServerNow() + std::chrono::seconds(startIn);
        return rally;
    }
    UIWindowRallyDetails* ShowDetails(const std::shared_ptr<Rally>& rally) {
        Game::Instance().SelectedRally = rally;
        auto* details = dynamic_cast<UIWindowRallyDetails*>(
            Screens()->Screens().at(UIWindowRallyDetails::kScreenName).Get());
        details->SetData(rally);
        Screens()->Show(UIWindowRallyDetails::kScreenName);
        Steps(3);
        return details;
    }

    ScopedTestClock clock_{kRallyDetailsNow};
};

TEST_F(RallyDetailsWindowTest, TheNoMembersViewShowsUntilTheStartEvenWithoutMembers) {
    const auto rally = DetailsRally(2001, 60);
    UIWindowRallyDetails* details = ShowDetails(rally);
    EXPECT_TRUE(details->_noMembersContainer->ActiveInHierarchy());
    EXPECT_TRUE(details->MemberRows().empty());
    clock_.Advance(std::chrono::seconds(61));
    GameManager::OnUpdateRally.Invoke(rally);
    Steps(1);
    EXPECT_FALSE(details->_noMembersContainer->ActiveInHierarchy());
    EXPECT_TRUE(details->MemberRows().empty());
}

TEST_F(RallyDetailsWindowTest, AMemberUpdateRefreshesOnlyItsRow) {
    const auto rally = DetailsRally(2001, 600,
                                    R"({"player": {"id": "2001", "name": "A"}, "troops": {"1": {"1": 5}}},
        {"player": {"id": "2002", "name": "B"}, "troops": {"1": {"1": 5}},
         "march": {"id": 77, "type": 13, "time_left": 90, "real_time": 100}})");
    UIWindowRallyDetails* details = ShowDetails(rally);
    ASSERT_EQ(details->MemberRows().size(), 2u);
    UIExpandableTroopsItem* arrived = details->MemberRows()[0];
    UIExpandableTroopsItem* marching = details->MemberRows()[1];
    EXPECT_TRUE(marching->_timerContainer->ActiveInHierarchy());
    EXPECT_EQ(marching->_timer->text, Utils::FormatTime(90.0));

    // B arrives: its row drops the countdown for the rallied marker; A's row is the same object.
    RallyMember update(boost::json::parse(R"({"player": {"id": "2002", "name": "B"}, "troops": {}})"));
    GameManager::OnUpdateRallyMember.Invoke(2001, update);
    Steps(1);
    ASSERT_EQ(details->MemberRows().size(), 2u);
    EXPECT_EQ(details->MemberRows()[0], arrived);
    EXPECT_EQ(marching->Data().incomingMarch, nullptr);
    EXPECT_FALSE(marching->_timerContainer->ActiveInHierarchy());
    EXPECT_TRUE(marching->_ralliedIndicator->ActiveInHierarchy());
    // An update of another rally changes nothing.
    GameManager::OnUpdateRallyMember.Invoke(2009, RallyMember(boost::json::parse(
                                                      R"({"player": {"id": "2001", "name": "A"},
        "march": {"id": 78, "type": 13, "time_left": 9, "real_time": 10}})")));
    EXPECT_EQ(arrived->Data().incomingMarch, nullptr);
}

TEST_F(RallyDetailsWindowTest, ASpeedUpWithoutAMarchTimerDoesNothing) {
    // A march of a type that keeps no queue timer (an attack).
    const auto rally = DetailsRally(2001, 600,
                                    R"({"player": {"id": "2002", "name": "B"}, "troops": {"1": {"1": 5}},
         "march": {"id": 77, "type": 1, "time_left": 90, "real_time": 100}})");
    UIWindowRallyDetails* details = ShowDetails(rally);
    ASSERT_EQ(details->MemberRows().size(), 1u);
    UIExpandableTroopsItem* row = details->MemberRows()[0];
    ASSERT_NE(row->Data().incomingMarch, nullptr);
    ASSERT_EQ(row->Data().incomingMarch->MarchTimer, nullptr);
    row->OnSpeedUp();
    Steps(2);
    ASSERT_NE(Screens()->Current.Get(), nullptr);
    EXPECT_EQ(Screens()->Current->Object().Name(), UIWindowRallyDetails::kScreenName);
}

TEST_F(RallyDetailsWindowTest, APageRefreshKeepsItsPlaceAndATabChangeStartsAtTheTop) {
    Game& game = Game::Instance();
    for (std::uint64_t id = 2001; id <= 2008; ++id) game.OffensiveRallies()[id] = DetailsRally(id, 600);
    // The page as the building details window holds it, in its content frame.
    SceneObject* frame = SceneObject::Create("Content Frame", &Screens()->Object());
    frame->AddComponent<RectTransform>()->sizeDelta = {1080, 1300};
    auto* page = UIWindowRally::Build(*frame)->GetComponent<UIWindowRally>();
    Steps(4);
    ASSERT_NE(page, nullptr);
    RecyclingList* list = page->_scroller.Get();
    ASSERT_EQ(list->NumberOfCells(), 8);
    ASSERT_GT(list->ScrollSize(), 0);
    list->SetScrollPosition(list->ScrollSize());
    Steps(1);
    const float scrolled = list->ScrollPosition();
    ASSERT_GT(scrolled, 0);

    // The rows reload a moment after the refresh, where the list was.
    page->RefreshView();
    Steps(3);
    EXPECT_EQ(list->NumberOfCells(), 8);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), scrolled);

    page->_activeView = Rally::RallyType::Defensive;
    page->LoadView();
    Steps(3);
    EXPECT_EQ(list->NumberOfCells(), 0);
    page->_activeView = Rally::RallyType::Offensive;
    page->LoadView();
    Steps(3);
    EXPECT_EQ(list->NumberOfCells(), 8);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
}

}  // namespace
}  // namespace bluegray
