// The VIP's widgets of the older widget kit: the status button shows the active line with the time
// left or the inactive line, under the caption of that state; the screen indicator shows the
// player's level in the look of the VIP's state, and no red dot without a VIP window.
#include "store/vip/ui_vip_widgets.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/vip_state.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {
namespace {

// Each test builds its widgets by hand and links them to the component, so the component's own
// code is what decides which object is shown.
class VipWidgetsTest : public ::testing::Test {
  protected:
    VipWidgetsTest() {
        // The brackets tell a caption that went through the lookup from a key written out raw.
        texts::SetTermLookup([](std::string_view key, bool) { return "<" + std::string(key) + ">"; });
    }
    ~VipWidgetsTest() override {
        // The game object is a singleton and outlives the test, so a state left in it would show
        // up in the next one.
        Game::Instance().VipState.reset();
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // A label on an object of its own under the parent, so that it can be switched on and off
    // alone. The scene owns it; the pointer is only borrowed.
    static WidgetLabel* Label(const char* name, SceneObject& parent) {
        return SceneObject::Create(name, &parent)->AddComponent<WidgetLabel>();
    }
    // A new engine for each test. As a member it is still alive while the destructor's body runs.
    Engine engine;
};

TEST_F(VipWidgetsTest, TheStatusButtonShowsTheLineOfTheVipsState) {
    SceneObject* root = SceneObject::Create("VIP Status");
    auto* button = root->AddComponent<UIVIPStatusButton>();
    // The component holds term keys and looks them up when it is set, which is why the captions
    // expected below carry the brackets.
    button->buttonLabelActiveKey = "VIPActiveButton";
    button->buttonLabelInactiveKey = "VipActivateButton";
    WidgetLabel* caption = Label("Caption", *root);
    WidgetLabel* active = Label("Active", *root);
    WidgetLabel* inactive = Label("Inactive", *root);
    button->buttonLabel = Weak<WidgetLabel>(caption);
    button->activeStatusLabel = Weak<WidgetLabel>(active);
    button->inactiveStatusLabel = Weak<WidgetLabel>(inactive);
    struct Case {
        bool active;
        const char* caption;
    };
    // The active state comes twice, so the change is tested in both directions and nothing of the
    // inactive look may remain.
    for (const Case& c : {Case{true, "<VIPActiveButton>"}, Case{false, "<VipActivateButton>"},
                          Case{true, "<VIPActiveButton>"}}) {
        SCOPED_TRACE(c.active);
        button->Set(c.active, "12:30:00");
        EXPECT_EQ(caption->text, c.caption);
        EXPECT_EQ(active->Object().ActiveSelf(), c.active);
        EXPECT_EQ(inactive->Object().ActiveSelf(), !c.active);
        // The time is written to the active line even while that line is hidden.
        EXPECT_EQ(active->text, "12:30:00");
    }
}

TEST_F(VipWidgetsTest, TheScreenIndicatorShowsTheLevelInTheLookOfTheVipsState) {
    SceneObject* root = SceneObject::Create("VIP Indicator");
    auto* indicator = root->AddComponent<UIVipScreenIndicator>();
    WidgetLabel* level = Label("Level", *root);
    WidgetLabel* activeLevel = Label("Active Level", *root);
    SceneObject* plain = SceneObject::Create("Default", root);
    SceneObject* shining = SceneObject::Create("Active", root);
    SceneObject* dot = SceneObject::Create("Notification", root);
    indicator->levelLabel = Weak<WidgetLabel>(level);
    indicator->activeLevelLabel = Weak<WidgetLabel>(activeLevel);
    indicator->defaultParent = Weak<SceneObject>(plain);
    indicator->activeParent = Weak<SceneObject>(shining);
    indicator->notification = Weak<SceneObject>(dot);
    struct Case {
        const char* state;  // the VIP state's JSON; none: no state yet
        const char* level;
        bool active;
    };
    // No clock is set in this fixture, so the expiry dates lie far from the present on either
    // side. The second state has no expiry and counts as inactive; without a state the level reads
    // 0.
    const Case cases[] = {
        {nullptr, "0", false},
        {R"({"level": 4, "points": 4200})", "4", false},
        {R"({"level": 7, "points": 9000, "expireAt": "2099-01-01 00:00:00"})", "7", true},
        {R"({"level": 7, "points": 9000, "expireAt": "2000-01-01 00:00:00"})", "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state != nullptr ? c.state : "no state");
        // The indicator takes no state as an argument but reads the game's, so this has to come
        // before the update.
        Game::Instance().VipState =
            c.state != nullptr ? std::make_shared<VIPState>(boost::json::parse(c.state)) : nullptr;
        indicator->UpdateInformation();
        EXPECT_EQ(level->text, c.level);
        // Both labels get the level whichever look is shown, so switching looks cannot bring up an
        // old number.
        EXPECT_EQ(activeLevel->text, c.level);
        EXPECT_EQ(shining->ActiveSelf(), c.active);
        EXPECT_EQ(plain->ActiveSelf(), !c.active);
        EXPECT_FALSE(dot->ActiveSelf()) << "without a VIP window there is nothing to point at";
    }
}

// A level's marker shows the part of its state alone, writes its number, and dims while not focused.
TEST_F(VipWidgetsTest, ALevelsMarkerShowsThePartOfItsStateAndItsNumber) {
    using State = UIVIPLevelBullet::VipLevelState;
    SceneObject* root = SceneObject::Create("Bullet");
    auto* bullet = root->AddComponent<UIVIPLevelBullet>();
    SceneObject* parts[4];
    const char* names[4] = {"Available", "Current", "Active", "Locked"};
    // The parts stand in the order of the enum's values, because the check below uses the state's
    // number as the index. A state added or moved in the enum needs the same change here.
    for (int i = 0; i < 4; ++i) parts[i] = SceneObject::Create(names[i], root);
    bullet->availableParent = Weak<SceneObject>(parts[0]);
    bullet->currentParent = Weak<SceneObject>(parts[1]);
    bullet->activeParent = Weak<SceneObject>(parts[2]);
    bullet->lockedParent = Weak<SceneObject>(parts[3]);
    SceneObject* dimmed = SceneObject::Create("Not Focused", root);
    bullet->notFocusedParent = Weak<SceneObject>(dimmed);
    WidgetLabel* level = Label("Level", *root);
    bullet->levelLabel = Weak<WidgetLabel>(level);
    // Setting the states one after another on the same marker shows that the part of the previous
    // state is switched off again.
    for (const State state : {State::Available, State::Current, State::Active, State::Locked}) {
        bullet->Set(state, 7);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(parts[i]->ActiveSelf(), i == static_cast<int>(state)) << names[i];
        EXPECT_EQ(bullet->VipState, state);
    }
    EXPECT_EQ(level->text, "7");
    EXPECT_EQ(bullet->Level, 7);
    // The extra object is the dimming itself, so it is on while the marker lacks the focus and off
    // once it has it.
    bullet->Focus(false);
    EXPECT_TRUE(dimmed->ActiveSelf());
    bullet->Focus(true);
    EXPECT_FALSE(dimmed->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
