// The scout popup ("Modal - Scout"): the scouted position, the silver the scout costs, how long it
// travels and whether its path crosses the war-zone forest, with "scout" and "cancel".
//
// Points of attention:
// - Each showing works everything out afresh from the tapped tile; a target that is neither a city
//   nor a gathering costs 0, never the previous showing's cost.
// - The silver is checked once, when shown; the scout button is clickable exactly when it is there.
// - No forest warning in a battlefield kingdom, whose preview is a straight line.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/state/grid_vector.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;

// What the popup shows for a target, worked out from the player's city and silver.
struct ScoutPreview {
    std::string Coordinates;
    std::uint32_t Cost = 0;
    bool CanScout = false;
    double Seconds = 0;
    bool ForestWarning = false;
};

namespace scout_modal {

// `watchtowerLevel`: the target's (a city's or gathering's), none for any other target.
ScoutPreview Describe(GridVector city, GridVector target, std::optional<std::int32_t> watchtowerLevel,
                      std::uint64_t silver, float speed, float slowFactor);

}  // namespace scout_modal

class UIModalScout : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Scout";

    Weak<Text> _coordinates;
    Weak<Text> _scoutCostName;
    Weak<Text> _scoutCost;
    Weak<Text> _scoutDuration;
    Weak<SceneObject> _modalAlert;
    Weak<Button> _cancel;
    Weak<Button> _scout;
    bool _canScout = false;
    std::uint32_t _cost = 0;

    void Set();
    void OnScout();
    const ScoutPreview& Shown() const { return shown_; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;

  private:
    ScoutPreview shown_;
};

}  // namespace bluegray
