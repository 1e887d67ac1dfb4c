// The trail scene's controller against a fake game server: the request bodies, the trail start with
// its time limit, the walk timer and the reached report, the choice, its refusals and its time
// limit, the login codes that ask for no trail data, and every trail change on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/net/pomelo_manager.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "trail/model/game_data.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/ui_component_bottom_menu.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;

TEST(TrailRequestBodiesTest, KeysGoInTheirOrderAndTheOptionalOnesOnlyAboveZero) {
    // Zero stands for "not given" for the character, the pace and the rations, and its key is then
    // left out. The bodies are compared as text, so the order of the keys counts too.
    const std::vector<std::pair<JsonObject, std::string>> cases = {
        {TrailRequests::StartTrailBody(1), R"({"type":1})"},
        {TrailRequests::ChooseOptionBody(1, 7, 2, 0), R"({"trailType":1,"eventType":7,"option":2})"},
        {TrailRequests::ChooseOptionBody(1, 7, 2, 3),
         R"({"trailType":1,"eventType":7,"option":2,"chosenCharacter":3})"},
        {TrailRequests::ChangePaceAndRationsBody(2, 40, 12, 0), R"({"trailType":2,"mile":40,"pace":12})"},
        {TrailRequests::ChangePaceAndRationsBody(2, 40, 0, 1), R"({"trailType":2,"mile":40,"rations":1})"},
        {TrailRequests::ChangePaceAndRationsBody(2, 40, 16, 2),
         R"({"trailType":2,"mile":40,"pace":16,"rations":2})"},
        {TrailRequests::MarkAsReachedBody(2), R"({"trailType":2})"},
        {TrailRequests::CollectRewardBody(2, 1), R"({"trailType":2,"landmarkIndex":1})"},
    };
    for (const auto& [body, text] : cases) EXPECT_EQ(boost::json::serialize(body), text);
}

// One mile a second (a day of 24 seconds); the first trail's event 7 lies 2 miles ahead.
constexpr std::string_view kQuickConfig = R"({
  "clientConfig": {"dayDuration": 24},
  "trails": {"first": {"id": 1, "name": "main trail", "miles": 40, "mph": "1"}},
  "events": {"7": {"id": 7, "category": 1, "target": 1, "choices": [{"id": 1, "actor": 1}, {"id": 2, "actor": 2}]},
             "8": {"id": 8, "category": 1, "target": 1, "choices": [{"id": 1, "actor": 1}]}}
})";

// The extra text goes in before "trail", so it has to end with a comma. The digits of the code
// begin at offset 9, which the test of the outdated answer relies on to replace them.
std::string TrailReply(int miles, int eventId, int eventMiles, const std::string& extra = {}) {
    return R"({"code": 200, "msg": {)" + extra + R"("trail": {"id": 5, "type": 1, "pace": 8, "miles": )" +
           std::to_string(miles) + R"(, "state": {"characters": {"1": {"id": 1, "name": "Eliza"}},
           "landmark": {"id": 3, "miles": 30}, "items": {"1": 10, "3": 10},
           "event": {"id": )" +
           std::to_string(eventId) + R"(, "miles": )" + std::to_string(eventMiles) + R"(, "hours": 2}}}}})";
}

class VeldtrekManagerTest : public testing::SceneTest {
  protected:
    VeldtrekManagerTest() {
        Connect();
        // A counter stands in for the real query, so no test reaches the network. It captures the
        // fixture, which is why the destructor has to remove it.
        VeldtrekManager::NetworkTimeQuery = [this] { ++networkTimeQueries; };
        session = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
        CrashReporter::Instance().Clear();
    }
    ~VeldtrekManagerTest() override { VeldtrekManager::NetworkTimeQuery = {}; }

