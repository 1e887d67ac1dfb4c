// Widget-kit widgets: a rectangle of whole-number size centred on its object, with its own opacity
// and a depth inside its panel; labels carry a text, sprites a picture named inside an atlas.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class SceneObject;
class WidgetPanel;

class Widget : public Component {
  public:
    // One edge of the widget tied to another object's widget: the edge lies at `relative` between
    // the target's lower (left) and upper (right) edge (0 to 1), shifted by `absolute` pixels.
    struct AnchorPoint {
        Weak<SceneObject> target;
        float relative = 0;
        int absolute = 0;
        void Set(float rel, int abs) {
            relative = rel;
            absolute = abs;
        }
    };

    // Sizes are whole pixels and never negative.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int width) { width_ = width < 0 ? 0 : width; }
    void SetHeight(int height) { height_ = height < 0 ? 0 : height; }
    void SetDimensions(int width, int height) {
        SetWidth(width);
        SetHeight(height);
    }

    // Edges follow their targets' widgets when the anchors are applied (UpdateAnchors).
    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;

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

    // Forgets what the anchors were last applied with, so that the next update applies them.
    void ResetAnchors() { anchorsApplied_ = 0; }
    // Moves the bottom and top edges, then the left and right ones, to their targets' widgets (an
    // edge without a target, or whose target has no widget, stays where it is).
    void UpdateAnchors();
    int AnchorUpdates() const { return anchorsApplied_; }

  private:
    int width_ = 100;
    int height_ = 100;
    int anchorsApplied_ = 0;
};

// The union of the widgets at and below `content` (inactive ones too when `considerInactive`), in
// the space of `relativeTo`; an empty rectangle at the origin when there is none.
Rect CalculateRelativeWidgetBounds(const SceneObject& relativeTo, const SceneObject& content,
                                   bool considerInactive = false);

// The codes a widget-kit label reads in its text: "[url=ADDRESS]shown text[/url]" marks a web link,
// and "[[" shows one literal "[" (so that text from players, escaped by Utils::EscapeWidgetText,
// shows as typed and opens no code). The other bracket codes of the kit ("[b]", "[-]", "[FF0000]",
// ...) are not read: they show as written, like any other text. Canvas tags ("<b>") are not read
// either.
//
// Points of attention:
// - A "[url=" without its "]" and a "[/url]" with no link open show as written.
// - A link opened while another is open ends the other there; a link never closed runs to the end.
// - Links count shown characters (UTF-8 code points, line breaks included).
struct WidgetLabelText {
    struct Link {
        std::string url;
        int first = 0;  // the first shown character
        int count = 0;
    };
    std::string shown;  // the characters shown, codes taken out
    std::vector<Link> links;
};
WidgetLabelText ReadWidgetLabelCodes(std::string_view text);

// Without a font the characters are laid out as for canvas texts: one cell of half the font size
// by 1.2 times the font size each, filling lines from the upper-left corner and breaking at "\n"
// and where a line is full.
class WidgetLabel final : public Widget {
  public:
    std::string text;
    int fontSize = 20;
    // Whether the kit's codes in `text` are read; an input's label shows what was typed as it is.
    bool readsCodes = true;

    // The characters the label shows: `text` with its codes read.
    std::string ShownText() const;
    // Sets the height to the lines the text takes at the label's width (one line for an empty text).
    void ResizeHeightToText();
    // The address of the link whose characters lie under the point (in the kit's root space), or
    // the empty text.
    std::string GetUrlAtPosition(Vector2 worldPoint) const;
    // The middle of the first shown character of link `index`, for drivers and tests; none without it.
    std::optional<Vector2> UrlScreenPoint(int index) const;
};

class WidgetSprite final : public Widget {
  public:
    std::string atlas;
    std::string spriteName;
};

}  // namespace bluegray
