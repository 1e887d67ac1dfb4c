// The trail's journey as a player plays it against the local server: a first entry plays the intro
// video, skipped by its button, and the message modal's start button starts the trail; the
// header's pace and ration buttons open the journey window (the walk pauses), the options change
// the pending choice and the apply button, apply sends the change and the header shows the
// server's new pace and rations; a refused change applies nothing and keeps the choice for the next
// opening; at the onboarding's last event the hand-over plays its video and the modal's button
// leads to the main game, and the game-over choice's modal leaves the trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "foundation/engine/service_locator.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/store_pack_tables.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "trail/journey/intro_message.hpp"
#include "trail/journey/journey_management.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/scene/event_assets.hpp"
#include "trail/scene/landmark_handler.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/trail_requests.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::integration {
namespace {

using ZOLT::Veldtrek::GameData;
using ZOLT::Veldtrek::TrailRequests;
using ZOLT::Veldtrek::UIModalJourneyManagement;
using ZOLT::Veldtrek::VeldtrekManager;

// The office sits in the main game's city, inside a scroll view, so a test has to drag it onto the
// screen before it can tap it. The constants that start with "VT Canvas" name objects of the
// trail's own interface.
constexpr const char* kOffice =
    "Interface/Widget Layer/Windows/City View/Scroll View/Content/Veldtrek Office";
constexpr const char* kPaceButton = "VT Canvas/VT - Trail View/Header/Pace";
constexpr const char* kRationButton = "VT Canvas/VT - Trail View/Header/Rations";
constexpr const char* kWindow = "VT Canvas/VT - Trail View/Modals/Modal - VT Journey Management";
constexpr const char* kMessage = "VT Canvas/Modal - VT Intro Message";
constexpr const char* kSkipVideo = "VT Canvas/VT - Video Player/Skip";
constexpr const char* kFirstChoice = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Choice";
constexpr const char* kSecondChoice = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Choice (2)";
// This is the canvas around the header's offer: the tests add "/Button" for the part to tap and
// "/Time" for the countdown, and ask whether the canvas itself is shown to tell if anything is on
// offer.
constexpr const char* kOffer = "VT Canvas/VT - Trail View/Header/Offer/Button Canvas";
constexpr const char* kPack = "VT Canvas/VT - Store Pack";
// A server route, not a scene path: it goes to dev.Requests and dev.Reply, like the TrailRequests
// routes.
constexpr const char* kAddIntent = "city.paymentsHandler.addIntent";
constexpr const char* kContinue = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Continue";
constexpr const char* kRewards = "VT Canvas/VT - Trail View/Modals/Modal - VT Map Rewards";

// The window's contents lie under its Panel, so InWindow("Apply") gives kWindow + "/Panel/Apply".
std::string InWindow(const std::string& part) {
    return std::string(kWindow) + "/Panel/" + part;
}
// Option("Pace", "Fast") gives kWindow + "/Panel/Pace/Options/Fast/Button". The option's Highlight
// is a sibling of that Button, which is why Highlighted builds its path by itself.
std::string Option(const std::string& block, const std::string& name) {
    return InWindow(block + "/Options/" + name + "/Button");
}

// A file that cannot be opened yields an empty string here, which then makes the JSON parse in
// EditWorld throw rather than start a game on a half-read world.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing object and an object without a Text both read as an empty string, so a test that
// expects some wording fails with a readable difference instead of dereferencing null.
std::string JourneyTextAt(const std::string& path) {
    const SceneObject* object = PlayerInput::Find(path);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}
bool Shown(const std::string& path) {
    const SceneObject* object = PlayerInput::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}
// The mark of a choice is that its Highlight object is active in the hierarchy, so a closed window
// has no highlighted option, whatever choice is pending.
bool Highlighted(const std::string& block, const std::string& name) {
    return Shown(InWindow(block + "/Options/" + name + "/Highlight"));
}
// Reads the button's interactable flag and not its visibility. A missing window or button counts
// as inactive.
bool ApplyActive() {
    const SceneObject* object = PlayerInput::Find(InWindow("Apply"));
    const Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    return button != nullptr && button->interactable;
}
// Whether a tap at the object's centre reaches it: shown, on the screen and on top.
bool Reachable(const std::string& path) {
    // The alpha test makes a caller wait until a fade has ended: at 0.5 the object is already
    // active, but this still says no.
    SceneObject* object = PlayerInput::Find(path);
    if (object == nullptr || !object->ActiveInHierarchy() || CanvasGroup::For(*object).alpha < 0.99f)
        return false;
    const Vector2 at = PlayerInput::ScreenCenter(*object);
    // These bounds are the 1080 by 1920 screen the tests set through Screen::SetSize; a test with
    // another screen size would need other bounds.
    if (at.x < 0 || at.x > 1080 || at.y < 0 || at.y > 1920) return false;
    const SceneObject* top = PlayerInput::TopmostAt(at);
    // The topmost object may be a child of the one asked for, such as a button's label. rfind with
    // position 0 tests for a prefix, so a hit on ".../Start/Text" counts for ".../Start".
    return top != nullptr && (top == object || top->Path().rfind(object->Path(), 0) == 0);
}

// The video's skip button shows at 0.8 alpha: reachable once its fade has ended and it takes taps.
bool SkipReachable() {
    // Reachable cannot serve here, as it asks for an alpha of 0.99 and this button stops at 0.8.
    // The limit of 0.79 leaves room for rounding, and the group's interactable flag tells a button
    // that takes taps from one that is merely visible.
    SceneObject* skip = PlayerInput::Find(kSkipVideo);
    if (skip == nullptr || !skip->ActiveInHierarchy()) return false;
    const CanvasGroup* group = skip->GetComponent<CanvasGroup>();
    if (group == nullptr || !group->interactable || group->alpha < 0.79f) return false;
    const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*skip));
    return top != nullptr && top->Path().rfind(skip->Path(), 0) == 0;
}

