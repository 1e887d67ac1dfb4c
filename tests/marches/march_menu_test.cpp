// The march menu and the scout popup in the main scene: an entry's look by march type, the bars
// guarded against a total of 0, the list of marches, rallies, reinforcements and gatherings with
// their ticks and self-removal on the test clock, the reinforcement recall refused and accepted,
// the rally cancel that asks first, one rebuild for a burst of reinforcement pushes, and the scout's
// cost, silver check, time and forest warning.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "city/ports/city_castle_port.hpp"
#include "core/game/game_manager.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/player_marches.hpp"
#include "marches/marches_module.hpp"
#include "marches/ports/alliance_gathering_port.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "marches/ui/ui_modal_scout.hpp"
#include "marches/ui/ui_window_march_menu.hpp"

#include "marches/ports/alliance_gathering_port.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "marches_scene_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "support/push_recorder.hpp"
#include "support/scoped_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

using B = MarchButtonType;
using Type = March::Type;

// Checks the march menu and the scout preview, first as plain functions and then in a running
// scene. The scene tests put marches, gatherings, reinforcements and rallies into the shared game
// state, open the menu and read its entries through the fixture's helpers. From there they step
// frames, press entry buttons and answer the recorded requests, watching which entries stay. State
// has to be in place before the menu opens, since the tests read the entries it builds on opening;
// pushes that come later lead to a rebuild. This table stands in for the castle data in the scout
// test.
class MarchMenuScoutTable final : public CityCastlePort {
  public:
    // Only level 2 has a price. Any other level costs 0, which is how the scout test gets a level
    // the table lacks.
    std::int32_t ScoutCost(std::int32_t level) const override { return level == 2 ? 400 : 0; }
};

TEST(MarchMenuEntries, EachTypeHasItsIconCaptionDestinationAndButtons) {
    // The lookup returns each key as its own text, so the expected captions below are term keys
    // joined with the values passed in.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    struct Case {
        Type type;
        bool collision;
        const char* icon;
        const char* caption;
        const char* destination;
        std::vector<B> buttons;
    };
    // The button lists are compared in order. Outbound marches offer recall, returning ones don't,
    // and a rally has cancel in place of recall and no speed-up. The last two types have no look
    // of their own: their texts stay empty, yet they keep the go-to and speed-up buttons.
    const std::vector<Case> cases = {
        {Type::AttackMonster,
         false,
         "attack_icon",
         "Marching",
         "MarchingTo K",
         {B::Recall, B::GoTo, B::SpeedUp}},
        {Type::Gather,
         true,
         "gather_icon",
         "Marching[ - ]MarchMenuCollisionWarning",
         "MarchingTo K",
         {B::Recall, B::GoTo, B::SpeedUp}},
        {Type::ScoutReturn, false, "scout_icon", "Returning", "ReturningTo K", {B::GoTo, B::SpeedUp}},
        {Type::Reinforce,
         false,
         "queue_reinforce_icon",
         "ReinforceWindowTitle",
         "Reinforcing K",
         {B::Recall, B::GoTo, B::SpeedUp}},
        {Type::RallyJoin, false, "queue_rally_icon", "Rally", "MarchingTo K", {B::GoTo, B::SpeedUp}},
        {Type::Rally, false, "queue_rally_icon", "Rally", "MarchingTo K", {B::Cancel, B::GoTo}},
        {Type::ReturningAttackMonster,
         false,
         "attack_icon",
         "Returning",
         "ReturningTo K",
         {B::GoTo, B::SpeedUp}},
        {Type::RallyFortStart, false, "", "", "", {B::GoTo, B::SpeedUp}},
        {static_cast<Type>(15), false, "", "", "", {B::GoTo, B::SpeedUp}},
    };
    for (const Case& c : cases) {
        const MarchMenuEntryView view = march_menu::DescribeMarch(c.type, "K", 1200, "", c.collision);
        EXPECT_EQ(view.Icon, c.icon) << static_cast<int>(c.type);
        EXPECT_EQ(view.TypeCaption, c.caption) << static_cast<int>(c.type);
        EXPECT_EQ(view.Destination, c.destination) << static_cast<int>(c.type);
        EXPECT_EQ(view.Buttons, c.buttons) << static_cast<int>(c.type);
        EXPECT_EQ(view.City, "");
    }
    // The white caption goes with the collision warning: the same march has it with the collision
    // flag and lacks it without.
    EXPECT_EQ(march_menu::DescribeMarch(Type::Gather, "K", 5, "", true).WhiteCaption, true);
    EXPECT_EQ(march_menu::DescribeMarch(Type::Gather, "K", 5, "", false).WhiteCaption, false);
    EXPECT_EQ(march_menu::DescribeMarch(Type::Attack, "K", 5, "Rome", false).City, "RullingCity: Rome");
    // The lookup is shared by the whole program, so it must not outlive this test.
    texts::SetTermLookup({});
}

