// The party's speech bubble and the videos' subtitles on the fake clock: the lines' rotation kept
// across restarts, the offsets, which lines hide by themselves, the bubble following its figure,
// the random picks, the reconnect chatter's schedule, an event dialogue played by taps, and a
// subtitle replaced before it fades.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/localization/localization.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/party/ui_component_tap_to_continue_fullscreen.hpp"
#include "trail/scene/event_assets.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_scene_fixture.hpp"
#include "trail/ui/ui_component_destination_card.hpp"
#include "trail/ui/ui_component_overlay_loader.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;
using Type = UIComponentSpeechBubble::SpeechBubbleType;

// The fixture keeps raw pointers that a test must refresh itself: canvas and bubble are set in the
// constructor, while party stays null until Party() is called. A test that destroys one of these
// objects builds another and stores it here before using the member again.
class SpeechBubbleTest : public testing::TrailSceneTest {
  protected:
    // The canvas size is part of the expected results: positions are counted from the canvas
    // centre, so 1080 by 1920 gives the 540 and 960 subtracted in the following test. Changing the
    // size here means changing those numbers too.
    SpeechBubbleTest() {
        PartyAndWagon::ResetMovementForTests();
        canvas = views::MakeRect("VT Canvas", nullptr, {1080, 1920});
        bubble = UIComponentSpeechBubble::Build(*canvas);
        Steps(1, 0.02);
    }
    ~SpeechBubbleTest() override {
        // Pick is static and outlives the fixture. One test stores a lambda that refers to its own
        // local case, so the function has to be cleared before another test could call it.
        UIComponentSpeechBubble::Pick = nullptr;
        PartyAndWagon::ResetMovementForTests();
    }

    // The trail with four members (`states` their "state": 0 alive, 1 dead, 2 deserted; `stamina`
    // Ruth's stamina) and the group.
    void Party(const std::vector<int>& states = {0, 0, 0, 0}, int stamina = 50, int pace = 8,
               int rations = 3) {
        // Builds the members' JSON by hand, with ids from 1 and states from index 0, so `states`
        // needs at least four entries. With {0, 1, 0, 0}, member 2 gets state 1. Only id 3 takes
        // the `stamina` argument, as attribute "2"; the others keep 50.
        std::string members;
        for (int id = 1; id <= 4; ++id)
            members += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(": {"id": )" +
                       std::to_string(id) + R"(, "attributes": {"1": 50, "2": )" +
                       std::to_string(id == 3 ? stamina : 50) + R"(, "3": 50}, "state": )" +
                       std::to_string(states[static_cast<std::size_t>(id - 1)]) + "}";
        // The trail goes into GameData before the group is built, so the new members are in place
        // when DisplayCharacters runs.
        GameData::Instance().SetCurrentTrail(
            TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 0, "pace": )" + std::to_string(pace) +
                      R"(, "rations": )" + std::to_string(rations) + R"(, "state": {"characters": {)" +
                      members + R"(}, "items": {"1": 10}}}})"));
        // This overwrites the pointer without destroying an earlier group. A test that calls
        // Party() twice destroys the old group and steps a frame first.
        party = PartyAndWagon::Build();
        party->Object().SetActive(true);
        party->DisplayCharacters();
        Steps(1, 0.02);
    }
    // Reads the object's own active flag, which stays true while the bubble is still popping out.
    // That is why tests step some frames after HideBubble() before they expect a hidden bubble.
    bool Shown() const { return bubble->Object().ActiveSelf(); }

    testing::FreshTrailModel fresh_;
    SceneObject* canvas = nullptr;
    UIComponentSpeechBubble* bubble = nullptr;
    PartyAndWagon* party = nullptr;
};

