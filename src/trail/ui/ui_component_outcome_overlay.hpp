// The frame of every event on the trail screen: a dark cover sliding down over the top of the
// screen with the event's name and the in-game date, a second one rising over the bottom, and the
// event's two panels (description, choices). It presents a reached event (description typed, then
// the choices) and the outcome of a choice the server took (the outcome typed in the
// description's place, a Continue button, and on its press the event closed and the walk handed
// back).
//
// Points of attention:
// - Registered in the service locator while it exists.
// - Each cover is open or closed; an open request for an open cover and a close request for a
//   closed one are ignored, and for Top and Both the whole request is (the bottom cover too).
// - A choice the server refuses, or leaves unanswered, brings the choices back with a notice, so
//   the player can choose again (a panel left slid out would leave the player stuck at the event).
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "trail/model/trail_records.hpp"

namespace bluegray::ZOLT::Veldtrek {

class ActiveEvent;

class UIComponentEventChoices;
class UIComponentEventDetails;

class UIComponentOutcomeOverlay : public Component {
  public:
    static constexpr const char* kScreenName = "VT - Outcome Overlay";

    enum class Section { Top = 0, Bottom = 1, Both = 2 };

    // The covers' brown when open.
    static constexpr Color kCoverColor{0.19f, 0.08f, 0.04f, 1};
    static constexpr float kTopCoverHeight = 400;
    static constexpr float kBottomCoverHeight = 1150;

    float _overlayAlpha = 0.7f;
    Weak<Image> _topCover;
    Weak<Image> _bottomCover;
    Weak<Text> _title;
    Weak<Text> _date;
    Weak<CanvasGroup> _textsCanvasGroup;
    Weak<Text> _refusedNotice;
    Weak<UIComponentEventDetails> _eventDetails;
    Weak<UIComponentEventChoices> _eventChoices;
    bool IsOutcomeDisplayed = false;
    bool _bottomVisible = false;
    bool _topVisible = false;

    // The header's date: "MMM dd, yyyy" in the current culture.
    static std::string FormatDate(DateTime date);

    void SetActiveEventChoicesData();
    Routine SetActiveEventChoicesDataAsync();
    Routine PlayTriggeredCharacterReaction(std::shared_ptr<ActiveEvent> event);
    void SetActiveEventChoicesCharacters(const EventChoice& choice);
    void Show(float delay, Section section);
    void Hide(float delay, Section section, bool includingHeader, bool showCharacterCards);
    void UpdateHeader();
    void FadeInHeader();
    void FadeOutHeader();
    // Presents an outcome text; completes with true once the player has pressed Continue and the
    // event has been closed.
    Task<bool> DisplayOutcome(std::string outcome);
    // Closes the event at once, with no outcome shown (the event that has no outcome text).
    void CloseEventWithoutOutcome();
    // The details panel has typed the event's description: the bottom cover and the choices come.
    void OnDescriptionTyped();
    // The server refused the pressed choice: the choices come back, with a notice.
    void OnChoiceRefused();
    // The pressed choice had no answer in time: the choices come back, with a notice saying so.
    void OnChoiceUnanswered();

    // The party's cards with their bottom edge `y` over the screen's bottom. Away from their rest
    // over the bottom menu they are drawn over this overlay.
    static void PlaceCharacterCards(float y);

    // A development loop: both covers open and close every two seconds while the overlay lives.
    // Nothing of the game starts it.
    Routine DebugAnimations();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OfferChoicesAgain(const char* noticeTerm);
    Routine RunShow(float delay, Section section);
    Routine RunHide(float delay, Section section, bool showCharacterCards);
    void OpenCover(Image& cover, float height);
    void CloseCover(Image& cover);
    void CloseEvent(bool showCharacterCards);
    Routine ShowCardsOnceClosed(Weak<Image> cover);
    // Opens the trail map and waits until the player has closed it.
    Task<void> ShowMapUntilClosed();
    Subscription activeEventUpdated_;
};

}  // namespace bluegray::ZOLT::Veldtrek
