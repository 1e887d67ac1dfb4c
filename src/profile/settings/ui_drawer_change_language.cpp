/*
 * Fills a drawer with one button per language and acts on the one tapped. The game languages go
 * from the term table through WarmUpLanguages into Game::GameLanguages and from there into
 * buttons; the chat languages come straight from Game::LanguageChatNames. Both lists share
 * FillButtons and ClearButtons, and just one of the two scroll panels is visible at a time. The
 * buttons are made after the screen is shown and destroyed when it is disabled, so each showing
 * reads the lists afresh.
 */
#include "profile/settings/ui_drawer_change_language.hpp"

#include <algorithm>

#include "chat/ports/chat_settings_views.hpp"
#include "core/ports/relogin_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile_settings {
namespace {

constexpr std::size_t kMaxGameLanguages = 10;
// The step from one button to the next: 100 for the button and 10 for the gap.
constexpr float kButtonHeight = 110;

UIDrawerChangeLanguage* ShowDrawer() {
    ScreenManager* screens = ScreenManager::Find();
    BaseScreen* shown = screens != nullptr ? screens->Show(UIDrawerChangeLanguage::kScreenName) : nullptr;
    // Null when there is no screen manager, when Show gives no screen, or when the screen is of
    // another class; the callers then do nothing.
    return dynamic_cast<UIDrawerChangeLanguage*>(shown);
}

// A button per (object name, caption) under `container`, stacked from the top.
template <typename OnTap>
void FillButtons(SceneObject& container, const std::vector<std::pair<std::string, std::string>>& entries,
                 OnTap onTap) {
    // Runs downwards from the container's top edge. Two entries put their centres at -55 and -165
    // and leave y at -220, which gives the container a height of 220. No entries give a height of
    // 0.
    float y = 0;
    for (const auto& [name, caption] : entries) {
        Button* button = views::MakeButton<ScaleButton>(name, &container, {700, 100}, {}, caption);
        if (auto* rect = button->Object().GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, y - kButtonHeight / 2};
        }
        // Hands on the entry's name, not its caption, since the handlers look languages up by
        // name. The name is copied into the listener because `entries` is gone by the time of a
        // tap.
        button->onClick.AddListener([onTap, language = name] { onTap(language); });
        y -= kButtonHeight;
    }
    if (auto* rect = container.GetComponent<RectTransform>()) rect->sizeDelta.y = -y;
}

// An empty text counts as a missing term, so a button does not end up without a caption.
std::string TermOr(const std::string& key, const std::string& fallback) {
    std::string text = Localization::Instance().Get(key);
    return text.empty() ? fallback : text;
}

}  // namespace

const std::vector<std::string>& GameLanguageDisplayNames() {
    static const std::vector<std::string> names = {
        "English", "Español", "Português", "Ру\u0301сский\u0301", "Türkçe", "Italiano", "Français",
        "Deutsch", "日本語",  "中文",
    };
    return names;
}

std::string GameLanguageDisplayName(const std::string& language) {
    // The languages the display names are written in, in the same order.
    static const std::vector<std::string> languages = {
        "English", "Spanish", "Portuguese", "Russian",  "Turkish",
        "Italian", "French",  "German",     "Japanese", "Chinese",
    };
    // "Japanese" is found at position 8, and position 8 of the display names is "日本語".
    const auto found = std::find(languages.begin(), languages.end(), language);
    if (found == languages.end()) return language;
    return GameLanguageDisplayNames()[static_cast<std::size_t>(found - languages.begin())];
}

std::vector<std::pair<std::string, std::string>> PairGameLanguages(
    const std::vector<std::string>& languages) {
    std::vector<std::string> named;
    // Empty names are dropped before the limit is applied, so they use up no place: of 12 names
    // with one empty, 11 remain and the first 10 are paired.
    std::copy_if(languages.begin(), languages.end(), std::back_inserter(named),
                 [](const std::string& name) { return !name.empty(); });
    // Each language is named in its own tongue, whatever its place in the term table: paired by
    // place, a table of English and German would offer German as "Español".
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < named.size() && i < kMaxGameLanguages; ++i)
        pairs.emplace_back(named[i], GameLanguageDisplayName(named[i]));
    return pairs;
}

// Can be called repeatedly: once the map holds the table's first enabled language, the first
// emplace fails and the call changes nothing.
void WarmUpLanguages() {
    std::vector<std::string> enabled;
    for (const LanguageInfo& language : Localization::Instance().Languages()) {
        if (language.Enabled) enabled.push_back(language.Name);
    }
    auto& map = Game::Instance().GameLanguages;
    for (const auto& [name, display] : PairGameLanguages(enabled)) {
        // A language filled before ends the fill, as a second add to the map would.
        if (!map.emplace(name, display).second) return;
    }
}

void UIDrawerChangeLanguage::ShowGameLanguages() {
    if (UIDrawerChangeLanguage* drawer = ShowDrawer()) drawer->SetGameLanguages();
}

void UIDrawerChangeLanguage::ShowChatLanguages() {
    if (UIDrawerChangeLanguage* drawer = ShowDrawer()) drawer->SetChatLanguages();
}

