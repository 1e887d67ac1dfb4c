// The map's battlefield hospital button: hidden when it is made, then shown by the troop check
// only with a duel and injured troops or a heal under way, the check waiting for the loaded game;
// the pushes' toggles and the tap that asks the city for its battlefield hospital.
#include "ava/ui/ui_ava_hospital_button.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/ports/city_hospital_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// Stands in for the city and counts the requests, so a test can tell one tap from none or from
// two.
class AvAHospitalCity final : public CityHospitalPort {
  public:
    bool OpenAvAHospital() override {
        ++opened;
        return true;
    }
    int opened = 0;
};

// Starts each test with a duel but no loaded game, the state in which the button has to stay
// hidden.
class UIAvAHospitalButtonTest : public testing::SceneTest {
  protected:
    // An empty event is enough, as the button asks whether there is a duel and these tests give it
    // no further data.
    UIAvAHospitalButtonTest() : port_(city_) {
        BuildScene<>();
        Game::Instance().ResetGameData();
        Game::Instance().AvAEvent = std::make_shared<AvAGameEvent>();
        Game::Instance().GameLoaded = false;
    }
    ~UIAvAHospitalButtonTest() override {
        Game::Instance().AvAEvent = nullptr;
        Game::Instance().GameLoaded = false;
        Game::Instance().ResetGameData();
    }
    // Null stands for no troop data at all, while an empty object is data without troops. The two
    // are different inputs and both have to keep the button hidden.
    static void Injured(const char* json) {
        Game::Instance().UserAvAInjuredTroops =
            json != nullptr ? std::make_shared<JsonNode>(boost::json::parse(json)) : nullptr;
    }
    // The step lets the new button start up, so callers get it in its first settled state.
    UIAvAHospitalButton* Made() {
        UIAvAHospitalButton* button = BuildAvAHospitalButton(*SceneObject::Create("Map UI"));
        Steps(1);
        return button;
    }

    AvAHospitalCity city_;
    // Built from city_, so it has to be declared after it.
    testing::ScopedPort<CityHospitalPort> port_;
};

// Either injured troops or a running heal is enough, but only together with a duel: the fourth
// case has four injured troops, no event and no button.
TEST_F(UIAvAHospitalButtonTest, TheCheckWaitsForTheGameAndLooksAtTheDuelsTroops) {
    struct Case {
        const char* injured;
        bool healing;
        bool duel;
        bool shown;
    };
    const Case cases[] = {
        {"{}", false, true, false},           {R"({"1": 4})", false, true, true}, {nullptr, true, true, true},
        {R"({"1": 4})", false, false, false}, {nullptr, false, true, false},
    };
    for (const Case& c : cases) {
        Injured(c.injured);
        Game::Instance().AvAHealTimer =
            c.healing ? std::make_shared<HealTroopsTimer>(boost::json::parse(R"({"timeLeft": 60})"))
                      : nullptr;
        if (!c.duel) Game::Instance().AvAEvent = nullptr;
        // Reset in every turn, since the previous one left the game loaded and the new button
        // would skip its waiting.
        Game::Instance().GameLoaded = false;
        UIAvAHospitalButton* button = Made();
        EXPECT_FALSE(button->IsVisible()) << "hidden until the game is loaded";
        Game::Instance().GameLoaded = true;
        // The flag is only seen on a later frame, so the check needs steps before it can show the
        // button.
        Steps(2);
        EXPECT_EQ(button->IsVisible(), c.shown) << (c.injured ? c.injured : "none") << c.healing << c.duel;
        // Removed and stepped before the next case, so that only one button exists at a time.
        Destroy(&button->Object());
        Steps(1);
        // Gives the next case its duel back after the one that ran without it.
        Game::Instance().AvAEvent = std::make_shared<AvAGameEvent>();
    }
}

TEST_F(UIAvAHospitalButtonTest, ToggledByOthersAndItsTapAsksForTheHospital) {
    UIAvAHospitalButton* button = Made();
    ASSERT_EQ(UIAvAHospitalButton::Find(), button);
    // The game is still not loaded here, so the visibility can only come from the toggle and not
    // from the troop check.
    button->ToggleVisibility(true);
    EXPECT_TRUE(button->IsVisible());
    button->_button->onClick.Invoke();
    EXPECT_EQ(city_.opened, 1);
    button->ToggleVisibility(false);
    EXPECT_FALSE(button->IsVisible());
    Destroy(&button->Object());
    Steps(1);
    // Find must not hand out a destroyed button; the step before lets the destruction take effect.
    EXPECT_EQ(UIAvAHospitalButton::Find(), nullptr);
}

}  // namespace
}  // namespace bluegray
