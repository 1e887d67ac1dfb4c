// The compass on the map: while the view is more than 6 grid units from the player's city it shows
// the distance ("{0} Km", truncated) and an arrow towards the city, and a tap centres the map on
// the city. Registered in the service locator while it lives.
//
// Points of attention:
// - The view's position is the map grid's reference point with 4 taken from its y; without a map
//   grid, a game model or a player record the indicator does nothing that frame.
// - CalcAngle keeps the constants 1.570795 and 3.14159 (not exact half pi and pi), so arrows match
//   what players have always seen.
// - At 6 units or less the indicator hides and the label and arrow keep their last values.
// Main thread only.
#pragma once

#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Canvas;
class RectTransform;
class Text;

class UIComponentMapHomeIndicator final : public Component {
  public:
    static constexpr float kHiddenWithin = 6;

    Weak<Text> _label;
    Weak<Canvas> _canvas;
    Weak<RectTransform> _arrow;
    Weak<Button> _button;

    void GoToCastle();
    // The angle in degrees between line p1-p2 and line p3-p4.
    static float CalcAngle(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);

    float DistanceKm() const { return _distanceKm; }
    float Angle() const { return _angle; }

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Vector2 _currPos{};
    Vector2 _cityPos{};
    float _distanceKm = 0;
    float _angle = 0;
};

// "UTC " and the server-corrected time in UTC ("dd MMM HH:mm"), refreshed once a second of real
// time while shown.
class UIComponentUtcTime final : public Component {
  public:
    Weak<Text> _utcTime;

    // The clock's text at the server-corrected now.
    static std::string TimeText();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription _timerObservable;
};

}  // namespace bluegray