// The server (dev), the temporary directory (dir), the game root (root) and the engine come from
// GameRootTest. This class adds the way into the trail and the steps that several tests share.
class TrailJourneyTapsTest : public GameRootTest {
  protected:
    // GameData is a singleton that outlives a test, so it is cleared before as well as after each
    // one. The network time query is replaced by a function that does nothing, so asking for the
    // time has no effect in these tests.
    TrailJourneyTapsTest() {
        GameData::Instance().ResetForTests();
        VeldtrekManager::NetworkTimeQuery = [] {};
    }
    ~TrailJourneyTapsTest() override {
        // The game ends first, while the stubbed time query and the trail's data are still in
        // place; resetting them earlier would pull them from under a running game.
        EndGame();
        VeldtrekManager::NetworkTimeQuery = {};
        GameData::Instance().ResetForTests();
    }

    template <typename Condition>
    bool Wait(Condition done) {
        // The result has to be asserted, since a timeout is reported as false and not as a
        // failure. Conditions are evaluated again and again, so one that also taps, such as
        // Reachable(x) && TapIfReached(x), keeps trying until the tap lands and then stops.
        return Pump(done, std::chrono::seconds(60));
    }

    // The main game with the trail handed over to it and its intro video seen already (unless
    // `firstEntry`), then the trail loaded by the city's office as a player taps it. The journey's
    // cases walk the variant world of 5-second hours (the first event is 15 s away), so that the
    // header shows long enough to be used.
    void EnterTheTrail(bool firstEntry = false) {
        // The asserts below leave this function but not the test that called it, which is why each
        // caller checks HasFatalFailure() right afterwards. A fixture world has to be in place
        // before this call, as the game starts in here.
        Screen::SetSize(1080, 1920);
        const std::string file = (dir.path() / "remote_flags.json").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game gets to read it.
        std::ofstream(file) << R"({"VeldtrekEnabled": true, "client_metrics_tracking_handler": true})";
        // Stands for a hand-over that has already happened, so the game opens in the city with the
        // office in it. Tests of the hand-over set the flag back to false once they are inside the
        // trail, to see it being set anew.
        SecurePreferences::Instance().SetBool("VeldTransitionEnabled", true);
        SecurePreferences::Instance().Save();
        if (!firstEntry) Settings::Instance().SetString("VeldIntroVideoSeen", "True");
        MakeRoot([this, file](GameRootOptions& options) {
            // The factory holds its own copy of the path, so it does not depend on this function's
            // local variable when the game calls it.
            options.remoteConfig = [file] { return std::make_unique<LocalRemoteConfig>(file); };
            options.localizationOrigin = LocalizationOrigin();
        });
        root->Start();
        // The city has to take taps, the terms have to be in, the trail's texts have to be loaded
        // (VeldPace is the probe) and the office has to be active. Dragging before that could hit
        // a screen that is not there yet.
        ASSERT_TRUE(Wait([this] {
            const MainUIView* hud = MainUIView::Find();
            const SceneObject* office = PlayerInput::Find(kOffice);
            return LoadedGame::TakesTaps() && TermsIn() && Localization::Instance().Has("VeldPace") &&
                   hud != nullptr && hud->InCityView() && office != nullptr && office->ActiveInHierarchy();
        }));
        ASSERT_TRUE(PlayerInput::Drag("Interface/Widget Layer/Windows/City View/Scroll View", {-500, 400}));
        // Thirty frames of 0.02 s give the scroll view 0.6 s to come to rest. The office's
        // position is measured next, and a position taken while the content still moves would make
        // the second drag miss.
        for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
        const Vector2 seen = PlayerInput::ScreenCenter(PlayerInput::Get(kOffice));
        // Brings the office's centre to about (250, 960), the middle of the screen's height. With
        // the office seen at (700, 1200) the drag is (-450, -240).
        ASSERT_TRUE(PlayerInput::Drag("Interface/Widget Layer/Windows/City View/Scroll View",
                                      {250 - seen.x, 960 - seen.y}));
        for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
        ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
        // On a first entry the intro video comes before the trail starts, so there is no walk or
        // pace button to wait for, and the caller follows the video itself.
        if (firstEntry) return;
        GameData& data = GameData::Instance();
        // The pace button has to be reachable as well as the walk begun, since the header fades in
        // and the tests go on to tap it at once.
        ASSERT_TRUE(Wait([&] {
            return ServiceLocator::Has<VeldtrekManager>() && data.ActiveEvent != nullptr &&
                   data.IsWalking() && Reachable(kPaceButton);
        })) <<
            [&] {
                SceneObject* pace = PlayerInput::Find(kPaceButton);
                if (pace == nullptr) return std::string("no pace button");
                const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*pace));
                return "walking " + std::to_string(data.IsWalking()) + " event " +
                       std::to_string(data.ActiveEvent != nullptr) + " miles left " +
                       std::to_string(data.ActiveEvent ? data.ActiveEvent->MilesLeft() : -1) + " completed " +
                       std::to_string(data.IsEventCompleted()) + " paused " +
                       std::to_string(data.IsTrailPaused()) + " alpha " +
                       std::to_string(CanvasGroup::For(*pace).alpha) + " active " +
                       std::to_string(pace->ActiveInHierarchy()) + " top " +
                       (top != nullptr ? top->Path() : std::string("none"));
            }();
    }
    // The server's own record of trail 1, read afresh on each call and returned by value.
    // Comparing it with GameData shows whether a change reached the server or merely the client.
    JsonNode Record() const { return dev.State().at("trail").at("records").at("1"); }
    // Walks to the crossroads (the variant world's only event) and taps the choice at `path`.
    void ChooseAtTheCrossroads(const char* path) { ChooseAt(9, path); }
    // Walks to the event `eventId` and taps the choice at `path`: the first choice sent.
    void ChooseAt(std::int32_t eventId, const char* path) {
        GameData& data = GameData::Instance();
        ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == eventId; }));
        ASSERT_TRUE(Wait([path] { return Reachable(path) && PlayerInput::TapIfReached(path); }));
        // Waiting for exactly one request ties this helper to the first choice of a test: on a
        // second choice the count would be 2 and the wait would time out. The landmark test
        // therefore taps its second choice itself and waits for 2.
        ASSERT_TRUE(Wait([this] { return dev.Requests(TrailRequests::ChooseOptionRoute).size() == 1; }));
    }
    // The world file `world` edited by `edit` before the game starts.
    template <typename Edit>
    static void EditWorld(const ScopedFixtureFile& world, Edit edit) {
        // The whole file is read and parsed before it is opened for writing, because trunc empties
        // it. The writing stream is a temporary and closes at the end of its statement, so the
        // world is complete on disk when this returns.
        JsonNode document = boost::json::parse(ReadFile(world.Path()));
        edit(document);
        std::ofstream(world.Path(), std::ios::trunc) << boost::json::serialize(document);
    }
    // Buys the open pack as a player does, and has the platform tell the server of the purchase.
    void BuyTheOpenPack() {
        const std::string buy = std::string(kPack) + "/Buy";
        // The attempts are counted before the tap, so the wait below sees this purchase and not an
        // earlier one.
        const std::size_t attempts = InAppStore::Instance().PurchaseAttempts().size();
        ASSERT_TRUE(Wait([&] { return Reachable(buy) && PlayerInput::TapIfReached(buy); }));
        // The purchase has to be pending at the platform before the server is told of it; this
        // keeps the order of a real purchase: intent, platform, delivery.
        ASSERT_TRUE(Wait([&] {
            return InAppStore::Instance().PurchaseAttempts().size() == attempts + 1 &&
                   InAppStore::Instance().Pending() > 0;
        }));
        JsonObject purchase;
        // Pack 95 is the one the edited worlds name in triggerPack. An answer without "delivered"
        // fails here with the server's reply in the message.
        purchase["packId"] = 95;
        const JsonNode delivered = dev.Call("POST", "/platform/purchase", &purchase).body;
        ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    }
};

