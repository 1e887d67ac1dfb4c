// The kingdom map's touch handler: a finger that goes down and comes up without moving more than
// 10 pixels is a tap, hit-tested by the grid view; a tapped tile becomes the active tile, opens the
// screen its modal button names and blinks once, a tapped march figure opens "March Modal". A
// finger going down on the map (not on the interface) closes the open modals.
//
// Points of attention:
// - A release while a screen of the screen manager is open, during a zoom, or after a drag opens
//   nothing; nor does one whose touch went down while a screen was open (the button that closed
//   that screen is no tap on the tile under it).
// - The events come from the engine's finger events, whatever layer took the touch.
// Main thread only.
#pragma once

#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class KingdomGridHandler;
class UIZoomControl;

class TouchHandler : public Component {
  public:
    static inline bool moveIsHappening = false;
    static inline Weak<SceneObject> activeKingdomTile;

    Weak<KingdomGridHandler> grid;
    Weak<UIZoomControl> _panAndZoomComponent;

    void OnFingerDown(Vector2 position);
    void OnFingerMove(Vector2 position);
    void OnFingerUp(Vector2 position);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ViewActive() const;

    Vector2 _startTouchPosition{};
    bool down_ = false;
    // The finger subscriptions while enabled; a copy of the component starts with none.
    struct Held {
        Held() = default;
        Held(const Held&) {}
        Held& operator=(const Held&) { return *this; }
        std::vector<Subscription> list;
    } subscriptions_;
};

}  // namespace bluegray