    VeldtrekManager* Open() {
        // The session exists before any manager is opened. The frame after creation lets the
        // manager run its start before the test goes on.
        auto* manager = SceneObject::Create("VeldtrekManager")->AddComponent<VeldtrekManager>();
        Steps(1);
        return manager;
    }
    void GiveData(std::string_view config = kQuickConfig) {
        // The configuration goes first, as its definitions are what the trail records refer to.
        // The notice is forced, so giving equal data again still reaches those who listen.
        session->VeldConfigData.SetValueAndForceNotify(TrailJson(config));
        session->VeldInitData.SetValueAndForceNotify(TrailJson(R"({"trails": [], "castleLevel": 5})"));
    }
    // The started trail with event 7 two miles ahead.
    VeldtrekManager* Started() {
        // The order is fixed: the data lets the start request go out in the next frame, only then
        // is there a request to answer, and the frames after it let the reply be applied.
        VeldtrekManager* manager = Open();
        GiveData();
        Steps(1);
        Answer(TrailRequests::StartTrailRoute, TrailReply(0, 7, 2));
        Steps(3);
        return manager;
    }
    // Walks the frames until the event is reached and reported.
    void WalkToTheEvent() {
        // At most 40 x 0.25 = 10 s for two miles at a mile a second. It stops as soon as the
        // report is sent and simply gives up if none comes, so the callers check the outcome
        // themselves.
        for (int i = 0; i < 40 && Sent(TrailRequests::MarkAsReachedRoute).empty(); ++i) Steps(1, 0.25);
    }

    testing::FreshTrailModel fresh_;
    GameData& data = GameData::Instance();
    PomeloManager* session = nullptr;
    int networkTimeQueries = 0;
};

TEST_F(VeldtrekManagerTest, TheStartWaitsForTheDataSendsTheFirstTrailAndWalksToTheEvent) {
    Open();
    EXPECT_TRUE(Game::Instance().IsVeldtrekActive);
    EXPECT_EQ(networkTimeQueries, 1);
    EXPECT_TRUE(data.IsTrailPaused()) << "the mirror of the completed flag";
    // Frames in which nothing may happen: without them, the absence of a request would prove
    // little.
    Steps(5);
    EXPECT_TRUE(Sent(TrailRequests::StartTrailRoute).empty()) << "no configuration yet";
    GiveData();
    Steps(1);
    // Stops the test when nothing was sent, because back() on an empty list is undefined.
    ASSERT_EQ(Sent(TrailRequests::StartTrailRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(TrailRequests::StartTrailRoute).back().body), R"({"type":1})");
    Answer(TrailRequests::StartTrailRoute, TrailReply(0, 7, 2));
    Steps(3);
    ASSERT_NE(data.ActiveEvent, nullptr);
    EXPECT_FALSE(data.IsTrailPaused());
    EXPECT_TRUE(data.IsWalking());
    // Reaching the event does three things at once: the miles left come to 0, the event counts as
    // completed, which pauses the trail, and exactly one report goes out.
    WalkToTheEvent();
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), 0);
    EXPECT_TRUE(data.IsEventCompleted());
    EXPECT_TRUE(data.IsTrailPaused());
    ASSERT_EQ(Sent(TrailRequests::MarkAsReachedRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(TrailRequests::MarkAsReachedRoute).back().body),
              R"({"trailType":1})");
}

TEST_F(VeldtrekManagerTest, TheStartGivesUpAfterTenSecondsWithoutTheConfiguration) {
    VeldtrekManager* manager = Open();
    // Called directly so that the test holds the task and can read its result; no configuration is
    // ever given here.
    Task<bool> start = manager->StartTrail();
    // 99 x 0.1 = 9.9 s is still inside the limit of ten seconds; the three frames after it reach
    // 10.2 s and end the wait with false.
    Steps(99, 0.1);
    EXPECT_FALSE(start.IsCompleted());
    Steps(3, 0.1);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.Result());
    EXPECT_TRUE(Sent(TrailRequests::StartTrailRoute).empty());
}

TEST_F(VeldtrekManagerTest, ARefusedStartLeavesTheTrailWithoutAnEvent) {
    for (const char* reply : {R"({"code": 500})", R"({"code": 0})", R"({"code": 409, "msg": {}})"}) {
        // The model is shared by the three rounds, so it is emptied before each new manager reads
        // it.
        data.ResetForTests();
        VeldtrekManager* manager = Open();
        GiveData();
        Steps(1);
        Answer(TrailRequests::StartTrailRoute, reply);
        Steps(5);
        EXPECT_EQ(data.ActiveEvent, nullptr) << reply;
        EXPECT_EQ(data.ActiveTrail, nullptr) << reply;
        EXPECT_TRUE(data.IsTrailPaused()) << reply;
        // Otherwise the old manager would still be listening in the next round, and its requests
        // would mix with those of the new one.
        DestroyImmediate(&manager->Object());
    }
}