using ZOLT::Veldtrek::UIComponentVideoPlayer;

TEST_F(TrailJourneyTapsTest, AFirstEntryPlaysTheIntroWhoseModalStartsTheTrail) {
    EnterTheTrail(true);
    ASSERT_FALSE(HasFatalFailure());
    // The player is registered some time after the tap on the office, so its presence is awaited
    // before Get is called.
    ASSERT_TRUE(Wait([] { return ServiceLocator::Has<UIComponentVideoPlayer>(); }));
    UIComponentVideoPlayer* video = ServiceLocator::Get<UIComponentVideoPlayer>();
    ASSERT_TRUE(Wait([&] { return video->IsShowing() && video->_videoPlayer->IsPlaying(); }));
    // The key is checked while the video still runs: a player who leaves halfway does not get the
    // intro again.
    EXPECT_TRUE(Settings::Instance().HasKey("VeldIntroVideoSeen")) << "seen as soon as it starts";
    EXPECT_TRUE(dev.Requests(TrailRequests::StartTrailRoute).empty()) << "the trail waits for the modal";
    // The skip button comes after five seconds; the subtitles of the first seconds show meanwhile.
    ASSERT_TRUE(Wait([] { return SkipReachable(); }));
    // Playback has to have reached at least 5.55 s, the 0.05 being the tolerance, which shows that
    // the button did not come up at the start.
    EXPECT_GE(video->_videoPlayer->time(), 5.6 - 0.05);
    // The whole list is compared, so a subtitle that is missing, repeated or out of order fails as
    // well.
    EXPECT_EQ(video->ShownSubtitles(),
              (std::vector<std::string>{"VeldIntroSubtitleS1", "VeldIntroSubtitleS3"}));
    EXPECT_EQ(SettledLayoutProblemsUnder("VT Canvas/VT - Video Player"), "");
    // The tap is repeated until it reaches the button. On failure the message gives the first
    // raycast hit at the button's centre, which shows what took the tap instead.
    ASSERT_TRUE(Wait([] { return SkipReachable() && PlayerInput::TapIfReached(kSkipVideo); })) << [] {
        SceneObject* skip = PlayerInput::Find(kSkipVideo);
        const EventSystem* system = EventSystem::current();
        if (skip == nullptr || system == nullptr) return std::string("no skip or no event system");
        const auto hits = system->RaycastAll(PlayerInput::ScreenCenter(*skip));
        return std::string("reachable ") + std::to_string(SkipReachable()) + " first hit " +
               (hits.empty() || hits.front().object.Get() == nullptr ? std::string("none")
                                                                     : hits.front().object->Path()) +
               " system " + system->Object().Path();
    }();

    // The modal types the story, then offers the start and the skip.
    const std::string start = std::string(kMessage) + "/Panel/Start";
    ASSERT_TRUE(Wait([&] { return Reachable(start); }));
    EXPECT_EQ(JourneyTextAt(std::string(kMessage) + "/Panel/Title"), "The Journey West");
    EXPECT_TRUE(Shown(std::string(kMessage) + "/Panel/Skip"));
    EXPECT_FALSE(video->IsShowing());
    EXPECT_EQ(SettledLayoutProblemsUnder(kMessage), "");
    ASSERT_TRUE(PlayerInput::TapIfReached(start));
    GameData& data = GameData::Instance();
    // The active event arrives with the server's answer, after the tap, so both it and the modal's
    // closing are awaited. Together with the empty list checked during the video, the single
    // request below shows that the modal's button started the trail.
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && !Shown(kMessage); }));
    EXPECT_EQ(dev.Requests(TrailRequests::StartTrailRoute).size(), 1u);
}

TEST_F(TrailJourneyTapsTest, TheHandOverPlaysItsVideoAndItsModalLeadsToTheMainGame) {
    // Puts the crossroads world in place of trail.json for the length of this test. It is declared
    // first so that the game started by EnterTheTrail reads it.
    ScopedFixtureFile world{"trail-crossroads.json", "trail.json"};
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    // EnterTheTrail had set this flag to get into the city. Cleared here, it can become true again
    // only through the hand-over under test.
    SecurePreferences::Instance().SetBool("VeldTransitionEnabled", false);
    ChooseAtTheCrossroads(kFirstChoice);
    ASSERT_TRUE(Wait([] {
        return ServiceLocator::Has<UIComponentVideoPlayer>() &&
               ServiceLocator::Get<UIComponentVideoPlayer>()->IsShowing();
    }));
    // The flag is set by the time the video shows, before it is skipped, so a player who quits
    // during the video has still been handed over.
    EXPECT_TRUE(SecurePreferences::Instance().GetBool("VeldTransitionEnabled"));
    ASSERT_TRUE(Wait([] { return SkipReachable() && PlayerInput::TapIfReached(kSkipVideo); }));
    const std::string toMain = std::string(kMessage) + "/Panel/Main Game";
    ASSERT_TRUE(Wait([&] { return Reachable(toMain); }));
    EXPECT_EQ(JourneyTextAt(std::string(kMessage) + "/Panel/Title"), "A New Beginning");
    EXPECT_EQ(JourneyTextAt(toMain + "/Text"), "To the fort");
    EXPECT_EQ(SettledLayoutProblemsUnder(kMessage), "");
    ASSERT_TRUE(PlayerInput::TapIfReached(toMain));
    // The manager leaving the service locator is the sign that the trail has been torn down; the
    // active flag is checked after that, when the change to the main game is complete.
    ASSERT_TRUE(Wait([] { return !ServiceLocator::Has<VeldtrekManager>(); }));
    EXPECT_FALSE(Game::Instance().IsVeldtrekActive);
}

