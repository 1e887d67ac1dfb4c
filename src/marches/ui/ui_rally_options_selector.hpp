// The select-troops window's rally options (`UIRallyOptionsSelector`): the five preparation times
// (5, 15, 30 minutes, 1 and 8 hours; the first shown at its real length after the alliance's and
// the commander's faster preparation) and, for a new rally, the troop type recommended to the
// members. A fort with an expiry timer refuses the times longer than its remaining life.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class Toggle;

class UIRallyOptionsSelector : public Component {
  public:
    static constexpr std::array<std::int32_t, 5> timeOptions{5, 15, 30, 60, 480};
    // The toggles' troop types: infantry, ranged, cavalry, siege.
    static constexpr std::array<std::int32_t, 4> recommendedTroopsOptions{1, 2, 3, 4};

    float RallyTimeConstraint = -1;  // seconds a chosen time may not exceed; -1: none
    std::vector<Weak<Button>> _buttons;
    std::vector<Weak<Text>> timeLabels;
    Weak<SceneObject> recommendedTroopsPanel;
    std::vector<Weak<Toggle>> recommendedToggles;
    // The window's handlers: a time chosen (minutes), a recommended troop type switched on.
    std::function<void(std::int32_t)> onTimeChosen;
    std::function<void(std::int32_t)> onRecommendedTroops;

    // Shown for a rally: the labels anew, the recommendation only for a new rally, every toggle off.
    void Show(March::Type type, float allianceBonusSeconds, float commanderBonusSeconds);
    // Hidden: no constraint, every time looks enabled again.
    void Hide();
    // DisableTimeButtons: the times longer than `remainingSeconds` look disabled and are refused.
    void DisableTimeButtons(float remainingSeconds);
    void OnTimeButton(std::size_t index);
    bool TimeLooksDisabled(std::size_t index) const;

    static UIRallyOptionsSelector* Build(SceneObject& parent);

  private:
    void SetLabels(float allianceBonusSeconds, float commanderBonusSeconds);
};

}  // namespace bluegray
