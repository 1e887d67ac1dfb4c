/*
 * Turns clicks, drags and pinches into metric calls. The click components share a base that hooks
 * the button at start and unhooks it at destruction, leaving the answer to OnClick. Drag and pinch
 * carry a flag instead, set in a frame without touches and cleared by a report.
 */
#include "core/game/metric_components.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray {

namespace metric_components {

bool NothingPressed() {
    // Without an engine there are no touches; the mouse is the first finger here.
    return Input::touchCount() == 0;
}

}  // namespace metric_components

// ---- ButtonClickComponent

void ButtonClickComponent::Start() {
    button_ = GetComponent<Button>();
    if (button_ == nullptr) return;
    // The listener captures this component, so its id is kept for OnDestroy to remove it.
    listener_ = button_->onClick.AddListener([this] { OnClick(); });
}

void ButtonClickComponent::OnDestroy() {
    if (button_ != nullptr) button_->onClick.RemoveListener(listener_);
    button_ = nullptr;
}

// ---- LogMetricButton

std::optional<boost::json::object> LogMetricButton::Parameters() const {
    if (!_hasParams && !_useLocation) return std::nullopt;
    boost::json::object parameters;
    if (_hasParams) parameters[_params[0]] = _params[1];
    // Written second, so it replaces a configured parameter that is also named "location". Without
    // a game manager the value is "map".
    if (_useLocation) {
        const GameManager* game = GameManager::Instance();
        parameters["location"] = game != nullptr && game->IsCityViewActive() ? "city" : "map";
    }
    return parameters;
}

void LogMetricButton::OnClick() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    game->LogMetric(_route, Parameters().value_or(boost::json::object{}));
}

// ---- MetricsButton

std::vector<std::string> MetricsButton::ClickParameters() const {
    std::vector<std::string> parameters = Parameters;
    // Works on a copy and guarantees the two entries written below; further configured entries are
    // kept.
    if (parameters.size() < 2) parameters.resize(2);
    parameters[0] = actionName;
    if (actionName == "Tile Pressed Rural" || actionName == "Tile Pressed Urban") {
        const std::string type = buildingType ? buildingType() : std::string();
        parameters[1] = type.empty() ? "empty" : type;
    }
    return parameters;
}

void MetricsButton::OnClick() {
    if (m_Type == MetricActionType::CityView)
        Ports::Get<AnalyticsPort>().LogActionCityView(ClickParameters());
}

// ---- MetricsDrag and MetricsPinch

void MetricsDrag::Update() {
    if (metric_components::NothingPressed()) resetedCount = true;
}

void MetricsDrag::OnDragBegan() {
    // A drag outside the kingdom view returns before disarming, so it does not use up the report.
    if (!resetedCount || m_Type != DragView::Kingdom || !kingdomShown || !kingdomShown()) return;
    resetedCount = false;
    Ports::Get<AnalyticsPort>().LogActionKingdomView({"Drag"});
}

void MetricsPinch::Update() {
    if (metric_components::NothingPressed()) {
        resetedCount = true;
        return;
    }
    // Finger counts of 0, 1, 2, 2 over four frames report once, at the first 2.
    if (!resetedCount || Input::touchCount() != 2) return;
    if (m_Type != PinchView::Kingdom || !kingdomShown || !kingdomShown()) return;
    resetedCount = false;
    Ports::Get<AnalyticsPort>().LogActionKingdomView({"Zoom"});
}

}  // namespace bluegray