TEST_F(TrailJourneyTapsTest, ANewPlayerOfTheLocalRunPlaysTheOnboardingThenTheCitysOfficeLeadsInAndOut) {
    // The local run's own remote flags, and its install through the trail's campaign as
    // scripts/run names it; the onboarding is the variant world's crossroads alone.
    ScopedFixtureFile world{"trail-crossroads.json", "trail.json"};
    // The destructor removes the variable even when an assertion returns early, so the install
    // source does not leak into the next test. The object is created before MakeRoot, so the
    // variable is set by the time the game starts.
    struct Referrer {
        Referrer() { ::setenv("BLUEGRAY_INSTALL_REFERRER", "utm_source=local&utm_campaign=local_trail", 1); }
        ~Referrer() { ::unsetenv("BLUEGRAY_INSTALL_REFERRER"); }
    } referrer;
    Screen::SetSize(1080, 1920);
    // With the intro marked as seen, the first video of this test is the hand-over's.
    Settings::Instance().SetString("VeldIntroVideoSeen", "True");
    const std::string flags = BLUEGRAY_SOURCE_DIR "/config/remote_flags.json";
    MakeRoot([this, flags](GameRootOptions& options) {
        options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
        options.localizationOrigin = LocalizationOrigin();
    });
    root->Start();
    GameData& data = GameData::Instance();
    ASSERT_TRUE(Wait([&] { return ServiceLocator::Has<VeldtrekManager>() && data.ActiveEvent != nullptr; }));
    // Asked once the trail has an active event: the main game's interface has not been built by
    // then.
    EXPECT_EQ(MainUIView::Find(), nullptr) << "a new player starts in the trail alone";

    // The crossroads' first choice hands over to the main game.
    ChooseAtTheCrossroads(kFirstChoice);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Wait([] { return SkipReachable() && PlayerInput::TapIfReached(kSkipVideo); }));
    const std::string toMain = std::string(kMessage) + "/Panel/Main Game";
    ASSERT_TRUE(Wait([&] { return Reachable(toMain) && PlayerInput::TapIfReached(toMain); }));

    // The city offers the trail's office, which leads into the trail and its fort back out.
    ASSERT_TRUE(Wait([this] {
        const MainUIView* hud = MainUIView::Find();
        const SceneObject* office = PlayerInput::Find(kOffice);
        return !ServiceLocator::Has<VeldtrekManager>() && LoadedGame::TakesTaps() && TermsIn() &&
               hud != nullptr && hud->InCityView() && office != nullptr && office->ActiveInHierarchy();
    }));
    // The same two drags as in EnterTheTrail: a first one, 0.6 s to settle, then one that is
    // measured to bring the office to about (250, 960).
    ASSERT_TRUE(PlayerInput::Drag("Interface/Widget Layer/Windows/City View/Scroll View", {-500, 400}));
    for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
    const Vector2 seen = PlayerInput::ScreenCenter(PlayerInput::Get(kOffice));
    ASSERT_TRUE(PlayerInput::Drag("Interface/Widget Layer/Windows/City View/Scroll View",
                                  {250 - seen.x, 960 - seen.y}));
    for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    ASSERT_TRUE(
        Wait([] { return ServiceLocator::Has<VeldtrekManager>() && Game::Instance().IsVeldtrekActive; }));
    // Being constexpr, the path can be used in the lambda below without a capture.
    constexpr const char* kFort = "VT Canvas/VT - Trail View/Bottom Menu/Fort";
    ASSERT_TRUE(Wait([] { return Reachable(kFort) && PlayerInput::TapIfReached(kFort); }));
    ASSERT_TRUE(Wait([] {
        const MainUIView* hud = MainUIView::Find();
        return !ServiceLocator::Has<VeldtrekManager>() && hud != nullptr && hud->InCityView();
    }));
    EXPECT_FALSE(Game::Instance().IsVeldtrekActive);
}

TEST_F(TrailJourneyTapsTest, TheGameOverChoiceOpensTheEndModalWhoseButtonLeavesTheTrail) {
    ScopedFixtureFile world{"trail-crossroads.json", "trail.json"};
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    // The party's cards show while it walks, a member each in id order, and leave once it stands
    // at the event.
    const std::string cards = "VT Canvas/VT - Trail View/Character Cards/";
    // The first card carries no number and the later ones are "Card (2)" to "Card (4)", so these
    // two lines check both ends of the order.
    EXPECT_EQ(JourneyTextAt(cards + "Card/Text"), "Eliza");
    EXPECT_EQ(JourneyTextAt(cards + "Card (4)/Text"), "Silas");
    EXPECT_TRUE(Shown(cards + "Card (2)/Stats"));
    GameData& data = GameData::Instance();
    // A missing card reads as -1, which cannot pass for a shown one.
    const auto cardAlpha = [&cards] {
        const SceneObject* card = PlayerInput::Find(cards + "Card");
        return card != nullptr ? CanvasGroup::For(*card).alpha : -1.0f;
    };
    // The wait also ends when the party reaches the event, so cards that never appear are reported
    // by the next line at once and not after a timeout.
    ASSERT_TRUE(Wait([&] { return cardAlpha() > 0.99f || data.IsEventCompleted(); }));
    EXPECT_GT(cardAlpha(), 0.99f) << "shown before the event is reached";
    // The party has arrived and the cards have faded; the choice is tapped after this, so its
    // overlay does not affect the check.
    ASSERT_TRUE(Wait([&] { return data.IsEventCompleted() && cardAlpha() < 0.01f; }));
    ChooseAtTheCrossroads(kSecondChoice);
    const std::string end = std::string(kMessage) + "/Panel/End";
    ASSERT_TRUE(Wait([&] { return Reachable(end); }));
    EXPECT_EQ(JourneyTextAt(std::string(kMessage) + "/Panel/Title"), "The Trail Ends");
    EXPECT_EQ(JourneyTextAt(end + "/Text"), "Leave the trail");
    EXPECT_FALSE(ServiceLocator::Get<UIComponentVideoPlayer>()->IsShowing()) << "no video before the end";
    EXPECT_EQ(SettledLayoutProblemsUnder(kMessage), "");
    ASSERT_TRUE(PlayerInput::TapIfReached(end));
    ASSERT_TRUE(Wait([] { return !ServiceLocator::Has<VeldtrekManager>(); }));
}

