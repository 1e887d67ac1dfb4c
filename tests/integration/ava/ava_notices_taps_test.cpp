// The duel's notices as a player meets them against the local server: the fixture's battle ends six
// minutes after the login and the map data asks for the reminder five minutes before, so a minute
// after the player taps over to the map the reminder banner shows there, on the map screen's layer,
// readable and clear of the map's buttons; a tap on it fades the notice layer out. A server's push
// of a building taken by the other alliance shows its red banner. The duel's injured troops bring
// up the map's hospital button, whose tap opens the city's hospital in its battlefield mode. The
// events window lists the duel.
#include "ava/ava_event_kind.hpp"
#include "ava/ava_starting_zones.hpp"
#include "ava/ui/ui_ava_hospital_button.hpp"
#include "ava/ui/ui_ava_notification.hpp"
#include "ava/ui/ui_component_ava_status.hpp"
#include "core/game/game_manager.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/map/map_ui_view.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "map/tools/ui_window_ava_minimap.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace bluegray::integration {
namespace {

// TheEventsWindowListsTheDuel looks for this id among the events its window lists.
constexpr int kAvAFixtureEventId = 109;

// The layout check's problems of the duel's widgets on the map after the tweens of a moment.
std::string LayoutProblemsOfMap() {
    // One problem per line, so an empty string means no path containing "AvA" was reported, and
    // comparing with "" prints the offending lines when it fails. The match is case sensitive. No
    // frame is run here: the check sees the layout as the caller left it.
    std::string found;
    for (const LayoutProblem& problem : LayoutCheck::Run())
        if (problem.path.find("AvA") != std::string::npos) found += problem.Line() + "\n";
    return found;
}

// Helpers for the tests that read the notice layer. They find the layer anew on each call, so a
// condition waiting on them may start before the layer or a banner exists.
class AvANoticesTapsTest : public LoadedGameTest {
  protected:
    // The base is constructed first, with Root::Started; the portrait size set afterwards is the
    // one the taps and layout checks of these tests work in.
    AvANoticesTapsTest() : LoadedGameTest(Root::Started) {
        Screen::SetSize(1080, 1920);
        UseServerTerms();
    }
    // Steps the game a second at a time (the server's replies get their turn) until `done` holds.
    template <typename Condition>
    bool StepSeconds(Condition done, int seconds) {
        // The condition is asked before each step, so one that already holds costs no game time,
        // and once more after the loop, so one met by the last step still counts. With 75 seconds,
        // a reminder due after about 60 has some 15 to spare.
        for (int i = 0; i < seconds && !done(); ++i) {
            engine->Step(1.0);
            // Game time runs far ahead of real time here: 75 steps take little more than the 375
            // ms of sleep. Without the pause the simulated seconds could be over before a reply
            // had arrived.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Looks at the head of the queue alone: a banner waiting behind it is not reported, and a head
    // that is inactive, itself or through a parent, counts as not shown.
    static SceneObject* ShownBanner() {
        UIAvANotification* notices = UIAvANotification::Instance();
        if (notices == nullptr || notices->Queued().empty()) return nullptr;
        SceneObject* head = notices->Queued().front().Get();
        return head != nullptr && head->ActiveInHierarchy() ? head : nullptr;
    }
    static float LayerAlpha() {
        UIAvANotification* notices = UIAvANotification::Instance();
        const CanvasGroup* group =
            notices != nullptr ? notices->Object().GetComponent<CanvasGroup>() : nullptr;
        // -1 stands for a missing layer or group. A fade is awaited as alpha 0, so returning 0
        // here would let that wait pass with no layer at all.
        return group != nullptr ? group->alpha : -1;
    }
    std::string LayoutProblemsOf(const std::string& part) {
        // The counter reaches 0 on the thirtieth time the condition is asked, which gives running
        // tweens time to settle before positions are judged.
        int frames = 30;
        Pump([&frames] { return --frames <= 0; });
        std::string found;
        for (const LayoutProblem& problem : LayoutCheck::Run())
            if (problem.path.find(part) != std::string::npos) found += problem.Line() + "\n";
        return found;
    }
};

TEST_F(AvANoticesTapsTest, TheBattleEndReminderShowsOnTheMapAndATapFadesIt) {
    ASSERT_TRUE(Loaded());
    // The banner's title is compared with its English text below, so the strings have to be loaded
    // first.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvaEndingNotification"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    EXPECT_EQ(Game::Instance().AvAEvent->CurrentStage(), AvAStages::Type::Battle);
    ASSERT_NE(UIAvANotification::Instance(), nullptr) << "the map screen carries the notice layer";

    // The button is looked up once, then the tap is retried until it reports that it landed. The
    // view changes later than the tap, hence the separate wait on inCityView.
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*switchView); }));
    ASSERT_TRUE(Pump([] { return !GameManager::inCityView; }));
    // Seeing no banner now ties the one that appears below to the time stepped in between.
    EXPECT_EQ(ShownBanner(), nullptr) << "nothing to say five minutes before the reminder";

    // A minute in, the reminder.
    ASSERT_TRUE(StepSeconds([] { return ShownBanner() != nullptr; }, 75));
    // No frame has run since the wait saw a banner, so this second lookup finds it too and can be
    // used without a null check.
    SceneObject* banner = ShownBanner();
    auto* item = banner->GetComponent<UIAvANotificationItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_title->text, "The battle ends in five minutes!");
    EXPECT_FALSE(item->_bottomInfo->ActiveSelf());
    EXPECT_EQ(item->_gradient->color, UIAvANotificationItem::Yellow());
    // Both layout checks run frames of their own, so the banner has to stay up through them: the
    // same pointer is tapped afterwards.
    EXPECT_EQ(LayoutProblemsOf("AvA Notifications"), "");
    EXPECT_EQ(LayoutProblemsOf("Map UI"), "") << "the banner leaves the map's buttons uncovered";

    ASSERT_TRUE(PlayerInput::Tap(*banner));
    // Exactly 0 is awaited: a fade that stopped at a faint remainder would fail.
    ASSERT_TRUE(Pump([] { return LayerAlpha() == 0; }));
}

