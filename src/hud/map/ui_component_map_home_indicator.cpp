/*
 * Measures how far the map view is from the player's city, points an arrow at the city, and runs a
 * small UTC clock label. LateUpdate reads the map port and the player record, then sets the
 * canvas, label and arrow from the result. A tap goes through GoToCastle to the same port to move
 * the view. The clock's timer runs between OnEnable and OnDisable.
 */
#include "hud/map/ui_component_map_home_indicator.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void UIComponentMapHomeIndicator::Awake() {
    ServiceLocator::Register<UIComponentMapHomeIndicator>(this);
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    if (Button* button = _button.Get()) button->onClick.AddListener([this] { GoToCastle(); });
}

void UIComponentMapHomeIndicator::OnDestroy() {
    // The slot is given up only while it still holds this object, so destroying an old indicator
    // cannot remove a newer one's registration.
    if (ServiceLocator::Has<UIComponentMapHomeIndicator>() &&
        ServiceLocator::Get<UIComponentMapHomeIndicator>() == this) {
        ServiceLocator::Unregister<UIComponentMapHomeIndicator>();
    }
}

void UIComponentMapHomeIndicator::GoToCastle() {
    // The tap is logged before the player record is checked, so it counts even when there is no
    // city to centre on.
    if (GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr) {
        controller->LogMetric("tapOnMapCompass");
    }
    const auto& user = Game::Instance().m_User;
    if (user == nullptr) return;
    Ports::Get<HudMapPort>().CenterGridPosition(static_cast<float>(user->X), static_cast<float>(user->Y));
}

float UIComponentMapHomeIndicator::CalcAngle(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const float dx1 = p1.x - p2.x;
    const float dx2 = p3.x - p4.x;
    const float a = dx1 == 0 ? 1.570795f : std::atan((p1.y - p2.y) / dx1);
    const float b = dx2 == 0 ? 1.570795f : std::atan((p3.y - p4.y) / dx2);
    return std::fabs(b - a) * 180.0f / 3.14159f;
}

void UIComponentMapHomeIndicator::LateUpdate() {
    const std::optional<GridVector> reference = Ports::Get<HudMapPort>().CurrentGridReferencePoint();
    const auto& user = Game::Instance().m_User;
    if (!reference || user == nullptr) return;
    _currPos = Vector2{reference->x, reference->y - 4};
    _cityPos = Vector2{static_cast<float>(user->X), static_cast<float>(user->Y)};
    const float dx = _currPos.x - _cityPos.x;
    const float dy = _currPos.y - _cityPos.y;
    _distanceKm = std::sqrt(dx * dx + dy * dy);
    Canvas* canvas = _canvas.Get();
    if (_distanceKm > kHiddenWithin) {
        if (Text* label = _label.Get())
            label->text = std::to_string(static_cast<std::int64_t>(_distanceKm)) + " Km";
        if (canvas != nullptr && !canvas->Enabled()) canvas->SetEnabled(true);
        _angle = CalcAngle(_cityPos, _currPos, _currPos, Vector2{_currPos.x + 0, _currPos.y + 4});
        // A slope is the same in both directions, so a view to the right of the city gets a half
        // turn: for a city at (-10, 10) seen from (0, 0), 90 - (-45) = 135 becomes 315.
        if (_currPos.x > _cityPos.x) _angle += 180;
        if (RectTransform* arrow = _arrow.Get()) arrow->localRotation = Quaternion::AboutZ(-_angle);
    } else if (canvas != nullptr && canvas->Enabled()) {
        canvas->SetEnabled(false);
        // Hidden, it tells no distance: the last one shown would be stale when it comes back.
        if (Text* label = _label.Get()) label->text.clear();
    }
}

std::string UIComponentUtcTime::TimeText() {
    return "UTC " + Localization::Instance().CurrentCulture().FormatDate(Clock::ServerNow(), "dd MMM HH:mm");
}

void UIComponentUtcTime::OnEnable() {
    // With tickAtStart the label is filled on enabling instead of a second later.
    _timerObservable = Interval(1,
                                [this](std::int64_t) {
                                    if (Text* label = _utcTime.Get()) label->text = TimeText();
                                },
                                {.time = TimeMode::Unscaled, .tickAtStart = true, .owner = &Object()});
}

void UIComponentUtcTime::OnDisable() {
    _timerObservable.Dispose();
}

}  // namespace bluegray
