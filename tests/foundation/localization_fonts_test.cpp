/*
 * Checks which fallback fonts are attached to the base fonts for each language code, and how a
 * language button handles clicks. A replaceable static loader creates named font assets in memory,
 * so no font files are needed and a missing font can be simulated. The engine is never stepped:
 * the helper does its first work when its object becomes active, and clicks are invoked directly.
 */
#include "foundation/engine/font_helper.hpp"

#include <gtest/gtest.h>

#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {
namespace {

class FontHelperTest : public ::testing::Test {
  protected:
    FontHelperTest() {
        // The lambda captures the fixture and reads the missing suffix at each load, so a test can
        // change it after construction.
        FontHelper::LoadFont = [this](const std::string& path) -> std::shared_ptr<FontAsset> {
            if (path.ends_with(missing)) return nullptr;
            return std::make_shared<FontAsset>(FontAsset{path, {}});
        };
    }
    ~FontHelperTest() override {
        // The static loader would otherwise outlive the fixture it points to. The body of the
        // destructor runs before the members are destroyed, so the hook is gone before the engine
        // is.
        FontHelper::LoadFont = nullptr;
        Localization::Instance().Clear();
    }
    FontHelper* MakeHelper() {
        SceneObject* object = SceneObject::Create("FontHelper");
        object->SetActive(false);  // the scene's fonts are set before the helper wakes
        auto* helper = object->AddComponent<FontHelper>();
        helper->baseBoldFonts = {bold};
        helper->baseRegularFonts = {regular};
        object->SetActive(true);
        return helper;
    }

    Engine engine;
    std::shared_ptr<FontAsset> bold = std::make_shared<FontAsset>(FontAsset{"Bold", {}});
    std::shared_ptr<FontAsset> regular = std::make_shared<FontAsset>(FontAsset{"Regular", {}});
    std::string missing = "never";
};

// Codes are matched whole: "zh" has eight fallbacks, "zh-CN" none. One helper serves all the rows,
// so the drop from 8 to 1 for "ru" shows that each call replaces the earlier list instead of
// adding to it.
TEST_F(FontHelperTest, FallbacksPerLanguageCode) {
    struct Case {
        const char* code;
        std::size_t fallbacks;
    };
    const Case cases[] = {{"ja", 8}, {"zh", 8}, {"ru", 1}, {"ko", 0}, {"zh-CN", 0}, {"en", 0}};
    FontHelper* helper = MakeHelper();
    for (const auto& c : cases) {
        helper->PrepareFonts(c.code);
        EXPECT_EQ(bold->fallbackFontAssetTable.size(), c.fallbacks) << c.code;
        EXPECT_EQ(regular->fallbackFontAssetTable.size(), c.fallbacks) << c.code;
    }
    helper->PrepareFonts("ru");
    // Bold and regular fonts load from separate folders, so both paths are checked.
    EXPECT_EQ(bold->fallbackFontAssetTable[0]->name,
              "FallBackFonts/Fallback bold character sets/NotoSans-Bold SDF (Cyrillic)");
    EXPECT_EQ(regular->fallbackFontAssetTable[0]->name,
              "FallBackFonts/Fallback regular character sets/NotoSans-Regular SDF (Cyrillic)");
}

TEST_F(FontHelperTest, TheFirstHelperPreparesTheCurrentLanguageAndAMissingFontIsSkipped) {
    // The language must be set before MakeHelper, because the helper reads it on waking and
    // PrepareFonts is not called here.
    Localization::Instance().SetLanguageAndCode("Japanese", "ja");
    missing = "NotoSansCJKjp-Bold SDF";
    MakeHelper();
    // One of the eight bold fonts fails to load and is left out, with no null entry in its place.
    // The regular list keeps all eight.
    EXPECT_EQ(bold->fallbackFontAssetTable.size(), 7u);
    EXPECT_EQ(regular->fallbackFontAssetTable.size(), 8u);
    EXPECT_EQ(regular->fallbackFontAssetTable.front()->name,
              "FallBackFonts/Fallback regular character sets/NotoSansCJK-Regular-1 SDF");
}

TEST_F(FontHelperTest, ALanguageButtonKeepsOnlyTheLastRuntimeHandler) {
    SceneObject* object = SceneObject::Create("Language");
    auto* button = object->AddComponent<UIComponentLanguageButton>();
    auto* label = SceneObject::Create("Label", object)->AddComponent<Text>();
    auto* press = SceneObject::Create("Button", object)->AddComponent<Button>();
    button->_languageName = label;
    button->_button = press;
    int first = 0, second = 0;
    button->Set("Deutsch", [&] { ++first; });
    // The second call replaces both the label and the handler. If handlers were added up, one
    // click would raise both counters.
    button->Set("Français", [&] { ++second; });
    press->onClick.Invoke();
    EXPECT_EQ(label->text, "Français");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace bluegray