TEST_F(AvANoticesTapsTest, AServersOccupationPushShowsItsBannerOnTheMap) {
    ASSERT_TRUE(Loaded());
    // The name awaited is that of number 27, the wonderType pushed below, whose banner is expected
    // to read "Town Hall".
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("WonderName27"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*switchView); }));
    ASSERT_TRUE(Pump([] { return !GameManager::inCityView; }));

    JsonObject stats;
    stats["wonderType"] = 27;
    stats["allianceAcronym"] = "RDG";
    stats["allianceName"] = "Red Dust Gang";
    stats["points"] = 1600;
    // A result below 1 ends the test here, at the push, instead of later in the wait for a banner.
    ASSERT_GE(dev.Push("onUpdateAllianceStats", stats), 1);
    ASSERT_TRUE(Pump([] { return ShownBanner() != nullptr; }));
    auto* item = ShownBanner()->GetComponent<UIAvANotificationItem>();
    ASSERT_NE(item, nullptr);
    // The name may stand anywhere in the title, so the wording around it is left open; a failure
    // prints the whole title.
    EXPECT_NE(item->_title->text.find("Red Dust Gang"), std::string::npos) << item->_title->text;
    EXPECT_EQ(item->_infoText->text, "Town Hall");
    EXPECT_EQ(item->_icon->spriteName, "ava_townhall_red") << "the player's alliance is another";
    EXPECT_EQ(item->_gradient->color, UIAvANotificationItem::Red());
    // The pushed points must be in the model as well as on the banner. There is no further wait,
    // so they have to be stored by the time the banner is up.
    EXPECT_EQ(ava::CurrentAvAKind()->AlliancePrizes->Points(), 1600);
    EXPECT_EQ(LayoutProblemsOf("AvA Notifications"), "");
}

TEST_F(AvANoticesTapsTest, TheMapsHospitalButtonOpensTheBattlefieldHospital) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvaBattlefieldHospital"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    UIAvAHospitalButton* hospital = UIAvAHospitalButton::Find();
    // The button is found and seen to be visible before the tap over to the map; whether it can be
    // reached is tried only once the map is up.
    ASSERT_NE(hospital, nullptr) << "the map screen carries the hospital button";
    // The fixture's duel has injured troops: the button shows on the map.
    ASSERT_TRUE(Pump([&] { return hospital->IsVisible(); }));
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*switchView); }));
    ASSERT_TRUE(Pump([] { return !GameManager::inCityView; }));
    EXPECT_EQ(LayoutProblemsOf("AvA Hospital Button"), "");

    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(hospital->Object()); }));
    ASSERT_TRUE(Pump([] {
        // The current screen is read again on each try, and a missing manager or no open screen
        // counts as "not yet", so the wait can span the opening of the window.
        auto* screens = ServiceLocator::Get<ScreenManager>();
        BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr && current->Object().Name() == "Window - Building Details";
    }));
    // The window's name alone does not tell which building it was opened for; the tile id does.
    EXPECT_EQ(GameManager::activeTileId, 9) << "the city's hospital";
    ASSERT_TRUE(Pump([] {
        // The window is looked up on every try, so no pointer is held while it is still being
        // built. The text has to match in full, but may sit on any child.
        SceneObject* name = PlayerInput::Find("Interface/Canvas/Safe Area/Screens/Window - Building Details");
        if (name == nullptr) return false;
        for (const Text* text : name->GetComponentsInChildren<Text>())
            if (text->text == "Ava battlefield hospital") return true;
        return false;
    })) << "the details show the battlefield hospital";
}