// A total of 0 or less gives an empty bar, whatever is done, so nothing is divided by zero. Values
// outside the range are cut: -1 of 10 gives 0 and 15 of 10 gives 1.
TEST(MarchMenuEntries, ABarIsEmptyForATotalOfZeroAndHeldWithinZeroAndOne) {
    struct Case {
        double done;
        double total;
        float bar;
    };
    const std::vector<Case> cases = {{0, 0, 0},   {5, 0, 0},   {5, -3, 0},
                                     {-1, 10, 0}, {15, 10, 1}, {5, 10, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(march_menu::Progress(c.done, c.total), c.bar) << c.done << "/" << c.total;
}

// Starts the game with the marches module and a known player. Texts are term keys and troop
// figures are empty defaults, so no expected label depends on real localization or troop data.
class MarchMenuTest : public testing::MarchesSceneTest {
  protected:
    MarchMenuTest() {
        BuildScene<MarchesModule>();
        StartGame();
        // The controller found once is the stored instance the lists are read into.
        GameManager::Instance();
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        UIWindowSelectTroops::troopFigures = [](std::uint32_t, std::uint32_t) {
            return UIWindowSelectTroops::TroopFigures{};
        };
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        // The rally test relies on this id: a rally owned by 1001 is the player's own.
        game.m_User->Id = 1001;
        game.m_User->X = 6456;
        game.m_User->Y = 488;
        recorder = std::make_unique<testing::PushRecorder>(pushes);
    }
    // The lookup, the troop figures hook, the reinforcement operations and the Game lists are
    // shared and outlive the fixture. Each is put back here, or entries left by one test would
    // show up in the next one's menu.
    ~MarchMenuTest() override {
        UIWindowSelectTroops::troopFigures = {};
        reinforcements::ResetReinforcementOperations();
        Game::Instance().Reinforcements = std::make_shared<ReinforcementsManager>();
        Game::Instance().OffensiveRallies().clear();
        texts::SetTermLookup({});
    }

    // Runs two frames after the request before looking the window up. The cast gives null if the
    // screen is of another type, which is why callers assert on the result first.
    UIWindowMarchMenu* ShowMenu() {
        Screens()->Show(UIWindowMarchMenu::kScreenName);
        Steps(2);
        return dynamic_cast<UIWindowMarchMenu*>(
            Screens()->Screens().at(UIWindowMarchMenu::kScreenName).Get());
    }
    // Builds the record through the same reader that the program uses for JSON, then puts it
    // straight into the sent list. The player's name carries markup on purpose, so that the
    // entry's escaping can be seen. Callers pass 0 for the wonder to get a reinforcement of a
    // city.
    static void AddSent(int player, int wonder, int wonderType, int count) {
        Game::Instance().Reinforcements->ReinforcementsSent.push_back(
            reinforcements::ReadReinforcements(boost::json::parse(
                fmt::format(R"({{"player": {{"id": {}, "name": "<b>P{}</b>"}}, "wonder": {{"id": {},
            "type": {}}}, "coordinates": {{"k": 12, "x": 120, "y": 300}}, "troopsCount": {}}})",
                            player, player, wonder, wonderType, count))));
    }
    // A dash marks a missing label, so it can't be confused with one that is present but empty.
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "-";
    }
    // Collects the captions of the visible buttons only, in button order. It relies on buttons and
    // buttonslabels running in parallel, with index i meaning the same button in both.
    static std::vector<std::string> Captions(const UIMarchMenuEntry& entry) {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < entry.buttons.size(); ++i) {
            if (entry.buttons[i].Get()->Object().ActiveSelf()) shown.push_back(Label(entry.buttonslabels[i]));
        }
        return shown;
    }

    ScopedTestClock clock{Clock::TimePoint{} + std::chrono::hours(24 * 365 * 50)};
    std::unique_ptr<testing::PushRecorder> recorder;
};

