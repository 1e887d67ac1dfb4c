// The small motions the profile's rows and dialogs share: a scale punch as a row or a tab's content
// shows, and a text's colour flash (green for a copied or accepted code, red for a refused one).
// Each tween is tied to its widget and ends silently with it. Main thread only.
#pragma once

#include <functional>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Graphic;
class SceneObject;

namespace profile_tweens {

inline constexpr Color kAcceptedGreen{43.0f / 255.0f, 154.0f / 255.0f, 42.0f / 255.0f, 1};
inline constexpr Color kRefusedRed{1, 0, 0, 1};
inline constexpr Color kTextBlack{0, 0, 0, 1};
inline constexpr float kFlashSeconds = 0.2f;

// The scale by 0.1 on each axis for 0.2 s (10 vibrations, elasticity 1, out-circular), then scale 1.
// Nothing for an object without a rect.
void PunchShown(SceneObject& object);

// The colour to `to` in 0.2 s (out-circular), then `reached` runs and the colour goes back to black in
// 0.2 s. A flash started while another runs on the same graphic replaces it.
void FlashColour(Graphic& graphic, Color to, std::function<void()> reached = {});

}  // namespace profile_tweens
}  // namespace bluegray
