// Small pieces both queue displays use: localised terms, the progress of a timer, button colours,
// the rows' building blocks. Main thread only.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/text/string_helpers.hpp"
#include "model/config/queue_timer.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::queue_rows {

inline std::string Term(std::string_view key) {
    return Localization::Instance().Get(key);
}

inline Color Towards(Color c, Color target, float t) {
    return Color{c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t,
                 c.a + (target.a - c.a) * t};
}

// The button's colour set from one colour: highlighted 20 % towards white, pressed 20 % towards
// black; the disabled colour stays.
inline void SetButtonColors(Button& button, Color color) {
    button.colors.normalColor = color;
    button.colors.highlightedColor = Towards(color, Color{1, 1, 1, 1}, 0.2f);
    button.colors.pressedColor = Towards(color, Color{0, 0, 0, 1}, 0.2f);
    button.colors.selectedColor = color;
}

// 1 - left / real, kept within the bar; a timer without a real time shows a full bar rather than
// dividing by zero.
inline float FractionDone(const QueueTimer& timer) {
    const std::int32_t real = timer.RealTime();
    if (real <= 0) return 1.0f;
    const float done = 1.0f - static_cast<float>(timer.TimeLeft()) / static_cast<float>(real);
    return std::clamp(done, 0.0f, 1.0f);
}

using Utils::ReplaceAll;
using views::MakeRect;

// A text that lets touches through to the row beneath it, at the size texts have by default.
inline Text* RowLabel(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    return views::Label(name, parent, size, at, 36);
}

}  // namespace bluegray::queue_rows
