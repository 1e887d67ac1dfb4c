/*
 * Checks colour lookup, store texts and attribute rows, partly by calling functions directly and
 * partly on components in a test canvas. The palette tests build a manager that holds a small
 * palette, then ask for colours by key through the static helpers, so the manager has to be active
 * before the first lookup. The component tests wire their fields first and then read the labels,
 * sprites and active flags that result. The palette source, the manager instance and the language
 * are reached through static calls and so are shared by the tests in this process.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas_fixture.hpp"
#include "model/config/project_specific.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgetkit/widget.hpp"
#include "ui/core/components_color_library.hpp"
#include "ui/core/platform_variants.hpp"
#include "ui/core/single_client_manager.hpp"

namespace bluegray {
namespace {

using Product = ZOLT::GameSwitcher::Game;
using ZOLT::GameSwitcher::GameSwitcherSettings;

// The tolerance absorbs float rounding in the n / 255 fractions. One step of a channel is about
// 0.0039, so a colour that is wrong by a single step still fails.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

// Each pair of digits is read on its own, so a damaged or missing pair gives zero for its channel
// and leaves the others alone: "ZZ00FF" still yields full blue and "FF" full red. Alpha stays 1
// even for empty text, and lower-case digits count.
TEST(UtilsHexToColor, ReadsSixDigitsAndTreatsDamageAsZero) {
    const struct {
        const char* hex;
        Color expected;
    } cases[] = {
        {"FFFFFF", {1, 1, 1, 1}},
        {"3FB71F", {63 / 255.0f, 183 / 255.0f, 31 / 255.0f, 1}},
        {"cc0000", {204 / 255.0f, 0, 0, 1}},
        {"2F0B0BFF", {47 / 255.0f, 11 / 255.0f, 11 / 255.0f, 1}},  // digits after six are ignored
        {"FF", {1, 0, 0, 1}},
        {"ZZ00FF", {0, 0, 1, 1}},
        {"", {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // ExpectColor reports its own lines on a failure, so the trace is what tells which hex
        // text was being read.
        SCOPED_TRACE(c.hex);
        ExpectColor(Utils::HexToColor(c.hex), c.expected);
    }
    // A library built with its defaults must already hold this colour, which is B4, 31, 31 in hex.
    ExpectColor(ComponentsColorLibrary{}.redButton, {180 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1});
}

class ProjectColorTest : public testing::CanvasTest {
  protected:
    // The source is set through a static call and would outlast the test, so it is cleared before
    // the next test can read this one's palette.
    ~ProjectColorTest() override { ProjectSpecificColor::SetColorPaletteSource(nullptr); }
    SingleClientManager* MakeManager() {
        SceneObject* holder = SceneObject::Create("Client");
        // The holder stays inactive until the palette is assigned, so the manager does not start
        // up without its library.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<SingleClientManager>();
        auto library = std::make_shared<ProjectSpecificColorLibrary>();
        const Product active = GameSwitcherSettings::Instance().ActiveGame;
        library->Palette["Store - Tab Text"][active] = Color32{255, 0, 0, 255};
        // This key exists, but under a product that is not the active one: Duskhaven when
        // Emberfall is active, Emberfall otherwise. The lookup therefore finds the key and misses
        // at the second level.
        library->Palette["Other Product Only"]
                        [active == Product::Emberfall ? Product::Duskhaven : Product::Emberfall] =
            Color32{0, 0, 255, 255};
        manager->_colorLibrary = library;
        holder->SetActive(true);
        return manager;
    }
};

TEST_F(ProjectColorTest, ColoursAreLookedUpByKeyThenByTheActiveProduct) {
    SingleClientManager* manager = MakeManager();
    EXPECT_EQ(SingleClientManager::Instance(), manager);
    ExpectColor(Utils::GetProjectColorByKey("Store - Tab Text"), {1, 0, 0, 1});
    // An unknown key and a known key without an entry for the active product end in the same white
    // fallback.
    ExpectColor(Utils::GetProjectColorByKey("Missing Key"), Color::White());
    ExpectColor(Utils::GetProjectColorByKey("Other Product Only"), Color::White());
    // The product-specific colour components read the same palette.
    ASSERT_NE(ProjectSpecificColor::GetColorPalette(), nullptr);
    EXPECT_TRUE(ProjectSpecificColor::GetColorPalette()->contains("Store - Tab Text"));
}

TEST_F(ProjectColorTest, ASecondManagerDestroysItselfAndTheFirstStays) {
    SingleClientManager* first = MakeManager();
    SingleClientManager* second = MakeManager();
    // The weak reference is taken while the second manager is still there. After the step the raw
    // pointer may no longer be used, and the weak one reads as empty.
    Weak<SceneObject> secondObject(&second->Object());
    Steps(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SingleClientManager::Instance(), first);
}

// With the Google text empty, the default is taken although the iOS text and the fourth text are
// both filled in.
TEST(OSSpecificString, TheGoogleTextWinsWhenSetElseTheDefault) {
    EXPECT_EQ(OSSpecificString("default", "google", "ios", "", "").ActiveStoreText(), "google");
    EXPECT_EQ(OSSpecificString("default", "", "ios", "naver", "").ActiveStoreText(), "default");
}

// Zero gets no sign, a negative value brings its own minus, and whole numbers show no decimals.
// 0.1f must come out as 0.1 without the float's trailing digits.
TEST(ItemAttributeSimple, ValueTextHasASignOnlyAboveZero) {
    // The language is set on a shared instance, so it is fixed here before any text is formed
    // rather than left to what ran earlier.
    Localization::Instance().SetLanguageAndCode("English", "en");
    const struct {
        float value;
        const char* text;
    } cases[] = {{0, "0%"}, {-2.5f, "-2.5%"}, {1.5f, "+1.5%"}, {0.1f, "+0.1%"}, {12, "+12%"}};
    for (const auto& c : cases) EXPECT_EQ(ItemAttributeSimple::ValueText(c.value), c.text) << c.value;
}

class VariantsTest : public testing::CanvasTest {};

// Zero counts as positive for the colour although its text carries no plus, so the two rules part
// at that value.
TEST_F(VariantsTest, ItemAttributeColoursByItsSign) {
    SceneObject* row = SceneObject::Create("Row");
    auto* name = SceneObject::Create("Name", row)->AddComponent<WidgetLabel>();
    auto* value = SceneObject::Create("Value", row)->AddComponent<WidgetLabel>();
    auto* attribute = row->AddComponent<ItemAttributeSimple>();
    // The row only refers to its labels weakly; they live on the child objects.
    attribute->nameLabel = Weak<WidgetLabel>(name);
    attribute->valueLabel = Weak<WidgetLabel>(value);
    attribute->pozitiveColor = {0, 1, 0, 1};
    attribute->negativeColor = {1, 0, 0, 1};
    attribute->Set("Attack", 0);
    EXPECT_EQ(name->text, "Attack");
    EXPECT_EQ(value->color, attribute->pozitiveColor);
    attribute->Set("Attack", -2.5f);
    EXPECT_EQ(value->text, "-2.5%");
    EXPECT_EQ(value->color, attribute->negativeColor);
}

TEST_F(VariantsTest, TheAndroidFlagDecidesTheContainerAndTheSprite) {
    SceneObject* holder = SceneObject::Create("Holder");
    // Both components get their fields while the holder is inactive, so that activation works on
    // the finished settings.
    holder->SetActive(false);
    SceneObject* container = SceneObject::Create("Container", holder);
    auto* state = holder->AddComponent<OSContainerActiveState>();
    state->container = Weak<SceneObject>(container);
    // The two flags are set to opposite values, so the container's state shows which of them was
    // followed.
    state->isAndroidActive = false;
    state->isIOSActive = true;
    auto* sprite = holder->AddComponent<WidgetSprite>();
    // The switcher is handed no sprite reference; the sprite it changes sits on the same object.
    auto* switcher = holder->AddComponent<OSSpriteSwitcher>();
    switcher->androidSpriteName = "google_play";
    switcher->iOSSpriteName = "app_store";
    holder->SetActive(true);
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(sprite->spriteName, "google_play");
}

}  // namespace
}  // namespace bluegray
