// The coordinates strip, the home indicator and the UTC clock on the test clock: the strip's text
// per product and its hold when a second strip follows; the indicator's distance, arrow and
// hiding; the clock's server-corrected text.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "foundation/engine/ports.hpp"
#include "hud/map/ui_component_coordinates_notification.hpp"
#include "hud/map/ui_component_map_home_indicator.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets_test_scene.hpp"

namespace bluegray::testing {
namespace {

using Product = ZOLT::GameSwitcher::Game;
using ZOLT::GameSwitcher::GameSwitcherSettings;

// Stands in for the map behind the port: centring requests are kept in call order, and an empty
// reference, the starting state, means there is no map grid.
struct FakeMap : HudMapPort {
    std::optional<GridVector> reference;
    std::vector<GridVector> centred;
    void CenterGridPosition(float x, float y) override { centred.push_back({x, y}); }
    std::optional<GridVector> CurrentGridReferencePoint() const override { return reference; }
};

class MapWidgetsTest : public WidgetTest {
  protected:
    // The user's city at (100, 100) is the point from which the distances and angles expected
    // below are worked out.
    MapWidgetsTest() {
        Ports::Provide<HudMapPort>(map_);
        bluegray::Game::Instance().m_User = std::make_shared<User>();
        bluegray::Game::Instance().m_User->X = 100;
        bluegray::Game::Instance().m_User->Y = 100;
    }
    // Port, user, active game and clock are shared by the whole process, so they are put back
    // here; otherwise the next test would start with this one's product or shifted clock.
    ~MapWidgetsTest() override {
        Ports::Withdraw<HudMapPort>(map_);
        bluegray::Game::Instance().m_User = nullptr;
        GameSwitcherSettings::Instance().ActiveGame = product_;
        Clock::SetOffset(Clock::Ticks::zero());
        Clock::UseDeviceClock();
    }

    // The object stays inactive until its components and references are set, so the widget first
    // runs with its canvas, group and label in place.
    UIComponentCoordinatesNotification* MakeStrip() {
        SceneObject* object = MakeRect("Strip", canvas_, {600, 60});
        object->SetActive(false);
        auto* strip = object->AddComponent<UIComponentCoordinatesNotification>();
        strip->_canvas = Weak<Canvas>(object->AddComponent<Canvas>());
        strip->_canvasGroup = Weak<CanvasGroup>(object->AddComponent<CanvasGroup>());
        strip->_label = Weak<Text>(MakeRect("Label", object, {600, 60})->AddComponent<Text>());
        object->SetActive(true);
        return strip;
    }
    UIComponentMapHomeIndicator* MakeIndicator() {
        SceneObject* object = MakeRect("Home", canvas_, {100, 100});
        object->SetActive(false);
        auto* home = object->AddComponent<UIComponentMapHomeIndicator>();
        home->_canvas = Weak<Canvas>(object->AddComponent<Canvas>());
        home->_label = Weak<Text>(MakeRect("Label", object, {100, 30})->AddComponent<Text>());
        home->_arrow =
            Weak<RectTransform>(MakeRect("Arrow", object, {40, 40})->GetComponent<RectTransform>());
        object->SetActive(true);
        return home;
    }

