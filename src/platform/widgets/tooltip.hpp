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
// - One tooltip at a time: showing another hides the first. The shown copy lives under the
//   manager's container until it is hidden; a trigger without a style shows the manager's default.
// - The show runs as a frame-stepped routine that ends by displaying the tooltip (the copy is laid
//   out on the next frame); the show steps follow within the same routine.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Text;

// On a text of a style template: the text as written in the template, with its placeholders.
class TooltipTextField : public Component {
  public:
    std::string templateText;
};

class TooltipTrigger : public Component {
  public:
    // The style's template object.
    Weak<SceneObject> tooltipStyle;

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

    void Show(TooltipTrigger& trigger);
    void Hide();
    // The style resources by name.
    void AddStyle(const std::string& name, Weak<SceneObject> style) { styles_[name] = std::move(style); }
    Weak<SceneObject> Style(const std::string& name) const;
    // The style named `name` of the scenes' manager; none without a manager or such a style.
    static Weak<SceneObject> StyleNamed(const std::string& name);
    // Runs after every display, in the order added.
    void AddShowStep(ShowStep step) { showSteps_.push_back(std::move(step)); }

    const DisplayedTooltip* Current() const { return current_.root ? &current_ : nullptr; }
    static std::string Substitute(const std::string& templateText,
                                  const std::map<std::string, std::string>& parameters);

  private:
    static Routine ShowRoutine(Weak<TooltipManager> self, Weak<SceneObject> style,
                               std::map<std::string, std::string> parameters, Weak<SceneObject> near);

    DisplayedTooltip current_;
    std::vector<ShowStep> showSteps_;
    std::map<std::string, Weak<SceneObject>> styles_;
    RoutineHandle routine_;
};

}  // namespace bluegray
