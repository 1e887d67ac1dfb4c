/*
 * Exercises the commander figures together with the chat bubble they share. A tap sets IsPressed,
 * a shown marker lets the press turn into the Talk state, Talk opens the bubble with a random
 * quote, and its end starts a new marker timer. The bubble tests leave the commanders out and open
 * the bubble directly. Steps(n) runs frames of 1/60 s, while the marker tests use frames of a
 * whole second to get through waits of up to 600 s.
 */
#include "city/agents/pathfinding_agent_commander.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents_fixture.hpp"
#include "city/agents/override_button.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {
namespace {

class CommanderTest : public testing::AgentsTest {
  protected:
    CommanderTest() {
        Localization& terms = Localization::Instance();
        // Quotes are numbered from 1 up to and including QuoteCount. Each gets its own text under
        // the current language, so a test can tell which one was spoken.
        for (int n = 1; n <= PathfindingAgentCommander::QuoteCount; ++n) {
            terms.SetTerm("RandomTalkQuote" + std::to_string(n), terms.CurrentLanguage(),
                          "Quote " + std::to_string(n));
        }
        // A small loop of way points far apart, so walks take long.
        PathfindingNode* a = Node({0, 0});
        PathfindingNode* b = Node({1, 0});
        PathfindingNode* c = Node({1, 1});
        Link(a, b);
        Link(b, c);
        Link(c, a);

        SceneObject* bubbleObject = MakeRect("Agent Chat Bubble", root_, {0, 0});
        bubble_ = bubbleObject->AddComponent<AgentChatBubble>();
        SceneObject* rect = MakeRect("Bubble", bubbleObject, {0, 0}, {1, 1});
        bubble_->_chatBubbleRect = rect->GetComponent<RectTransform>();
        bubble_->_chatBubbleCanvasGroup = rect->AddComponent<CanvasGroup>();
        bubble_->_chatText = MakeRect("Text", rect, {0, 0})->AddComponent<Text>();
        bubble_->_turnOffTime = 2;
        // The child is switched off, not the object carrying AgentChatBubble, so the component
        // stays active while the bubble is closed.
        rect->SetActive(false);
        city_.bubble = bubble_;
    }
    // The terms sit in one instance shared by the whole process and would otherwise still be there
    // for later tests.
    ~CommanderTest() override { Localization::Instance().Clear(); }

    // Wires up a commander completely, with marker, tap button and picture set, and activates it
    // only at the end, so its start-up finds the references already filled.
    PathfindingAgentCommander* Commander(const std::string& name) {
        PathfindingAgentCommander* commander = MakeAgent<PathfindingAgentCommander>(name, {0, 0});
        SceneObject* marker = SceneObject::Create("Marker", &commander->Object());
        commander->_chatNotification = marker;
        SceneObject* tap = MakeRect(name + " Button", root_, {0, 0}, {1, 1});
        tap->AddComponent<Image>();
        commander->_overrideButton = tap->AddComponent<OverrideButton>();
        commander->Set("set_" + name);
        city_.commanders.push_back(commander);
        commander->Object().SetActive(true);
        return commander;
    }
    static std::string ActiveName(const PathfindingAgentCommander* c) {
        const AgentStates::State* s = c->StateController()->ActiveState();
        return s != nullptr ? s->Name : "none";
    }
    // Raises the flag and the picture together, which spares a test the 300 to 600 s wait for the
    // marker timer.
    static void ShowMarker(PathfindingAgentCommander* c) {
        c->IsChatNotificationShown = true;
        c->SetChatNotification(true);
    }
    // Goes through the button rather than setting IsPressed, so the commander's own handling of
    // presses, including CanPress, is tested as well.
    static void Tap(PathfindingAgentCommander* c) { c->_overrideButton.Get()->Press(); }

