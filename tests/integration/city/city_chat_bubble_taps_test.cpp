// A walking commander's speech in the animated city against the local server, played by taps: the
// player taps a commander that shows its chat marker and its line opens in the city's speech
// bubble; the player goes to the map and back, and the city shows again without the speech left
// over from before.
//
// The marker comes after minutes of real time; the test shows it on one commander at once, as its
// timer would, and lengthens the bubble's own time on screen so that only the return can close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/override_button.hpp"
#include "city/agents/pathfinding_agent_commander.hpp"
#include "city/view/city_agents.hpp"
#include "city/view/city_view.hpp"
#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kSwitchView = "Interface/Main UI/Switch View Button";
constexpr const char* kCityScroll = "Interface/Widget Layer/Windows/City View/Scroll View";

class CityChatBubbleTapsTest : public CityTapsTest {
  protected:
    CityChatBubbleTapsTest() {
        Settings::Instance().SetString("cityAnimationsEnabled", "True");
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static CityAgents* Agents() {
        CityView* view = CityView::Current();
        return view != nullptr ? view->Object().GetComponent<CityAgents>() : nullptr;
    }
    static bool BubbleShown(const AgentChatBubble& bubble) {
        const RectTransform* rect = bubble._chatBubbleRect.Get();
        return bubble.IsOpen() && rect != nullptr && rect->Object().ActiveInHierarchy();
    }
    // The switch button, once it takes touches, takes the player to the other view.
    bool TapSwitchView() {
        return Pump([] {
            SceneObject* button = PlayerInput::Find(kSwitchView);
            return button != nullptr && !Screens()->IsChangePending() &&
                   button->GetComponent<Button>()->IsInteractable() && PlayerInput::TapIfReached(*button);
        });
    }
    static bool CloudsGone() {
        const SceneObject* clouds = PlayerInput::Find("Interface/Main UI/Clouds");
        return clouds == nullptr || !clouds->ActiveInHierarchy();
    }
};

TEST_F(CityChatBubbleTapsTest, TheSpeechOpenWhenThePlayerLeftTheCityIsGoneOnTheReturn) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Agents() != nullptr && !Agents()->GetCommanderAgents().empty(); }));
    AgentChatBubble* bubble = Agents()->GetAgentChatBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->_turnOffTime = 3600;

    // A commander walking within the screen shows its marker, and the player taps it. The walkers'
    // paths are drawn at random and their pauses last real time, so on a loaded machine all of them
    // may stay out of the first view (or under the HUD) for long: while none can be reached, the
    // player pans the city to bring the first one to the middle of the screen, as one looking for it
    // would.
    int unreached = 0;
    ASSERT_TRUE(Pump([&] {
        SceneObject* first = nullptr;
        for (PathfindingAgentCommander* commander : Agents()->GetCommanderAgents()) {
            OverrideButton* button = commander->_overrideButton.Get();
            if (button == nullptr || !commander->CanPress) continue;
            if (!commander->IsChatNotificationShown) {
                commander->IsChatNotificationShown = true;
                commander->SetChatNotification(true);
            }
            if (PlayerInput::TapIfReached(button->Object())) return true;
            if (first == nullptr) first = &button->Object();
        }
        if (first != nullptr && ++unreached % 25 == 0) {
            const Vector2 at = PlayerInput::ScreenCenter(*first);
            const Vector2 middle{static_cast<float>(Screen::width()) / 2,
                                 static_cast<float>(Screen::height()) / 2};
            PlayerInput::Drag(kCityScroll, {middle.x - at.x, middle.y - at.y});
        }
        return false;
    }));
    ASSERT_TRUE(Pump([&] { return BubbleShown(*bubble); })) << "the tapped commander never spoke";
    const std::string line = bubble->Line();

    // To the map and back.
    ASSERT_TRUE(TapSwitchView());
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->isKingdomViewActive() && CloudsGone(); }));
    ASSERT_TRUE(TapSwitchView());
    ASSERT_TRUE(Pump([] {
        const CityView* city = CityView::Current();
        return city != nullptr && GameManager::ActiveView.Get() == &city->Object() &&
               city->Object().ActiveInHierarchy() && CloudsGone();
    }));
    EXPECT_FALSE(bubble->IsOpen()) << "still saying \"" << line << "\"";
    EXPECT_FALSE(bubble->_chatBubbleRect.Get()->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace bluegray::integration
