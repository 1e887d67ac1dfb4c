// The layout check: reads the live widget tree and what it draws (the display's draw list) and
// reports what a player could not use or read on this screen, one problem per widget and rule:
// - a control that takes a tap (an interactable button, toggle, slider or input field of the canvas
//   layer; a widget-kit button with a collider) and is drawn must lie inside the screen and inside
//   its clipping ancestors (masks; a scroll view clips along the axes it cannot scroll, and along
//   the others the control must lie inside the scrolled content), and a touch at its centre must
//   reach it: another control on top, or a part of its own screen, covers it, unless what is on top
//   is a blocker (a full-screen touch catcher) or a screen shown over the control's own; the tap
//   area of a walking figure passing over it does not count.
// - a shown text (drawn, not scrolled away, not lying under a screen or blocker drawn over it; a
//   walking figure passing over it does not count) must
//   fit its frame as the painter lays it out and stay inside the picture it lies on (the nearest
//   picture above it, when the text's middle lies on it), be drawn no smaller than kMinTextPixels
//   (a best-fit text shrunk past legibility), lie inside the screen and its clips (a text wholly
//   off the screen counts while the picture it belongs on is shown; one that the screen's edge
//   cuts counts wherever it lies, in a scroll view's content too), stand out at least 3:1
//   (contrast ratio of relative luminances) against what is drawn under it, lie under no picture
//   of its own screen other than its own and those it lies on (a marker over its first letters),
//   not overlap another shown text and not be a placeholder: "not SET", a term key shown instead
//   of its text, a term's text that is its own key made readable and names a place ("Watch ad
//   button" for "WatchAdButton"; the check looks the shown text up in the term table, with
//   anything in place of the term's {PLACEHOLDERS}), a caption ("Troops type:") with no value
//   beside it or beneath it (a text or a control), a value (": 08:00") without its caption, or a
//   control whose label texts are all empty.
// - two shown siblings do not share a name: a path names one object, and a tap by path reaches the
//   first of them only.
// A control or text that a scroll view has scrolled out of its viewport is not checked, also while
// the scroll view is switched off (a pan brings it into view once it is on again). Texts lay
// out with the system font as the painter does; without one the frame rule is left out.
//
// Main thread only; it needs a current engine (no engine: no problems).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;

struct LayoutProblem {
    enum class Rule { OffScreen, Clipped, Covered, Overflow, Contrast, Overlap, Placeholder, DuplicateName };

    Weak<SceneObject> object;
    std::string path;  // the object's path when the check ran
    Rule rule = Rule::OffScreen;
    std::string detail;

    // "off-screen", "clipped", "covered", "overflow", "contrast", "overlap", "placeholder",
    // "duplicate name".
    static const char* RuleName(Rule rule);
    // One line: "PATH: RULE: DETAIL".
    std::string Line() const;
};

class LayoutCheck {
  public:
    // Contrast ratio a shown text needs against what is drawn under it.
    static constexpr float kMinContrast = 3.0f;
    // The smallest size in screen pixels a text's letters are drawn at and stay legible.
    static constexpr float kMinTextPixels = 16.0f;
    // The tag of a figure that walks about its scene (the city's passers-by) and of the tap area
    // that walks with it: a text or a control it passes over is not covered by it (a moment later
    // it has walked on).
    static constexpr const char* kWalkerTag = "Walker";
    // The tag of a guide's overlay: a control stretched over the whole screen that takes every touch
    // around what the guide leads to (the tutorial's). What lies under it is out of reach by design.
    // An untagged full-screen control (a splash that still takes the touches) covers what it lies
    // over, as any control does.
    static constexpr const char* kOverlayTag = "Guide Overlay";

    // Checks everything the current engine's loaded scenes show on the screen (Screen's size).
    static std::vector<LayoutProblem> Run();
    // What the tree dump writes beside each failing object: the rules it breaks.
    static std::map<const SceneObject*, std::string> Marks(const std::vector<LayoutProblem>& problems);
    // Whether the text has the shape of a term key shown in place of its text ("BuildingName",
    // "ui_speedup_title") or is a key of the term table.
    static bool LooksLikeTermKey(const std::string& text);
};

}  // namespace bluegray