TEST_F(TrailJourneyTapsTest, TheHeaderOpensTheJourneyWindowWhoseChoiceIsAppliedOnTheServer) {
    ScopedFixtureFile world{"trail-long-walk.json", "trail.json"};
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    GameData& data = GameData::Instance();
    // "Normal" is the starting value of both settings. The later checks of "Gruesome" and
    // "BareBone" mean something because the header began with other texts.
    EXPECT_EQ(JourneyTextAt(kPaceButton + std::string("/Text")), "Normal");
    EXPECT_EQ(JourneyTextAt(kRationButton + std::string("/Text")), "Normal");

    // Opened, the window shows the trail's own pace and rations, nothing to apply; the walk stops.
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kPaceButton); }));
    ASSERT_TRUE(Wait([] { return Reachable(InWindow("Pace/Options/Fast/Button")); }));
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_FALSE(data.IsWalking());
    EXPECT_EQ(JourneyTextAt(InWindow("Title")), "Journey");
    EXPECT_TRUE(Highlighted("Pace", "Normal"));
    EXPECT_FALSE(Highlighted("Pace", "Fast"));
    EXPECT_TRUE(Highlighted("Rations", "Normal"));
    EXPECT_FALSE(ApplyActive());
    EXPECT_FALSE(Shown(InWindow("Info")));
    EXPECT_EQ(JourneyTextAt(InWindow("Pace/Amount")), "8 Hours/Day");
    EXPECT_EQ(SettledLayoutProblemsUnder(kWindow), "");

    // Fast: highlighted, its hours, the apply button and the info box; Steady again takes it back.
    ASSERT_TRUE(PlayerInput::TapIfReached(Option("Pace", "Fast")));
    EXPECT_TRUE(Highlighted("Pace", "Fast"));
    EXPECT_FALSE(Highlighted("Pace", "Normal"));
    EXPECT_EQ(JourneyTextAt(InWindow("Pace/Amount")), "12 Hours/Day");
    EXPECT_EQ(JourneyTextAt(InWindow("Pace/Description")),
              "How many hours the party walks each day. <br><b>Strenuous:</b> twelve hours a day: faster but "
              "tiring");
    EXPECT_TRUE(ApplyActive());
    EXPECT_TRUE(Shown(InWindow("Info")));
    EXPECT_EQ(SettledLayoutProblemsUnder(kWindow), "");
    // The apply button depends on whether the choice differs from the trail's own setting, not on
    // whether something was tapped: back at Normal there is nothing to apply, and the info box
    // goes too.
    ASSERT_TRUE(PlayerInput::TapIfReached(Option("Pace", "Normal")));
    EXPECT_FALSE(ApplyActive());
    EXPECT_FALSE(Shown(InWindow("Info")));

    // Grueling, then closed: the choice stays for the next opening, and the walk goes on.
    ASSERT_TRUE(PlayerInput::TapIfReached(Option("Pace", "Gruesome")));
    ASSERT_TRUE(PlayerInput::TapIfReached(InWindow("Close")));
    ASSERT_TRUE(Wait([&] { return !Shown(kWindow) && data.IsWalking(); }));
    // Closing the window sends nothing. The pending choice lives on the client, so the walk goes
    // on at the old pace.
    EXPECT_TRUE(dev.Requests(TrailRequests::ChangePaceAndRationsRoute).empty());
    // Opened through the other header button, the same window still shows the pace that was left
    // pending, and Apply is active from the start.
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kRationButton); }));
    ASSERT_TRUE(Wait([] { return Reachable(Option("Rations", "BareBone")); }));
    EXPECT_TRUE(Highlighted("Pace", "Gruesome"));
    EXPECT_TRUE(ApplyActive());

    // Bare bones too, then applied: the server keeps both and the header shows them.
    ASSERT_TRUE(PlayerInput::TapIfReached(Option("Rations", "BareBone")));
    EXPECT_EQ(JourneyTextAt(InWindow("Rations/Amount")), "1 lbs/Day");
    ASSERT_TRUE(PlayerInput::TapIfReached(InWindow("Apply")));
    // The header follows the server's answer, so it is awaited; once the rations have changed, the
    // pace is expected to have changed with them, as both travel in one request.
    ASSERT_TRUE(Wait([] { return JourneyTextAt(kRationButton + std::string("/Text")) == "BareBone"; }));
    EXPECT_EQ(JourneyTextAt(kPaceButton + std::string("/Text")), "Gruesome");
    EXPECT_FALSE(Shown(kWindow));
    const auto& sent = dev.Requests(TrailRequests::ChangePaceAndRationsRoute);
    // Asserted rather than expected, because back() on an empty list would be undefined.
    ASSERT_EQ(sent.size(), 1u);
    // Gruesome is sent as 16 and BareBone as 1. The pace was chosen in the first opening and the
    // rations in the second, and the single request carries both.
    EXPECT_EQ(sent.back().at("pace").as_int64(), 16);
    EXPECT_EQ(sent.back().at("rations").as_int64(), 1);
    EXPECT_EQ(sent.back().at("trailType").as_int64(), 1);
    // Three places have to agree after an apply: the request, the server's record and the client's
    // active trail.
    EXPECT_EQ(Record().at("pace").as_int64(), 16);
    EXPECT_EQ(Record().at("rations").as_int64(), 1);
    EXPECT_EQ(data.ActiveTrail->DailyRation, ZOLT::Veldtrek::RationTypeDefinition::BareBone);
    ASSERT_TRUE(Wait([&] { return data.IsWalking(); })) << "the walk goes on after the apply";
}

