// The city's one speech bubble, shared by all agents: a line of text shown above a figure, faded in,
// kept for _turnOffTime seconds of real time and faded out; a tap fades it out at once. Main thread
// only.
//
// Points of attention:
// - The component's own object stays active (it hosts the routines); the bubble's rectangle is the
//   object that is shown only while the bubble is open or fading.
// - A new line cancels the turn-off wait of the line it replaces, so an old wait never hides it.
// - Fades run in real time, like the waits: a paused game still closes its bubble.
// - The bubble is placed once per line; it does not follow the figure afterwards.
#pragma once

#include <functional>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/event_system.hpp"

namespace bluegray {

class CanvasGroup;
class RectTransform;
class Text;

class AgentChatBubble : public Component, public IPointerClickHandler {
  public:
    static constexpr float FadeTime = 0.4f;

    Weak<CanvasGroup> _chatBubbleCanvasGroup;
    Weak<RectTransform> _chatBubbleRect;
    Weak<Text> _chatText;
    float _turnOffTime = 4;
    Weak<RectTransform> _targetTransform;

    bool IsOpen() const { return _isOpen; }

    void OpenChatBubble(const std::string& text, RectTransform* targetTransform);
    void FadeIn(std::function<void()> onComplete);
    void FadeOut(std::function<void()> onComplete);
    void SetPosition();
    void TurnOffChatBubble();
    void OnPointerClick(PointerEventData& e) override;
    // The text shown (empty without a label).
    std::string Line() const;

  private:
    Routine TurnOffObjectAfterDelay();
    void ShowLine(const std::string& text);
    void StopFades();

    bool _isOpen = false;
    RoutineHandle turnOff_;
};

}  // namespace bluegray
