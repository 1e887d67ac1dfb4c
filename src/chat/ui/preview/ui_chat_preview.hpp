// The chat preview strip above the HUD's bottom menu: one page per channel with the newest one or
// two lines of its room, the active room's name, the page indicators and the alliance's unread
// bubble. A tap opens the full chat window; a sideways drag of a quarter page or more switches to
// the next or previous page, which makes that page's channel the active one. Main thread only.
//
// Points of attention:
// - The strip is built once the HUD's main view exists and stays hidden until the game start
//   shows it; a re-login hides it.
// - A page shows a loading line whenever the strip shows, the page changes or its channel's join
//   starts, until the join has ended and at least loadingAnimDurationInSeconds have passed; the
//   language page's line names the language.
// - One message or none sits at the top of the page, two at its bottom; the alliance page without
//   an alliance centres its call to join one.
// - The page's text follows the finger; on release it slides on to the neighbouring page (which
//   becomes the active one once the slide ends) or back to its place. The handlers and the page
//   switches do nothing while a slide runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chat/channels/chat_channel.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/event_system.hpp"

namespace bluegray {

class Image;
class Text;

namespace chat {

// The page's text for the history (oldest first): the newest message, or the two newest on two
// lines when they are short enough. `limit` is the page's character limit (40); the one-line limit
// is limit x 0.575 to the nearest whole number, ties to even (23 for 40).
std::string GetPreviewMessage(const ChatHistory& history, int limit);
int OneLinerLimit(int limit);
// The duration of a page switch over `distance` after a drag at `velocity` (units per second).
double SwitchDuration(double distance, double velocity, double minDuration = 0.3, double maxDuration = 1.0);

class ChatPreviewWindow final : public Component,
                                public IBeginDragHandler,
                                public IDragHandler,
                                public IEndDragHandler,
                                public IPointerClickHandler {
  public:
    static constexpr const char* kObjectName = "Chat Preview";
    static ChatPreviewWindow* Instance();
    // Under the HUD's main view, above its bottom menu; hidden.
    static ChatPreviewWindow* Build(SceneObject& mainUi);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show();
    void Hide();
    void HideBubble();
    // Slide to the neighbouring page (refused during a slide and at the last or first page), or
    // back to the current one.
    void NextScreen();
    void PreviousScreen();
    void GoToCurrentScreen();
    bool Switching() const { return lerp_; }
    // How far the current page's text lies from its place (negative: to the left).
    float PageOffset() const { return offset_; }
    // The page's tap: the full chat window.
    void OnClick();

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    ChatChannel::Type CurrentType() const { return pages[static_cast<std::size_t>(currentScreen)]; }
    std::string PageText() const;
    bool Loading() const { return loading_; }
    // The page's loading line again, for at least loadingAnimDurationInSeconds.
    void StartAnimation();

    std::vector<ChatChannel::Type> pages{ChatChannel::Type::Alliance, ChatChannel::Type::Kingdom,
                                         ChatChannel::Type::Language};
    std::int32_t currentScreen = 2;
    std::int32_t messageMaxCharacterLimit = 40;
    float loadingAnimDurationInSeconds = 1.0f;
    float childSize = 620;
    double returnDuration = 0.5;
    double minDuration = 0.3;
    double maxDuration = 1.0;
    Weak<Text> textDisplay;
    Weak<Text> channelName;
    Weak<Image> notificationBubble;
    std::vector<Weak<Image>> indicators;

  private:
    void LaunchScreenActiveEvent();
    void Refresh();
    void UpdateNotificationBubble(std::int32_t count);
    void Subscribe();
    void StartSwitch(std::int32_t target, double duration);
    void PlaceText();
    // Starts the page's loading when its channel began a join; ends it when the join and the
    // loading time are over. True when the loading state changed.
    bool StepLoading(const ChatChannel* channel);
    bool loading_ = false;
    float loadingLeft_ = 0;
    float dragStartX_ = 0;
    float lastDragX_ = 0;
    double dragVelocity_ = 0;
    bool dragging_ = false;
    // The running slide: from animStart_ to targetOffset_ (relative to the current page).
    bool lerp_ = false;
    double progress_ = 0;
    double duration_ = 0;
    float offset_ = 0;
    float animStart_ = 0;
    float targetOffset_ = 0;
    std::int32_t targetScreen_ = 0;
    bool dirty_ = true;
    std::string shownKey_;
    // Not copied with the strip (a held subscription belongs to one object).
    std::unique_ptr<std::vector<Subscription>> subscriptions_ = std::make_unique<std::vector<Subscription>>();
};

}  // namespace chat
}  // namespace bluegray