TEST_F(TrailJourneyTapsTest, ARefusedChangeAppliesNothingAndKeepsTheChoiceForTheNextOpening) {
    ScopedFixtureFile world{"trail-long-walk.json", "trail.json"};
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    GameData& data = GameData::Instance();
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kRationButton); }));
    ASSERT_TRUE(Wait([] { return Reachable(Option("Rations", "Meager")); }));
    // Only the rations change: the pace goes with them as the trail's own.
    ASSERT_TRUE(PlayerInput::TapIfReached(Option("Rations", "Meager")));
    // The refusal is set up before the tap, so that it is waiting when the request comes in.
    dev.Reply(TrailRequests::ChangePaceAndRationsRoute, JsonObject{{"code", 500}});
    ASSERT_TRUE(PlayerInput::TapIfReached(InWindow("Apply")));
    ASSERT_TRUE(Wait([this] { return dev.Requests(TrailRequests::ChangePaceAndRationsRoute).size() == 1; }));
    // Comparing the serialized value also checks its type: the number 8 gives 8, whereas a string
    // would give "8" with its quotes.
    EXPECT_EQ(
        boost::json::serialize(dev.Requests(TrailRequests::ChangePaceAndRationsRoute).back().at("pace")),
        "8");
    EXPECT_EQ(dev.Requests(TrailRequests::ChangePaceAndRationsRoute).back().at("rations").as_int64(), 2);
    // Another 0.4 s of game time lets a change that was applied late show up before the old values
    // are checked.
    for (int frame = 0; frame < 20; ++frame) engine->Step(0.02);
    EXPECT_EQ(data.ActiveTrail->DailyRation, ZOLT::Veldtrek::RationTypeDefinition::Normal);
    EXPECT_EQ(JourneyTextAt(kRationButton + std::string("/Text")), "Normal");
    // The server still has 3, its number for Normal, while the refused request carried 2 for
    // Meager.
    EXPECT_EQ(Record().at("rations").as_int64(), 3);

    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kPaceButton); }));
    ASSERT_TRUE(Wait([] { return Reachable(Option("Rations", "Meager")); }));
    EXPECT_TRUE(Highlighted("Rations", "Meager"));
    // Meager still differs from the trail's Normal, so the player can apply it again without
    // choosing anew.
    EXPECT_TRUE(ApplyActive());
}

TEST_F(TrailJourneyTapsTest, TheHeadersOfferOpensThePackWhosePurchaseStartsTheTrailAfresh) {
    ScopedFixtureFile world{"trail-long-walk.json", "trail.json"};
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    GameData& data = GameData::Instance();
    using ZOLT::Veldtrek::VeldtrekStorePack;
    const std::string offer = std::string(kOffer) + "/Button";
    const std::string buy = std::string(kPack) + "/Buy";
    const std::string close = std::string(kPack) + "/Close";
    // The id of the record tells the old trail from the one that begins after the purchase, and
    // the count of start requests is taken for the same reason: entering the trail may already
    // have sent one.
    const std::int64_t firstRecord = Record().at("id").as_int64();
    const std::size_t starts = dev.Requests(TrailRequests::StartTrailRoute).size();

    // The offer's time left under the button; a tap opens the pack with its price and stops the walk.
    ASSERT_TRUE(Wait([&] { return Reachable(offer); }));
    // The seconds keep running, so just the minutes are compared: "59:" at the start holds for the
    // first minute of a one-hour offer.
    EXPECT_EQ(JourneyTextAt(std::string(kOffer) + "/Time").rfind("59:", 0), 0u)
        << JourneyTextAt(std::string(kOffer) + "/Time");
    ASSERT_TRUE(PlayerInput::TapIfReached(offer));
    ASSERT_TRUE(Wait([&] { return Reachable(buy) && Reachable(close); }));
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_FALSE(data.IsWalking());
    EXPECT_EQ(JourneyTextAt(buy + "/Text"), "$3.99");
    EXPECT_EQ(JourneyTextAt(std::string(kPack) + "/Time Left").rfind("Time left: 59:", 0), 0u);
    EXPECT_EQ(JourneyTextAt(std::string(kPack) + "/Top Content/Title"), "Trail Supplies");
    EXPECT_EQ(SettledLayoutProblemsUnder(kPack), "");

    // Closed: the metric names the pack, the walk goes on at once.
    ASSERT_TRUE(PlayerInput::TapIfReached(close));
    // Checked without a wait, straight after the tap. The next line waits for the fade itself and
    // for the walk.
    EXPECT_FALSE(data.IsTrailPaused()) << "resumed before the fade ends";
    ASSERT_TRUE(Wait([&] { return !VeldtrekStorePack::IsOpenNow() && data.IsWalking(); }));
    ASSERT_TRUE(Wait([&] { return !dev.Requests("city.trackingHandler.veldtrekPack").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.trackingHandler.veldtrekPack").back()),
              R"({"action":"close","packId":"95"})");

    // Opened again; a refused intent buys nothing and gives the buy button back.
    ASSERT_TRUE(Wait([&] { return PlayerInput::TapIfReached(offer); }));
    ASSERT_TRUE(Wait([&] { return Reachable(buy); }));
    // The pack has been opened twice by now, and each opening could add its product to the shared
    // list of the main game.
    const GameStorePackList& products = Game::Instance().GameStorePacks;
    EXPECT_EQ(
        std::count_if(products.begin(), products.end(),
                      [](const GameStorePack& product) { return product.ExternalId == "bg.trail.supplies"; }),
        1)
        << "the second tap lists the trail's product once";
    // The counts are taken after the reopening and before the tap, so the comparison below covers
    // the refused purchase alone.
    const std::size_t attempts = InAppStore::Instance().PurchaseAttempts().size();
    dev.Reply(kAddIntent, JsonObject{{"code", 500}});
    ASSERT_TRUE(PlayerInput::TapIfReached(buy));
    // The intent has been sent and answered once the buy button can be reached again. The 0.4 s
    // that follow would let a purchase started in spite of the refusal show up in the attempts.
    ASSERT_TRUE(Wait([&] { return dev.Requests(kAddIntent).size() == 1 && Reachable(buy); }));
    for (int frame = 0; frame < 20; ++frame) engine->Step(0.02);
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts().size(), attempts);

    // Bought: the intent names the pack, the platform's purchase runs, and once the platform has
    // told the server the trail starts again from its first mile.
    ASSERT_TRUE(PlayerInput::TapIfReached(buy));
    ASSERT_TRUE(Wait([&] {
        return InAppStore::Instance().PurchaseAttempts().size() == attempts + 1 &&
               InAppStore::Instance().Pending() > 0;
    }));
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts().back(), "bg.trail.supplies");
    // The client sends the pack's id as a string, "95", while the platform's own message below
    // carries it as a number.
    EXPECT_EQ(boost::json::serialize(dev.Requests(kAddIntent).back()), R"({"packId":"95"})");
    JsonObject purchase;
    purchase["packId"] = 95;
    const JsonNode delivered = dev.Call("POST", "/platform/purchase", &purchase).body;
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    // All of these have to hold together: one more start request, the pack closed, a new trail in
    // GameData and the party walking. The null check comes before the id is read, as the active
    // trail may be absent while it is being replaced.
    ASSERT_TRUE(Wait([&] {
        return dev.Requests(TrailRequests::StartTrailRoute).size() == starts + 1 &&
               !VeldtrekStorePack::IsOpenNow() && data.ActiveTrail != nullptr &&
               data.ActiveTrail->Id != firstRecord && data.IsWalking();
    }));
    EXPECT_NE(Record().at("id").as_int64(), firstRecord);
    // The new record starts at mile 0, so nothing of the old walk is carried over on the server.
    EXPECT_EQ(Record().at("miles").as_int64(), 0);
    EXPECT_TRUE(data.VeldStorePacks.empty());
    EXPECT_FALSE(Shown(kOffer)) << "nothing more on offer";
}