    AgentChatBubble* bubble_ = nullptr;
};

TEST_F(CommanderTest, ATapOnAMarkedCommanderMakesItTalkForFiveRealSeconds) {
    PathfindingAgentCommander* commander = Commander("Lee");
    Steps(3);
    ShowMarker(commander);
    Tap(commander);
    EXPECT_TRUE(commander->IsPressed);
    Steps(1);
    ASSERT_EQ(ActiveName(commander), "Talk");
    EXPECT_FALSE(commander->CanPress);
    EXPECT_FALSE(commander->IsPressed);
    EXPECT_FALSE(commander->IsChatNotificationShown);
    EXPECT_FALSE(commander->_chatNotification.Get()->ActiveSelf());
    EXPECT_TRUE(bubble_->IsOpen());
    bool aQuote = false;
    for (int n = 1; n <= PathfindingAgentCommander::QuoteCount; ++n) {
        aQuote = aQuote || bubble_->Line() == texts::Term("RandomTalkQuote" + std::to_string(n));
    }
    // The quote is drawn at random, so any of them will do. The check for an empty line is needed
    // because an empty term would match an empty bubble.
    EXPECT_TRUE(aQuote && !bubble_->Line().empty()) << bubble_->Line();

    Tap(commander);  // taps don't count while talking
    EXPECT_FALSE(commander->IsPressed);

    engine_.SetTimeScale(0);
    const Vector2 standing = PositionOf(*commander);
    // With the time scale at 0 only real time advances. The frame after the tap plus these 240
    // make about 4.02 s, still inside the talk; 61 more make about 5.03 s, just past its end.
    Steps(4 * 60);
    EXPECT_EQ(ActiveName(commander), "Talk");
    Steps(61);
    EXPECT_EQ(ActiveName(commander), "Walk Random Path") << "talk ends after 5 s even in a stopped game";
    EXPECT_TRUE(commander->CanPress);
    EXPECT_TRUE(commander->_chatNotificationTimerCoroutine.IsRunning()) << "a new marker timer runs";
    // The walk state is active again, but walking needs game time, which is still stopped.
    EXPECT_EQ(PositionOf(*commander), standing);
}

TEST_F(CommanderTest, ATapWithoutAMarkerWaitsForTheNextMarker) {
    PathfindingAgentCommander* commander = Commander("Jackson");
    Steps(3);
    Tap(commander);
    Steps(30);
    EXPECT_NE(ActiveName(commander), "Talk");
    // The press is kept, not dropped, until a marker appears.
    EXPECT_TRUE(commander->IsPressed);

    // The marker timer shows a marker within 600 s of real time; the walk then ends and it talks.
    bool talked = false;
    // Looks after every one-second frame and stops at the first hit, since the talk lasts 5 s and
    // would be over by the end of the loop.
    for (int i = 0; i < 610 && !talked; ++i) {
        Steps(1, 1.0);
        talked = ActiveName(commander) == "Talk";
    }
    EXPECT_TRUE(talked);
}

TEST_F(CommanderTest, AtMostThreeMarkersShowAtOnce) {
    std::vector<PathfindingAgentCommander*> commanders;
    for (const char* name : {"A", "B", "C", "D"}) commanders.push_back(Commander(name));
    Steps(1);
    for (int i = 0; i < 3; ++i) ShowMarker(commanders[static_cast<std::size_t>(i)]);
    // Two full waits of at most 600 s fit into 1300 s, so the fourth commander's timer runs out at
    // least twice while the three places are taken.
    for (int i = 0; i < 1300; ++i) Steps(1, 1.0);
    EXPECT_FALSE(commanders[3]->IsChatNotificationShown);
    EXPECT_FALSE(commanders[3]->_chatNotification.Get()->ActiveSelf());
    EXPECT_TRUE(commanders[3]->_chatNotificationTimerCoroutine.IsRunning()) << "its timer starts over";

    // Clearing the flag is enough to free a place; the marker object itself is left as it was.
    commanders[0]->IsChatNotificationShown = false;
    for (int i = 0; i < 610; ++i) Steps(1, 1.0);
    EXPECT_TRUE(commanders[3]->IsChatNotificationShown);
}

TEST_F(CommanderTest, OneMarkerTimerPerCommander) {
    PathfindingAgentCommander* commander = Commander("Stuart");
    Steps(1);
    // The first marker comes within 300 to 600 s; after a talk the next one takes at least 300 s more.
    int shownAt = -1;
    for (int s = 0; s < 601 && shownAt < 0; ++s) {
        Steps(1, 1.0);
        if (commander->IsChatNotificationShown) shownAt = s;
    }
    // The count starts at 0, so 299 stands for the 300th one-second frame. A marker that never
    // came leaves -1 and fails here too.
    ASSERT_GE(shownAt, 299);
    Tap(commander);
    // It talks once its current walk or rest is over, and for 5 s.
    bool talked = false;
    // CanPress is false during the talk, so the loop waits for it to drop and then to come back.
    for (int s = 0; s < 30 && !(talked && commander->CanPress); ++s) {
        Steps(1, 1.0);
        talked = talked || !commander->CanPress;
    }
    ASSERT_TRUE(talked && commander->CanPress);
    // Stays just under the minimum wait of 300 s. A marker in this span could not come from the
    // timer started after the talk.
    for (int s = 0; s < 295; ++s) {
        Steps(1, 1.0);
        ASSERT_FALSE(commander->IsChatNotificationShown)
            << "a second timer showed a marker " << s << " s after the talk";
    }
}

TEST_F(CommanderTest, TappingTheOpenBubbleFadesItOutAtOnce) {
    SceneObject* target = MakeRect("Figure", root_, {0, 0}, {1, 1});
    bubble_->OpenChatBubble("hello", target->GetComponent<RectTransform>());
    Steps(30);
    ASSERT_TRUE(bubble_->IsOpen());
    PointerEventData click;
    bubble_->OnPointerClick(click);
    // Half a second is far less than the turn-off time of 2 s, so only the click can have closed
    // the bubble.
    Steps(30);
    EXPECT_FALSE(bubble_->IsOpen());
    EXPECT_FALSE(bubble_->_chatBubbleRect.Get()->Object().ActiveSelf());

    bubble_->OpenChatBubble("again", target->GetComponent<RectTransform>());
    Steps(60);
    EXPECT_TRUE(bubble_->IsOpen());
    Steps(2 * 60);
    EXPECT_FALSE(bubble_->IsOpen()) << "closed by itself after the turn-off time";
}

// The first line must fade out before the text changes: 0.2 s after the second call the bubble
// still reads "one", and at 0.7 s it reads "two". The last check comes 3.2 s after that call,
// beyond the new line's own 2 s and its fades.
TEST_F(CommanderTest, ANewLineReplacesAnOpenOneAndKeepsItsFullTime) {
    SceneObject* target = MakeRect("Figure", root_, {0, 0}, {1, 1});
    RectTransform* rect = target->GetComponent<RectTransform>();
    bubble_->OpenChatBubble("one", rect);
    Steps(90);  // 1.5 s: open, its turn-off due at about 2.4 s
    ASSERT_EQ(bubble_->Line(), "one");
    bubble_->OpenChatBubble("two", rect);
    Steps(12);  // fading "one" out
    EXPECT_EQ(bubble_->Line(), "one");
    Steps(30);
    EXPECT_EQ(bubble_->Line(), "two");
    Steps(30);  // 2.7 s: past the old line's turn-off
    EXPECT_TRUE(bubble_->IsOpen()) << "the old line's wait does not close the new one";
    EXPECT_EQ(bubble_->Line(), "two");
    Steps(2 * 60);
    EXPECT_FALSE(bubble_->IsOpen());
}

TEST_F(CommanderTest, TheBubbleSitsAboveItsTarget) {
    SceneObject* target = MakeRect("Figure", root_, {3, 4}, {2, 6});
    bubble_->OpenChatBubble("hi", target->GetComponent<RectTransform>());
    // Read without running a frame, so the bubble has to be placed within OpenChatBubble itself.
    // Its height is the target's y of 4, plus the target's height of 6, plus a gap of 10; x is
    // taken over unchanged.
    const Vector3 at = bubble_->_chatBubbleRect.Get()->position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 4 + 6 + 10);
}

}  // namespace
}  // namespace bluegray
