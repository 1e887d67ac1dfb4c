/*
 * Builds a badge on a test canvas, then shows, hides and steps it frame by frame, reading the
 * outcome from its canvas, label and rectangle. MakeBadge fills the fixture's raw pointers, so a
 * test has to call it before Visible or any check on them. Shows made while the holder is inactive
 * are held back, and several tests follow what becomes of such a waiting show.
 */
#include "ui/widgets/ui_component_red_dot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_tween.hpp"

namespace bluegray {
namespace {

class RedDotTest : public testing::CanvasTest {
  protected:
    // The badge as its template makes it: own canvas, a label, a 60 x 40 rectangle, built under an
    // inactive holder; with `awake` false the holder stays inactive, so the badge has not woken.
    UIComponentRedDot* MakeBadge(bool awake = true) {
        holder_ = MakeRect("Holder", canvas_, {100, 100});
        // The holder goes inactive before the badge exists, so the badge cannot wake until its
        // label, rectangle and canvas references are set.
        holder_->SetActive(false);
        SceneObject* badge = MakeRect("Badge", holder_, {60, 40});
        rect_ = badge->GetComponent<RectTransform>();
        canvas_component_ = badge->AddComponent<Canvas>();
        label_ = MakeText("Count", badge);
        // A text that is not empty lets the tests see that waking clears the label.
        label_->text = "template";
        UIComponentRedDot* dot = badge->AddComponent<UIComponentRedDot>();
        dot->_label = Weak<Text>(label_);
        dot->_rectTransform = Weak<RectTransform>(rect_);
        dot->_canvas = Weak<Canvas>(canvas_component_);
        holder_->SetActive(awake);
        return dot;
    }
    // Being hidden means the badge's own Canvas is disabled; its object may still be active.
    bool Visible() const { return canvas_component_->Enabled(); }

    SceneObject* holder_ = nullptr;
    RectTransform* rect_ = nullptr;
    Canvas* canvas_component_ = nullptr;
    Text* label_ = nullptr;
};

TEST_F(RedDotTest, StartsHiddenWithAnEmptyLabel) {
    UIComponentRedDot* dot = MakeBadge();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(label_->text, "");
    EXPECT_EQ(dot->InitialTransformSize(), (Vector2{60, 40}));
}

TEST_F(RedDotTest, ShowsTextsNumbersAndTheDot) {
    // The rows run in order on one badge and depend on each other: the row with "" expects "99+"
    // because the row before it wrote that.
    const struct {
        const char* value;
        bool hideValue;
        const char* label;
        Vector2 size;
    } cases[] = {
        {"5", false, "5", {60, 40}},     {"0", false, "!", {60, 40}},
        {"99+", false, "99+", {60, 40}}, {"", false, "99+", {21, 21}},  // the dot leaves the label as it was
        {"7", true, "99+", {21, 21}},    {"New", false, "New", {60, 40}},  // back to the size with text
    };
    UIComponentRedDot* dot = MakeBadge();
    for (const auto& c : cases) {
        // Hide keeps the label text, which is why "99+" is still there when the dot is shown next.
        dot->Hide();
        dot->Show(std::string(c.value), false, c.hideValue);
        EXPECT_TRUE(Visible()) << c.value;
        EXPECT_EQ(label_->text, c.label) << c.value;
        EXPECT_EQ(rect_->rect().size(), c.size) << c.value;
    }
}

TEST_F(RedDotTest, NumbersSetCountAndHideClearsIt) {
    UIComponentRedDot* dot = MakeBadge();
    dot->Show(12);
    EXPECT_EQ(dot->Count(), 12);
    EXPECT_EQ(label_->text, "12");
    dot->Show(0);
    EXPECT_EQ(dot->Count(), 0);
    EXPECT_EQ(label_->text, "!");
    dot->ToggleVisibility(true, 4);
    EXPECT_EQ(label_->text, "4");
    EXPECT_EQ(dot->Count(), 0);  // the toggle leaves Count alone
    // Count becomes 3 first, so the 0 below can only come from the toggle hiding the badge, even
    // though it is passed 3 as well.
    dot->Show(3);
    dot->ToggleVisibility(false, 3);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(dot->Count(), 0);
}

TEST_F(RedDotTest, AShowBeforeTheBadgeWakesWaitsAndTheNewerOneWins) {
    UIComponentRedDot* dot = MakeBadge(false);
    dot->Show(std::string("1"));
    dot->Show(std::string("2"));  // the same frame: replaces the first
    // Ten frames stay well inside the one second that a waiting show survives.
    Steps(10);
    EXPECT_TRUE(dot->IsShowPending());
    holder_->SetActive(true);  // the badge wakes: hidden, label cleared
    EXPECT_FALSE(Visible());
    // Waking alone does not show the badge; the waiting show is applied on the next step.
    Steps(1);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(label_->text, "2");
    EXPECT_FALSE(dot->IsShowPending());
}

TEST_F(RedDotTest, AShowWaitingLongerThanASecondIsDropped) {
    UIComponentRedDot* dot = MakeBadge(false);
    dot->Show(std::string("3"));
    Steps(61);  // just over a second of real time
    EXPECT_FALSE(dot->IsShowPending());
    holder_->SetActive(true);
    // The extra frames give a show that was wrongly kept the time to appear.
    Steps(5);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(label_->text, "");
}

TEST_F(RedDotTest, HideDoesNotCancelAWaitingShow) {
    UIComponentRedDot* dot = MakeBadge(false);
    dot->Show(std::string("8"));
    dot->Hide();
    holder_->SetActive(true);
    Steps(1);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(label_->text, "8");
}

TEST_F(RedDotTest, ThePulseEndsAtScaleOneExactly) {
    UIComponentRedDot* dot = MakeBadge();
    dot->Show(std::string("2"), true);
    Steps(18, 1.0 / 60);  // 0.3 s: the top of the pulse
    EXPECT_NEAR(rect_->localScale.x, UIComponentRedDot::kPulseScale, 1e-3);
    // The comparison is exact, unlike the one at the top of the pulse, so a scale left at 0.999
    // would fail.
    Steps(30, 1.0 / 60);
    EXPECT_EQ(rect_->localScale, Vector3::One());
}

TEST_F(RedDotTest, TheNotifyArrowFadesAndSwitchesItselfOff) {
    SceneObject* arrow = SceneObject::Create("Arrow");
    arrow->AddComponent<WidgetSprite>();
    UINotifyArrow* notify = arrow->AddComponent<UINotifyArrow>();
    notify->OnClick();
    Steps(30);  // half a second
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_NEAR(GetWidgetAlpha(*arrow), 0.5f, 0.05f);
    // 30 + 31 frames pass the one second mark, where the fade is over and the object is inactive.
    Steps(31);
    EXPECT_FALSE(arrow->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