TEST_F(MarchMenuTest, AnEmptyListShowsOnlyItsLine) {
    UIWindowMarchMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Entries().empty());
    EXPECT_TRUE(menu->noMarchesText.Get()->ActiveSelf());
}

TEST_F(MarchMenuTest, EntriesOfEveryKindTickAndRemoveThemselves) {
    // The march counts down to its timer's end on the clock, which moves with the frames.
    clockFollowsFrames = &clock;
    // A march with 90 seconds left, received 20 seconds before the menu opens.
    player_marches::ReadPlayerMarch(boost::json::parse(
        R"({"id": 501, "type": 1, "xStart": 6456, "yStart": 488, "xFinish": 6462, "yFinish": 496,
            "troops": {"1": {"2": 100, "3": -5}}, "real_time": 150, "time_left": 90})"));
    // Moves the clock on after the march is read, so 70 of its 90 seconds are left when the menu
    // opens. An entry that counted from the opening would still show about 90.
    clock.Advance(std::chrono::seconds(20));
    player_marches::ReadPlayerGathering(boost::json::parse(
        R"({"id": 601, "k": 12, "x": 6444, "y": 500, "resource_type": 1, "speed": 1.5, "current_amount": 3996,
            "total_amount": 4000, "troops": {"1": {"3": 50}}, "real_time": 2700, "time_left": 2000})"));
    // The first of these goes to a player's city and the second to a wonder of type 2, so their
    // captions must name different things.
    AddSent(2002, 0, 0, 200);
    AddSent(2003, 9, 2, 50);
    UIWindowMarchMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    const auto entries = menu->Entries();
    // The order is relied on below: the march first, then the two reinforcements, then the
    // gathering. The check must stop the test, as the entries are then read by index.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_FALSE(menu->noMarchesText.Get()->ActiveSelf());

    UIMarchMenuEntry& march = *entries[0];
    EXPECT_EQ(march.m_TimeLeft, 69);
    // With 69 seconds left of 150, 81 have passed, so the bar stands at 0.54.
    EXPECT_FLOAT_EQ(march.slider.Get()->value(), 81.0f / 150.0f);
    // The second troop count is -5 and is left out; adding it would show 95.
    EXPECT_EQ(Label(march.marchTroops), "Troops: 100");
    EXPECT_EQ(Captions(march), (std::vector<std::string>{"MarchMenuRecall", "SeeOnMapButton", "SpeedUp"}));

    UIMarchMenuEntry& city = *entries[1];
    // Each opening bracket of the name is wrapped so that the text shows the tag literally instead
    // of applying it.
    EXPECT_EQ(Label(city.marchType), "Reinforcing <noparse><</noparse>b>P2002<noparse><</noparse>/b>");
    EXPECT_EQ(Label(city.marchTroops), "Troops: 200");
    EXPECT_EQ(Captions(city), (std::vector<std::string>{"MarchMenuRecall", "SeeOnMapButton"}));
    // A stationed reinforcement has no countdown, so its bar is hidden, and it offers no speed-up.
    EXPECT_FALSE(city.slider.Get()->Object().ActiveSelf());
    EXPECT_EQ(Label(entries[2]->marchType), "Reinforcing WonderName2");

    UIMarchMenuEntry& gathering = *entries[3];
    EXPECT_EQ(Label(gathering.marchType), "Gathering StoneResource");
    EXPECT_EQ(Captions(gathering), (std::vector<std::string>{"MarchMenuRecall", "SeeOnMapButton"}));

    // The gathering fills up within three seconds; the march runs out after seventy.
    Steps(35);
    // The gathering lacks 4 units at 1.5 a second, about 2.7 seconds, so the amount ends it long
    // before its 2000 seconds of time left.
    EXPECT_EQ(menu->Entries().size(), 3u);
    Steps(700);
    // What remains are the two reinforcements, which don't run out by themselves.
    EXPECT_EQ(menu->Entries().size(), 2u);
}

TEST_F(MarchMenuTest, TheLastEntryRunningOutBringsBackTheEmptyLine) {
    clockFollowsFrames = &clock;
    // A march the server still holds after its countdown: its entry leaves the list at the end.
    player_marches::ReadPlayerMarch(boost::json::parse(
        R"({"id": 501, "type": 9, "xStart": 6456, "yStart": 488, "xFinish": 6462, "yFinish": 496,
            "troops": {"1": {"2": 100}}, "real_time": 150, "time_left": 2})"));
    UIWindowMarchMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Entries().size(), 1u);
    EXPECT_FALSE(menu->noMarchesText.Get()->ActiveSelf());
    // The menu stays open through these frames, so the empty line has to come back through the
    // entry's own removal and not through a fresh opening.
    Steps(60);
    EXPECT_TRUE(menu->Entries().empty());
    EXPECT_TRUE(menu->noMarchesText.Get()->ActiveSelf());
}

