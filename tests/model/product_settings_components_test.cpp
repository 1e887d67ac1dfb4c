/*
 * Checks the two components that fit a scene object to the active product: one shows or hides the
 * object, the other colours its text, sprite or button. Both take the product from the
 * process-wide settings instance, and the colour component also needs a palette, reached through a
 * static source function. A test sets the product first and then adds the component. Visibility
 * changes at once, while colours reach the widgets after a frame has run with Steps.
 */
#include <gtest/gtest.h>

#include "model/config/project_specific.hpp"
#include "platform/engine_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {
namespace {

using Product = ZOLT::GameSwitcher::Game;
using ZOLT::GameSwitcher::GameSwitcherSettings;

class ProductComponentsTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        saved = GameSwitcherSettings::Instance().ActiveGame;
        // Palette channels are bytes from 0 to 255, while widget colours run from 0 to 1:
        // Emberfall's alpha of 51 becomes 51 / 255 = 0.2.
        palette["Accent"] = {{Product::Ironhollow, {255, 0, 0, 255}}, {Product::Emberfall, {0, 0, 255, 51}}};
    }
    void TearDown() override {
        GameSwitcherSettings::Instance().ActiveGame = saved;
        // The installed function captures this fixture and returns a pointer to its palette. It
        // has to be removed before the fixture is destroyed, or a later lookup would follow a
        // dangling pointer.
        ProjectSpecificColor::SetColorPaletteSource({});
    }
    void UsePalette() {
        ProjectSpecificColor::SetColorPaletteSource([this] { return &palette; });
    }

    Product saved{};
    ColorPalette palette;
};

TEST_F(ProductComponentsTest, SceneObjectShownOnlyInItsProducts) {
    for (Product game : {Product::Ironhollow, Product::Emberfall, Product::Duskhaven}) {
        GameSwitcherSettings::Instance().ActiveGame = game;
        SceneObject* object = SceneObject::Create("Only Ironhollow");
        // The flags are indexed by product, with Ironhollow first. The array has ten places and
        // the seven not listed here start as false.
        auto* component =
            object->AddComponent<ProjectSpecificSceneObject>(std::array<bool, 10>{true, false, false});
        EXPECT_EQ(object->ActiveSelf(), game == Product::Ironhollow);
        EXPECT_EQ(component->IsActive(), game == Product::Ironhollow);
    }
}

TEST_F(ProductComponentsTest, SceneObjectHidesItselfWhenCreated) {
    GameSwitcherSettings::Instance().ActiveGame = Product::Emberfall;
    SceneObject* object = SceneObject::Create("Never");
    // Hiding happens while the component is being added; no frame has to run.
    object->AddComponent<ProjectSpecificSceneObject>();  // all flags false
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(ProductComponentsTest, ColourOfTheActiveProductReachesTextAndButton) {
    UsePalette();
    GameSwitcherSettings::Instance().ActiveGame = Product::Emberfall;
    SceneObject* object = SceneObject::Create("Label");
    auto* text = object->AddComponent<Text>();
    auto* button = object->AddComponent<Button>();
    // A copy taken before the component is added, so the disabled colour can be compared with its
    // original value.
    ColorBlock before = button->colors;
    auto* colour =
        object->AddComponent<ProjectSpecificColor>(ProjectSpecificColor::ColorDefinition{{}, "Accent"});
    EXPECT_EQ(text->color, Color::White());  // applied before the first frame
    Steps(1);
    const Color blue{0, 0, 1, 0.2f};
    EXPECT_EQ(text->color, blue);
    EXPECT_EQ(button->colors.normalColor, blue);
    EXPECT_EQ(button->colors.highlightedColor, blue);
    EXPECT_EQ(button->colors.pressedColor, blue);
    EXPECT_EQ(button->colors.selectedColor, blue);
    EXPECT_EQ(button->colors.disabledColor, before.disabledColor);  // kept
    GameSwitcherSettings::Instance().ActiveGame = Product::Ironhollow;
    // The product is looked up at the time of the call, so a switch shows here without another
    // frame.
    EXPECT_EQ(colour->ActiveColor(), (Color{1, 0, 0, 1}));
}

TEST_F(ProductComponentsTest, ColourOfTheActiveProductReachesTheWidgetKitsLabelSpriteAndButton) {
    UsePalette();
    GameSwitcherSettings::Instance().ActiveGame = Product::Emberfall;
    SceneObject* labelled = SceneObject::Create("Button");
    auto* label = labelled->AddComponent<WidgetLabel>();
    auto* button = labelled->AddComponent<WidgetButton>();
    labelled->AddComponent<ProjectSpecificColor>(ProjectSpecificColor::ColorDefinition{{}, "Accent"});
    // The sprite gets its own object and colour component, apart from the label and button, which
    // share one.
    SceneObject* pictured = SceneObject::Create("Icon");
    auto* sprite = pictured->AddComponent<WidgetSprite>();
    pictured->AddComponent<ProjectSpecificColor>(ProjectSpecificColor::ColorDefinition{{}, "Accent"});
    Steps(1);
    const Color blue{0, 0, 1, 0.2f};
    EXPECT_EQ(label->color, blue);
    EXPECT_EQ(sprite->color, blue);
    EXPECT_EQ(button->defaultColor, blue);
    EXPECT_EQ(button->hover, blue);
    EXPECT_EQ(button->pressed, blue);
}

// Three different failures end in the same white, so a missing colour never stops the caller. The
// palette is installed midway to tell the case without a palette from the case of an unknown key.
TEST_F(ProductComponentsTest, MissingKeyEmptyKeyOrNoPaletteGiveWhite) {
    SceneObject* object = SceneObject::Create("Label");
    auto* colour = object->AddComponent<ProjectSpecificColor>();
    EXPECT_EQ(colour->ActiveColor(), Color::White());  // no palette holder yet
    UsePalette();
    EXPECT_EQ(colour->ColorValue.ColorKey, "-none-");
    EXPECT_EQ(colour->ActiveColor(), Color::White());  // "-none-" is not in the palette (logged)
    colour->ColorValue.ColorKey.clear();
    EXPECT_EQ(colour->ActiveColor(), Color::White());
}

}  // namespace
}  // namespace bluegray
