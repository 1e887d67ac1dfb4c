// The event calendar's details popup ("Modal - Event Calendar Details"), opened by a tap on a bar:
// the event's icon, title and period in UTC, its description (its own text or one assembled from
// how-it-works terms), the rewards that can be won (item cells with summed amounts, by kind of
// event), and a go-to button that opens the event in the events window, the store on the event's
// tab, or the web shop in the browser with a sign-in link from a fresh token.
//
// Points of attention:
// - The go-to button is disabled for events without rewards to show and for calendar-only events;
//   a tap then shows the finished or upcoming toast.
// - The web shop opens only with a token from a reply of code 200 that has not expired, only on the
//   configured web-shop host over https; the button is inert while the token is fetched.
// - The shop event's rules and first items come from the shop's hook; without it the rules are
//   empty and the rewards area is hidden.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/ui/event_calendar_rules.hpp"
#include "foundation/engine/process_hook.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;
class GameEventComponent;

class UIEventCalendarPopup final : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Event Calendar Details";
    // The settings of the web shop's sign-in address (ending in "?redirect") and its host.
    static constexpr const char* kWebShopAddressKey = "webShopAddress";
    static constexpr const char* kWebShopHostKey = "webShopHost";

    Weak<Button> _goToEventButton, _closeButton;
    Weak<Text> _goToEventText, _eventTitle, _eventDurationText, _eventDescription, _eventPossibleRewards,
        _eventPossibleRewardsDisclaimer;
    Weak<Image> _eventIcon;
    Weak<SceneObject> _eventPossibleRewardsDisclaimerHolder, _rewardsSceneObject, _itemsHolderTransform,
        _bottomDescriptionHolder;

    struct ShopHooks {
        std::function<std::string(const GameEvent&)> rules;
        // The first item id of each shop item; none when the event is no shop event.
        std::function<std::optional<std::vector<std::string>>(const GameEvent&)> firstItems;
        explicit operator bool() const { return rules || firstItems; }
    };
    // The shop events' texts and items for a shop event's popup (process-wide).
    static inline ProcessHook<ShopHooks> Shop{"UIEventCalendarPopup::Shop"};

    void Set(std::shared_ptr<GameEvent> gameEvent, const GameEventComponent* gameEventComponent,
             const std::string& eventIcon, bool showRewards);
    void OpenEvent();
    void ShowEventFinishedError(BasicEvent::EventState state);
    void OpenWebshop();
    bool GoToEnabled() const { return _goToEnabled; }
    const event_calendar::StackedItems& Rewards() const { return _stackedItemsDict; }
    // The web shop's address and host as set (defaults: the product website's sign-in entry).
    static std::string WebShopAddress();
    static std::string WebShopHost();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void ShowRewardList(bool sourceFound);
    void AddRewardsForTasksEvent();
    void AddRewardsForWofEvent();
    void AddRewardsForMightyGeneral();
    void AddRewardsForSpecialFort();
    void AddRewardsForShopEvents();
    void AddRewardsForRegularEvents();
    void ClearCells();
    void SetGoTo(bool enabled);
    Routine IOpenWebshop();

    std::shared_ptr<GameEvent> _gameEvent;
    const GameEventComponent* _gameEventComponent = nullptr;
    event_calendar::StackedItems _stackedItemsDict;
    std::vector<SceneObject*> _cells;
    bool _goToEnabled = true;
};

}  // namespace bluegray
