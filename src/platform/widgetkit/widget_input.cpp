/*
 * Holds one weak reference to the selected input, and typing and deleting act only on the input it
 * names. Both edits build a whole new text and pass it to SetValue, which cuts it, stores it,
 * shows it and then runs the callbacks.
 */
#include "platform/widgetkit/widget_input.hpp"

#include <utility>

#include "platform/localization/unicode_text.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {
namespace {

Weak<WidgetInput>& SelectedInput() {
    static Weak<WidgetInput> selected;
    return selected;
}

// The length in bytes of the last whole UTF-8 character of a non-empty text.
std::size_t LastCharacterLength(const std::string& text) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for the two bytes C3
    // A9 it returns 2.
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.size() - start;
}

}  // namespace

void WidgetInput::SetValue(const std::string& text) {
    std::string kept = characterLimit > 0 && Utf16Length(text) > characterLimit
                           ? UnicodeSafeSubstring(text, 0, characterLimit)
                           : text;
    // Ends the recursion when a callback sets the text it already has, and keeps typing at the
    // limit from running callbacks.
    if (kept == value_) return;
    value_ = std::move(kept);
    // Stored and shown before the callbacks run, so they read the new text, and a text set by a
    // callback is the one that stays on the label.
    Show();
    RunWidgetCallbacks(onChange);
}

WidgetInput* WidgetInput::Selected() {
    return SelectedInput().Get();
}

void WidgetInput::Select() {
    if (IsActiveAndEnabled()) SelectedInput() = Weak<WidgetInput>(this);
}

void WidgetInput::Deselect() {
    // The check keeps an input that is being disabled from clearing another one's selection.
    if (IsSelected()) SelectedInput() = {};
}

bool WidgetInput::TypeText(const std::string& characters) {
    if (!IsSelected()) return false;
    SetValue(value_ + characters);
    return true;
}

bool WidgetInput::Backspace() {
    if (!IsSelected()) return false;
    if (!value_.empty()) SetValue(value_.substr(0, value_.size() - LastCharacterLength(value_)));
    return true;
}

void WidgetInput::OnClick() {
    Select();
}

void WidgetInput::OnDisable() {
    Deselect();
}

void WidgetInput::Show() {
    // What was typed shows as it is: "[url=...]" typed is no link.
    if (WidgetLabel* shown = label.Get()) {
        shown->readsCodes = false;
        shown->text = value_;
    }
}

}  // namespace bluegray
