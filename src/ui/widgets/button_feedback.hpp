// The feedback a pressed button gives through services that live elsewhere: the tap sound, the
// haptic patterns, and the interface registry's "a scale button is held down" flag (no guide
// arrow shows meanwhile). Each hook is empty until its service sets it; an empty hook is skipped,
// as a missing sound or haptics manager is. Main thread only.
#pragma once

#include <functional>

namespace bluegray {

enum class HapticEffect : int { None = 0, Light = 1, Selection = 2, Success = 3, Error = 4 };

struct ButtonFeedback {
    std::function<void()> playTapSound;
    // Called with Light, Selection, Success or Error.
    std::function<void(HapticEffect)> playHaptic;
    std::function<void(bool pressed)> setScaleButtonPressed;

    static ButtonFeedback& Instance();

    void TapSound() const { if (playTapSound) playTapSound(); }
    void Haptic(HapticEffect effect) const { if (playHaptic) playHaptic(effect); }
    void ScaleButtonPressed(bool pressed) const { if (setScaleButtonPressed) setScaleButtonPressed(pressed); }
};

}  // namespace bluegray
