// The adviser of the older widget kit's main view ("Recommended Quest Adviser"): the portrait of
// the adviser of the player's side on a widget-kit button, a speech bubble and an arrow towards
// the recommended quest. It sends nothing: it sets the portrait once the player record exists,
// shows the arrow for a castle below level 10, and plays the portrait's pop and the bubble's
// wobble and highlight on the test clock (tween sequences).
//
// Points of attention:
// - The portrait is set once; a later change of side does not redraw it.
// - Starting an animation while one runs plays both on the same transforms.
// Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;

class UIRecommendedQuest final : public Component {
  public:
    static constexpr int kArrowBelowLevel = 10;
    static constexpr int kWobbleLoops = 2;
    static constexpr int kHighlightLoops = 50;

    Weak<SceneObject> advisor;
    Weak<SceneObject> speechBubble;
    Weak<SceneObject> arrow;
    bool IsArrowVisible = false;

    void UpdateAdviser();
    void ShowQuestArrow();
    void DeactivateArrow();
    void StartAdvisorAnimation();
    void StartSpeechBubbleAnimation();
    void HighlightQuest();
    void ShowSpeechBubbleAnimation();

    // Placed on the older main view, its parts inactive where the view keeps them.
    static UIRecommendedQuest* Build(SceneObject& view);

  protected:
    void Start() override;

  private:
    Routine GetUserAdviser();
    // The bubble fades in and plays the six steps and pause `loops` times.
    void BubbleLoops(int loops, bool highlight);
    float _bubbleAngle = 0;
};

}  // namespace bluegray
