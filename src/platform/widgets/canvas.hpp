// The drawable parts of the canvas interface, held as state: canvases (enabled, sorting order),
// canvas groups (opacity, interactable, blocks raycasts), and the graphics drawn in them: images
// (sprite name, colour, fill amount, material values) and texts (content, colour, font size, auto
// size, alignment). The display (platform/display) draws this state; tests and the event system
// read it.
//
// Points of attention:
// - Canvas groups combine down the tree: opacity multiplies, interactable and blocks-raycasts are
//   and-ed, until a group that ignores its parents.
// - A graphic catches pointer events only with `raycastTarget` set, while its component is enabled,
//   its object is active in the hierarchy and every canvas group above it blocks raycasts.
// - A world-space canvas is seen through a camera (its root canvas's `worldCamera`, else the main
//   camera): drawing, hit tests and the screen points of its objects all go through that camera,
//   so a pointer at a screen pixel hits what is drawn there. Screen-space canvases use world units
//   equal to screen pixels.
// - Main thread only.
#pragma once

#include <string_view>

#include <map>
#include <optional>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Camera;
class Canvas;
class RectTransform;

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The group state that applies to `object` after combining every group above it.
    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effective For(const SceneObject& object);
};

// The sorting layers a canvas draws on, in drawing order: every canvas of "Default" first, by its
// sorting order, then every canvas of "Over UI" (for widgets that must stay above every screen).
// An unknown name is "Default".
struct SortingLayer {
    static constexpr int Default = 0;
    static constexpr int OverUI = 1;
    static int NameToID(std::string_view name);
    static const char* IDToName(int id);
};

// A canvas: the root of a drawn interface tree, or a nested canvas with its own sorting order.
class Canvas : public Component {
  public:
    // Screen overlay: drawn over everything in screen pixels. Screen camera: the same pixels, drawn
    // by `worldCamera` at `planeDistance` in front of it, so objects nearer the camera lie in front
    // of the interface. World space: a plane in the world, seen by `worldCamera`.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    // A nested canvas draws by its own sorting order only when it overrides its parent's.
    bool overrideSorting = false;

    // The canvas `object` is drawn in (the nearest one at or above it), or none.
    static Canvas* Of(const SceneObject& object);
    // The sorting order that applies: its own when it is a root or overrides, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // The sorting layer that applies, taken as the sorting order is.
    int EffectiveSortingLayer() const;
    bool IsRoot() const;
    // Drawn (and hit-tested): enabled, on an active object, and every canvas above it enabled too;
    // switching a root canvas off hides the canvases nested in it.
    bool IsDrawn() const;
    // Makes this object's rectangle the screen: `size` pixels, lower-left corner at the origin.
    void FitScreen(Vector2 size);

    // The canvas at the top of this one's tree (itself for a root); nested canvases are drawn the
    // way their root is.
    const Canvas& RootCanvas() const;
    // Drawn in the world through a camera rather than in screen pixels.
    bool InWorld() const { return RootCanvas().renderMode == RenderMode::WorldSpace; }
    // The camera that sees a world-space canvas: the root's `worldCamera`, else the main camera;
    // none for a screen-space canvas, or when no camera sees it.
    Camera* ViewCamera() const;
    // The world point on the canvas's plane under a screen pixel (for a screen-space canvas, the
    // pixel itself at z 0); nothing when no camera sees the canvas or the view runs along its plane.
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint) const;
    // The screen pixel where a world point of the canvas is drawn (screen space: the point itself).
    Vector2 WorldToScreen(Vector3 world) const;
};

// Anything drawn: has a colour and may catch pointer events.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The opacity as drawn: the colour's alpha times the canvas groups' opacity.
    float DrawnAlpha() const;
    // Whether a pointer at `screenPoint` hits this graphic (see the header comment).
    virtual bool Raycast(Vector2 screenPoint) const;
};

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::string spriteName;  // empty: no sprite
    std::string atlasName;   // the atlas the sprite comes from
    Type type = Type::Simple;
    float fillAmount = 1;
    bool preserveAspect = false;
    std::string material;  // the material drawn with; empty: the default one
    std::map<std::string, float> materialFloats;
    std::map<std::string, Color> materialColors;
};

class Text : public Graphic {
  public:
    // Where the lines sit in the rectangle: the vertical place, then the horizontal one.
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    std::string text;
    float fontSize = 36;
    Alignment alignment = Alignment::TopLeft;
    // Long lines break between words at the rectangle's width; without it they run on.
    bool enableWordWrapping = true;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool richText = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace bluegray
