// The tooltip system of the canvas interface: a trigger on a control names a tooltip style (a
// template with text fields) and carries text parameters by name; the manager shows a copy of the
// style next to the control with every "%name%" of the fields' template texts replaced by the
// parameter's value, and hides it again. Show steps that the game adds run right after a tooltip
// is displayed. Main thread only.
//
// Points of attention:
// - "%" is the delimiter: "%Title%" shows the trigger's "Title" parameter; a name the trigger does
//   not carry shows as written.
// - Styles may be registered by name (the editor's style resources); an unknown name finds none,
//   and a trigger without a style shows the default.
// - One ordinary tooltip at a time: showing another hides the first. The shown copy lives under the
//   manager's container until it is hidden; a trigger without a style shows the manager's default.
// - A tooltip that stays open is kept beside the others: neither another tooltip nor the closing
//   tap (Hide()) takes it away, only hiding its own trigger, HideAll(), or its control going away
//   (destroyed or inactive). Showing it again replaces its own copy.
// - The show runs as a frame-stepped routine that ends by displaying the tooltip (the copy is laid
//   out on the next frame); the show steps follow within the same routine.
// - A trigger's options: a disabled trigger shows nothing; one that is not blocking shows without
//   the full-screen area whose tap closes it (it stays until hidden or replaced); a text width
//   narrows the style's text fields to at most that width; the position and alignment place the
//   copy beside the control (Place); "opened by code" is recorded for the caller.
// - Placement: the copy stands a gap away from the control's side that the position names, lined
//   up with the control's middle, start (left, or top for a side position) or end. With bounds set,
//   a copy that would leave them on that side goes to the opposite side, then is moved inside.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Text;

// On a text of a style template: the text as written in the template, with its placeholders.
class TooltipTextField : public Component {
  public:
    std::string templateText;
};

// On an image of a style template: the parameter whose value names the image's sprite.
class TooltipImageField : public Component {
  public:
    std::string parameter;
};

// Where a tooltip stands beside its control.
enum class TooltipPosition : int { Above = 0, Below = 1, Left = 2, Right = 3 };
enum class TooltipAlignment : int { Middle = 0, Start = 1, End = 2 };

struct TooltipOptions {
    // The manager's style of that name, shown when the trigger carries no style object.
    std::string styleName;
    bool enabled = true;
    // Shown with the area whose tap anywhere closes it (and goes no further).
    bool blocking = true;
    TooltipPosition position = TooltipPosition::Above;
    TooltipAlignment alignment = TooltipAlignment::Middle;
    // The widest its text fields may be; 0 keeps the style's width.
    float maxTextWidth = 0;
    // Stays open until code hides it.
    bool staysOpen = false;
    // Opened only by code, never by a tap on the control itself.
    bool openedByCode = false;
};

class TooltipTrigger : public Component {
  public:
    // The style's template object.
    Weak<SceneObject> tooltipStyle;
    TooltipOptions options;

    void SetText(const std::string& name, const std::string& value) { parameters_[name] = value; }
    const std::map<std::string, std::string>& Parameters() const { return parameters_; }
    // Asks the manager to show the tooltip (what a tap or a hover on the control does).
    void ShowTooltip();

  private:
    std::map<std::string, std::string> parameters_;
};

// A tooltip on the screen: its copy of the style and its text fields.
struct DisplayedTooltip {
    struct Field {
        Weak<Text> label;
        std::string templateText;
    };
    Weak<SceneObject> root;
    std::vector<Field> textFields;
    // The control whose trigger asked for the tooltip.
    Weak<SceneObject> trigger;
    bool staysOpen = false;
};

class TooltipManager : public Component {
  public:
    using ShowStep = std::function<void(DisplayedTooltip&)>;

    // The manager of the loaded scenes (the first active one), or none.
    static TooltipManager* Instance();

    // Where the shown copies go; the manager's own object when unset.
    Weak<SceneObject> container;
    // The style of a trigger that names none.
    Weak<SceneObject> defaultStyle;
    // Shown while a tooltip is up (a full-screen area whose tap closes it); none: nothing.
    Weak<SceneObject> dismissArea;
    // The space between a control and its tooltip, in world units.
    float gap = 20;
    // Where tooltips must stay (world units); an empty rectangle: anywhere.
    Rect bounds{};

    void Show(TooltipTrigger& trigger);
    // Hides the ordinary tooltip (what the closing tap does); tooltips that stay open stay.
    void Hide();
    // Hides the tooltip that `trigger`'s control asked for, one that stays open included.
    void Hide(const TooltipTrigger& trigger);
    // Hides every tooltip.
    void HideAll();
    // The style resources by name.
    void AddStyle(const std::string& name, Weak<SceneObject> style) { styles_[name] = std::move(style); }
    Weak<SceneObject> Style(const std::string& name) const;
    // The style named `name` of the scenes' manager; none without a manager or such a style.
    static Weak<SceneObject> StyleNamed(const std::string& name);
    // Runs after every display, in the order added.
    void AddShowStep(ShowStep step) { showSteps_.push_back(std::move(step)); }

    // The tooltip shown last that is still up, or none.
    const DisplayedTooltip* Current() const;
    // Every tooltip up, in the order shown.
    std::vector<const DisplayedTooltip*> Shown() const;
    // The template with each "%Name%" replaced by that parameter's value; a placeholder no
    // parameter fills is left out, and a "%" that opens no placeholder ("100%") stays as it is.
    static std::string Substitute(const std::string& templateText,
                                  const std::map<std::string, std::string>& parameters);
    // The centre of a tooltip of `size` beside `control` (both in world units).
    static Vector2 Place(Rect control, Vector2 size, TooltipPosition position, TooltipAlignment alignment,
                         float gap, Rect bounds = {});

  protected:
    // Lets tooltips that stay open go with their controls.
    void LateUpdate() override;

  private:
    struct Entry {
        DisplayedTooltip shown;
        bool blocking = true;
        RoutineHandle routine;
    };
    static Routine ShowRoutine(Weak<TooltipManager> self, Weak<SceneObject> copy);
    void Remove(std::list<Entry>::iterator entry);
    void UpdateDismissArea();

    std::list<Entry> entries_;
    std::vector<ShowStep> showSteps_;
    std::map<std::string, Weak<SceneObject>> styles_;
};

}  // namespace bluegray