TEST_F(VeldtrekManagerTest, AChoiceAnsweredTwoHundredMovesTheTrailOnAndOtherCodesApplyNothing) {
    VeldtrekManager* manager = Started();
    // The trail view over the walk: it restarts the walk for each new event.
    SceneObject* canvas = SceneObject::Create("VT Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->SetActive(false);
    VeldUIView::Build(*canvas);
    canvas->SetActive(true);
    WalkToTheEvent();
    // Kept to compare the event itself: after a refusal the same object must still be active, not
    // merely one with an equal id.
    const auto reached = data.ActiveEvent;
    // The second choice, whose id is 2. The request carries that id and not the position 1.
    const EventChoice choice = reached->Choices.at(1);
    const auto member = data.ActiveTrail->Characters.at(1);

    for (const char* refusal : {R"({"code": 500})", R"({"code": 0})", R"({"code": 403, "msg": {}})"}) {
        // Each refusal is followed by another attempt, so a refused choice must leave the manager
        // ready to send again.
        manager->ChooseEventOption(choice, member);
        Steps(1);
        Answer(TrailRequests::ChooseOptionRoute, refusal);
        Steps(2);
        EXPECT_EQ(data.ActiveEvent, reached) << refusal;
        EXPECT_TRUE(data.IsEventCompleted()) << refusal;
    }
    // All three refused requests are alike, so looking at the last one is enough. The member's id
    // is present because a member was given.
    EXPECT_EQ(boost::json::serialize(Sent(TrailRequests::ChooseOptionRoute).back().body),
              R"({"trailType":1,"eventType":7,"option":2,"chosenCharacter":1})");

    manager->ChooseEventOption(choice, member);
    Steps(1);
    Answer(TrailRequests::ChooseOptionRoute,
           TrailReply(2, 8, 4, R"("outcome": {"2": {"attributes": {"1": "-4"}, "hours": 3}}, )"));
    Steps(3);
    ASSERT_NE(data.ActiveEvent, nullptr);
    EXPECT_EQ(data.ActiveEvent->Id, 8);
    // The outcome under key "2" lands on the chosen member: attribute 1 is Health, changed by -4.
    // It is read through the member taken before the answer, although the reply brings a trail of
    // its own.
    EXPECT_EQ(member->OnDemandUpdatedAttributes.at(CharacterAttribute::Health), -4.0f);
    EXPECT_FALSE(data.IsEventCompleted());
    EXPECT_FALSE(data.IsTrailPaused()) << "the next event walks on";
    // Up to 20 x 0.25 = 5 s. Without the view, nothing in this test would start the walk for the
    // new event.
    for (int i = 0; i < 20 && data.ActiveEvent->MilesLeft() > 0; ++i) Steps(1, 0.25);
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), 0) << "the view restarted the walk timer for the new event";
}

TEST_F(VeldtrekManagerTest, AChoiceAnsweredOutdatedAppliesNothingAndAsksForTheTrailAgain) {
    VeldtrekManager* manager = Started();
    WalkToTheEvent();
    const auto reached = data.ActiveEvent;
    // No member is given, so the request leaves out chosenCharacter.
    manager->ChooseEventOption(reached->Choices.at(0), nullptr);
    Steps(1);
    EXPECT_EQ(boost::json::serialize(Sent(TrailRequests::ChooseOptionRoute).back().body),
              R"({"trailType":1,"eventType":7,"option":1})");
    // The full reply with its 200 turned into 409. It still carries a trail with event 8, so the
    // check below shows that the code decides and the body is ignored.
    Answer(TrailRequests::ChooseOptionRoute, TrailReply(2, 8, 4, R"("outcome": {}, )").replace(9, 3, "409"));
    Steps(2);
    EXPECT_EQ(data.ActiveEvent, reached);
    // The first of the two was sent by the opening. Event 8 becomes active only once this second
    // request is answered.
    EXPECT_EQ(Sent(TrailRequests::StartTrailRoute).size(), 2u) << "the trail is asked for again";
    Answer(TrailRequests::StartTrailRoute, TrailReply(2, 8, 4));
    Steps(4);
    EXPECT_EQ(data.ActiveEvent->Id, 8);
}