TEST_F(AvANoticesTapsTest, TheEventsWindowListsTheDuel) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    ASSERT_TRUE(Pump([] {
        auto* screens = ServiceLocator::Get<ScreenManager>();
        BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        return current != nullptr && current->Object().Name() == "Window - Events";
    }));
    UIWindowEvents* window = ServiceLocator::Get<UIWindowEvents>();
    ASSERT_NE(window, nullptr);
    bool listed = false;
    // A row may have no active event, so that is tested before its id is read. The rows are read
    // once, without waiting: the duel has to be listed as soon as the window is the current
    // screen.
    for (UIEventListing* row : window->EventListings())
        listed = listed || (row->ActiveEvent && row->ActiveEvent->Id == kAvAFixtureEventId);
    EXPECT_TRUE(listed);
}

// A player of alliance 77 logged in on the duel's battlefield (kingdom 512).
class AvABattlefieldTapsTest : public LoadedGameTest {
  protected:
    // The base is built without Root::Started here, because the login data must be on disk first:
    // files are written, the server is reset, and only then is the root made and started.
    AvABattlefieldTapsTest() {
        Screen::SetSize(1080, 1920);
        // The files go to the directory named by the environment variable; the fixtures in the
        // source tree are only read.
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        std::filesystem::create_directories(fixtures);
        member_ = fixtures / "initGame-alliance.json";
        // Overwriting matters when an interrupted run has left its copy behind: copy_file would
        // otherwise fail on the existing file.
        std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/initGame-alliance.json", member_,
                                   std::filesystem::copy_options::overwrite_existing);
        std::ifstream source(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/entry.json");
        // The whole login entry is kept and just four fields of its user are replaced, so the rest
        // of the player stays as in the shared fixture. A missing "msg" or "user" throws at once.
        JsonNode entry = boost::json::parse(std::string(std::istreambuf_iterator<char>(source), {}));
        JsonObject& user = entry.at("msg").at("user").as_object();
        user["k"] = 512;
        user["x"] = 300;
        user["y"] = 16400;
        user["allianceId"] = 77;
        login_ = fixtures / "entry.json";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the server is reset.
        std::ofstream(login_) << boost::json::serialize(entry);
        dev.Reset();
        MakeRoot();
        root->Start();
        UseServerTerms();
    }
    ~AvABattlefieldTapsTest() override {
        // The game is ended before its files go. Left in place, they would still be there for a
        // later test using the same directory.
        EndGame();
        std::filesystem::remove(member_);
        std::filesystem::remove(login_);
    }
    std::filesystem::path member_;
    std::filesystem::path login_;
};

TEST_F(AvABattlefieldTapsTest, TheMapShowsTheScoreBoardWithItsCountdownAndTheHospitalButton) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("AvaEventStageTimerBattle"); }));
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    // The user is tested before it is asked. This confirms that the edited login really put the
    // player on the battlefield, which the rest of the test builds on.
    ASSERT_TRUE(Game::Instance().m_User && Game::Instance().m_User->IsInAvABattlefield());
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*switchView); }));
    ASSERT_TRUE(Pump([] { return !GameManager::inCityView; }));

    UIComponentAvAStatus* board = UIComponentAvAStatus::Find();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Pump([&] { return board->Object().ActiveInHierarchy(); })) << "the HUD shows the score board";
    // rfind with position 0 can match at the very start only, so this is a "starts with" test; the
    // remaining time behind the prefix keeps changing and is left out.
    ASSERT_TRUE(Pump([&] { return board->_endsInText->text.rfind("Battle ends in <b><color=red>", 0) == 0; }))
        << board->_endsInText->text;
    // The noparse tags keep the "<" from opening a rich text tag, so the player reads "<BGR> "
    // followed by the name.
    EXPECT_EQ(board->_userSide->_name->text.rfind("<noparse><</noparse>BGR> ", 0), 0u) << "escaped";
    EXPECT_EQ(board->_opponentSide->_name->text, "<noparse><</noparse>RDG> Red Dust Gang");
    EXPECT_EQ(board->_userSide->_points->text, "1,500");
    EXPECT_EQ(board->_opponentSide->_points->text, "1,200");
    // The slider shows the player's share of both scores: 1500 / (1500 + 1200), about 0.556.
    EXPECT_NEAR(board->_slider->value(), 1500.0 / 2700.0, 1e-4);
    EXPECT_TRUE(UIAvAHospitalButton::Find()->IsVisible());
    EXPECT_EQ(LayoutProblemsOfMap(), "");

    // The opponent scores: the board follows the push.
    JsonObject stats;
    // The pushed value is a new total and not an increase: 1,200 becomes 3,300, not 4,500.
    stats["points"] = 3300;
    ASSERT_GE(dev.Push("onUpdateAvAOpponent", stats), 1);
    ASSERT_TRUE(Pump([&] { return board->_opponentSide->_points->text == "3,300"; }));
    // The share falls to 1500 / (1500 + 3300) = 0.3125. The slider is read without another wait,
    // so it has to move no later than the text.
    EXPECT_NEAR(board->_slider->value(), 1500.0 / 4800.0, 1e-4);
}