    FakeMap map_;
    Product product_ = GameSwitcherSettings::Instance().ActiveGame;
};

TEST_F(MapWidgetsTest, TheStripReadsTheKingdomLetterOfTheBuildThenTheKingdomAndThePosition) {
    struct Case {
        Product product;
        const char* text;
    };
    for (const Case c : {Case{Product::Ironhollow, "S: 12   X: 256   Y: 512"},
                         Case{Product::Emberfall, "F: 12   X: 256   Y: 512"},
                         Case{Product::Duskhaven, "F: 12   X: 256   Y: 512"}}) {
        GameSwitcherSettings::Instance().ActiveGame = c.product;
        EXPECT_EQ(CoordinatesText("12", "256", "512"), c.text);
    }
}

TEST_F(MapWidgetsTest, ASecondStripHoldsItsOwnTextForTheWholeHold) {
    // No product is set here, so the S in the expected text relies on Ironhollow being active when
    // the test starts.
    UIComponentCoordinatesNotification* strip = MakeStrip();
    Steps(1);
    EXPECT_FALSE(strip->IsShown()) << "the strip wakes hidden";
    EXPECT_EQ(strip->_canvasGroup->alpha, 0.0f);

    strip->ShowCoordinatesNotification("12", "1", "2");
    Steps(10);  // 1 s: faded in
    EXPECT_EQ(strip->_canvasGroup->alpha, 1.0f);
    // This call comes 1 s after the first. A strip is gone 3 s after its call, so a timer left
    // over from the first would hide it 2 s from here, before the check at 2.5 s.
    strip->ShowCoordinatesNotification("12", "3", "4");
    Steps(25);  // 2.5 s after the second call: the first call's hold has long passed
    EXPECT_TRUE(strip->IsShown());
    EXPECT_EQ(strip->_canvasGroup->alpha, 1.0f);
    EXPECT_EQ(strip->_label->text, "S: 12   X: 3   Y: 4");
    Steps(2);  // 2.7 s: fading out
    EXPECT_LT(strip->_canvasGroup->alpha, 1.0f);
    Steps(3);  // the fade is over
    EXPECT_FALSE(strip->IsShown());
    EXPECT_EQ(strip->_canvasGroup->alpha, 0.0f);
}

TEST_F(MapWidgetsTest, TheHomeIndicatorShowsTheDistanceAndPointsAtTheCity) {
    UIComponentMapHomeIndicator* home = MakeIndicator();
    struct Case {
        GridVector reference;  // the view is this, 4 units lower
        bool shown;
        const char* label;
        float angle;
    };
    const Case cases[] = {
        {{100, 104}, false, "", 0},          // on the city
        {{106, 104}, false, "", 0},          // 6 units: still hidden
        {{106.5f, 104}, true, "6 Km", 270},  // east: 90 + 180
        {{100, 124}, true, "20 Km", 0},      // straight above: both lines vertical
        {{90, 114}, true, "14 Km", 135},     // north-west
    };
    for (const Case& c : cases) {
        // The view (106.5, 100) is 6.5 units from the city and reads 6 Km; (90, 110) is about 14.1
        // units away and reads 14 Km.
        map_.reference = c.reference;
        Steps(1);
        EXPECT_EQ(home->_canvas->Enabled(), c.shown) << c.reference.x << "," << c.reference.y;
        // For a hidden indicator the empty label and the 0 angle are fillers, not expected values.
        if (!c.shown) continue;
        EXPECT_EQ(home->_label->text, c.label);
        EXPECT_NEAR(home->Angle(), c.angle, 0.01f);
        // The arrow turns by the negated angle. A turn about Z lives in z and w alone, so these
        // two settle it.
        EXPECT_NEAR(home->_arrow->localRotation.z, Quaternion::AboutZ(-c.angle).z, 1e-4f);
        EXPECT_NEAR(home->_arrow->localRotation.w, Quaternion::AboutZ(-c.angle).w, 1e-4f);
    }
    map_.reference.reset();
    home->_label->text = "kept";
    Steps(1);
    EXPECT_EQ(home->_label->text, "kept") << "without a map grid nothing changes";
}

TEST_F(MapWidgetsTest, CalcAngleKeepsItsOwnConstants) {
    // Each pair of points makes a line, and the result is the angle between the two in degrees. A
    // vertical line has no finite slope and counts as 1.570795, so this case gives 90.
    EXPECT_FLOAT_EQ(UIComponentMapHomeIndicator::CalcAngle({0, 0}, {0, 5}, {0, 0}, {3, 0}),
                    (1.570795f - 0.0f) * 180.0f / 3.14159f);
    // Slope 1 against a vertical gives about 44.99996, not 45, because the constants are
    // shortened. EXPECT_FLOAT_EQ allows four units in the last place, so a more exact pi would
    // fail here.
    EXPECT_FLOAT_EQ(UIComponentMapHomeIndicator::CalcAngle({1, 1}, {2, 2}, {0, 0}, {0, 1}),
                    std::fabs(1.570795f - std::atan(1.0f)) * 180.0f / 3.14159f);
}

TEST_F(MapWidgetsTest, ATapOnTheIndicatorCentresTheMapOnTheCity) {
    UIComponentMapHomeIndicator* home = MakeIndicator();
    // The target is the user's own position. No grid reference is set, so centring must work
    // without one.
    home->GoToCastle();
    ASSERT_EQ(map_.centred.size(), 1u);
    EXPECT_EQ(map_.centred[0], (GridVector{100, 100}));
}

TEST_F(MapWidgetsTest, TheClockShowsTheServerCorrectedTimeInUtc) {
    Clock::SetTestTime(UtcDateTime(2027, 3, 1, 0, 0, 30));
    // The offset is added to the clock: 00:00:30 less 90 s is 23:59:00 on the day before, which
    // also changes the month.
    Clock::SetOffset(-Seconds(90));
    EXPECT_EQ(UIComponentUtcTime::TimeText(), "UTC 28 Feb 23:59");

    SceneObject* object = MakeRect("Clock", canvas_, {200, 40});
    object->SetActive(false);
    auto* clock = object->AddComponent<UIComponentUtcTime>();
    clock->_utcTime = Weak<Text>(object->AddComponent<Text>());
    object->SetActive(true);
    EXPECT_EQ(clock->_utcTime->text, "UTC 28 Feb 23:59") << "the first tick comes at once";
    // The corrected time is now 00:00 on 1 March. The label follows at the widget's next tick, for
    // which the 1.1 s of steps leave time.
    Clock::Advance(Seconds(60));
    Steps(11);
    EXPECT_EQ(clock->_utcTime->text, "UTC 01 Mar 00:00");
}

}  // namespace
}  // namespace bluegray::testing
