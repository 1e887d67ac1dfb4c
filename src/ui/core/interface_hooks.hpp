// The calls that the screen framework and the shared widgets make into parts of the game that are
// built elsewhere and that no port carries: sound, haptics, the sprite atlases and the widget
// kit's overlay positioning.
// Sound and haptics go to the foundation's sound and haptics managers while those live (the
// composition root makes them); a hook that is set replaces them (tests record this way). The
// atlas question and the overlay positioning have no default: an empty hook reads as "that part is
// not there": the call is skipped and the question answers false.
// Main thread only.
#pragma once

#include <functional>
#include <string>

namespace bluegray {

class SceneObject;

enum class HapticKind { Error, Success, Light, Selection };

struct InterfaceHooks {
    std::function<void(HapticKind)> playHaptics;
    std::function<void()> playNotificationSound;
    // The tap clip of a pressed scale button.
    std::function<void()> playTapSound;
    // The widget kit's overlay positioning: puts the widget-layer arrow's position holder where
    // `target` is seen on screen, raised by `raise`.
    std::function<void(SceneObject& arrow, SceneObject& target, float raise)> placeWidgetGuideArrow;
    // Whether the named sprite atlas holds a sprite of that name.
    std::function<bool(const std::string& atlas, const std::string& sprite)> atlasHasSprite;

    static InterfaceHooks& Instance();

    // Calls that skip an absent part.
    void Haptics(HapticKind kind) const;
    void NotificationSound() const;
    void TapSound() const;
    void PlaceWidgetGuideArrow(SceneObject& arrow, SceneObject& target, float raise) const {
        if (placeWidgetGuideArrow) placeWidgetGuideArrow(arrow, target, raise);
    }
    bool AtlasHasSprite(const std::string& atlas, const std::string& sprite) const {
        return atlasHasSprite && atlasHasSprite(atlas, sprite);
    }
};

}  // namespace bluegray
