// The store's tab button: the caption's colour, the arrow and a sub-tab's section follow the
// toggle, also when it is switched without notification (caught at the next frame); an empty
// label keeps the caption. A sub-tab sets its dot again on its toggle's change and on the store's
// pack updates while it shows, not once hidden; a main tab never does. The gradient's bands run from its top
// colour to its bottom colour.
#include "store/ui/window/ui_component_store_tab_button.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/window/store_gradient.hpp"

namespace bluegray {
namespace {

// The two colours differ, so comparing the caption with either one tells which state was painted.
constexpr Color kRest{0.8f, 0.7f, 0.6f, 1};
constexpr Color kOn{1, 0.8f, 0.3f, 1};

struct Tab {
    Toggle* toggle;
    UIComponentStoreTabButton* button;
};

// Builds a tab in its resting state. The caption object is there before the button is attached,
// and the colours are set before OnValueChanged(false) so that the caption is painted with them. A
// main tab passes an arrow and no section, a sub-tab the reverse.
Tab MakeTab(bool isSubTab, SceneObject* arrow, SceneObject* subSection) {
    SceneObject* object = SceneObject::Create("Tab");
    object->AddComponent<RectTransform>();
    SceneObject* caption = SceneObject::Create("Text", object);
    caption->AddComponent<RectTransform>();
    caption->AddComponent<Text>()->text = "Gold";
    auto* toggle = object->AddComponent<Toggle>();
    UIComponentStoreTabButton* button = UIComponentStoreTabButton::Attach(*toggle, isSubTab, arrow);
    button->_defaultLabelColor = kRest;
    button->_activeLabelColor = kOn;
    button->OnValueChanged(false);
    // The empty label leaves the caption at "Gold" while the section is still taken over.
    if (subSection != nullptr) button->Set("", subSection);
    return {toggle, button};
}

TEST(StoreTabButtonTest, CaptionArrowAndSubSectionFollowTheToggleAlsoWithoutNotification) {
    // Constructed before any scene object and, as the first local, destroyed after the others.
    Engine engine;
    SceneObject* arrow = SceneObject::Create("Arrow");
    const Tab main = MakeTab(false, arrow, nullptr);
    SceneObject* section = SceneObject::Create("Section");
    const Tab sub = MakeTab(true, nullptr, section);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(main.button->Label()->color, kRest);

    // Each case flips the state the previous one left: on and off with notification, then on and
    // off without. None of them can pass merely because the toggle already stood that way.
    const struct {
        bool on;
        bool notify;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "on " << c.on << ", notify " << c.notify);
        for (const Tab& tab : {main, sub}) {
            if (c.notify) {
                tab.toggle->SetIsOn(c.on);
            } else {
                tab.toggle->SetIsOnWithoutNotify(c.on);
            }
        }
        // A silent switch calls no handler, so the button only learns of it in a frame. Without
        // this step the last two cases would still see the old colour.
        engine.Step(1.0 / 60);
        for (const Tab& tab : {main, sub}) EXPECT_EQ(tab.button->Label()->color, c.on ? kOn : kRest);
        EXPECT_EQ(arrow->ActiveSelf(), c.on);
        EXPECT_EQ(section->ActiveSelf(), c.on);
    }

    main.button->SetLabel("");
    EXPECT_EQ(main.button->Label()->text, "Gold");
    // This overload sets the caption and the tab together, and both are read back.
    main.button->Set(StoreTab::VIP, "VIP");
    EXPECT_EQ(main.button->Label()->text, "VIP");
    EXPECT_EQ(main.button->StoreSection(), StoreTab::VIP);
}

TEST(StoreTabButtonTest, ASubTabSetsItsDotOnItsToggleAndOnPackUpdatesWhileShown) {
    Engine engine;
    SceneObject* section = SceneObject::Create("Section");
    const Tab sub = MakeTab(true, nullptr, section);
    const Tab main = MakeTab(false, SceneObject::Create("Arrow"), nullptr);
    int subDots = 0;
    int mainDots = 0;
    sub.button->subsectionRedDot = [&subDots](UIComponentStoreTabButton&) { ++subDots; };
    main.button->subsectionRedDot = [&mainDots](UIComponentStoreTabButton&) { ++mainDots; };
    // One frame passes before any toggle is touched, so the counts below can be put down to the
    // toggle and the updates.
    engine.Step(1.0 / 60);

    sub.toggle->SetIsOn(true);
    main.toggle->SetIsOn(true);
    EXPECT_EQ(subDots, 1);
    // Raised on the static event, so the tab hears it without any controller in the scene.
    GameManager::UpdateStorePacks.Invoke();
    EXPECT_EQ(subDots, 2);
    sub.button->Object().SetActive(false);
    engine.Step(1.0 / 60);
    GameManager::UpdateStorePacks.Invoke();
    EXPECT_EQ(subDots, 2) << "a hidden sub-tab leaves its dot";
    // Showing the tab again and one update together add a single call, from 2 to 3. The update
    // missed while hidden is not made up for.
    sub.button->Object().SetActive(true);
    engine.Step(1.0 / 60);
    GameManager::UpdateStorePacks.Invoke();
    EXPECT_EQ(subDots, 3);
    // The main tab was switched on and stayed shown through all three updates, yet its callback
    // was not called.
    EXPECT_EQ(mainDots, 0);
}

TEST(StoreGradientTest, BandsRunFromTheTopColourToTheBottomColour) {
    Engine engine;
    SceneObject* parent = SceneObject::Create("Sections");
    parent->AddComponent<RectTransform>();
    StoreGradient* gradient = StoreGradient::Build(*parent);
    // Pure red to pure blue, so red must fall and blue must rise on the way down. The bounds of
    // 0.9 and 0.1 leave the end bands some room to differ from the exact colours.
    gradient->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    const Color top = gradient->BandColor(0);
    const Color bottom = gradient->BandColor(StoreGradient::kBands - 1);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_LT(top.b, 0.1f);
    EXPECT_GT(bottom.b, 0.9f);
    EXPECT_LT(bottom.r, 0.1f);
    // Starts at 1 because each band is compared with the one above it. The comparison is strict,
    // so two neighbours of equal colour fail.
    for (std::size_t i = 1; i < StoreGradient::kBands; ++i)
        EXPECT_LT(gradient->BandColor(i).r, gradient->BandColor(i - 1).r) << i;
    // The images drawn carry the bands' colours.
    const Image* first = parent->Find("Gradient/Band 1")->GetComponent<Image>();
    // The children are numbered from 1 and BandColor from 0, so "Band 1" belongs to index 0.
    EXPECT_EQ(first->color, top);
}

}  // namespace
}  // namespace bluegray