TEST_F(SpeechBubbleTest, EachTypesLinesRunToItsHighestAndBackToOneAcrossRestarts) {
    // Only this one term is defined. Every other numbered line has no translation, so Line() gives
    // back the key itself, such as "ChatBubblePace1", and the test can read the number from it.
    Localization::Instance().SetTerm("ChatBubbleHello1", "English", "Howdy!");
    SceneObject* figure = SceneObject::Create("Figure");
    for (const auto& [type, highest] :
         {std::pair{Type::Hello, 20}, std::pair{Type::MeAgain, 5}, std::pair{Type::RandomJoke, 20},
          std::pair{Type::Pace, 10}, std::pair{Type::Reconnect, 10}}) {
        const std::string name = UIComponentSpeechBubble::TypeName(type);
        EXPECT_EQ(bubble->NextIndex(type), 1) << name << ": a fresh install starts at 1";
        std::vector<std::string> lines;
        // Runs one time more than there are lines, to catch the wrap. For MeAgain with 5 lines the
        // six calls say 1, 2, 3, 4, 5, 1.
        for (int line = 0; line <= highest; ++line) {
            bubble->Set(figure, type, std::string(), Vector2{});
            lines.push_back(bubble->Line());
        }
        EXPECT_EQ(lines.front(), type == Type::Hello ? "Howdy!" : "ChatBubble" + name + "1") << name;
        EXPECT_EQ(lines[static_cast<std::size_t>(highest - 1)],
                  "ChatBubble" + name + std::to_string(highest));
        EXPECT_EQ(lines.back(), lines.front()) << name << ": after the highest line, 1 again";
        EXPECT_EQ(Settings::Instance().GetInt("VeldtrekBubbleType" + name + "Index"), 2) << name;
    }
    // A restart reads the numbers back; a stored number above the highest is used once.
    Settings::Instance().SetInt("VeldtrekBubbleTypeMeAgainIndex", 9);
    // The 9 is written while the old bubble still exists, and the rebuilt one has to pick it up
    // from the settings. Building on the same canvas stands for a restart of the game.
    Destroy(&bubble->Object());
    Steps(1, 0.02);
    bubble = UIComponentSpeechBubble::Build(*canvas);
    // Hello was set 21 times above, which left 2 as its next number, and that survives the
    // rebuild.
    EXPECT_EQ(bubble->NextIndex(Type::Hello), 2);
    bubble->Set(figure, Type::MeAgain, std::string(), Vector2{});
    EXPECT_EQ(bubble->Line(), "ChatBubbleMeAgain9");
    EXPECT_EQ(bubble->NextIndex(Type::MeAgain), 1);
    // A line of its own is looked up as a term, or shown as it is.
    bubble->Set(figure, Type::CustomText, "ChatBubbleHello1", Vector2{});
    EXPECT_EQ(bubble->Line(), "Howdy!");
    bubble->Set(figure, Type::CustomText, "We ford at dawn.", Vector2{});
    EXPECT_EQ(bubble->Line(), "We ford at dawn.");
    EXPECT_EQ(bubble->NextIndex(Type::CustomText), 1) << "an own line advances nothing";
}