// The player is a member of both rallies but owns only the first, so both are listed and only one
// can be cancelled.
TEST_F(MarchMenuTest, ARallyEntryOffersCancelOnlyToItsOwnerAndAsksFirst) {
    const auto rally = [](std::uint64_t id, std::uint64_t owner) {
        auto r = std::make_shared<Rally>();
        r->ID = id;
        r->IsOffensive = true;
        r->Owner = std::make_shared<RallyOwner>();
        r->Owner->ID = owner;
        // The player is entered as a member whoever the owner is, which leaves ownership as the
        // only difference between the two rallies.
        r->Members->emplace(1001, RallyMember{});
        // Five minutes gone and five to go out of ten put the bar at 0.5.
        r->StartTime = Clock::ServerNow() + std::chrono::minutes(5);
        r->InitTime = Clock::ServerNow() - std::chrono::minutes(5);
        r->Minutes = 10;
        return r;
    };
    Game::Instance().OffensiveRallies()[7] = rally(7, 1001);
    Game::Instance().OffensiveRallies()[8] = rally(8, 2002);
    UIWindowMarchMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    const auto entries = menu->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Captions(*entries[0]), (std::vector<std::string>{"Cancel", "SeeOnMapButton"}));
    EXPECT_EQ(Captions(*entries[1]), (std::vector<std::string>{"SeeOnMapButton"}));
    EXPECT_FLOAT_EQ(entries[0]->slider.Get()->value(), 0.5f);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the time text after it open.
    EXPECT_EQ(Label(entries[0]->sliderLabel).rfind("RallyStartsProgressBar: ", 0), 0u);

    entries[0]->buttons[0].Get()->Press();
    Steps(3);
    // Pressing cancel must send nothing yet; the request goes out only after the popup's OK
    // button.
    EXPECT_TRUE(Sent("city.cityHandler.cancelRally").empty());
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->content->text, "CancelRallyMessage");
    popup->okButton->Press();
    Steps(3);
    ASSERT_EQ(Sent("city.cityHandler.cancelRally").size(), 1u);
    Answer("city.cityHandler.cancelRally", R"({"code": 500, "msg": {}})");
    // A refused cancel keeps both entries and tells the player with a toast.
    EXPECT_EQ(menu->Entries().size(), 2u);
    EXPECT_EQ(Toasts().back(), "ActionNotCompleted | PleaseTryAgainLater");
}

// The same entry is recalled twice, refused with code 500 and then accepted with code 200. Its
// button has to work again after the refusal, and the entry may go only on the second answer.
TEST_F(MarchMenuTest, AReinforcementRecallRemovesItsEntryOnlyWhenAccepted) {
    AddSent(2002, 0, 0, 200);
    UIWindowMarchMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Entries().size(), 1u);
    const char* route = reinforcements::kRecallReinforcements;
    menu->Entries()[0]->buttons[0].Get()->Press();
    Steps(2);
    ASSERT_EQ(Sent(route).size(), 1u);
    // The request names only the player who was reinforced, with no troop count or coordinates.
    EXPECT_EQ(boost::json::serialize(Sent(route)[0].body), R"({"playerId":2002})");
    Answer(route, R"({"code": 500, "msg": {}})");
    // This has to stop the test on failure, because the entry is pressed again by index below.
    ASSERT_EQ(menu->Entries().size(), 1u);
    EXPECT_EQ(Toasts().back(), "ActionNotCompleted | PleaseTryAgainLater");
    menu->Entries()[0]->buttons[0].Get()->Press();
    Steps(2);
    Answer(route, R"({"code": 200, "msg": {}})");
    EXPECT_TRUE(menu->Entries().empty());
}

