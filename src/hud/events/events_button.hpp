// The HUD's events button: the icon of the most important running event, a badge of the event
// rewards, prizes, tasks and free spins that wait for the player, and the door to the events
// window; and the older kit's events button with the same choice on a shorter list. The rules
// (which events are listed, which one is chosen, its icon, the badge count, the piggy-bank seen
// signature) are kept apart so that tables can check them. Main thread only.
//
// Points of attention:
// - A finished event stays listed while its claim-by date is still ahead, so that its rewards can
//   be claimed; once that date has passed it is no longer listed.
// - The badge counts every event of the model, not only the listed ones.
// - The piggy-bank signature is written to the settings store as data under one fixed key.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "hud/ports/piggy_bank_signature.hpp"
#include "model/state/event_theme.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Canvas;
class Image;
class UIComponentRedDot;
class WidgetSprite;
class GameEvent;
struct ShopEvent;

namespace events_button {

using Events = std::vector<std::shared_ptr<GameEvent>>;

// The listed events in start order (equal starts keep the model's order).
Events ListedEvents(const Events* events, Clock::TimePoint now);
Events ListedShopEvents(const std::vector<std::shared_ptr<ShopEvent>>* events, Clock::TimePoint now);
// The event the button shows; none when nothing is listed. `older` applies the older button's table.
std::shared_ptr<GameEvent> ChooseEvent(const Events& listed, const Events& listedShop, bool older = false);
// The theme's name in icon names ("11" for a value without a theme).
std::string ThemeName(EventTheme theme);
std::string IconName(const GameEvent& event, bool isEbf, bool older = false);

bool HasPlayerLeaderboardPrize(const GameEvent* event);
bool HasAllianceLeaderboardPrize(const GameEvent* event);

// PiggySignature and PiggyRewardsAreNew: hud/ports/piggy_bank_signature.hpp.

// The events button's badge count.
std::int32_t BadgeCount(const Events* events, const std::vector<std::shared_ptr<ShopEvent>>* shopEvents,
                        std::uint64_t userId);
// The "mightyGeneral" children's rewards and prizes, by parent id, in one pass over the events.
std::unordered_map<std::int32_t, std::int32_t> ChildRewardsByParent(const Events& events);

}  // namespace events_button

class UIComponentEventsButton final : public Component {
  public:
    UIComponentEventsButton() = default;
    UIComponentEventsButton(const UIComponentEventsButton&) = delete;

    Weak<Button> _button;
    Weak<Canvas> _canvas;
    Weak<Image> _icon;
    Weak<UIComponentRedDot> _notification;

    static UIComponentEventsButton* Find();
    void CheckEvents();
    void SetEventIcon(const std::shared_ptr<GameEvent>& event);
    void RefreshNotificationBubble();
    void OpenEventsWindow();
    void Show();
    void Hide();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { whileShown_.clear(); }
    void OnDestroy() override;

  private:
    Routine IStart();
    std::vector<Subscription> whileShown_;
};

class UIGameEventMainScreenButton final : public Component {
  public:
    Weak<WidgetSprite> _eventBackgroundImage;
    void CheckEvents();
    void SetEventIcon(const std::shared_ptr<GameEvent>& event);
    void OnClick();
};

}  // namespace bluegray
