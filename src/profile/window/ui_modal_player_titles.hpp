// The wonder titles a player holds: the small badge of one title (profile tab and quick profile:
// its term in capitals and the displayed kingdom, green for the kinds below 10, red for the rest)
// and "Modal - Player Titles", which lists every title of a player with its kingdom and bonuses.
//
// Points of attention:
// - The player's name comes from the server and is escaped before it meets the header.
// - Each Set rebuilds the list; a player without titles shows the header alone.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

class UIPlayerProfileTitle : public Component {
  public:
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 70;

    Weak<Image> _background;
    Weak<Image> _icon;
    Weak<Text> _title;

    void Set(std::int32_t kingdom, std::int32_t title);

    // Under `parent`, centred at `at`.
    static UIPlayerProfileTitle* Build(SceneObject& parent, const std::string& name, float x, float y);
};

class UIModalTitlesItem : public Component {
  public:
    static constexpr float kHeight = 260;

    Weak<Text> _title;
    Weak<Text> _bonuses;
    Weak<Text> _kingdom;
    Weak<Image> _icon;

    void Set(std::int32_t kingdomId, std::int32_t titleId);
    static std::string GetTitleBonusesString(std::int32_t kingdomId, std::int32_t titleId);

    static UIModalTitlesItem* Build(SceneObject& parent, const std::string& name, float y);
};

class UIModalPlayerTitles : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Player Titles";

    Weak<Text> _header;
    Weak<SceneObject> _container;
    Weak<Button> _closeButton;

    void Set(const std::string& userName, const std::vector<std::pair<std::int32_t, std::int32_t>>& titles);
    // Over the current screen, for the player shown.
    static void Open(const std::string& userName,
                     const std::vector<std::pair<std::int32_t, std::int32_t>>& titles);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
};

}  // namespace bluegray