TEST_F(VeldtrekManagerTest, AChoiceWithoutAnAnswerInTimeAppliesNothingAndItsLateAnswerIsDropped) {
    VeldtrekManager* manager = Started();
    WalkToTheEvent();
    const auto reached = data.ActiveEvent;
    // The same text serves as the late and as the timely answer, so only its time of arrival can
    // explain the different results.
    const std::string taken = TrailReply(2, 8, 4, R"("outcome": {"1": {"hours": 1}}, )");
    manager->ChooseEventOption(reached->Choices.at(0), nullptr);
    Steps(1);
    ASSERT_EQ(Sent(TrailRequests::ChooseOptionRoute).size(), 1u);
    // The limit counts real time: a paused game (time scale 0) does not hold the choice longer.
    engine.SetTimeScale(0);
    // 14.5 s pass without a result and six more frames reach 15.1 s, so the limit is pinned
    // between the two.
    Steps(145, 0.1);
    EXPECT_EQ(manager->UnansweredChoices(), 0) << "still waiting at 14.5 s";
    Steps(6, 0.1);
    EXPECT_EQ(manager->UnansweredChoices(), 1);
    engine.SetTimeScale(1);
    // Running out of time leaves the event as it was, reached and completed, so the player can
    // choose again.
    EXPECT_EQ(data.ActiveEvent, reached);
    EXPECT_TRUE(data.IsEventCompleted());

    // The answer that comes after the limit changes nothing.
    Answer(TrailRequests::ChooseOptionRoute, taken);
    Steps(3);
    EXPECT_EQ(data.ActiveEvent, reached);
    // The late 200 is not taken over as the code of the last choice, so a caller that reads it
    // cannot mistake the choice for an accepted one.
    EXPECT_EQ(manager->LastChoiceCode(), 0);

    // Chosen again and answered in time, the choice moves the trail on.
    manager->ChooseEventOption(reached->Choices.at(0), nullptr);
    Steps(1);
    // The late answer did not block the manager: the same choice goes out as a second request of
    // its own.
    ASSERT_EQ(Sent(TrailRequests::ChooseOptionRoute).size(), 2u);
    Answer(TrailRequests::ChooseOptionRoute, taken);
    Steps(3);
    ASSERT_NE(data.ActiveEvent, nullptr);
    EXPECT_EQ(data.ActiveEvent->Id, 8);
    // The count is a running total. The answered choice neither adds to it nor resets it.
    EXPECT_EQ(manager->UnansweredChoices(), 1);
}

TEST_F(VeldtrekManagerTest, TheOnboardingsHandOverShowsTheFortButtonWithoutReopeningTheScreen) {
    // The hand-over is remembered in these preferences, so they are set up before anything in this
    // test can use them.
    SecurePreferences::Configure(std::vector<std::uint8_t>(32, 7));
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->SetActive(false);  // as the scene builds its screens: whole, then shown
    UIComponentBottomMenu* menu =
        UIComponentBottomMenu::Build(*canvas)->GetComponent<UIComponentBottomMenu>();
    canvas->SetActive(true);
    Steps(1);
    ASSERT_FALSE(menu->_fortButton->Object().ActiveSelf()) << "not handed over yet";
    VeldtrekManager* manager = Open();
    std::string config(kQuickConfig);
    // Only the trail's name changes, from the 10 letters of "main trail", so the name in the
    // configuration is what makes this the onboarding.
    config.replace(config.find("main trail"), 10, "onboarding trail");
    GiveData(config);
    Steps(1);
    Answer(TrailRequests::StartTrailRoute, TrailReply(0, 7, 2));
    Steps(3);
    WalkToTheEvent();
    manager->ChooseEventOption(data.ActiveEvent->Choices.at(0), nullptr);
    Steps(1);
    Answer(TrailRequests::ChooseOptionRoute,
           TrailReply(2, 8, 4, R"("outcome": {"1": {"TransitionVeldBrv": true}}, )"));
    Steps(3);
    // The hand-over is both stored and shown: the key is written, and the button of the menu built
    // before the trail started appears without a rebuild.
    EXPECT_TRUE(SecurePreferences::Instance().HasKey("VeldTransitionEnabled"));
    EXPECT_TRUE(menu->_fortButton->Object().ActiveSelf());
    // The reply brings event 8 with miles to go, and an ordinary choice would walk on; the
    // hand-over keeps the trail paused.
    EXPECT_TRUE(data.IsTrailPaused());
}

