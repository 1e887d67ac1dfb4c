// The map-view HUD and the march buttons: which map buttons show by product, events and
// battlefield; the kingdom-versus-kingdom event chosen; landmark cycling with 0, 1 and 4
// landmarks; the jumps; the incoming-march icon, frame colour and button; the march menu count.
#include <gtest/gtest.h>

#include "support/stub_event.hpp"

#include <optional>
#include <string>
#include <vector>

#include "hud/map/map_ui_view.hpp"
#include "hud/map/ui_component_coordinates_notification.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "items/ports/item_marches_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "switch_view_fixture.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::testing {
namespace {

using Product = ZOLT::GameSwitcher::Game;
using ZOLT::GameSwitcher::GameSwitcherSettings;
using Scope = GameEvent::EventScope;
using State = GameEvent::EventState;

// Answers the question whether a defensive rally aims at the player with a plain flag, so a test
// can change the answer without building marches for it.
struct RalliesOnPlayer : ItemMarchesPort {
    bool rallies = false;
    bool DefensiveRalliesOnUser() const override { return rallies; }
};

// Turns each camera request into a line of text, in call order, so one comparison checks the
// target, the number of jumps and their sequence.
struct RecordingMap : HudMapPort {
    std::vector<std::string> calls;
    void CenterGridPosition(std::int32_t x, std::int32_t y, std::int32_t k) override {
        calls.push_back("centre " + std::to_string(x) + "," + std::to_string(y) + " in " + std::to_string(k));
    }
    void CenterOnWarZone(std::int32_t kingdom) override {
        calls.push_back("war zone " + std::to_string(kingdom));
    }
};

// Builds an event whose state is set directly through StubState, so a test needs no start or end
// times to get a finished or announced one.
std::shared_ptr<GameEvent> MapEvent(Scope scope, State state, const std::string& type = "") {
    auto event = std::make_shared<testing::StubEvent<>>();
    event->GameEventScope = scope;
    event->StubState = state;
    event->Type = type;
    return event;
}

// Builds the kingdom-versus-kingdom kind of event, which also carries its kingdoms. An empty list
// gives an event with no opponent to jump to.
std::shared_ptr<KvKGameEvent> Kvk(State state, std::vector<std::int32_t> others, bool multi = false,
                                  const std::string& type = "") {
    auto event = std::make_shared<testing::StubEvent<KvKGameEvent>>();
    event->GameEventScope = Scope::KVKEvent;
    event->StubState = state;
    // The player (kingdom 12) is in none of them, so all are other kingdoms.
    event->AllKingdoms = std::move(others);
    event->IsMultiKvkEvent = multi;
    event->Type = type;
    return event;
}

// Shared setup for the map tests. Much of what they change lives in singletons and static lists
// that outlast a test, so whatever the constructor and the tests put there has to be taken out
// again in the destructor.
class MapHudTest : public SwitchViewTest {
  protected:
    MapHudTest() {
        Ports::Provide<HudMapPort>(map_);
        Ports::Provide<ItemMarchesPort>(marches_);
        map = MapUIView::Instance();
        auto user = std::make_shared<User>();
        // Kingdom 12 is the player's home in these tests; it is the 12 in the expected jump texts
        // and coordinate strips.
        user->KingdomId = 12;
        bluegray::Game::Instance().m_User = user;
    }
    ~MapHudTest() override {
        // The ports are members of this fixture, so they are withdrawn before they are destroyed;
        // otherwise the registry would be left with an object that is gone.
        Ports::Withdraw<HudMapPort>(map_);
        Ports::Withdraw<ItemMarchesPort>(marches_);
        GameSwitcherSettings::Instance().ActiveGame = product_;
        bluegray::Game& game = bluegray::Game::Instance();
        // Events, rallies, landmarks and marches are emptied because the next test reads the same
        // containers and would start with this one's leftovers.
        game.m_GameEvents.clear();
        game.AvAEvent = nullptr;
        game.m_User = nullptr;
        game.hasWatchtowerBuilding = false;
        game.DefensiveRallies().clear();
        bluegray::Game::KingdomLandmarks.clear();
        controller->PlayerIncomingMarches().clear();
    }
    // A button that no longer exists counts as not shown, so the check can be made without testing
    // the pointer first.
    static bool Shown(const Weak<Button>& b) { return b.Get() != nullptr && b->Object().ActiveSelf(); }
    std::string Strip() const { return map->CoordinatesNotification->_label->text; }
    // Replaces the whole list of incoming marches and raises no update. A test that looks at the
    // frame or the button has to invoke the matching GameManager event afterwards.
    void Incoming(std::vector<March::Type> types) {
        auto& marches = controller->PlayerIncomingMarches();
        marches.clear();
        for (March::Type type : types) {
            auto march = std::make_shared<IncomingMarch>();
            march->MarchType = type;
            marches.push_back(march);
        }
    }

