// Widget-kit widgets: a rectangle of whole-number size centred on its object, with its own opacity
// and a depth inside its panel; labels carry a text, sprites a picture named inside an atlas.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

#include <string>

namespace bluegray {

class WidgetPanel;

class Widget : public Component {
  public:
    // Sizes are whole pixels and never negative.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int width) { width_ = width < 0 ? 0 : width; }
    void SetHeight(int height) { height_ = height < 0 ? 0 : height; }
    void SetDimensions(int width, int height) {
        SetWidth(width);
        SetHeight(height);
    }

    float alpha = 1;
    // The tint, set by code that colours a label or sprite.
    Color color = Color::White();
    int depth = 0;

    WidgetPanel* Panel() const;
    // Own opacity times the panel's final opacity.
    float FinalAlpha() const;
    // The rectangle in the kit's root space, after the object's and its ancestors' placement.
    Rect WorldBounds() const;
    // The rectangle in the space of `ancestor` (the object's own space for none).
    Rect BoundsRelativeTo(const SceneObject* ancestor) const;

  private:
    int width_ = 100;
    int height_ = 100;
};

class WidgetLabel final : public Widget {
  public:
    std::string text;
    int fontSize = 20;
};

class WidgetSprite final : public Widget {
  public:
    std::string atlas;
    std::string spriteName;
};

}  // namespace bluegray