TEST_F(TrailJourneyTapsTest, AnOnboardingChoiceThatNamesAPackOffersItAndClosedTheHandOverFollows) {
    ScopedFixtureFile world{"trail-crossroads.json", "trail.json"};
    // The hand-over choice's party outcome names the trail's pack for an hour.
    EditWorld(world, [](JsonNode& document) {
        document.at("trails").at("1").at("outcomes").at("9").at("1").at("1").as_object()["triggerPack"] =
            JsonObject{{"id", 95}, {"duration", 3600}};
    });
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    SecurePreferences::Instance().SetBool("VeldTransitionEnabled", false);
    using ZOLT::Veldtrek::VeldtrekStorePack;
    ChooseAtTheCrossroads(kFirstChoice);
    const std::string buy = std::string(kPack) + "/Buy";
    const std::string close = std::string(kPack) + "/Close";
    ASSERT_TRUE(Wait([&] { return Reachable(buy) && Reachable(close); }));
    EXPECT_EQ(JourneyTextAt(buy + "/Text"), "$3.99");
    EXPECT_EQ(JourneyTextAt(std::string(kPack) + "/Time Left").rfind("Time left: 59:", 0), 0u)
        << JourneyTextAt(std::string(kPack) + "/Time Left");
    // The hand-over waits behind the open pack. It is checked while the pack is still up, as
    // closing it is what lets the video begin.
    EXPECT_FALSE(ServiceLocator::Get<UIComponentVideoPlayer>()->IsShowing()) << "the offer comes first";
    EXPECT_EQ(SettledLayoutProblemsUnder(kPack), "");
    ASSERT_TRUE(PlayerInput::TapIfReached(close));
    ASSERT_TRUE(Wait([] {
        return !VeldtrekStorePack::IsOpenNow() && ServiceLocator::Get<UIComponentVideoPlayer>()->IsShowing();
    }));
    // The flag had been cleared after the entry, so its being set shows that the hand-over went
    // through although an offer came in between.
    EXPECT_TRUE(SecurePreferences::Instance().GetBool("VeldTransitionEnabled"));
    // The pack stays on the trail's offers until its end: the header counts it down.
    EXPECT_TRUE(Shown(kOffer));
    EXPECT_EQ(JourneyTextAt(std::string(kOffer) + "/Time").rfind("59:", 0), 0u)
        << JourneyTextAt(std::string(kOffer) + "/Time");
}