// On the battlefield's map the two starting zones are outlined; the map's AvA minimap button opens
// the duel's minimap, over which the score board and the notices move to the "Over UI" layer (they
// stay drawn and touched over the minimap), and back to "Default" when it closes.
TEST_F(AvABattlefieldTapsTest, TheStartingZonesShowAndTheMinimapLiftsTheDuelsWidgetsOverIt) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return ava::CurrentAvAKind() != nullptr; }));
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*switchView); }));
    ASSERT_TRUE(Pump([] { return !GameManager::inCityView; }));
    ASSERT_TRUE(Pump([] {
        // The view may not exist yet when the map opens, so it is looked up on each try and its
        // borders are asked for only once it is found.
        return FindObjectOfType<ava::AvAStartingZonesView>() != nullptr &&
               FindObjectOfType<ava::AvAStartingZonesView>()->HasZonesBorders();
    })) << "the starting zones' outline on the battlefield kingdom";
    const auto* zones = FindObjectOfType<ava::AvAStartingZonesView>();
    auto* outline = zones->StartingZone()->GetComponent<ava::AvAStartingZone>();
    ASSERT_NE(outline, nullptr);
    EXPECT_NE(outline->_topLine.Line(), nullptr);
    EXPECT_NE(outline->_bottomLine.Line(), nullptr);

    UIComponentAvAStatus* board = UIComponentAvAStatus::Find();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Pump([&] { return board->Object().ActiveInHierarchy(); }));
    UIAvANotification* notices = UIAvANotification::Instance();
    ASSERT_NE(notices, nullptr);
    // The starting state, so that the "Over UI" layer seen later can be put down to the minimap.
    EXPECT_EQ(board->_canvas->EffectiveSortingLayer(), SortingLayer::Default);

    MapUIView* map = MapUIView::Instance();
    ASSERT_NE(map, nullptr);
    Button* minimap = map->_openMiniMapAvAButton.Get();
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(Pump([&] {
        // Being active is tested first, so no tap is tried while the button is hidden.
        return minimap->Object().ActiveInHierarchy() && PlayerInput::TapIfReached(minimap->Object());
    }));
    ASSERT_TRUE(Pump([] {
        const BaseScreen* current = ScreenManager::Find()->Current.Get();
        return current != nullptr && current->Object().Name() == UIWindowAvAMiniMap::kScreenName;
    }));
    ASSERT_TRUE(Pump([&] { return board->_canvas->EffectiveSortingLayer() == SortingLayer::OverUI; }));
    // Only the board is waited for; the notices are read right after, so they must have changed
    // layer by then.
    EXPECT_EQ(notices->_canvas->EffectiveSortingLayer(), SortingLayer::OverUI);
    // The minimap's status switch takes the board back down, and up again.
    auto* window = ScreenManager::Find()->Current.Get()->Object().GetComponent<UIWindowAvAMiniMap>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(window->_toggleStatusButton->Object()); }));
    // Waiting for the layer between the two taps makes sure the first has taken effect before the
    // switch is tapped again.
    ASSERT_TRUE(Pump([&] { return board->_canvas->EffectiveSortingLayer() == SortingLayer::Default; }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(window->_toggleStatusButton->Object()); }));
    // The board has to be lifted again before the window closes; otherwise finding it on "Default"
    // afterwards would prove nothing about closing.
    ASSERT_TRUE(Pump([&] { return board->_canvas->EffectiveSortingLayer() == SortingLayer::OverUI; }));
    // Closed, the minimap leaves both on the default layer.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(window->_close->Object()); }));
    ASSERT_TRUE(Pump([&] { return board->_canvas->EffectiveSortingLayer() == SortingLayer::Default; }));
    EXPECT_EQ(notices->_canvas->EffectiveSortingLayer(), SortingLayer::Default);
}
}  // namespace
}  // namespace bluegray::integration
