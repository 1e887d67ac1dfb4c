// The agents' shared speech bubble.
#include "city/agents/agent_chat_bubble.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray {

namespace {
// The bubble's ease: a quick start that settles, for both fades.
constexpr Ease BubbleEase = Ease::OutQuad;
}  // namespace

std::string AgentChatBubble::Line() const {
    const Text* text = _chatText.Get();
    return text != nullptr ? text->text : std::string();
}

void AgentChatBubble::OpenChatBubble(const std::string& text, RectTransform* targetTransform) {
    // Stored at once, yet the old line fades out where it stands, because the position is only
    // read again in ShowLine.
    _targetTransform = targetTransform;
    // The wait of the line on show would otherwise fade the new one out early.
    turnOff_.Stop();
    if (_isOpen) {
        const Weak<AgentChatBubble> self(this);
        FadeOut([self, text] {
            if (AgentChatBubble* bubble = self.Get()) bubble->ShowLine(text);
        });
    } else {
        ShowLine(text);
    }
}

// The turn-off wait starts when the fade-in ends, so with the default times a line takes 0.4 s to
// appear, stands for 4 s and takes 0.4 s to go.
void AgentChatBubble::ShowLine(const std::string& text) {
    if (Text* label = _chatText.Get()) label->text = text;
    SetPosition();
    const Weak<AgentChatBubble> self(this);
    FadeIn([self] {
        AgentChatBubble* bubble = self.Get();
        // The fade may end after the component is gone or disabled, and then no routine is started
        // on it.
        if (bubble == nullptr || !bubble->IsActiveAndEnabled()) return;
        bubble->turnOff_.Stop();
        bubble->turnOff_ = bubble->StartRoutine(bubble->TurnOffObjectAfterDelay());
    });
}

void AgentChatBubble::StopFades() {
    // Both fades drive the same canvas group, so killing its tweens before starting another keeps
    // two from pulling the alpha in opposite directions.
    if (CanvasGroup* group = _chatBubbleCanvasGroup.Get()) TweenRunner::Instance().KillTweensOf(group);
}

void AgentChatBubble::FadeIn(std::function<void()> onComplete) {
    StopFades();
    if (RectTransform* rect = _chatBubbleRect.Get()) rect->Object().SetActive(true);
    _isOpen = true;
    CanvasGroup* group = _chatBubbleCanvasGroup.Get();
    // Without a canvas group there is nothing to fade, but the callback still runs so that the
    // turn-off wait starts.
    if (group == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    Fade(*group, 1, FadeTime)->SetEase(BubbleEase).SetUpdate(true).OnComplete(std::move(onComplete));
}

void AgentChatBubble::FadeOut(std::function<void()> onComplete) {
    StopFades();
    const Weak<AgentChatBubble> self(this);
    // The bubble is closed before onComplete runs: that callback may be ShowLine, which reopens
    // it, and the reverse order would hide the new line at once.
    auto closed = [self, onComplete = std::move(onComplete)] {
        if (AgentChatBubble* bubble = self.Get()) {
            if (RectTransform* rect = bubble->_chatBubbleRect.Get()) rect->Object().SetActive(false);
            bubble->_isOpen = false;
        }
        if (onComplete) onComplete();
    };
    CanvasGroup* group = _chatBubbleCanvasGroup.Get();
    if (group == nullptr) {
        closed();
        return;
    }
    Fade(*group, 0, FadeTime)->SetEase(BubbleEase).SetUpdate(true).OnComplete(std::move(closed));
}

void AgentChatBubble::SetPosition() {
    RectTransform* bubble = _chatBubbleRect.Get();
    const RectTransform* target = _targetTransform.Get();
    if (bubble == nullptr || target == nullptr) return;
    // The offset is in the figure's local space: a height of 50 gives the local point (0, 60, 0),
    // which its transform then turns into a world position.
    bubble->SetPosition(target->TransformPoint(Vector3{0, target->rect().height + 10, 0}));
}

void AgentChatBubble::TurnOffChatBubble() {
    StopAllRoutines();
    StopFades();
    if (RectTransform* rect = _chatBubbleRect.Get()) rect->Object().SetActive(false);
    _isOpen = false;
}

void AgentChatBubble::OnPointerClick(PointerEventData& /*e*/) {
    // _isOpen stays true until a fade-out ends, so a tap during one starts the fade again from the
    // current alpha.
    if (!_isOpen) return;
    StopAllRoutines();
    FadeOut(nullptr);
}

Routine AgentChatBubble::TurnOffObjectAfterDelay() {
    co_await WaitRealtime{_turnOffTime};
    FadeOut(nullptr);
}

}  // namespace bluegray
