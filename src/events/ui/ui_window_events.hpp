// The events window ("Window - Events"): the player's top-level events and the shop events, sorted
// by state under state captions, one row each; a press on a row opens what the row's type opens,
// and the rows that show their event's details switch the window to its details page, which shows
// the same row at its top, until the close button brings the list back.
//
// Points of attention:
// - The stages of a multi-stage event (an id other than its parent's) and the store's recharge
//   and chain-promotion events are not listed.
// - The order is stable: cross-promotion first, then by state (running, finished, announced),
//   shop events, then super-wonder events, then welcome-back events first; the list's order decides
//   the rest. A caption stands before the first event of each state.
// - A row whose claim period ends asks the window to drop its event (RemoveEvent); its row goes at
//   the end of that frame, with its state's caption when no other event stands under it.
// Registered in the service locator while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "events/ports/events_windows.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class ScrollRect;
class Text;
class UIEventDetails;
class UIEventListing;
struct ShopEvent;

class UIWindowEvents final : public BaseScreen, public UIWindowEventsSetup {
  public:
    static constexpr const char* kScreenName = events_screens::Events;
    using Events = std::vector<std::shared_ptr<GameEvent>>;

    Weak<CanvasGroup> _eventListing, _eventDetailsCanvasGroup;
    Weak<ScrollRect> _eventDisplayScroller;
    Weak<Button> _closeButton;
    Weak<UIEventDetails> _eventDetailsPanel;
    Weak<UIEventListing> _eventDetails;  // the details panel's own row
    Weak<SceneObject> _confettiEffectParent;
    Weak<SceneObject> _calendarCell;  // the calendar entry atop the list, while the flag is on
    Weak<SceneObject> _winterThemedBackground, _snowEffect;

    // The listed events in order, with a caption record (IsEmpty) before each state's first event.
    static Events SortAndAddHeaders(const Events& events,
                                    const std::vector<std::shared_ptr<ShopEvent>>* shopEvents);

    void DisplayActiveEvents();
    void ListEvents();
    void ShowEventDetails(const std::shared_ptr<GameEvent>& gameEvent, EventListingType type);
    void ShowEventList(bool turnOffEventDetailsSubWindows);
    void RemoveEvent(std::int32_t eventId);
    // One confetti effect over the window, which removes itself when it has played.
    void ActivateConfettiEffect();
    void SetWinterTheme(bool isActive);
    bool ShowsDetails() const { return _showsDetails; }

    const Events& Data() const { return _data; }
    std::vector<UIEventListing*> EventListings() const;

    void OpenEventViewWithEventId(std::int32_t eventId) override;
    void OpenEventView(EventListingType eventType) override;

    void OnShow() override;
    // The next showing starts on the list, with the details panel's parts closed.
    void OnHide() override;
    // Puts the list at its top, holding it still for 0.3 s.
    void ResetScrollRectContentPosition();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Close();
    // Places the rows one under the other and sizes the scrolled content to them.
    void LayOut();

    Events _data;
    std::vector<Weak<UIEventListing>> _eventListings;
    std::vector<Weak<UIEventListing>> _rows;  // every row, captions included, in _data's order
    bool _showsDetails = false;
    Subscription _openLater, _scrollPause, _stickToTopEnd;
    bool _stickToTop = true;  // holds the list at its top for 0.5 s after the first showing
};

}  // namespace bluegray