TEST_F(TrailJourneyTapsTest, AnOnboardingChoiceWhosePackIsBoughtStartsTheTrailAfreshAndNothingElseFollows) {
    // The river's first choice names the trail's pack for an hour; its second is the one the
    // river's picture plays an animation for.
    ScopedFixtureFile world{"trail-landmark.json", "trail.json"};
    EditWorld(world, [](JsonNode& document) {
        document.at("trails").at("1").at("outcomes").at("7").at("1").at("1").as_object()["triggerPack"] =
            JsonObject{{"id", 95}, {"duration", 3600}};
    });
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    using ZOLT::Veldtrek::CustomEventAnimation;
    using ZOLT::Veldtrek::TrailEnvironment;
    using ZOLT::Veldtrek::VeldtrekStorePack;
    GameData& data = GameData::Instance();
    const std::int64_t firstRecord = Record().at("id").as_int64();
    // The event can be active before its picture has been built, so the asset is awaited too;
    // LastEventAsset is dereferenced right after.
    ASSERT_TRUE(Wait([&] {
        return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 7 &&
               ServiceLocator::Has<TrailEnvironment>() &&
               ServiceLocator::Get<TrailEnvironment>()->HasEventAsset();
    }));
    // A weak reference follows the picture without keeping it alive, so the checks after the
    // restart see whether it still exists.
    const Weak<CustomEventAnimation> river(
        ServiceLocator::Get<TrailEnvironment>()->LastEventAsset()->GetCustomEventAnimation());
    ASSERT_NE(river.Get(), nullptr);
    // The list has to hold something now, or finding it empty after the purchase would prove
    // nothing.
    EXPECT_FALSE(river->_eventAnimationsList.empty());
    ChooseAt(7, kFirstChoice);
    ASSERT_TRUE(Wait([] { return Reachable(std::string(kPack) + "/Buy"); }));
    // Counted after the choice and before the purchase, so the one extra request awaited below is
    // the restart that the purchase brings.
    const std::size_t starts = dev.Requests(TrailRequests::StartTrailRoute).size();
    BuyTheOpenPack();
    ASSERT_FALSE(HasFatalFailure());

    // The trail starts again from its first mile; the old event's picture plays nothing any more,
    // and neither the outcome nor a video follows.
    ASSERT_TRUE(Wait([&] {
        return dev.Requests(TrailRequests::StartTrailRoute).size() == starts + 1 &&
               !VeldtrekStorePack::IsOpenNow() && data.ActiveTrail != nullptr &&
               data.ActiveTrail->Id != firstRecord && data.IsWalking();
    }));
    EXPECT_EQ(Record().at("miles").as_int64(), 0);
    EXPECT_EQ(boost::json::serialize(dev.Requests(kAddIntent).back()), R"({"packId":"95"})");
    EXPECT_TRUE(data.VeldStorePacks.empty());
    // Guards the next line's dereference, and also gives it its meaning: the list is empty on a
    // picture that still exists.
    ASSERT_NE(river.Get(), nullptr) << "the river's picture still stands";
    EXPECT_TRUE(river->_eventAnimationsList.empty());
    EXPECT_FALSE(ServiceLocator::Get<UIComponentVideoPlayer>()->IsShowing());
    EXPECT_FALSE(Shown(kMessage));
    // The new trail is played: the party walks to the river once more and its choices come again.
    ASSERT_TRUE(Wait([&] {
        return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 7 && data.IsEventCompleted() &&
               Reachable(kFirstChoice);
    }));
    EXPECT_FALSE(ServiceLocator::Get<UIComponentVideoPlayer>()->IsShowing()) << "no hand-over came";
}

TEST_F(TrailJourneyTapsTest, AHandOverAtALandmarkLeavesTheLandmarkAndTheTrailStaysPausedUnderTheVideo) {
    // Past the river the onboarding's landmark (the trading post, 2) comes, whose first choice
    // hands over to the main game.
    ScopedFixtureFile world{"trail-landmark.json", "trail.json"};
    // Builds the entry for event 2 as choice, then party entry, then the hand-over mark. Assigning
    // through operator[] adds the entry or replaces the one that is there.
    EditWorld(world, [](JsonNode& document) {
        document.at("trails").at("1").at("outcomes").as_object()["2"] =
            JsonObject{{"1", JsonObject{{"1", JsonObject{{"TransitionVeldBrv", true}}}}}};
    });
    EnterTheTrail();
    ASSERT_FALSE(HasFatalFailure());
    SecurePreferences::Instance().SetBool("VeldTransitionEnabled", false);
    GameData& data = GameData::Instance();
    using ZOLT::Veldtrek::LandmarkHandler;
    ChooseAt(7, kFirstChoice);
    // The river's outcome stays on the screen until Continue is tapped; the party walks on to the
    // landmark after that.
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->IsLandmarkEvent(); }));
    ASSERT_TRUE(
        Wait([] { return ServiceLocator::Get<LandmarkHandler>()->LastInstantiatedLandmark() != nullptr; }));
    // Taken while the landmark stands, so that Get() returning null later shows that the picture
    // has really been released and not merely hidden.
    const Weak<SceneObject> picture(ServiceLocator::Get<LandmarkHandler>()->LastInstantiatedLandmark());
    // Its rewards first, claimed and closed; then its choices.
    const std::string action = kRewards + std::string("/Panel/Action");
    // One button serves both steps and changes its label, so the text is part of the condition.
    // Without it, the second tap could come while the button still offers the claim.
    ASSERT_TRUE(
        Wait([&] { return Reachable(action) && JourneyTextAt(action + "/Text") == "Claim rewards"; }));
    ASSERT_TRUE(PlayerInput::TapIfReached(action));
    ASSERT_TRUE(Wait([&] { return Reachable(action) && JourneyTextAt(action + "/Text") == "Close"; }));
    ASSERT_TRUE(PlayerInput::TapIfReached(action));
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    // The second choice of this test: the river's was the first. The count makes sure that the
    // landmark's choice has been sent before the video is awaited.
    ASSERT_TRUE(Wait([this] { return dev.Requests(TrailRequests::ChooseOptionRoute).size() == 2; }));

    // The hand-over's video plays; the landmark is left behind (its picture released) while the
    // trail stays paused.
    ASSERT_TRUE(Wait([] {
        return ServiceLocator::Has<UIComponentVideoPlayer>() &&
               ServiceLocator::Get<UIComponentVideoPlayer>()->IsShowing();
    }));
    EXPECT_TRUE(SecurePreferences::Instance().GetBool("VeldTransitionEnabled"));
    // Awaited rather than checked at once, as the release may come some frames after the video
    // begins.
    ASSERT_TRUE(Wait([&] { return picture.Get() == nullptr; })) << "the landmark's picture is released";
    EXPECT_EQ(ServiceLocator::Get<LandmarkHandler>()->ActiveLandmarkAsset(), nullptr);
    // Leaving the landmark could set the party walking again, unseen behind the video. The pause
    // is checked here and once more with the modal open.
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_FALSE(data.IsWalking());
    ASSERT_TRUE(Wait([] { return SkipReachable() && PlayerInput::TapIfReached(kSkipVideo); }));
    const std::string toMain = std::string(kMessage) + "/Panel/Main Game";
    ASSERT_TRUE(Wait([&] { return Reachable(toMain); }));
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_EQ(SettledLayoutProblemsUnder(kMessage), "");
    ASSERT_TRUE(PlayerInput::TapIfReached(toMain));
    ASSERT_TRUE(Wait([] { return !ServiceLocator::Has<VeldtrekManager>(); }));
    EXPECT_FALSE(Game::Instance().IsVeldtrekActive);
}

}  // namespace
}  // namespace bluegray::integration