TEST_F(SpeechBubbleTest, ANumberedLineHidesAfterItsDisplayTimeAnOwnLineStaysAndTheBubbleFollowsItsFigure) {
    // The bubble's place is worked out through the trail camera, so the camera manager has to
    // exist before the figure is followed.
    VeldtrekCameraManager::Build();
    Steps(1, 0.02);
    SceneObject* figure = SceneObject::Create("Figure");
    WidgetTransform::Of(*figure).localPosition = {0, 0, 0};
    bubble->Set(figure, Type::Hello, std::string(), Vector2{});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(bubble->_offset.x, 2.0f);
    EXPECT_EQ(bubble->_offset.y, 130.0f) << "a zero offset takes the default";
    // Placed over the figure as the trail view sees it, from the canvas centre.
    Steps(1, 0.02);
    const CameraRig* rig = VeldtrekCameraManager::Existing()->TrailCameraRig.Get();
    ASSERT_NE(rig, nullptr);
    // A lambda, so that the figure's current place is read again at each check. The viewport runs
    // from 0 to 1: a figure seen at x 0.5 gives 540 - 540 = 0, and the offset of 2 makes it 2.
    // Only the canvas part is rounded; the offset is added afterwards, and this order is what lets
    // the exact comparisons hold.
    auto expected = [&] {
        const Vector3 seen = rig->WorldToViewport(WidgetTransform::WorldPosition(*figure));
        return Vector2{std::nearbyint(seen.x * 1080 - 540) + bubble->_offset.x,
                       std::nearbyint(seen.y * 1920 - 960) + bubble->_offset.y};
    };
    EXPECT_EQ(bubble->Position().x, expected().x);
    EXPECT_EQ(bubble->Position().y, expected().y);
    WidgetTransform::Of(*figure).localPosition = {3, 1, 0};
    Steps(1, 0.02);
    EXPECT_EQ(bubble->Position().x, expected().x) << "it follows the figure";
    // An x of 2 is what a figure in the middle of the view would give, so this rules out a bubble
    // and an expectation that both stayed at the centre.
    EXPECT_NE(bubble->Position().x, 2.0f);
    // Popped in over 1 s, it stays 3 s, then pops out.
    ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 4.3));

    // An event dialogue's own line never hides by itself; a new line replaces it at once.
    bubble->Set(figure, Type::CustomText, "Hold the oxen!", {0, 140});
    EXPECT_EQ(bubble->_offset.y, 140.0f);
    // Ten seconds is well past the 4 s or so after which a numbered line would have gone.
    EXPECT_FALSE(StepUntil([&] { return !Shown(); }, 10));
    bubble->HideBubble();
    ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 0.2));
    // A figure that goes stops the following; the bubble keeps its place.
    bubble->Set(figure, Type::CustomText, "Still here.", {});
    Steps(1, 0.02);
    // Copied by value before the figure is destroyed, as the bubble is compared with it
    // afterwards.
    const Vector2 last = bubble->Position();
    Destroy(figure);
    Steps(3, 0.02);
    EXPECT_EQ(bubble->Position().x, last.x);
    EXPECT_TRUE(Shown());
}

TEST_F(SpeechBubbleTest, RandomLinesComeFromTheTypesThatHaveASpeaker) {
    struct Case {
        const char* what;
        std::vector<int> states;
        int stamina;
        int pace;
        int rations;
        std::size_t member;  // the random pick of a member (by the party table's order)
        const char* line;    // "" when nothing is said
    };
    // Each case changes one thing against the first: a member's state, the pace (12 instead of 8),
    // the rations (2 instead of 3) or Ruth's stamina (5 instead of 50). A different line can
    // therefore be traced to that one change.
    const std::vector<Case> cases = {
        {"all well: a joke", {0, 0, 0, 0}, 50, 8, 3, 1, "ChatBubbleRandomJoke1"},
        {"all well, the pick dead: nothing", {0, 1, 0, 0}, 50, 8, 3, 1, ""},
        {"the pick deserted: nothing", {0, 2, 0, 0}, 50, 8, 3, 1, ""},
        {"a fast pace: the pace among the candidates", {0, 0, 0, 0}, 50, 12, 3, 1, "ChatBubblePace1"},
        {"meagre rations", {0, 0, 0, 0}, 50, 8, 2, 1, "ChatBubbleHungry1"},
        {"Ruth worn out", {0, 0, 0, 0}, 5, 8, 3, 0, "ChatBubbleStamina1"},
    };
    // The cases share one bubble but each needs its own group. The old group is destroyed first,
    // and the line numbers are reset so that every expected line ends in 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (party != nullptr) Destroy(&party->Object());
        Steps(1, 0.02);
        bubble->ResetBubblesIndexes();
        Party(c.states, c.stamina, c.pace, c.rations);
        // A pick among the four members lands on `member`; among the candidates, on the last.
        UIComponentSpeechBubble::Pick = [&c](std::size_t count) { return count == 4 ? c.member : count - 1; };
        // Ten frames of 0.02 s give the bubble 0.2 s to pop out. Without them a bubble from the
        // case before could pass for this one's, above all where nothing should be said.
        bubble->HideBubble();
        Steps(10, 0.02);
        bubble->SetRandomMessages(false);
        if (std::string(c.line).empty()) {
            EXPECT_FALSE(Shown());
            continue;
        }
        ASSERT_TRUE(Shown());
        EXPECT_EQ(bubble->Line(), c.line);
        // The stamina line belongs to the member who is worn out, whoever was picked: that case
        // picks index 0, yet Ruth, id 3 at index 2, has to be the speaker. The other lines come
        // from the picked member.
        const std::size_t speaker = std::string(c.line) == "ChatBubbleStamina1" ? 2 : c.member;
        EXPECT_EQ(bubble->_target.Get(), &party->Entities()[speaker]->Object());
    }
}