// An alliance gathering shows the same recall button as the player's own, but pressing it must
// reach the alliance port. The local port only counts the calls, and it has to be in place before
// the button is pressed.
TEST_F(MarchMenuTest, AnAllianceGatheringsRecallGoesToTheAlliance) {
    struct RecordingGathering : AllianceGatheringPort {
        int recalls = 0;
        void RecallAllianceGather() override { ++recalls; }
    } alliance;
    testing::ScopedPort<AllianceGatheringPort> scoped{alliance};
    player_marches::ReadAllianceGathering(boost::json::parse(
        R"({"id": 611, "k": 12, "x": 6444, "y": 500, "resource_type": 2, "speed": 1.5, "current_amount": 10,
            "total_amount": 4000, "troops": {"1": {"3": 50}}, "real_time": 2700, "time_left": 2000})"));
    UIWindowMarchMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Entries().size(), 1u);
    menu->Entries()[0]->buttons[0].Get()->Press();
    Steps(2);
    EXPECT_EQ(alliance.recalls, 1);
    EXPECT_TRUE(Sent(march_requests::kGoHome).empty()) << "not the player's own gathering recall";
}

TEST_F(MarchMenuTest, ABurstOfReinforcementPushesRebuildsTheMenuOnce) {
    UIWindowMarchMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    // Taken after the menu has opened, so rebuilds done while opening don't count.
    const std::size_t before = menu->Rebuilds();
    // Three pushes, each followed by three frames of 0.01 seconds, make about 0.09 seconds in all.
    // No rebuild may happen in that span; the 0.15 seconds without pushes that follow must bring
    // exactly one.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(recorder->Push(
            reinforcements::kOnUpdateReinforcementsReceived,
            boost::json::parse(fmt::format(R"([{{"player": {{"id": {}}}, "troopsCount": 5}}])", i))));
        Steps(3, 0.01);
    }
    EXPECT_EQ(menu->Rebuilds(), before);
    Steps(15, 0.01);
    EXPECT_EQ(menu->Rebuilds(), before + 1);
}

TEST_F(MarchMenuTest, TheScoutCostsItsWatchtowerLevelsSilverAndWarnsOfTheForest) {
    MarchMenuScoutTable table;
    testing::ScopedPort<CityCastlePort> castle{table};
    // The remainders are 312 for x and 488 for y, so the centre worked out below is 6456 - 312 +
    // 256 = 6400 and 488 - 488 + 512 = 512. The city lies just below it in y.
    const GridVector city{6456, 488};
    struct Case {
        const char* what;
        GridVector target;
        std::optional<std::int32_t> level;
        std::uint64_t silver;
        std::uint32_t cost;
        bool canScout;
        bool forest;
    };
    // The fixture city stands in kingdom 12; its war-zone centre is 256, 512 inside the kingdom.
    const GridVector centre{city.x - static_cast<float>(static_cast<int>(city.x) % 512) + 256,
                            city.y - static_cast<float>(static_cast<int>(city.y) % 1024) + 512};
    // The silver limit is inclusive: 400 pays a cost of 400 and 399 does not. A target without a
    // level costs nothing, so it can be scouted with no silver at all. The last target lies 200
    // above the centre, on its other side from the city, so the way there crosses the forest.
    const std::vector<Case> cases = {
        {"a level the table lacks", {6460, 490}, 7, 0, 0, true, false},
        {"exactly the silver", {6460, 490}, 2, 400, 400, true, false},
        {"too little silver", {6460, 490}, 2, 399, 400, false, false},
        {"neither city nor gathering", {6460, 490}, std::nullopt, 0, 0, true, false},
        {"across the forest", {centre.x, centre.y + 200}, 2, 500, 400, true, true},
    };
    for (const Case& c : cases) {
        // The last two arguments are the march speed and the factor applied to it inside the
        // forest.
        const ScoutPreview preview = scout_modal::Describe(city, c.target, c.level, c.silver, 2, 0.125f);
        EXPECT_EQ(preview.Cost, c.cost) << c.what;
        EXPECT_EQ(preview.CanScout, c.canScout) << c.what;
        EXPECT_EQ(preview.ForestWarning, c.forest) << c.what;
        // Even a scout that is free or can't be paid for gets a travel time, so the preview never
        // depends on the cost for it.
        EXPECT_GT(preview.Seconds, 0) << c.what;
    }
    // The forest slows the march down: the same path takes longer at the slow factor.
    const GridVector across{centre.x, centre.y + 200};
    // Only the factor differs between the two calls, and 1.0 means no slowing. The silver is 0 in
    // both, which does not matter because only the times are compared.
    EXPECT_GT(scout_modal::Describe(city, across, 2, 0, 2, 0.125f).Seconds,
              scout_modal::Describe(city, across, 2, 0, 2, 1.0f).Seconds);
}

}  // namespace
}  // namespace bluegray
