// The alliance's buildings: the centre and gatherer records read from the replies (only a 200 is
// read), and the buildings page of the alliance window: a row by the player's status, the expiry
// countdown, and the row of an alliance without a centre that leads to the expertise.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "alliance_scene_fixture.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"

#include "alliance/alliance_module.hpp"
#include "alliance/buildings/alliance_buildings.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "alliance/ui/ui_modal_alliance_buildings.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {
namespace {

using alliance_buildings::GetAllianceBuildingsRoute;
using alliance_buildings::GetAllianceGatheringsRoute;

// Two kinds of absence are told apart: a "resourceCenter" that is present but empty gives one
// inactive record, while a reply without the key gives no record at all. The inactive record is
// what lets the page still show a row when there is no centre.
TEST(AllianceBuildingRecordsTest, ACentreWithoutItsEndIsAnInactiveBuilding) {
    const auto none = alliance_buildings::ReadBuildings(boost::json::parse(R"({"resourceCenter": {}})"));
    ASSERT_EQ(none.size(), 1u) << "an inactive building, not an empty list";
    EXPECT_FALSE(none[0]->IsActive);
    EXPECT_FALSE(none[0]->Coordinates_.has_value());
    EXPECT_EQ(none[0]->AmountLeft, 0);
    EXPECT_TRUE(alliance_buildings::ReadBuildings(boost::json::parse("{}")).empty());

    // A full record: the numeric status 1 has to come out as Marching, and resource type 4 has to
    // select the food sprite.
    const auto centre = alliance_buildings::ReadBuildings(boost::json::parse(
        R"({"resourceCenter": {"finishAt": 1900000000, "amountLeft": 5000, "k": 3, "x": 40, "y": 90,
            "resourceType": 4, "status": 1}})"));
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_TRUE(centre[0]->IsActive);
    EXPECT_EQ(centre[0]->FinishAt, 1900000000u);
    EXPECT_EQ(centre[0]->AmountLeft, 5000);
    ASSERT_TRUE(centre[0]->Coordinates_.has_value());
    EXPECT_EQ(centre[0]->Coordinates_->X, 40);
    EXPECT_EQ(centre[0]->Status, AllianceBuildingUserStatus::Marching);
    EXPECT_EQ(centre[0]->GetSpriteName(), "map_resource_center_food");
}

// The reply names the marches first on purpose: the gatherers must still take places 0 and 1 and
// the march place 2, so the order comes from the reader and not from the order of the keys.
TEST(AllianceBuildingRecordsTest, TheGatherersComeBeforeTheMarchesOnTheWay) {
    const auto members = alliance_buildings::ReadGatherings(boost::json::parse(
        R"({"incomingMarches": [{"userId": 3, "marchId": 77, "finishAt": 10}],
            "allianceGatherings": [{"userId": 1, "name": "Ann", "troopCount": 500}, {"userId": 2, "speed": "x"}]})"));
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].UserId, 1u);
    EXPECT_EQ(members[0].UserName, "Ann");
    EXPECT_EQ(members[0].TroopCount, 500u);
    // A string where a number belongs costs the member that one field; the record itself stays in
    // the list.
    EXPECT_EQ(members[1].Speed, 0u) << "a bad value is read as 0";
    EXPECT_EQ(members[2].MarchId, 77u);
}

// Stands in for the map and records each request to centre it, so a test can count the jumps a
// click caused, including none.
struct CentredMap : MapPort {
    std::vector<std::tuple<int, int, int>> centredOn;
    void GoToMapCoordinates(int x, int y, int k) override { centredOn.emplace_back(x, y, k); }
};