TEST_F(SpeechBubbleTest, AMemberPickedToSpeakSaysTheLineOverItsFigureUnlessDeadOrGone) {
    Party({0, 1, 2, 0});
    struct Case {
        int id;
        bool speaks;
    };
    // The two silent members come first on purpose. Member 4 still gets "ChatBubbleMeAgain1"
    // afterwards, which shows that a refused speaker uses up no line number.
    for (const Case c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
        bubble->HideBubble();
        Steps(10, 0.02);
        party->SelectSpeakerFromTrail(c.id, Type::MeAgain, std::string());
        EXPECT_EQ(Shown(), c.speaks) << c.id;
        if (c.speaks) {
            EXPECT_EQ(bubble->Line(), "ChatBubbleMeAgain1");
            EXPECT_EQ(bubble->_target.Get(), &party->Entities()[3]->Object());
            EXPECT_EQ(bubble->_offset.y, 130.0f) << "the default offset";
        }
    }
    // An id the trail's members lack (a stale card) shows nothing and ends nothing.
    bubble->HideBubble();
    Steps(10, 0.02);
    EXPECT_NO_THROW(party->SelectSpeakerFromTrail(7, Type::Hello, std::string()));
    EXPECT_FALSE(Shown());
}

TEST_F(SpeechBubbleTest, OnTheWayAMemberSaysSomethingEveryFifthMileWhileMoreThanTwoRemain) {
    Party();
    GameData& data = GameData::Instance();
    // Replaces the trail that Party() set with one that has an event 12 miles ahead. The group has
    // been built by then, so its figures are there to speak.
    data.SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 0,
        "state": {"characters": {"1": {"id": 1}, "2": {"id": 2}, "3": {"id": 3}, "4": {"id": 4}},
                  "items": {"1": 10}, "event": {"id": 7, "miles": 12, "hours": 0}}}})"));
    // Takes the first entry in every draw, which keeps the speaker and the kind of line fixed.
    UIComponentSpeechBubble::Pick = [](std::size_t) { return std::size_t{0}; };
    UIComponentDestinationCard* card =
        UIComponentDestinationCard::Build(*canvas)->GetComponent<UIComponentDestinationCard>();
    struct Case {
        int milesLeft;  // of 12: walked 12 - milesLeft
        bool says;
    };
    // The miles walked decide: 10 left means 2 walked and silence, 7 left means 5 walked and a
    // line, 6 left means 6 walked and silence. With 2 left, 10 have been walked, a multiple of
    // five, but too few miles remain. With 3 left, 9 have been walked, which is no multiple.
    for (const Case c : {Case{10, false}, Case{7, true}, Case{6, false}, Case{2, false}, Case{3, false}}) {
        bubble->HideBubble();
        Steps(10, 0.02);
        // The distance is set first, because the card's UpdateTimer is the call that makes a
        // member speak.
        data.ActiveEvent->SetMilesLeft(c.milesLeft);
        card->UpdateTimer(0);
        EXPECT_EQ(Shown(), c.says) << c.milesLeft << " miles left";
    }
}