    RecordingMap map_;
    RalliesOnPlayer marches_;
    MapUIView* map = nullptr;
    // Read while the members are initialised, before a test body can switch the product, so the
    // destructor puts back the value that was there before.
    Product product_ = GameSwitcherSettings::Instance().ActiveGame;
};

TEST_F(MapHudTest, TheMapButtonsFollowTheProductTheEventsAndTheBattlefield) {
    ASSERT_NE(map, nullptr);
    // One row is one situation followed by the expected visibility of each map control, in the
    // order of the bool members. The values are positional, so a new member must be added at the
    // same place in every row.
    struct Case {
        const char* what;
        Product product;
        std::vector<std::shared_ptr<GameEvent>> events;
        std::int32_t kingdom;
        AvAStages::Type stage;
        bool warZone, ownMiniMap, kvkMiniMap, landmarks, bookmarks, search, coordinates, avaMiniMap, status;
    };
    // A finished event is enough to show its mini map button, yet the battlefield row holds the
    // same event and expects the button hidden: the battlefield overrides it.
    const auto finishedKvk = MapEvent(Scope::KVKEvent, State::Finished);
    const auto activeWonder = MapEvent(Scope::SuperWonder, State::Active);
    const Case cases[] = {
        {"brv, no events",
         Product::Ironhollow,
         {},
         12,
         {},
         false,
         true,
         false,
         false,
         true,
         true,
         false,
         false,
         false},
        {"brv, a finished kvk",
         Product::Ironhollow,
         {finishedKvk},
         12,
         {},
         false,
         true,
         true,
         false,
         true,
         true,
         false,
         false,
         false},
        {"ebf, no events",
         Product::Emberfall,
         {},
         12,
         {},
         true,
         false,
         false,
         true,
         true,
         true,
         false,
         false,
         false},
        {"ebf, an active super wonder",
         Product::Emberfall,
         {activeWonder},
         12,
         {},
         true,
         true,
         false,
         true,
         true,
         true,
         false,
         false,
         false},
        {"dsk, no events",
         Product::Duskhaven,
         {},
         12,
         {},
         false,
         true,
         false,
         false,
         true,
         true,
         false,
         false,
         false},
        {"battlefield, battle",
         Product::Ironhollow,
         {finishedKvk},
         600,
         AvAStages::Type::Battle,
         false,
         false,
         false,
         false,
         false,
         false,
         true,
         true,
         true},
        {"battlefield, before the battle",
         Product::Ironhollow,
         {},
         600,
         AvAStages::Type::Registration,
         false,
         false,
         false,
         false,
         false,
         false,
         true,
         false,
         true},
    };
    // The rows share one map view, so state left by one row is still there for the next unless it
    // is set again here.
    for (const Case& c : cases) {
        GameSwitcherSettings::Instance().ActiveGame = c.product;
        bluegray::Game& game = bluegray::Game::Instance();
        game.m_GameEvents = c.events;
        game.m_User->KingdomId = c.kingdom;
        game.AvAEvent = std::make_shared<AvAGameEvent>();
        // The stage follows the schedule: the one asked for ends an hour from now.
        const Clock::TimePoint now = Clock::ServerNow();
        // Stages end two hours apart around the chosen one: the stage before it ended an hour ago,
        // it ends in one hour and the next ends in three. Rows with {} take the stage of value
        // zero, so none of their end dates has passed.
        for (int stage = 0; stage <= static_cast<int>(AvAStages::Type::ClaimBy); ++stage)
            game.AvAEvent->Stages.EndDates[static_cast<AvAStages::Type>(stage)] =
                now + std::chrono::hours(2 * (stage - static_cast<int>(c.stage)) + 1);
        // Without this reset, the button switched on by the Emberfall rows would still be on in
        // the Duskhaven row that follows.
        map->_jumpToLandmarksButton->Object().SetActive(false);  // kept as it is outside ebf
        map->SetButtonStates();
        EXPECT_EQ(Shown(map->_jumpToWarzoneButton), c.warZone) << c.what;
        EXPECT_EQ(Shown(map->_openMiniMapOriginalKingdomButton), c.ownMiniMap) << c.what;
        EXPECT_EQ(Shown(map->_openMiniMapKvKButton), c.kvkMiniMap) << c.what;
        EXPECT_EQ(Shown(map->_jumpToLandmarksButton), c.landmarks) << c.what;
        EXPECT_EQ(Shown(map->_bookmarksButton), c.bookmarks) << c.what;
        EXPECT_EQ(map->SearchMapButton->ActiveSelf(), c.search) << c.what;
        EXPECT_EQ(map->_searchCoordinates->Object().ActiveSelf(), c.coordinates) << c.what;
        EXPECT_EQ(Shown(map->_openMiniMapAvAButton), c.avaMiniMap) << c.what;
        EXPECT_EQ(map->_avAStatus->ActiveSelf(), c.status) << c.what;
        // Kingdoms above 511 count as the battlefield: 600 lifts the bottom edge of the holder by
        // 200, while 12 leaves it at 0.
        EXPECT_EQ(map->_componentsHolder->offsetMin().y, c.kingdom > 511 ? 200.0f : 0.0f) << c.what;
        EXPECT_EQ(map->IsAvAMiniMap(), c.kingdom > 511) << c.what;
    }
}

TEST_F(MapHudTest, TheKvkEventIsTheActiveThenTheAnnouncedThenAnyAndTheJumpButtonNeedsOneNotFinished) {
    GameSwitcherSettings::Instance().ActiveGame = Product::Emberfall;
    const auto finished = MapEvent(Scope::KVKEvent, State::Finished);
    const auto announced = MapEvent(Scope::KVKEvent, State::Announced);
    // The finished event stands first, so taking the first match in the list would fail here.
    bluegray::Game::Instance().m_GameEvents = {finished, announced};
    map->SetButtonStates();
    EXPECT_EQ(map->KvKEvent(), announced);
    map->UpdateKvKButton();
    EXPECT_TRUE(Shown(map->_jumpToKvKButton));
    // With nothing else to choose, the finished event is still picked, but the jump button stays
    // hidden for it.
    bluegray::Game::Instance().m_GameEvents = {finished};
    map->SetButtonStates();
    EXPECT_EQ(map->KvKEvent(), finished);
    map->UpdateKvKButton();
    EXPECT_FALSE(Shown(map->_jumpToKvKButton));
    GameSwitcherSettings::Instance().ActiveGame = Product::Ironhollow;
    bluegray::Game::Instance().m_GameEvents = {announced};
    map->UpdateKvKButton();
    EXPECT_FALSE(Shown(map->_jumpToKvKButton)) << "never in brv";
}

TEST_F(MapHudTest, LandmarkPressesVisitTheLandmarksInTurnAndNoLandmarksDoNothing) {
    // In this order each table starts from the first landmark: the index is the layer's own.
    for (std::size_t count : {0u, 4u, 1u}) {
        bluegray::Game::KingdomLandmarks.clear();
        for (std::size_t i = 0; i < count; ++i) {
            auto landmark = std::make_shared<Landmark>();
            // The half shows where the fraction goes: the camera request carries the whole number
            // 100, while the strip prints 100.5.
            landmark->DisplayCoordinates = {static_cast<float>(100 + i) + 0.5f, 200};
            bluegray::Game::KingdomLandmarks.push_back(landmark);
        }
        map_.calls.clear();
        std::vector<std::string> expected;
        // Five presses are one more than the longest table, so four landmarks give 100, 101, 102,
        // 103 and then 100 again.
        for (int press = 0; press < 5; ++press) {
            map->JumpToLandmark();
            if (count > 0) {
                expected.push_back("centre " + std::to_string(100 + press % count) + ",200 in 12");
            }
        }
        EXPECT_EQ(map_.calls, expected) << count << " landmarks";
        // The fifth press has come round to the first landmark, so the strip shows its coordinates
        // and not those of the fourth.
        if (count == 4) {
            EXPECT_EQ(Strip(), "S: 12   X: 100.5   Y: 200");
        }
    }
}

TEST_F(MapHudTest, TheKvkJumpGoesToTheOtherKingdomsWarZoneAndAnEventWithoutOneGoesNowhere) {
    bluegray::Game& game = bluegray::Game::Instance();
    // An active event without other kingdoms has no destination, so the press must leave the
    // recorder empty.
    game.m_GameEvents = {Kvk(State::Active, {})};
    map->JumpToKvk();
    EXPECT_TRUE(map_.calls.empty());
    // The finished event comes first and is passed over for the announced one, whose first
    // kingdom, 7, is the target. The events changed without a call to SetButtonStates, so the jump
    // has to choose its event at the press.
    game.m_GameEvents = {MapEvent(Scope::KVKEvent, State::Finished), Kvk(State::Announced, {7, 9})};
    map->JumpToKvk();
    EXPECT_EQ(map_.calls, (std::vector<std::string>{"war zone 7"}));
    EXPECT_EQ(Strip(), "S: 7   X: 256   Y: 512");
    // Run again after each change of events, so that the mini map kingdom is read with the current
    // event chosen.
    map->SetButtonStates();
    EXPECT_EQ(map->GetMiniMapKingdom(true), 7);
    EXPECT_EQ(map->GetMiniMapKingdom(false), 12);
    game.m_GameEvents = {Kvk(State::Active, {})};
    map->SetButtonStates();
    EXPECT_EQ(map->GetMiniMapKingdom(true), 12) << "no other kingdom: the player's own";

    // Emptied so that the exact comparison below sees the war zone jump alone.
    map_.calls.clear();
    map->JumpToWarZone();
    EXPECT_EQ(map_.calls, (std::vector<std::string>{"war zone 12"}));
    EXPECT_EQ(Strip(), "S: 12   X: 256   Y: 512");
}

TEST_F(MapHudTest, TheIncomingMarchIconNamesTheMostThreateningKind) {
    using T = March::Type;
    struct Case {
        std::vector<March::Type> marches;
        bool rally;
        const char* icon;
    };
    // The first two rows hold the same marches in opposite order, so the position in the list must
    // not decide. A rally on the player outranks an attack and gives an icon even without marches,
    // a friendly kind outranks trade, and gathering alone gives an empty name.
    const Case cases[] = {
        {{T::Scout, T::Attack}, false, "watchtower_attack_icon"},
        {{T::Attack, T::Scout}, false, "watchtower_attack_icon"},
        {{T::Scout, T::Attack}, true, "watchtower_offensive_rally_icon"},
        {{T::Trade, T::Rally}, false, "watchtower_offensive_rally_icon"},
        {{T::Trade}, false, "watchtower_trade_icon"},
        {{T::Trade, T::Reinforce}, false, "watchtower_reinforcements"},
        {{T::RallyJoin, T::Trade}, false, "watchtower_defensive_rally_icon"},
        {{}, true, "watchtower_offensive_rally_icon"},
        {{T::Gather}, false, ""},
    };
    // A defensive rally of the alliance is known in every case; only the marches' answer says
    // whether it aims at the player.
    bluegray::Game::Instance().DefensiveRallies()[1] = std::make_shared<Rally>();
    for (const Case& c : cases) {
        // No update is raised before the icon is read, so its name has to be worked out from the
        // current marches and the rally answer.
        Incoming(c.marches);
        marches_.rallies = c.rally;
        EXPECT_EQ(IncomingMarchIcon(), c.icon);
    }
}

TEST_F(MapHudTest, ARallyOnAnotherMemberIsNoThreatToThePlayer) {
    SceneObject* frame = hud->Object().Find("Incoming Marches Frame");
    ASSERT_NE(frame, nullptr);
    UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find();
    ASSERT_NE(button, nullptr);
    bluegray::Game& game = bluegray::Game::Instance();
    // With the watchtower in place, its absence cannot be what hides the button; the rally answer
    // is the one thing that changes between the two halves.
    game.hasWatchtowerBuilding = true;
    game.DefensiveRallies()[1] = std::make_shared<Rally>();
    Incoming({});
    marches_.rallies = false;
    GameManager::UpdateRally.Invoke();
    EXPECT_FALSE(HasIncomingThreat());
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_FALSE(button->IsShown());

    marches_.rallies = true;
    GameManager::UpdateRally.Invoke();
    EXPECT_TRUE(frame->ActiveSelf());
    // The march list is empty here, so the red comes from the rally alone.
    EXPECT_EQ(frame->GetComponent<WidgetSprite>()->color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(IncomingMarchIcon(), "watchtower_offensive_rally_icon");
}

TEST_F(MapHudTest, TheIncomingFrameAndButtonFollowTheMarchesAndTheWatchtower) {
    SceneObject* frame = hud->Object().Find("Incoming Marches Frame");
    ASSERT_NE(frame, nullptr);
    UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find();
    ASSERT_NE(button, nullptr);
    struct Case {
        std::vector<March::Type> marches;
        bool watchtower;
        bool frameShown;
        Color colour;
        bool buttonShown;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // The frame ignores the watchtower but the button needs it, as the scout row shows: a red
    // frame and no button. Trade and reinforcement together turn the frame blue, and without
    // marches both are hidden.
    const Case cases[] = {
        {{March::Type::Gather}, true, true, red, true},
        {{March::Type::Scout}, false, true, red, false},
        {{March::Type::Trade, March::Type::Reinforce}, true, true, blue, true},
        {{}, true, false, blue, false},
    };
    for (const Case& c : cases) {
        Incoming(c.marches);
        bluegray::Game::Instance().hasWatchtowerBuilding = c.watchtower;
        GameManager::UpdateIncomingMarches.Invoke();
        EXPECT_EQ(frame->ActiveSelf(), c.frameShown);
        // The colour is compared just for a visible frame, so the blue in the last row is never
        // checked.
        if (c.frameShown) {
            EXPECT_EQ(frame->GetComponent<WidgetSprite>()->color, c.colour);
        }
        EXPECT_EQ(button->IsShown(), c.buttonShown);
    }
}

TEST_F(MapHudTest, TheMarchMenuButtonCountsTheMarchesInUse) {
    UIComponentMarchMenuButton* button = UIComponentMarchMenuButton::Find();
    ASSERT_NE(button, nullptr);
    // Before the first update there is no count, and the button starts hidden.
    EXPECT_FALSE(button->IsShown());
    bluegray::Game::Instance().m_ActiveMarchesCapacity = 2;
    button->UpdateButtonState(1);
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(button->_label->text, "1 / 2");
    // More marches than the capacity are shown as they are, "3 / 2", with no clamping to the
    // limit.
    button->UpdateButtonState(3);
    EXPECT_EQ(button->_label->text, "3 / 2");
    button->UpdateButtonState(0);
    EXPECT_FALSE(button->IsShown());
    // Reset by hand because the fixture's destructor does not touch the capacity. A failed EXPECT
    // does not end the test, so this line is still reached.
    bluegray::Game::Instance().m_ActiveMarchesCapacity = 0;
}

TEST_F(MapHudTest, TheMapLayerIsDrawnOnlyOnTheMapAndFullScreenHidesTheHud) {
    // The map view exists before the map is opened, so whether it is drawn is read from its canvas
    // and not from the presence of the object.
    const Canvas* canvas = map->Object().GetComponent<Canvas>();
    EXPECT_FALSE(canvas->Enabled());
    button->OpenMapView();
    // The switch to the map is given a few frames to complete before the canvas and the HUD are
    // looked at.
    Step(3);
    EXPECT_TRUE(canvas->Enabled());
    ASSERT_TRUE(hud->IsVisible());
    // The same call works both ways: the first hides the HUD and leaves the map canvas on, the
    // second brings the HUD back.
    map->ToggleFullscreen();
    EXPECT_FALSE(hud->IsVisible());
    EXPECT_TRUE(canvas->Enabled()) << "the map's own buttons stay";
    map->ToggleFullscreen();
    EXPECT_TRUE(hud->IsVisible());
}

}  // namespace
}  // namespace bluegray::testing
