// A character figure's effects: one kind at a time, and healing or waking switched off ending the
// pain, sickness or sleep of every figure of the party.
#include "trail/ui/ui_component_character_fx.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

class CharacterFxTest : public ::testing::Test {
  protected:
    // PartyCharacterFx is static, and a test's function holds pointers to its own figures. Left in
    // place, a later test would reach figures that no longer exist.
    ~CharacterFxTest() override { UIComponentCharacterFX::PartyCharacterFx = {}; }
    // A figure with one effect object of each kind, all off.
    UIComponentCharacterFX* Figure(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        auto* fx = object->AddComponent<UIComponentCharacterFX>();
        // Each effect object is a child of the figure and is switched off before it enters its
        // list, so a new figure shows nothing and its children tell the whole state.
        const auto add = [object](UIComponentCharacterFX::FxList& list, const char* kind) {
            SceneObject* effect = SceneObject::Create(kind, object);
            effect->SetActive(false);
            list.emplace_back(effect);
        };
        add(fx->_sickFxList, "Sick");
        add(fx->_painFxList, "Pain");
        add(fx->_healingFxList, "Heal");
        add(fx->_useFoodFxList, "Food");
        add(fx->_sleepFxList, "Sleep");
        add(fx->_wakeUpFxList, "WakeUp");
        return fx;
    }
    // The names of the figure's effects that show.
    static std::vector<std::string> Showing(const UIComponentCharacterFX& fx) {
        // Reads the scene objects and not the component, so it reports what is really switched on,
        // in the order the children were created.
        std::vector<std::string> on;
        for (const SceneObject* child : fx.Object().Children())
            if (child->ActiveSelf()) on.push_back(child->Name());
        return on;
    }

    Engine engine_;
};

TEST_F(CharacterFxTest, AFigureShowsOneKindAtATimeAndSwitchingOffLeavesNone) {
    UIComponentCharacterFX* fx = Figure("Eliza");
    fx->PlaySickFx(true);
    EXPECT_EQ(Showing(*fx), std::vector<std::string>{"Sick"});
    fx->PlayUseFoodFx(true);
    EXPECT_EQ(Showing(*fx), std::vector<std::string>{"Food"}) << "the sickness went off";
    // Food is what shows here, not sickness. Switching off a kind that is not on still clears the
    // figure, so a caller cannot use it to end one kind and keep another.
    fx->PlaySickFx(false);
    EXPECT_TRUE(Showing(*fx).empty()) << "switching a kind off hides the others too";
}

TEST_F(CharacterFxTest, HealingAndWakingSwitchedOffEndThePartysPainSicknessAndSleep) {
    UIComponentCharacterFX* healer = Figure("Eliza");
    UIComponentCharacterFX* hurt = Figure("Amos");
    UIComponentCharacterFX* sick = Figure("Ruth");
    // The pointers are copied into the function, which the effects call to find the party. The
    // healer is in the list as well, so it is treated like the others.
    UIComponentCharacterFX::PartyCharacterFx = [=] {
        return std::vector<UIComponentCharacterFX*>{healer, hurt, sick};
    };
    hurt->PlayPainFx(true);
    sick->PlaySickFx(true);
    healer->PlayHealFx(true);
    EXPECT_EQ(Showing(*hurt), std::vector<std::string>{"Pain"}) << "healing on touches only the healer";
    // The party is reached at this moment: switching the healing off clears Amos's pain and Ruth's
    // sickness, though neither figure was called directly.
    healer->PlayHealFx(false);
    EXPECT_TRUE(Showing(*hurt).empty());
    EXPECT_TRUE(Showing(*sick).empty());

    hurt->PlaySleepFx(true);
    // A control: Ruth eats while Amos sleeps, so the check at the end can tell ending sleep from
    // clearing everything.
    sick->PlayUseFoodFx(true);
    // Waking was never switched on here. The switch-off alone ends the party's sleep, so it does
    // not depend on an earlier start.
    healer->PlayWakeUpFx(false);
    EXPECT_TRUE(Showing(*hurt).empty()) << "asleep no more";
    EXPECT_EQ(Showing(*sick), std::vector<std::string>{"Food"}) << "only sleep ends";
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