TEST_F(VeldtrekManagerTest, ALoginRefusedAsUnknownSignedOutOrBannedAsksForNoTrailData) {
    Open();
    // With no connection a request cannot be sent, and the attempt is reported as an exception
    // that names its route. Finding the route there is how the test sees that the data was asked
    // for.
    auto requestedTrailData = [] {
        for (const std::string& text : CrashReporter::Instance().Exceptions()) {
            if (text.find(PomeloManager::MiniGameConfigRoute) != std::string::npos) return true;
        }
        return false;
    };
    // The refused codes have to come before the accepted login: the exceptions are not cleared in
    // between, so after one attempt this search would stay true.
    for (int code : {1003, 1004, 1005}) {
        session->UserData.SetValueAndForceNotify(
            TrailJson(R"({"code": )" + std::to_string(code) + R"(, "msg": {}})"));
        EXPECT_FALSE(requestedTrailData()) << code;
    }
    session->UserData.SetValueAndForceNotify(
        TrailJson(R"({"code": 200, "msg": {"user": {"id": 77, "name": "Ann"}}})"));
    EXPECT_TRUE(requestedTrailData()) << "this test's session has no connection: the attempt is reported";
    // Stops the test before the user is read, since an empty optional must not be dereferenced.
    ASSERT_TRUE(data.User.has_value());
    EXPECT_EQ(data.User->UserId, 77);
    session->UserData.SetValueAndForceNotify(
        TrailJson(R"({"code": 200, "msg": {"user": {"id": 78, "name": "Bo"}}})"));
    EXPECT_EQ(data.User->UserId, 77) << "a second login keeps the trail's user";
}

TEST_F(VeldtrekManagerTest, EveryTrailFlagChangesOnTheMainThread) {
    // Declared before the subscriptions, so it is destroyed after them and no handler writes to it
    // once it is gone.
    std::vector<bool> onMain;
    std::vector<Subscription> watch;
    for (ReactiveProperty<bool>* flag : {&data.IsWalkingObservable(), &data.IsEventCompletedObservable(),
                                         &data.IsTrailPausedObservable(), &data.IsDayChangedObservable()}) {
        watch.push_back(
            flag->Subscribe([&onMain](const bool&) { onMain.push_back(Engine::IsMainThread()); }));
    }
    // The flags are watched before the trail starts, so the changes made by the start itself are
    // recorded too.
    Started();
    WalkToTheEvent();
    // Four flags are watched, so more than four calls mean that at least one of them reported more
    // than once. Without this, an empty list would pass the check below.
    EXPECT_GT(onMain.size(), 4u);
    EXPECT_EQ(std::count(onMain.begin(), onMain.end(), false), 0);
}

TEST_F(VeldtrekManagerTest, PauseStopsTheWalkAndResumeGoesOnWhereItStopped) {
    VeldtrekManager* manager = Started();
    // 4 x 0.25 = 1 s, about one of the two miles, so the walk is stopped on the way and not at the
    // event.
    Steps(4, 0.25);
    const int left = data.ActiveEvent->MilesLeft();
    manager->PauseTrail();
    EXPECT_FALSE(data.IsWalking());
    // 3 s would be enough to finish the two miles if the timer still ran, so equal miles show that
    // it stood still.
    Steps(12, 0.25);
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), left);
    manager->ResumeTrail();
    EXPECT_TRUE(data.IsWalking());
    // The resumed walk must cover the rest by itself; no new event or start request is given here.
    WalkToTheEvent();
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), 0);
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