// Sets up a member's alliance scene with one expertise definition, and opens the buildings page
// for the tests. The term lookup returns the key itself, so labels are compared with term keys and
// not with translated text.
class AllianceBuildingsTest : public testing::AllianceSceneTest {
  protected:
    AllianceBuildingsTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildAsMember();
        Game& game = Game::Instance();
        auto expertise = std::make_shared<AllianceResearch>();
        expertise->Config.Type = AllianceResearchType::ResourcePointExpertise;
        game.AllianceResearchDefinitions[51] = expertise;
    }
    // The definitions and the term lookup are reached through shared state that outlives a single
    // test, so both are reset here to keep them from leaking into the next one.
    ~AllianceBuildingsTest() override {
        Game& game = Game::Instance();
        game.AllianceResearchDefinitions.clear();
        texts::SetTermLookup({});
    }
    // Opens the alliance window, switches it to the buildings and lets a frame run before fetching
    // the page. The result is null when another screen is current. The page has no rows to check
    // until the test answers its request.
    UIModalAllianceBuildings* OpenPage() {
        screen_opener::Open(UIWindowAlliance::kScreenName, false);
        auto* window = Current<UIWindowAlliance>();
        if (window == nullptr) return nullptr;
        window->SetWindowContentType(AllianceWindowType::AllianceBuildings);
        Steps(1);
        return window->Page<UIModalAllianceBuildings>(AllianceWindowType::AllianceBuildings);
    }
    // Reads the part's own active flag, so a hidden parent makes no difference. A missing part
    // also counts as not shown, which means a false result alone does not prove that the part is
    // wired.
    static bool Shown(const Weak<SceneObject>& part) {
        return part.Get() != nullptr && part.Get()->ActiveSelf();
    }
    static bool Shown(const Weak<Button>& part) {
        return part.Get() != nullptr && part.Get()->Object().ActiveSelf();
    }
};

// The three replies carry the same message and differ in the code alone, so the code must decide:
// 200 gives one row and no toast, while 500 and 0 give a toast and no rows.
TEST_F(AllianceBuildingsTest, OnlyA200IsReadAndEveryOtherCodeShowsTheToastAndNoRows) {
    struct Case {
        const char* reply;
        std::size_t rows;
        std::size_t toasts;
    };
    for (const Case& c : {Case{R"({"code": 200, "msg": {"resourceCenter": {}}})", 1, 0},
                          Case{R"({"code": 500, "msg": {"resourceCenter": {}}})", 0, 1},
                          Case{R"({"code": 0, "msg": {"resourceCenter": {}}})", 0, 1}}) {
        UIModalAllianceBuildings* page = OpenPage();
        ASSERT_NE(page, nullptr) << CurrentScreen();
        // Toasts from earlier cases may still be listed, so the test compares the growth since
        // this point and not the total.
        const std::size_t before = Toasts().size();
        Answer(GetAllianceBuildingsRoute, c.reply);
        EXPECT_EQ(page->Rows().size(), c.rows) << c.reply;
        EXPECT_EQ(Toasts().size() - before, c.toasts) << c.reply;
        if (c.toasts > 0) {
            EXPECT_EQ(Toasts().back(), "Error | GoldMineErrorMessage");
        }
        // Puts the page and its window away and lets the hiding run, so that the next case opens
        // the page afresh.
        page->Object().SetActive(false);
        Screens()->HideAll();
        Steps(3);
    }
}