TEST_F(SpeechBubbleTest, TheReconnectChatterSpeaksAtZeroOneFourSevenAndTenSecondsUntilStopped) {
    Party();
    UIComponentSpeechBubble::Pick = [](std::size_t) { return std::size_t{0}; };
    std::vector<double> said;
    // Each line said moves the next number on, so a change of the number marks a line. Shown()
    // could not tell lines apart, as the bubble stays up between them. Five lines out of ten never
    // bring the number back to an earlier value.
    int lastIndex = bubble->NextIndex(Type::Reconnect);
    double now = 0;
    bubble->SetReconnectingBubbles(true);
    for (; now < 11; now += 0.02) {
        // Checked before the frame is stepped, so a line said straight away by the call above is
        // noted at 0. The tolerance of 0.05 further down allows for about two frames of delay.
        if (bubble->NextIndex(Type::Reconnect) != lastIndex) {
            said.push_back(now);
            lastIndex = bubble->NextIndex(Type::Reconnect);
        }
        Steps(1, 0.02);
    }
    const std::vector<double> expected = {0, 1, 4, 7, 10};
    ASSERT_EQ(said.size(), expected.size());
    for (std::size_t line = 0; line < said.size(); ++line)
        EXPECT_NEAR(said[line], expected[line], 0.05) << line;
    EXPECT_TRUE(Shown()) << "a line every 3 s keeps the bubble up";
    bubble->SetReconnectingBubbles(false);
    // The last line came at about 10 s and the loop ended at 11 s, so roughly 3 s of its display
    // remain; 5 s is enough for it to end without a new one.
    EXPECT_TRUE(StepUntil([&] { return !Shown(); }, 5));
    EXPECT_FALSE(bubble->IsReconnecting());

    // With nobody to speak, nothing shows, and the chatter keeps trying until stopped.
    Destroy(&party->Object());
    Steps(1, 0.02);
    // All four members are dead here, so no speaker can be found.
    Party({1, 1, 1, 1});
    bubble->SetReconnectingBubbles(true);
    // 300 frames are 6 s, long enough to pass the scheduled lines at 0, 1 and 4 s.
    Steps(300, 0.02);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(bubble->IsReconnecting());
    bubble->SetReconnectingBubbles(false);
    EXPECT_FALSE(bubble->IsReconnecting());
}

TEST_F(SpeechBubbleTest, TheReconnectingCoverStartsThePartysChatterAndItsEndStopsIt) {
    Party();
    UIComponentOverlayLoader* cover = UIComponentOverlayLoader::Build(*canvas);
    const UIImageAnimator* animator = cover->_loadingAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(bubble->IsReconnecting());
    // Activating the cover is the only trigger used: the test never calls SetReconnectingBubbles
    // itself, so the link between the two components is what is being checked.
    cover->Object().SetActive(true);
    EXPECT_TRUE(bubble->IsReconnecting());
    EXPECT_TRUE(animator->CanPlay);
    // The chatter counts as running at once, but the line may take a few frames to appear, hence
    // the short wait.
    ASSERT_TRUE(StepUntil([&] { return Shown() && bubble->_bubbleType == Type::Reconnect; }, 0.1));
    ASSERT_TRUE(StepUntil([&] { return cover->_bg->color.a == 1; }, 0.6)) << "faded in";
    cover->Object().SetActive(false);
    EXPECT_FALSE(bubble->IsReconnecting()) << "no complaints once the game is back";
    EXPECT_FALSE(animator->CanPlay);
}

