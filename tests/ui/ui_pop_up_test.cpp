/*
 * Clicks the buttons of a pop-up and checks the answer it gives, then follows its fade until the
 * object is gone. The answer arrives with the click itself, before the fade starts. Each case
 * builds a fresh pop-up, since an answered one destroys itself.
 */
#include "ui/widgets/ui_pop_up.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {
namespace {

class PopUpTest : public testing::CanvasTest {
  protected:
    UIPopUp* MakePopup(bool withCancel) {
        root_ = SceneObject::Create("PopUp");
        // Stays inactive while buttons, label, text and delegate are set, so the pop-up finds them
        // all in place when it starts.
        root_->SetActive(false);
        UIPopUp* popup = root_->AddComponent<UIPopUp>();
        const auto button = [this](const char* name) {
            SceneObject* object = SceneObject::Create(name, root_);
            object->AddComponent<WidgetSprite>();
            return object->AddComponent<WidgetButton>();
        };
        popup->submitButton = Weak<WidgetButton>(button("Submit"));
        // Without a cancel button the reference stays empty, and that is what makes a tap on the
        // cover submit.
        if (withCancel) popup->cancelButton = Weak<WidgetButton>(button("Cancel"));
        popup->coverButton = Weak<WidgetButton>(button("Cover"));
        label_ = SceneObject::Create("Main", root_)->AddComponent<WidgetLabel>();
        popup->mainLabel = Weak<WidgetLabel>(label_);
        popup->mainText = "Leave the alliance?";
        popup->SetClickDelegate([this](UIPopupState state) { answers_.push_back(state); });
        root_->SetActive(true);
        Steps(1);  // started: the buttons are bound
        return popup;
    }

    SceneObject* root_ = nullptr;
    WidgetLabel* label_ = nullptr;
    std::vector<UIPopupState> answers_;
};

TEST_F(PopUpTest, EachButtonAnswersAndThePopupFadesAndGoes) {
    const struct {
        const char* button;
        bool withCancel;
        bool coverCancels;
        std::optional<UIPopupState> answer;
    } cases[] = {
        {"Submit", true, true, UIPopupState::SUBMIT},
        {"Cancel", true, true, UIPopupState::CANCEL},
        {"Cover", true, true, UIPopupState::CANCEL},
        {"Cover", false, true, UIPopupState::SUBMIT},  // no cancel button: the cover submits
        {"Cover", true, false, std::nullopt},          // cover taps switched off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.withCancel ? " with cancel" : "") +
                     (c.coverCancels ? "" : " no cover"));
        answers_.clear();
        UIPopUp* popup = MakePopup(c.withCancel);
        // Set after the buttons were bound, so the switch has to be read when the cover is tapped.
        popup->enableCoverCancel = c.coverCancels;
        EXPECT_EQ(label_->text, "Leave the alliance?");
        const Weak<SceneObject> root(root_);
        SendWidgetClick(*root_->Find(c.button));
        if (!c.answer) {
            EXPECT_TRUE(answers_.empty());
            Steps(60);
            EXPECT_TRUE(root);
            // An ignored tap leaves the pop-up alive, so this case removes it by hand before the
            // next one replaces root_.
            Destroy(root_);
            Steps(1);
            continue;
        }
        EXPECT_EQ(answers_, std::vector<UIPopupState>{*c.answer});
        // Fifteen frames of 1/60 s are 0.25 s, in the middle of the fade. Twenty more make about
        // 0.58 s, by which time the object is destroyed. The label goes with it, so its alpha is
        // read before that.
        Steps(15, 1.0 / 60);
        // Fading: the widget kit's opacity is the widget's alpha, which the tween lowers.
        EXPECT_GT(label_->alpha, 0.0f);
        EXPECT_LT(label_->alpha, 1.0f);
        EXPECT_FLOAT_EQ(label_->FinalAlpha(), label_->alpha);
        EXPECT_TRUE(root);
        Steps(20, 1.0 / 60);
        EXPECT_FALSE(root);
    }
}

}  // namespace
}  // namespace bluegray
