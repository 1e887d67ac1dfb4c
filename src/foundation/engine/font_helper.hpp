// Fallback fonts for the languages whose letters the game's text fonts lack (Japanese and Chinese:
// eight CJK fonts; Russian: one Cyrillic font), set up once when the first FontHelper is created;
// and one entry of the settings' language lists. Main thread only.
//
// Points of attention:
// - Only the exact codes "ja", "zh" and "ru" get fallbacks ("ko" and "zh-CN" get none); every base
//   font's list is emptied first, so a second call never stacks fallbacks.
// - A fallback font that cannot be loaded is skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/engine/singleton.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Text;
class Button;

// A text font and its fallback list (the engine's font assets have no glyphs here).
struct FontAsset {
    std::string name;
    std::vector<std::shared_ptr<FontAsset>> fallbackFontAssetTable;
};

class FontHelper : public Singleton<FontHelper> {
  public:
    // The resources folder's font loader (path + name); none when the font is not there.
    static inline std::function<std::shared_ptr<FontAsset>(const std::string& path)> LoadFont;

    std::vector<std::shared_ptr<FontAsset>> baseBoldFonts;
    std::vector<std::shared_ptr<FontAsset>> baseRegularFonts;

    void PrepareFonts(std::string_view languageCode);

    static constexpr const char* _boldPath = "FallBackFonts/Fallback bold character sets/";
    static constexpr const char* _regularPath = "FallBackFonts/Fallback regular character sets/";
    static const std::vector<std::string> _boldAsianFonts;
    static const std::vector<std::string> _regularAsianFonts;
    static const std::vector<std::string> _boldCyrillicFonts;
    static const std::vector<std::string> _regularCyrillicFonts;

  protected:
    void Awake() override;
};

class UIComponentLanguageButton : public Component {
  public:
    Weak<Text> _languageName;
    Weak<Button> _button;
    // Shows `language` and makes `action` the button's only run-time click handler.
    void Set(const std::string& language, std::function<void()> action);
};

}  // namespace bluegray