void UIDrawerChangeLanguage::SetGameLanguages() {
    // Filled when the options are made; again here for a drawer shown before them.
    WarmUpLanguages();
    // Empties both groups, so turning from one list to the other leaves no buttons behind in the
    // hidden panel.
    ClearButtons();
    views::Show(_gameLanguages, true);
    views::Show(_chatLanguages, false);
    SceneObject* container = _gameGroup.Get();
    if (container == nullptr) return;
    // The languages in the term table's order, as the map does not keep one.
    std::vector<std::pair<std::string, std::string>> entries;
    const auto& map = Game::Instance().GameLanguages;
    for (const LanguageInfo& language : Localization::Instance().Languages()) {
        const auto found = map.find(language.Name);
        // A language missing from the map, because it is disabled or past the limit of ten, gets
        // no button. The caption is the term under the language's name if there is one; otherwise
        // the display name from the map, such as "Deutsch" for "German".
        if (found != map.end()) entries.emplace_back(found->first, TermOr(found->first, found->second));
    }
    // The handler is a static method, so the buttons hold no pointer to the drawer.
    FillButtons(*container, entries, &UIDrawerChangeLanguage::OnGameLanguage);
}

void UIDrawerChangeLanguage::SetChatLanguages() {
    ClearButtons();
    views::Show(_gameLanguages, false);
    views::Show(_chatLanguages, true);
    SceneObject* container = _chatGroup.Get();
    if (container == nullptr) return;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& name : Game::Instance().LanguageChatNames) {
        // Chat languages have no display-name map here: without a term the name itself is the
        // caption.
        if (!name.empty()) entries.emplace_back(name, TermOr(name, name));
    }
    FillButtons(*container, entries, &UIDrawerChangeLanguage::OnChatLanguage);
}

// The order matters: the language is set before LocalizeAll, which redraws the texts in it, and
// the chat is switched before the new login starts. An unknown name returns before anything has
// changed.
void UIDrawerChangeLanguage::OnGameLanguage(const std::string& language) {
    Localization& localization = Localization::Instance();
    if (!localization.HasLanguage(language)) return;
    localization.SetLanguage(language);
    localization.LocalizeAll();
    chat_settings_views::ChangeChatLanguage(language);
    // The new login resets the game and brings the player back in the new language.
    Ports::Get<ReLoginPort>().InitGame(std::nullopt, false);
}

void UIDrawerChangeLanguage::OnChatLanguage(const std::string& language) {
    // When the chat does not change language, the drawer stays open and the chat window is not
    // brought up.
    if (!chat_settings_views::ChangeChatLanguage(language)) return;
    // Hiding the drawer leads to OnDisable, which destroys the tapped button and may take the
    // string behind `language` with it; do not read `language` after this line.
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    chat_settings_views::ShowFullWindow();
}

void UIDrawerChangeLanguage::OnDisable() {
    BaseScreen::OnDisable();
    ClearButtons();
}

void UIDrawerChangeLanguage::ClearButtons() {
    for (const Weak<SceneObject>& weak : {_gameGroup, _chatGroup}) {
        SceneObject* container = weak.Get();
        if (container == nullptr) continue;
        // A copy of the list, because destroying a child changes the container's own list while
        // the loop runs.
        const std::vector<SceneObject*> old = container->Children();
        for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);
    }
}

SceneObject* UIDrawerChangeLanguage::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* drawer = root->AddComponent<UIDrawerChangeLanguage>();
    Localize(Label("Title", root, {760, 80}, {0, 880}, 44), "Language");
    Button* close = MakeButton<ScaleButton>("Close", root, {100, 100}, {470, 880}, "X");
    const Weak<UIDrawerChangeLanguage> self(drawer);
    close->onClick.AddListener([self] {
        UIDrawerChangeLanguage* shown = self.Get();
        // The screen manager is read from the drawer at the time of the tap, so it may be assigned
        // after Build has returned.
        if (ScreenManager* screens = shown != nullptr ? shown->screenManager.Get() : nullptr) screens->Hide();
    });
    // Pointers to members let one loop build both panels: `panel` names the field for the scroll
    // object that is shown or hidden, `group` the field for its content, which receives the
    // buttons.
    struct Panel {
        Weak<SceneObject> UIDrawerChangeLanguage::*panel;
        Weak<SceneObject> UIDrawerChangeLanguage::*group;
        const char* name;
    };
    for (const Panel& part : {Panel{&UIDrawerChangeLanguage::_gameLanguages,
                                    &UIDrawerChangeLanguage::_gameGroup, "Game Languages"},
                              Panel{&UIDrawerChangeLanguage::_chatLanguages,
                                    &UIDrawerChangeLanguage::_chatGroup, "Chat Languages"}}) {
        ScrollRect* scroll = MakeVerticalScroll(part.name, root, {800, 1600}, {0, -80});
        scroll->horizontal = false;
        drawer->*part.panel = Weak<SceneObject>(&scroll->Object());
        // The buttons go under the scroll's content, whose height FillButtons sets from their
        // number.
        drawer->*part.group = Weak<SceneObject>(&scroll->content.Get()->Object());
        // Both panels start hidden; SetGameLanguages or SetChatLanguages turns on the one that is
        // wanted.
        scroll->Object().SetActive(false);
    }
    return root;
}

}  // namespace bluegray::profile_settings