TEST_F(AllianceBuildingsTest, ARowShowsThePlayersPartAndCountsDown) {
    // The clock is fixed before the page opens. The replies below end at 1800003661, so 3661
    // seconds are left, which is one hour, one minute and one second.
    ScopedTestClock clock{Clock::TimePoint{std::chrono::seconds(1'800'000'000)}};
    CentredMap map;
    testing::ScopedPort<MapPort> scoped{map};
    struct Case {
        int status;
        bool action, marching, gathering;
    };
    // Status 0 is a free player, 1 one who is marching and 2 one who is gathering. Over the three
    // cases each of the status parts is expected to be shown once, which also proves that it is
    // wired.
    for (const Case& c :
         {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
        UIModalAllianceBuildings* page = OpenPage();
        ASSERT_NE(page, nullptr);
        Answer(GetAllianceBuildingsRoute,
               fmt::format(
                   R"({{"code": 200, "msg": {{"resourceCenter": {{"finishAt": 1800003661, "amountLeft": 12000,
                   "k": 3, "x": 40, "y": 90, "resourceType": 2, "status": {}}}}}}})",
                   c.status));
        const auto rows = page->Rows();
        ASSERT_EQ(rows.size(), 1u);
        UIAllianceBuildingListItem& row = *rows[0];
        EXPECT_TRUE(Shown(row._activeState));
        EXPECT_FALSE(Shown(row._inactiveState));
        EXPECT_EQ(Shown(row._actionButton), c.action) << c.status;
        EXPECT_EQ(Shown(row._marching), c.marching) << c.status;
        EXPECT_EQ(Shown(row._marchingIndicatorAnimation), c.marching) << c.status;
        EXPECT_EQ(Shown(row._gathering), c.gathering) << c.status;
        EXPECT_EQ(row._title.Get()->text, "AllianceResearchResourcePointExpertiseTitle");
        EXPECT_EQ(row._reservesValueLabel.Get()->text, Utils::FormatNumber(std::int64_t{12000}));
        EXPECT_EQ(row._icon.Get()->spriteName, "map_resource_center_wood");
        EXPECT_EQ(row._timerLabel.Get()->text, Utils::FormatTimeWithTicks(3661.0));
        map.centredOn.clear();
        // Invoke fires the click even when the button is hidden, so a count of 0 for statuses 1
        // and 2 shows that the click itself does nothing then, beyond the button being out of
        // sight.
        row._actionButton.Get()->onClick.Invoke();
        EXPECT_EQ(map.centredOn.size(), c.action ? 1u : 0u) << "only a free player is sent to it";
        // The counts add up within a case: a free player has 1 after the action and 2 after the
        // location, the others 0 and then 1.
        row._locationButton.Get()->onClick.Invoke();
        EXPECT_EQ(map.centredOn.size(), c.action ? 2u : 1u) << "the location always goes to it";
        page->Object().SetActive(false);
        Screens()->HideAll();
        Steps(3);
    }
    // Once the time is up the countdown empties its text.
    UIModalAllianceBuildings* page = OpenPage();
    Answer(
        GetAllianceBuildingsRoute,
        R"({"code": 200, "msg": {"resourceCenter": {"finishAt": 1800000002, "amountLeft": 0, "status": 0}}})");
    ASSERT_EQ(page->Rows().size(), 1u);
    // The centre ends 2 seconds after the fixed time, so an advance of 5 puts the clock 3 seconds
    // past the end; the steps give the countdown frames in which to notice.
    clock.Advance(Seconds(5));
    Steps(12);
    EXPECT_EQ(page->Rows()[0]->_timerLabel.Get()->text, "");
}

// The same action button has another meaning without a centre: it opens the research window at the
// expertise view. The location button has no coordinates to use, and the recording map shows that
// nothing was asked of it.
TEST_F(AllianceBuildingsTest, WithoutACentreTheRowLeadsToTheExpertise) {
    CentredMap map;
    testing::ScopedPort<MapPort> scoped{map};
    UIModalAllianceBuildings* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Answer(GetAllianceBuildingsRoute, R"({"code": 200, "msg": {"resourceCenter": {}}})");
    ASSERT_EQ(page->Rows().size(), 1u);
    UIAllianceBuildingListItem& row = *page->Rows()[0];
    EXPECT_TRUE(Shown(row._inactiveState));
    EXPECT_FALSE(Shown(row._activeState));
    EXPECT_EQ(row._actionButtonLabel.Get()->text, "AllianceBuildingGoToButton");
    row._locationButton.Get()->onClick.Invoke();
    EXPECT_TRUE(map.centredOn.empty()) << "no place to go to";
    row._actionButton.Get()->onClick.Invoke();
    auto* research = Current<alliance_research::UIWindowAllianceResearch>();
    ASSERT_NE(research, nullptr) << CurrentScreen();
    EXPECT_EQ(research->CurrentViewType(), AllianceResearch::ResearchType::Expertise);
}

}  // namespace
}  // namespace bluegray
