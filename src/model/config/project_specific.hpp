// Scene components that adapt a scene to the product of the build: a colour picked per product
// from the colour palette, and an object shown only in some products. Main thread only.
//
// Points of attention:
// - The palette belongs to the palette holder of the interface layer, which hands it over with
//   SetColorPaletteSource; with no holder the colour stays white, without a message.
// - A colour applies to the widget-kit label, sprite and button and the canvas text, image and
//   button on its object, whichever are there.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "model/config/game_switcher_settings.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class Text;
class WidgetButton;
class WidgetLabel;
class WidgetSprite;

// Colour key -> product -> colour.
using ColorPalette = std::map<std::string, std::map<ZOLT::GameSwitcher::Game, Color32>>;

class ProjectSpecificColor : public Component {
  public:
    struct ColorDefinition {
        ::bluegray::Color Color = ::bluegray::Color::White();
        std::string ColorKey = "-none-";
    };

    ProjectSpecificColor() = default;
    explicit ProjectSpecificColor(ColorDefinition value) : ColorValue(std::move(value)) {}

    ColorDefinition ColorValue;

    // The palette holder's palette, or null while there is none.
    static void SetColorPaletteSource(std::function<const ColorPalette*()> source);
    static const ColorPalette* GetColorPalette();

    // The colour of ColorKey for the active product; white when there is no palette or no key,
    // and (with an error logged) when the palette lacks the key.
    Color ActiveColor() const;
    void UpdateColor();

  protected:
    void Awake() override;
    void Start() override;

  private:
    WidgetLabel* label_ = nullptr;
    WidgetSprite* sprite_ = nullptr;
    WidgetButton* widgetButton_ = nullptr;
    Text* text_ = nullptr;
    Image* image_ = nullptr;
    Button* button_ = nullptr;
};

class ProjectSpecificSceneObject : public Component {
  public:
    ProjectSpecificSceneObject() = default;
    explicit ProjectSpecificSceneObject(std::array<bool, 10> values) : BoolValues(values) {}

    // One flag per product value; only the first three are used.
    std::array<bool, 10> BoolValues{};

    bool IsActive() const;

  protected:
    void Awake() override;
};

}  // namespace bluegray
