// The native popups as the player meets them: the modal over every interface with the popup's
// title, message and buttons, answered by a tap or by the back key, which goes no further.
#include "ui/widgets/ui_native_popup.hpp"

#include <gtest/gtest.h>

#include "support/main_scene_fixture.hpp"

#include <string>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/application_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {
namespace {

// Ends with a slash because the tests append the button's name directly. Buttons are named from 1
// while answers count from 0, so a tap on "Button 1" answers 0 and one on "Button 3" answers 2.
constexpr const char* kButtons = "Native Popups/Canvas/Popup/Panel/Buttons/";

// Counts requests to quit instead of acting on them, so a back press that leaks through to the
// application shows up as a number.
struct CountingApplication : ApplicationPort {
    int quits = 0;
    void Quit() override { ++quits; }
};

class NativePopupTest : public testing::MainSceneTest {
  protected:
    NativePopupTest() {
        // The popup queue is a process-wide singleton: a popup left by an earlier test would
        // otherwise be the first one shown here.
        NativePopups::Instance().Clear();
        Ports::Provide<ApplicationPort>(application);
        // First, as the program makes it: it reads the back key before the interface.
        modal = UINativePopupModal::Build();
        BuildInterface();
    }
    // Runs before the members are destroyed, so the port is withdrawn while the application object
    // still exists. Clearing the queue drops callbacks that captured this fixture.
    ~NativePopupTest() override {
        Ports::Withdraw<ApplicationPort>(application);
        NativePopups::Instance().Clear();
    }
    // A missing object or text comes back as a marker holding the path, so a wrong path fails the
    // comparison with a readable message instead of a null dereference.
    std::string TextAt(const std::string& path) {
        SceneObject* object = PlayerInput::Find(path);
        Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }
    // A popup object that cannot be found counts as not shown, so this can be asked before the
    // first popup.
    bool Shown() {
        SceneObject* view = PlayerInput::Find("Native Popups/Canvas/Popup");
        return view != nullptr && view->ActiveInHierarchy();
    }

    CountingApplication application;
    UINativePopupModal* modal = nullptr;
    std::vector<int> answers;
};

TEST_F(NativePopupTest, APopupShowsItsTextsAndButtonsAndATapAnswersWithThatButton) {
    EXPECT_FALSE(Shown());
    NativePopups::Instance().Show("Start a new account?", "Your progress <b>stays</b> with the old one.",
                                  {"Confirm", "Cancel"}, [this](int answer) { answers.push_back(answer); });
    // Show only queues the request; the modal is expected on screen after the next frame.
    Steps(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextAt("Native Popups/Canvas/Popup/Panel/Title"), "Start a new account?");
    EXPECT_EQ(TextAt("Native Popups/Canvas/Popup/Panel/Message"),
              "Your progress <b>stays</b> with the old one.");
    // Rich text is off, so the tags in the message appear as typed instead of turning a word bold.
    EXPECT_FALSE(
        PlayerInput::Find("Native Popups/Canvas/Popup/Panel/Message")->GetComponent<Text>()->richText);
    EXPECT_EQ(TextAt(std::string(kButtons) + "Button 1/Text"), "Confirm");
    EXPECT_EQ(TextAt(std::string(kButtons) + "Button 2/Text"), "Cancel");
    // Both buttons take taps: the popup lies on top of everything.
    for (const char* button : {"Button 1", "Button 2"}) {
        EXPECT_EQ(PlayerInput::TopmostAt(
                      PlayerInput::ScreenCenter(*PlayerInput::Find(std::string(kButtons) + button))),
                  PlayerInput::Find(std::string(kButtons) + button))
            << button;
    }
    ASSERT_TRUE(PlayerInput::Tap(std::string(kButtons) + "Button 1"));
    Steps(1);
    // Comparing the whole vector also proves that the callback ran once, not merely that it ran
    // with 0.
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_FALSE(Shown());
}

TEST_F(NativePopupTest, TheBackKeyAnswersWithTheLastButtonAndGoesNoFurther) {
    struct Case {
        std::vector<std::string> buttons;
        int answer;
    };
    // The expected answer is the index of the last button: 1 for two buttons, 0 for a single one.
    for (const Case& c : {Case{{"Yes", "No"}, 1}, Case{{"Continue"}, 0}}) {
        // The vector outlives a round of the loop, so the first case's answer must go before the
        // second is compared.
        answers.clear();
        NativePopups::Instance().Show("Title", "Message", c.buttons,
                                      [this](int answer) { answers.push_back(answer); });
        Steps(1);
        ASSERT_TRUE(Shown());
        InterfaceInput::Back();
        // The same number of frames is enough for the interface to open its screen at the end of
        // this test, so the null check below is not simply made too early.
        Steps(4);
        EXPECT_EQ(answers, std::vector<int>{c.answer}) << c.buttons.size();
        EXPECT_FALSE(Shown());
        // The interface beneath did not take the press: no question to leave the game.
        EXPECT_EQ(ui->screenManager->Current.Get(), nullptr) << c.buttons.size();
    }
    EXPECT_EQ(application.quits, 0);
    // With no popup open the back key is the interface's again.
    InterfaceInput::Back();
    Steps(4);
    // Shows that the back key does open a screen here, which gives the null checks in the loop
    // their meaning.
    EXPECT_NE(ui->screenManager->Current.Get(), nullptr);
}

TEST_F(NativePopupTest, PopupsComeOneAfterAnotherAndTheWidgetLayerBelowTakesNoTouch) {
    // The offsets 10 and 20 tell the popups apart in one vector: 10 is the first popup's button 0,
    // and 22 is the second's button 2.
    NativePopups::Instance().Show("First", "", {"OK"},
                                  [this](int answer) { answers.push_back(10 + answer); });
    NativePopups::Instance().Show("Second", "", {"A", "B", "C"},
                                  [this](int answer) { answers.push_back(20 + answer); });
    Steps(1);
    EXPECT_EQ(TextAt("Native Popups/Canvas/Popup/Panel/Title"), "First");
    // A widget-layer window under the popup gets nothing.
    EXPECT_EQ(InterfaceInput::WidgetAt({540, 960}).object, PlayerInput::Find("Native Popups/Widget Blocker"));
    ASSERT_TRUE(PlayerInput::Tap(std::string(kButtons) + "Button 1"));
    Steps(1);
    // Both popups were queued before the first frame; answering the first brings up the second
    // within one frame.
    EXPECT_EQ(TextAt("Native Popups/Canvas/Popup/Panel/Title"), "Second");
    // The first popup had a single button, so this one must have been made or brought back for the
    // second popup's three.
    EXPECT_EQ(PlayerInput::Find(std::string(kButtons) + "Button 2") != nullptr, true);
    ASSERT_TRUE(PlayerInput::Tap(std::string(kButtons) + "Button 3"));
    Steps(1);
    EXPECT_EQ(answers, (std::vector<int>{10, 22}));
    EXPECT_FALSE(Shown());
    // The blocker still exists but is inactive after the last answer, which gives the widget layer
    // its touches back.
    EXPECT_FALSE(PlayerInput::Find("Native Popups/Widget Blocker")->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
