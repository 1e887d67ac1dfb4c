// "Drawer - Change Language" (UIDrawerChangeLanguage): the game languages (from the game options)
// or the chat languages (from the chat window), one button each.
//
// Points of attention:
// - A game language restarts the game in it: the interface is localised again and the player logs
//   in anew; the chat follows the new language. A language the term table does not know does
//   nothing.
// - A chat language joins that language's room and shows the chat; the language in use does
//   nothing.
// - At most ten game languages, paired with their display names by position.
// - The buttons live while the drawer shows.
// Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class SceneObject;

namespace profile_settings {

// The display names of the game languages, each in its own tongue.
const std::vector<std::string>& GameLanguageDisplayNames();
// A language's display name ("German": "Deutsch"); a language without one is shown by its name.
std::string GameLanguageDisplayName(const std::string& language);
// Pairs the enabled languages (empty names dropped) with their display names: at most ten.
std::vector<std::pair<std::string, std::string>> PairGameLanguages(const std::vector<std::string>& languages);
// Fills Game::GameLanguages from the term table's enabled languages; what is there stays.
void WarmUpLanguages();

class UIDrawerChangeLanguage : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Drawer - Change Language";

    Weak<SceneObject> _gameGroup;
    Weak<SceneObject> _chatGroup;
    Weak<SceneObject> _gameLanguages;
    Weak<SceneObject> _chatLanguages;

    void SetGameLanguages();
    void SetChatLanguages();

    // Shows the drawer on its game (chat) languages.
    static void ShowGameLanguages();
    static void ShowChatLanguages();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnDisable() override;

  private:
    void ClearButtons();
    static void OnGameLanguage(const std::string& language);
    static void OnChatLanguage(const std::string& language);
};

}  // namespace profile_settings
}  // namespace bluegray
