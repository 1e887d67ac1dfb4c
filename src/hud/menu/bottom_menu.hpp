// The HUD's bottom menu and the help-all button. The menu's five buttons open the missions,
// commanders, items, mail and alliance windows; each carries a red badge counted from the game's
// state (the formulas below, kept apart so that a table can check them) and refreshed from the
// controller's events while the menu is shown. The help-all button, shown only in the city view
// while there is something to help with, helps every member who asked and asks for help on every
// own timer that still can. The older main view keeps its own help-all handler. Main thread only.
//
// Points of attention:
// - Help-all walks a copy of the helpable timers: each request may change the live list.
// - Number badges read "99+" from 100 on; a count of 0 or less hides a badge.
// - A player without an alliance always sees "1" on the alliance badge.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "hud/ports/hud_commanders_port.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Canvas;
class Image;
class ScaleButton;
class SceneObject;
class UIComponentRedDot;
class WidgetPanel;
class DailyTask;
class DailyTaskThreshold;

namespace hud_badges {

std::int32_t MissionsCount(const std::vector<std::shared_ptr<DailyTask>>& tasks,
                           const std::vector<std::shared_ptr<DailyTaskThreshold>>& thresholds);
// None without a commanders collection (the badge stays as it is).
std::optional<std::int32_t> CommandersCount(
    const std::optional<std::vector<HudCommandersPort::CommanderBadge>>& commanders);
// New items but vanity chat (7) and vanity avatar (8) ones; an unknown item counts.
std::int32_t ItemsCount(const std::unordered_map<std::int32_t, std::int32_t>& recentItems,
                        const std::function<std::optional<std::int32_t>(std::int32_t)>& categoryOf);
std::int32_t MailCount(const std::unordered_map<std::int32_t, std::int32_t>& unreadPerThreadType,
                       std::int32_t unreadSystem);
struct AllianceCounts {
    bool inAlliance = false;
    std::size_t offensiveRallies = 0, defensiveRallies = 0, applications = 0, helpRequests = 0;
    std::int32_t gifts = 0, research = 0;
};
std::int32_t AllianceCount(const AllianceCounts& counts);
// Utils::FormatNumberWithLimit(count, 100).
std::string NumberText(std::int32_t count);

}  // namespace hud_badges

class UIComponentBottomMenu final : public Component {
  public:
    UIComponentBottomMenu() = default;
    UIComponentBottomMenu(const UIComponentBottomMenu&) = delete;

    Weak<Canvas> _canvas;
    Weak<Button> _menuButton1, _menuButton2, _menuButton3;
    Weak<ScaleButton> _menuButton4, _menuButton5;
    Weak<UIComponentRedDot> _menuButton1Notification, _menuButton2Notification, _menuButton3Notification,
        _menuButton4Notification, _menuButton5Notification;
    Weak<Image> _decoration;
    std::int32_t _giftsNotifications = 0;
    std::int32_t _researchNotifications = 0;

    static UIComponentBottomMenu* Find();

    void OnUpdateAllianceNotification();
    void OnUpdateMissionsRedDot();
    void OnUpdateCommanders();
    void OnUpdateItems();
    void OnUpdateUnreadThreads();
    void OnUpdateResearches();
    void UpdateVisual();
    void OnUpdatePlayerSide();
    void OnAccountLoggedIn();
    void OpenMissions();
    void OpenCommanders();
    void OpenItems();
    void OpenMail();
    void OpenAlliance();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine IUpdateVisual();
    Routine IDecoration();
    // The button shows its loading indicator while `open` loads and shows its screen.
    Routine IOpenLoading(std::function<Task<>()> open, Weak<ScaleButton> button);
    std::vector<Subscription> life_;
    std::vector<Subscription> whileShown_;
};

class UIComponentHelpAllButton final : public Component {
  public:
    UIComponentHelpAllButton() = default;
    UIComponentHelpAllButton(const UIComponentHelpAllButton&) = delete;

    Weak<Button> _button;
    Weak<Canvas> _canvas;

    static UIComponentHelpAllButton* Find();
    void ToggleVisibility(bool isVisible);
    void HelpAll();
    bool IsShown() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Routine IStart();
    std::vector<Subscription> life_;
};

// The older main view's help-all handler (bound to a button of the older interface).
class UIMainGameView final : public Component {
  public:
    Weak<WidgetPanel> mainGamePanel;
    void OnHelpAllUsers();
};

}  // namespace bluegray
