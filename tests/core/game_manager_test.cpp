/*
 * Drives a GameManager through start, reset, re-login, pause and destruction, and checks the calls
 * its neighbours record and the state it leaves behind. Time passes only when a test steps the
 * engine, so the waits of the start routine can be counted in frames. Take() empties the call
 * list, and most tests use it to look at one phase at a time. Loading screens are counted as
 * blocks under a reason, where "gameStart" is the start's and the empty reason is the re-login's.
 * Events, tiles and progress flags are static and much of the other state sits in
 * Game::Instance(), so it is reached without going through the controller.
 */
#include "core/game/game_manager.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/connected_screens.hpp"
#include "core/game/game_start_intake.hpp"
#include "core/ports/relogin_port.hpp"
#include "foundation/engine/snow_switch_port.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/text/bool_setting.hpp"
#include "game_fixture.hpp"
#include "model/ports/player_loader_events_port.hpp"
#include "model/state/march_preset.hpp"
#include "platform/audio/audio_source.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/store_screens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace bluegray::testing {
namespace {

using Calls = std::vector<std::string>;

// Puts an expected list together from parts, so the calls of a reset, which several tests share,
// can be set in the middle of a longer sequence.
Calls Join(std::initializer_list<Calls> parts) {
    Calls out;
    for (const Calls& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST_F(GameManagerTest, StartRunsItsStepsInOrderThenWaitsForTheCityView) {
    SceneObject* cityView = SceneObject::Create("City View");
    services_.cityView = cityView;
    // The first two asks find nothing and the third finds the view. With one ask per frame from
    // the second frame on, that gives asks in frames 2, 3 and 4, and the window is stored in frame
    // 5.
    services_.cityViewAfterAsks = 2;
    int tilesLoaded = 0;
    Subscription tiles = GameManager::OnCityTilesLoaded.Subscribe([&] {
        ++tilesLoaded;
        // The event is written into the neighbours' own list, so its place after CityBuildings and
        // before the reset is part of the comparison below.
        services_.calls.push_back("OnCityTilesLoaded");
    });

    GameManager* controller = MakeController();
    Steps(1);  // the start routine's first frame is spent waiting
    EXPECT_TRUE(services_.calls.empty());

    Steps(1);
    const Calls first = Join({
        {"SetIsInMainScene(true)", "CityTiles", "CityBuildings", "OnCityTilesLoaded"},
        ResetDataCalls(),
        {"ResetAccountManager", "BlockUI(gameStart)", "ActivateGooglePlayGames", "FindCityView"},
    });
    // The whole list is compared, so an added, missing or moved call in the start fails here.
    EXPECT_EQ(services_.Take(), first);
    EXPECT_NE(controller->Intake(), nullptr) << "subscribed to the session's streams";
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeldBy("gameStart"), 1);

    Steps(1);
    EXPECT_EQ(services_.Take(), (Calls{"FindCityView"}));
    Steps(1);
    EXPECT_EQ(services_.Take(), (Calls{"FindCityView"}));  // found now; one more frame passes
    // The view was found in this frame, but the routine waits one more before it stores it. Code
    // that runs in between still reads a null window.
    EXPECT_EQ(controller->uiWindows.cityView.Get(), nullptr);
    Steps(1);
    EXPECT_TRUE(services_.Take().empty());
    EXPECT_EQ(controller->uiWindows.cityView.Get(), cityView);
    EXPECT_EQ(UIWindow::current(), cityView) << "the launcher window";
    // Once the view is found the routine must stop asking. Three more frames without any call show
    // that it has ended its search.
    Steps(3);
    EXPECT_TRUE(services_.calls.empty());
    EXPECT_EQ(tilesLoaded, 1);
}

TEST_F(GameManagerTest, StartEmptiesTheTilesItCopiedAndLeavesFiftyThreeEmptySlots) {
    SceneObject* a = SceneObject::Create("Tile A");
    SceneObject* b = SceneObject::Create("Tile B");
    // The null entry in the middle must not end the walk: Tile B, which follows it, still has to
    // be marked.
    services_.tiles = {a, nullptr, b};
    services_.cityView = SceneObject::Create("City View");
    MakeController();
    Steps(2);

    const Calls calls = services_.Take();
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    EXPECT_LT(at("MarkCityTileEmpty(Tile A)"), at("MarkCityTileEmpty(Tile B)"));
    EXPECT_LT(at("MarkCityTileEmpty(Tile B)"), at("ClearMarchManagerMarches"));
    // The list is refilled with null pointers rather than emptied. Its size stays
    // BuildingTileCount, so a slot can still be indexed before any building is loaded.
    EXPECT_EQ(GameManager::buildingTiles.size(), GameManager::BuildingTileCount);
    EXPECT_TRUE(std::all_of(GameManager::buildingTiles.begin(), GameManager::buildingTiles.end(),
                            [](const auto& slot) { return slot == nullptr; }));
}

TEST_F(GameManagerTest, ResetDataEmptiesTheSessionStateButKeepsTheEvents) {
    GameManager* controller = MakeController();
    Game& game = Game::Instance();
    SceneObject* kingdomView = SceneObject::Create("Kingdom View");
    SceneObject* child = SceneObject::Create("Layer", kingdomView);
    controller->uiWindows.kingdomView = kingdomView;

    // One entry only, a length other than BuildingTileCount, so the check after the reset proves
    // that the list is rebuilt to full size and not merely nulled in place.
    GameManager::buildingTiles = {std::make_shared<Building>()};
    GameManager::activeTileId = 12;
    GameManager::isDailyQuestInProgress = GameManager::isAllianceQuestInProgress =
        GameManager::isVipQuestInProgress = true;
    GameManager::isTrainingTroopsInProgress = GameManager::isHealingTroopsInProgress = true;
    GameManager::isAvAHealingTroopsInProgress = GameManager::isLiberatingTroopsInProgress = true;
    controller->PlayerMarchesInfo().push_back(std::make_shared<PlayerMarchCacheResource>());
    controller->PlayerGatheringsInfo().push_back(std::make_shared<PlayerGatheringCacheResource>());
    controller->PlayerIncomingMarches().push_back(std::make_shared<IncomingMarch>());
    // Slots 38 and 70 must be replaced by empty researches, and slot 0, not filled here, must
    // exist afterwards as well. Slot 71 lies past the last research type, so the reset leaves it
    // alone and its level stays 4.
    game.m_Researches[38] = std::make_shared<Research>(5, 9);
    game.m_Researches[70] = std::make_shared<Research>(2, 3);
    game.m_Researches[71] = std::make_shared<Research>(4, 4);  // beyond the research types
    game.m_InAppPurchaseStoreItems.push_back(std::make_shared<IAPStoreProduct>());
    game.m_Bookmarks.push_back(std::make_shared<Bookmark>());
    game.MarchPresetsList.push_back(std::make_shared<MarchPreset>());
    game.MarchPresets[1] = std::make_shared<JsonNode>();
    game.m_HealTroopsTimer = std::make_shared<HealTroopsTimer>(JsonNode(JsonObject{}));
    game.AvAHealTimer = std::make_shared<HealTroopsTimer>(JsonNode(JsonObject{}));
    game.CollectingQuestsInProgress[1] = std::make_shared<CityQuest>(JsonNode(JsonObject{}));
    game.CollectedOkQuests[2] = std::make_shared<CityQuest>(JsonNode(JsonObject{}));
    game.BlackMarketItems.push_back(nullptr);  // an entry; the item kinds are the items subsystem's
    game.AvAEvent = std::make_shared<AvAGameEvent>();
    // The reverse of the other members: it starts as null and the reset has to create it, whereas
    // AllianceResearchInProgress must be null afterwards.
    game.AllianceResearchDonated = nullptr;
    game.OffensiveRallies()[7] = std::make_shared<Rally>();
    game.ActiveMarchesCapacity() = 4;
    int gold = 0;
    // Subscribed before the reset and fired after it. If the reset dropped subscribers, gold would
    // stay 0 instead of becoming 42.
    Subscription goldWatch = GameManager::UpdateGoldAmount.Subscribe(
        [&](std::uint32_t amount) { gold = static_cast<int>(amount); });

    session_->UserId = "77";
    controller->ResetData();

    EXPECT_EQ(services_.Take(), ResetDataCalls());
    EXPECT_EQ(session_->UserId, "");
    EXPECT_EQ(GameManager::buildingTiles,
              std::vector<std::shared_ptr<Building>>(GameManager::BuildingTileCount));
    EXPECT_EQ(GameManager::activeTileId, -1);
    for (bool flag : {GameManager::isDailyQuestInProgress, GameManager::isAllianceQuestInProgress,
                      GameManager::isVipQuestInProgress, GameManager::isTrainingTroopsInProgress,
                      GameManager::isHealingTroopsInProgress, GameManager::isAvAHealingTroopsInProgress,
                      GameManager::isLiberatingTroopsInProgress}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_TRUE(controller->PlayerMarchesInfo().empty());
    EXPECT_TRUE(controller->PlayerGatheringsInfo().empty());
    EXPECT_TRUE(controller->PlayerIncomingMarches().empty());
    // ASSERT rather than EXPECT, because the next two lines dereference the slot.
    for (int slot : {0, 38, 70}) {
        ASSERT_NE(game.m_Researches[slot], nullptr) << slot;
        EXPECT_EQ(game.m_Researches[slot]->level, 0) << slot;
        EXPECT_EQ(game.m_Researches[slot]->maxLevel, 0) << slot;
    }
    EXPECT_EQ(game.m_Researches[71]->level, 4);
    EXPECT_TRUE(game.m_InAppPurchaseStoreItems.empty());
    EXPECT_TRUE(game.m_Bookmarks.empty());
    EXPECT_TRUE(game.MarchPresetsList.empty());
    EXPECT_TRUE(game.MarchPresets.empty());
    EXPECT_EQ(game.m_HealTroopsTimer, nullptr);
    EXPECT_EQ(game.AvAHealTimer, nullptr);
    EXPECT_TRUE(game.CollectingQuestsInProgress.empty());
    EXPECT_TRUE(game.CollectedOkQuests.empty());
    EXPECT_TRUE(game.BlackMarketItems.empty());
    EXPECT_EQ(game.AvAEvent, nullptr);
    EXPECT_NE(game.AllianceResearchDonated, nullptr);
    EXPECT_EQ(game.AllianceResearchInProgress, nullptr);
    EXPECT_TRUE(game.OffensiveRallies().empty());
    EXPECT_EQ(game.ActiveMarchesCapacity(), 0);
    // The view and its child layer are each asked for their own active flag, so switching off the
    // parent alone would not be enough.
    EXPECT_FALSE(kingdomView->ActiveSelf());
    EXPECT_FALSE(child->ActiveSelf());

    GameManager::UpdateGoldAmount.Invoke(42);
    EXPECT_EQ(gold, 42);
}

TEST_F(GameManagerTest, ReInitGameResetsShowsTheLoadingScreenAndLogsInFromTheGate) {
    GameManager* controller = MakeController();
    SceneObject* blockingCanvas = SceneObject::Create("Blocking Canvas");
    SceneObject::Create("UIManager")->AddComponent<UIManager>()->BlockingCanvas = blockingCanvas;
    int relogins = 0;
    Subscription watch = GameManager::Lifecycle.ReLogin.Subscribe([&] { ++relogins; });
    // No frame has been stepped, so the start routine has recorded nothing yet and the list holds
    // the re-login's calls alone. The reset comes first and the login last, so the login begins on
    // emptied session state.
    controller->ReInitGame(std::nullopt);
    EXPECT_EQ(services_.Take(),
              Join({ResetDataCalls(), {"ResetAccountManager", "HideAllScreens", "StartLogin"}}));
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeldBy(""), 1) << "the loading screen, without a metric";
    EXPECT_FALSE(blockingCanvas->ActiveSelf());
    EXPECT_EQ(relogins, 1);

    // Default-constructed parameters still count as given. What decides between StartLogin(params)
    // with push messaging and the plain StartLogin is whether parameters are passed, not what they
    // contain.
    controller->InitGame(LoginParams{});
    const Calls withParams = services_.Take();
    EXPECT_EQ(withParams.front(), "StartPushMessaging");
    EXPECT_EQ(withParams.back(), "StartLogin(params)");

    controller->InitGame();
    const Calls without = services_.Take();
    EXPECT_EQ(std::count(without.begin(), without.end(), "StartPushMessaging"), 0)
        << "only with login parameters";
}

// One row of the background and return table.
struct PauseCase {
    // The fields up to tutorial describe the situation, and the last three are the expected
    // results. disconnects is checked only in the rows that leave, hidesScreens and relogs only in
    // those that return. All three default to false, so a short row such as "leave, store open"
    // expects the connection to be kept.
    const char* name;
    bool paused;
    std::vector<std::string> open;
    bool battlePass = false;
    bool purchasing = false;
    bool overlay = false;
    // Defaults to a chosen side, because a player without one (None) takes a different path on
    // return.
    PlayerSide side = PlayerSide::North;
    bool tutorial = false;
    bool disconnects = false;   // going to the background
    bool hidesScreens = false;  // returning
    bool relogs = false;        // returning
};

TEST_F(GameManagerTest, BackgroundAndReturnKeepTheConnectionOnlyForTheListedScreens) {
    // This name is not among those added to connected_screens below, and its rows differ from
    // theirs. Leaving with the Facebook modal open keeps the connection too, but returning hides
    // the screens, while a listed screen such as the store stays open.
    const std::string F = UIModalFacebookConnect::kScreenName;
    // The screens the domains' modules name as keeping the connection in the program.
    const char* const StoreWindow = store_screens::Store;
    const char* const SpeedUpsScreen = items_screens::SpeedUps;
    const char* const MailWindow = "Window - Mail";
    const char* const PiggybankWindow = "Piggybank Event Window";
    const char* const PlayerProfileWindow = "Window - Player Profile";
    const char* const PlayerProfileModal = "Modal - Player Profile";
    // Registers the names for the length of this test. The registry is shared by the program, so
    // the destructor takes them out again, also when the test ends early.
    struct Kept {
        std::vector<std::string> names;
        explicit Kept(std::vector<std::string> kept) : names(std::move(kept)) {
            for (const std::string& name : names) connected_screens::Add(name);
        }
        ~Kept() {
            for (const std::string& name : names) connected_screens::Remove(name);
        }
    } kept(
        {StoreWindow, SpeedUpsScreen, MailWindow, PiggybankWindow, PlayerProfileWindow, PlayerProfileModal});
    // On return the two results vary independently. With nothing open the screens are hidden and a
    // login follows. A running purchase or the sign-in overlay hides them without a login. Battle
    // pass details, a missing side or a running tutorial log in without the extra hiding, and a
    // listed screen such as the store or mail does neither.
    const PauseCase cases[] = {
        {"leave, nothing open", true, {}, false, false, false, PlayerSide::North, false, true},
        {"leave, store open", true, {StoreWindow}},
        {"leave, speed-ups open", true, {SpeedUpsScreen}},
        {"leave, mail open", true, {MailWindow}},
        {"leave, piggy bank open", true, {PiggybankWindow}},
        {"leave, profile window open", true, {PlayerProfileWindow}},
        {"leave, profile modal open", true, {PlayerProfileModal}},
        {"leave, facebook modal open", true, {F}},
        {"leave, purchase running", true, {}, false, true},
        {"leave, sign-in overlay", true, {}, false, false, true},
        {"leave, battle pass details", true, {}, true, false, false, PlayerSide::North, false, true},
        {"return, nothing open", false, {}, false, false, false, PlayerSide::North, false, false, true, true},
        {"return, store open", false, {StoreWindow}},
        {"return, mail open", false, {MailWindow}},
        {"return, only facebook modal",
         false,
         {F},
         false,
         false,
         false,
         PlayerSide::North,
         false,
         false,
         true,
         false},
        {"return, battle pass details",
         false,
         {},
         true,
         false,
         false,
         PlayerSide::North,
         false,
         false,
         false,
         true},
        {"return, purchase running",
         false,
         {},
         false,
         true,
         false,
         PlayerSide::North,
         false,
         false,
         true,
         false},
        {"return, sign-in overlay",
         false,
         {},
         false,
         false,
         true,
         PlayerSide::North,
         false,
         false,
         true,
         false},
        {"return, no side yet", false, {}, false, false, false, PlayerSide::None, false, false, false, true},
        {"return, tutorial running",
         false,
         {},
         false,
         false,
         false,
         PlayerSide::South,
         true,
         false,
         false,
         true},
    };
    GameManager* controller = MakeController();
    // The loop writes each row's side through this record, so it must exist before the first case.
    Game::Instance().m_User = std::make_shared<User>();

    for (const PauseCase& c : cases) {
        // Each case starts as after a finished game start: no loading screen held.
        controller->ReleaseStartBlock();
        services_.openScreens = {c.open.begin(), c.open.end()};
        services_.battlePassOpen = c.battlePass;
        services_.purchasing = c.purchasing;
        services_.tutorial = c.tutorial;
        services_.signInOverlay = c.overlay;
        Game::Instance().m_User->PlayerSide = c.side;
        // Empties the list after the set-up of the case, so the calls taken below belong to the
        // pause or return alone.
        services_.Take();
        // The blocks are compared as a difference, so a case does not depend on what was held
        // before it.
        const int blocksBefore = InterfaceBlocking::Instance().BlocksHeldBy("");

        // The eleven leaving rows come one after another, all with the value true. Each must reach
        // the controller again, since the two calls checked below are expected in every one of
        // them.
        engine_.SetPaused(c.paused);
        const Calls calls = services_.Take();
        const auto has = [&](const char* call) {
            return std::find(calls.begin(), calls.end(), call) != calls.end();
        };
        const int blocked = InterfaceBlocking::Instance().BlocksHeldBy("") - blocksBefore;
        if (c.paused) {
            // Disconnecting goes behind the loading screen.
            EXPECT_EQ(blocked, c.disconnects ? 1 : 0) << c.name;
            EXPECT_TRUE(has("DeactivateOnboardingPanels")) << c.name;  // in every case
            EXPECT_TRUE(has("HideQuestHelperHighlight")) << c.name;
        } else {
            EXPECT_EQ(has("StartLogin"), c.relogs) << c.name;
            EXPECT_EQ(blocked, c.relogs ? 1 : 0) << c.name;
            // A re-login hides the screens itself; count the hiding of the return step alone.
            const auto hides = std::count(calls.begin(), calls.end(), "HideAllScreens") - (c.relogs ? 1 : 0);
            EXPECT_EQ(hides, c.hidesScreens ? 1 : 0) << c.name;
        }
    }
}

TEST_F(GameManagerTest, EveryPauseIsWrittenToTheCrashReportersLog) {
    // No frame is stepped, so the log entries must be written even before the start routine has
    // run.
    MakeController();
    engine_.SetPaused(true);
    engine_.SetPaused(false);
    std::vector<std::string> logs;
    for (const auto& record : CrashReporter::Instance().Records()) {
        // The reporter may hold other records as well. Filtering by kind and prefix leaves just
        // the pause entries, still in their order.
        if (record.kind == CrashReporter::Kind::Log && record.text.starts_with("Application paused")) {
            logs.push_back(record.text);
        }
    }
    EXPECT_EQ(logs, (std::vector<std::string>{"Application paused True", "Application paused False"}));
}

TEST_F(GameManagerTest, SnowEffectSwitchIsStoredAsTextAndDefaultsOn) {
    EXPECT_TRUE(GameManager::IsSnowFXOn());
    EXPECT_EQ(Settings::Instance().GetString(GameManager::SnowFXKey), "True");
    GameManager::SetIsSnowFXOn(false);
    // Drops the settings held in memory, so the next read can only find what was really saved. Had
    // the switch changed memory alone, the "False" expected below would be lost.
    Settings::ResetInstance();  // saved at once
    EXPECT_EQ(Settings::Instance().GetString(GameManager::SnowFXKey), "False");
    EXPECT_FALSE(GameManager::IsSnowFXOn());
}

TEST_F(GameManagerTest, StoreTabCountersStartWithTwelveTabsAtZero) {
    GameManager* controller = MakeController();
    const auto& counters = controller->StoreTabNotificationsRX.Value();
    // ASSERT, because the loop at the end would pass without checking anything if the map were
    // empty.
    ASSERT_EQ(counters.size(), 12u);
    EXPECT_EQ(counters.count(static_cast<StoreTab>(2)), 0u);  // the chain promotion has no badge
    for (const auto& [tab, count] : counters) EXPECT_EQ(count, 0);
}

TEST_F(GameManagerTest, UnreadMessagesAddTheirThreeCounters) {
    Game& game = Game::Instance();
    game.m_UnreadConversations = 2;
    game.m_UnreadReports = 3;
    game.m_UnreadSystemMessages = 1;
    std::vector<int> seen;
    Subscription watch =
        GameManager::UpdateUnreadMessages.Subscribe([&](std::int32_t n) { seen.push_back(n); });
    GameManager::UpdateUnreadMessagesDelegates();
    // 2 + 3 + 1 gives 6. The one-element list also shows that the event fires once with the sum,
    // not once for each counter.
    EXPECT_EQ(seen, std::vector<int>{6});
}

TEST_F(GameManagerTest, ASubscriptionMadeTwiceIsCalledTwiceAndRemovedOneAtATime) {
    int calls = 0;
    auto handler = [&] { ++calls; };
    // Each Subscribe makes an entry of its own, even for the same handler. The first firing
    // therefore adds 2, and after one of the two is disposed the next adds 1, giving 3.
    Subscription first = GameManager::OnRefreshUser.Subscribe(handler);
    Subscription second = GameManager::OnRefreshUser.Subscribe(handler);
    GameManager::OnRefreshUser.Invoke();
    EXPECT_EQ(calls, 2);
    first.Dispose();
    GameManager::OnRefreshUser.Invoke();
    EXPECT_EQ(calls, 3);

    // A subscriber that leaves inside its own callback ends the firing cleanly.
    Subscription self;
    self = GameManager::OnRefreshUser.Subscribe([&] { self.Dispose(); });
    GameManager::OnRefreshUser.Invoke();
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace bluegray::testing

namespace bluegray::testing {
namespace {

TEST_F(GameManagerTest, TheLayersBelowReachTheControllerOnlyWhileItLives) {
    EXPECT_FALSE(Ports::IsProvided<ReLoginPort>());
    // Asking for this port is allowed without a controller: the caller gets an answer that says no
    // controller exists. After the controller is destroyed the same holds, and RoutineHost() is
    // null.
    EXPECT_FALSE(Ports::Get<GameControllerPort>().Exists());
    GameManager* controller = MakeController();
    for (bool provided : {Ports::IsProvided<ReLoginPort>(), Ports::IsProvided<GameControllerPort>(),
                          Ports::IsProvided<PlayerLoaderEventsPort>(), Ports::IsProvided<SnowSwitchPort>()}) {
        EXPECT_TRUE(provided);
    }

    // The connection monitor's reconnect and the loading screen's watchdog both log in again.
    Ports::Get<ReLoginPort>().InitGame(std::nullopt, false);
    // The last call is the plain StartLogin, so the empty optional went through the port as "no
    // parameters".
    EXPECT_EQ(services_.Take().back(), "StartLogin");
    Ports::Get<GameControllerPort>().InitGame(true);
    EXPECT_EQ(services_.Take().back(), "StartLogin");

    SceneObject* view = SceneObject::Create("Kingdom View");
    EXPECT_EQ(Ports::Get<GameControllerPort>().RoutineHost(), controller);
    Ports::Get<GameControllerPort>().SetActiveView(view);
    EXPECT_EQ(GameManager::ActiveView.Get(), view);

    // The player data loader's events reach the controller's shared events.
    std::uint32_t gold = 0;
    Subscription goldWatch =
        GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { gold = amount; });
    // The port carries the amount as text, and it must arrive at the typed event as the number
    // 250.
    Ports::Get<PlayerLoaderEventsPort>().Raise(PlayerLoaderEvent::UpdateGoldAmount, "250");
    EXPECT_EQ(gold, 250u);
    int points = 0;
    Subscription pointsWatch = GameManager::UpdateEventPoints.Subscribe([&] { ++points; });
    // Raise fires within the call, while Post only queues the event until a later frame. That is
    // why the counter is still 0 right after it and 1 after one step.
    Ports::Get<PlayerLoaderEventsPort>().Post(PlayerLoaderEvent::UpdateEventPoints);
    EXPECT_EQ(points, 0) << "posted: it fires after the load";
    Steps(1);
    EXPECT_EQ(points, 1);

    // Destroying the object must withdraw what the controller provided. Otherwise the lower layers
    // would go on calling a controller that is gone.
    DestroyImmediate(&controller->Object());
    EXPECT_FALSE(Ports::IsProvided<ReLoginPort>());
    EXPECT_FALSE(Ports::Get<GameControllerPort>().Exists());
    EXPECT_EQ(Ports::Get<GameControllerPort>().RoutineHost(), nullptr);
}

}  // namespace
}  // namespace bluegray::testing

namespace bluegray::testing {
namespace {

TEST_F(GameManagerTest, StartSwitchesToTheInGameMusic) {
    // The sound manager, its source and both clips are in place before the controller is made,
    // because the switch of music belongs to the controller's start.
    SceneObject* holder = SceneObject::Create("_SoundManager");
    AudioSource* music = SceneObject::Create("Music", holder)->AddComponent<AudioSource>();
    SoundManager* sound = holder->AddComponent<SoundManager>();
    sound->audioSourceMusic = music;
    sound->loadingGameMusic = std::make_shared<const AudioClip>(AudioClip{"loading", 1});
    sound->inGameMusic = std::make_shared<const AudioClip>(AudioClip{"inGame", 1});
    MakeController();

    // Each 0.03 s wait takes two 0.02 s frames: 50 steps down and 50 up take 4 s in all.
    for (int i = 0; i < 250; ++i) engine_.Step(0.02);
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->name, "inGame");
    EXPECT_TRUE(music->IsPlaying());
    // The volume goes all the way down and up again, so full volume at the end shows that the
    // second half of the fade has finished too.
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
}

}  // namespace
}  // namespace bluegray::testing
