// A widget-kit text input: a tap selects it, characters typed while it is selected go to the end
// of its text (up to its character limit), and every change of the text runs its change callbacks
// and shows the text on its label, as typed (the label reads no codes). Only one input is selected
// at a time. Main thread only.
//
// Points of attention:
// - The limit counts UTF-16 units of whole characters; a character that would pass it is dropped.
// - A callback may set the text again (an input that upper-cases what is typed): the callbacks run
//   again only when that changes the text.
// - Deactivating or destroying the selected input leaves none selected.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {

class WidgetLabel;

class WidgetInput final : public Component, public WidgetClickReceiver {
  public:
    // Where the text shows; none: the text is kept without being shown.
    Weak<WidgetLabel> label;
    // At most this many UTF-16 units; 0: no limit.
    int characterLimit = 0;
    std::vector<WidgetCallback> onChange;

    const std::string& Value() const { return value_; }
    // Replaces the text (cut to the limit); the callbacks run when it changed.
    void SetValue(const std::string& text);

    // The input that typing goes to, or none.
    static WidgetInput* Selected();
    bool IsSelected() const { return Selected() == this; }
    void Select();
    void Deselect();
    // Appends UTF-8 characters while selected; false when the input is not selected.
    bool TypeText(const std::string& characters);
    // Removes the last character while selected.
    bool Backspace();

    // A tap selects the input while it is on an active object.
    void OnClick() override;

  protected:
    void OnDisable() override;

  private:
    void Show();
    std::string value_;
};

}  // namespace bluegray