TEST_F(SpeechBubbleTest, AnEventDialogueSaysEachLineAfterATapAndGoesAfterTheLast) {
    Party();
    Localization::Instance().SetTerm("VeldFordChat1", "English", "Is there a ford?");
    Localization::Instance().SetTerm("VeldFordChat2", "English", "Upstream.");
    Localization::Instance().SetTerm("VeldFordChat3", "English", "Thank you.");
    UIComponentTapToContinueFullscreen* layer = UIComponentTapToContinueFullscreen::Build(*canvas);
    SceneObject* river = SceneObject::Create("River");
    UIComponentCharacter* amos = party->GetCharacterById(2);
    bool done = false;
    // The lambda captures nothing and gets what it needs as parameters. A coroutine copies its
    // parameters into its own frame, while captures would stay in the closure object and depend on
    // how long that lives.
    auto dialogue = [](PartyAndWagon* group, UIComponentCharacter* member, SceneObject* other,
                       bool* finished) -> Routine {
        // The second key has no translation: the dialogue leaves it out rather than show the key.
        std::vector<ChatBubble> lines = {{true, "VeldFordChat1"},
                                         {false, "VeldFordChatUntranslated"},
                                         {false, "VeldFordChat2"},
                                         {true, "VeldFordChat3"}};
        // The member and the other speaker are passed as weak handles. The flag in each ChatBubble
        // chooses between them: true is said by the member, false by the other object.
        co_await group->StartChatBubbleDialogue(Weak<UIComponentCharacter>(member), Weak<SceneObject>(other),
                                                std::move(lines));
        *finished = true;
    };
    // The routine runs on the party, so it advances only as the test steps frames, and `done`
    // turns true only once the awaited dialogue has ended.
    party->StartRoutine(dialogue(party, amos, river, &done));
    Steps(1, 0.02);
    EXPECT_TRUE(layer->IsShown());
    EXPECT_FALSE(Shown()) << "a second passes before the first line";
    ASSERT_TRUE(StepUntil([&] { return Shown(); }, 1.1));
    struct Line {
        std::string text;
        SceneObject* speaker;
        Vector2 offset;
    };
    // Three lines are expected from four entries, since the untranslated one drops out. The offset
    // goes with the speaker: {0, 140} over the member and {120, 60} beside the river.
    const std::vector<Line> lines = {{"Is there a ford?", &amos->Object(), {0, 140}},
                                     {"Upstream.", river, {120, 60}},
                                     {"Thank you.", &amos->Object(), {0, 140}}};
    for (const Line& line : lines) {
        ASSERT_EQ(bubble->Line(), line.text);
        EXPECT_EQ(bubble->_target.Get(), line.speaker) << line.text;
        EXPECT_EQ(bubble->_offset.x, line.offset.x) << line.text;
        EXPECT_EQ(bubble->_offset.y, line.offset.y) << line.text;
        // Six seconds without a tap, longer than a numbered line would stay, so a dialogue that
        // moved on by time would be caught here.
        Steps(300, 0.02);
        EXPECT_EQ(bubble->Line(), line.text) << "waits for the tap";
        EXPECT_FALSE(done);
        // Stands for the player's tap. The two frames after it let the dialogue resume and put up
        // its next line before the loop compares it, or set `done` after the last.
        layer->ContinueButton()->onClick.Invoke();
        Steps(2, 0.02);
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(StepUntil([&] { return !Shown(); }, 0.2));
    // The layer fades out and then goes.
    EXPECT_TRUE(layer->IsShown());
    EXPECT_TRUE(StepUntil([&] { return !layer->IsShown(); }, 0.6));
}

TEST_F(SpeechBubbleTest, ASubtitleStaysSevenSecondsAfterItIsTypedUnlessTheNextReplacesIt) {
    UIComponentSubtitles* subtitles = UIComponentSubtitles::Build(*canvas);
    Steps(1, 0.02);
    // The text's visibility is read from the canvas group's alpha: 0 is hidden, 1 is fully shown,
    // and anything below 1 after that means that the fade has begun.
    CanvasGroup* group = subtitles->_canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    subtitles->Show("Spring, 1863.");
    ASSERT_TRUE(StepUntil([&] { return group->alpha == 1; }, 0.2));
    // Typed within a second; 7 s later it fades.
    EXPECT_FALSE(StepUntil([&] { return group->alpha < 1; }, 7.0));
    // Compared with exactly 0, so the fade has to run to its end and not merely come close.
    ASSERT_TRUE(StepUntil([&] { return group->alpha == 0; }, 1.5));

    subtitles->Show("The trail west.");
    Steps(100, 0.02);  // typed, and 2 s into its stay
    subtitles->Show("Every mile counts.");
    // The first line would be typed by 1 s and fade by 8 s at the latest. The second is shown at 2
    // s, so that fade would fall within the next 6 s and inside this wait, while the second line's
    // own is not due for at least 7 s.
    EXPECT_FALSE(StepUntil([&] { return group->alpha < 1; }, 6.5)) << "the first line's fade is cancelled";
    EXPECT_EQ(subtitles->Shown(), "Every mile counts.");
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
