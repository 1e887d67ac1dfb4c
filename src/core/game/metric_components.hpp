// Components that report what a player does, put on the objects the player touches:
// - LogMetricButton sends a named metric (GameManager::LogMetric) when the button on its object is
//   clicked, with one configured parameter and/or "location" ("city" while the city view is
//   active, else "map"), or with no parameters at all.
// - MetricsButton, MetricsDrag and MetricsPinch feed the analytics' city-view and kingdom-view
//   hooks (AnalyticsPort): a click on a city tile, the first drag or pinch of a touch sequence on the
//   kingdom view. They have no other effect.
// Main thread only.
//
// Points of attention:
// - LogMetricButton finds its button when it starts; an object without a button sends nothing.
// - MetricsDrag and MetricsPinch arm in a frame with no touch and no mouse button down and disarm
//   when they report, so a touch sequence reaches the hook at most once.
#pragma once

#include "platform/scene/component.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

namespace bluegray {

class Button;

// A component that answers clicks of the button on its object, found when it starts (an object
// without a button gives none) and let go when it is destroyed.
class ButtonClickComponent : public Component {
  protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OnClick() = 0;

  private:
    Button* button_ = nullptr;
    std::uint64_t listener_ = 0;
};

class LogMetricButton final : public ButtonClickComponent {
  public:
    std::string _route;  // the metric's name
    bool _useLocation = false;
    bool _hasParams = false;
    std::array<std::string, 2> _params;  // the parameter's key and value

    // What a click sends: the configured parameter and/or "location"; none (null) without either.
    std::optional<boost::json::object> Parameters() const;

  protected:
    void OnClick() override;
};

enum class MetricActionType : std::int32_t { None = 0, CityView = 1, KingdomView = 2 };

// On a city tile's button: "Tile Pressed Rural" / "Tile Pressed Urban" with the tile's building type
// name (or "empty") as the second parameter.
class MetricsButton final : public ButtonClickComponent {
  public:
    MetricActionType m_Type = MetricActionType::CityView;
    std::string actionName;
    std::string optParam;                         // kept for the configuration, not read
    std::vector<std::string> Parameters{"", ""};  // the hook's parameters; the first is set from actionName
    // The building type name standing on the tile, empty for none (the city's tile sets it).
    std::function<std::string()> buildingType;

    // The parameters of one click (what the hook receives).
    std::vector<std::string> ClickParameters() const;

  protected:
    void OnClick() override;
};

enum class DragView : std::int32_t { None = 0, City = 1, Kingdom = 2 };
enum class PinchView : std::int32_t { None = 0, City = 1, Kingdom = 2 };

// Whether the kingdom view is what the player sees (the map sets it on the components it adds).
using KingdomViewShown = std::function<bool()>;

// Beside the kingdom's pan control, which tells it when a drag starts: the first drag of a touch
// sequence reports "Drag".
class MetricsDrag final : public Component {
  public:
    DragView m_Type = DragView::None;
    bool resetedCount = false;  // armed: no touch or mouse button was down since the last report
    KingdomViewShown kingdomShown;

    void OnDragBegan();

  protected:
    void Update() override;
};

// On the kingdom view: the first pinch of a touch sequence (a frame with exactly two fingers down)
// reports "Zoom".
class MetricsPinch final : public Component {
  public:
    PinchView m_Type = PinchView::None;
    bool resetedCount = false;
    KingdomViewShown kingdomShown;

  protected:
    void Update() override;
};

namespace metric_components {
// No touch and no mouse button down in this frame.
bool NothingPressed();
}  // namespace metric_components

}  // namespace bluegray
