// Fallback fonts per language and the language list entry.
#include "foundation/engine/font_helper.hpp"

#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {

// Each entry is appended unchanged to `_boldPath` to form the load path, so spaces and the " SDF"
// ending are part of the name. The order here is the order in the fallback table.
const std::vector<std::string> FontHelper::_boldAsianFonts = {
    "NotoSansCJK-Bold-1 SDF",   "NotoSansCJK-Bold-2 SDF",  "NotoSansCJK-Bold-3 SDF",
    "NotoSansCJK-Bold-4 SDF",   "NotoSansCJK-Bold-5 SDF",  "NotoSansCJKjp-Bold SDF",
    "NotoSansCJKkr-Bold-1 SDF", "NotoSansCJKkr-Bold-2 SDF"};
const std::vector<std::string> FontHelper::_regularAsianFonts = {
    "NotoSansCJK-Regular-1 SDF",   "NotoSansCJK-Regular-2 SDF",  "NotoSansCJK-Regular-3 SDF",
    "NotoSansCJK-Regular-4 SDF",   "NotoSansCJK-Regular-5 SDF",  "NotoSansCJKjp-Regular SDF",
    "NotoSansCJKkr-Regular-1 SDF", "NotoSansCJKkr-Regular-2 SDF"};
const std::vector<std::string> FontHelper::_boldCyrillicFonts = {"NotoSans-Bold SDF (Cyrillic)"};
const std::vector<std::string> FontHelper::_regularCyrillicFonts = {"NotoSans-Regular SDF (Cyrillic)"};

namespace {

// Rebuilds the fallback table of each font in one weight. The code selects a name list, or none,
// and each name is then loaded separately for each base font: two base fonts and "ja" make sixteen
// LoadFont calls.
void Prepare(std::vector<std::shared_ptr<FontAsset>>& fonts, std::string_view code, const std::string& path,
             const std::vector<std::string>& asian, const std::vector<std::string>& cyrillic) {
    const std::vector<std::string>* names = nullptr;
    if (code == "ja" || code == "zh") names = &asian;
    if (code == "ru") names = &cyrillic;
    for (auto& font : fonts) {
        if (!font) continue;
        font->fallbackFontAssetTable.clear();
        // Comes after the clear, so a language without fallbacks, or a run with no loader
        // installed, leaves the tables empty instead of keeping the previous language's fonts.
        if (names == nullptr || !FontHelper::LoadFont) continue;
        for (const auto& name : *names) {
            if (auto fallback = FontHelper::LoadFont(path + name))
                font->fallbackFontAssetTable.push_back(std::move(fallback));
        }
    }
}

}  // namespace

void FontHelper::Awake() {
    Singleton<FontHelper>::Awake();
    // Must follow the base Awake, which settles which object is the instance; a duplicate stops
    // here and does not prepare the fonts again.
    if (!HasInstance() || Instance() != this) return;  // a duplicate, already destroyed
    DontDestroyOnLoad(&Object());
    // The language is read only at this moment; after a later change of language PrepareFonts has
    // to be called again.
    PrepareFonts(Localization::Instance().CurrentLanguageCode());
}

void FontHelper::PrepareFonts(std::string_view languageCode) {
    Prepare(baseBoldFonts, languageCode, _boldPath, _boldAsianFonts, _boldCyrillicFonts);
    Prepare(baseRegularFonts, languageCode, _regularPath, _regularAsianFonts, _regularCyrillicFonts);
}

void UIComponentLanguageButton::Set(const std::string& language, std::function<void()> action) {
    if (Text* label = _languageName.Get()) label->text = language;
    if (Button* button = _button.Get()) {
        // Clears the handler of an earlier Set first; otherwise a reused entry would run both
        // actions on one click.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

}  // namespace bluegray
