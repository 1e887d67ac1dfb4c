// Notification count bubbles: the small count on a button. The base holds the count rule, the
// widget-kit bubble fades (a hidden one is transparent, its object stays active) and the canvas
// bubble switches its object; two bubbles count by themselves: every claimable event reward, and
// the piggy-bank rewards until the player has seen them. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Text;
class WidgetLabel;

class UINotificationBubbleHelper : public Component {
  public:
    void Setup(std::int32_t value);
    void Setup(const std::string& str);
    virtual void SetLabel(const std::string& /*labelStr*/) {}
    virtual void SetActive(bool status);
};

class UINotificationBubbleWidget : public UINotificationBubbleHelper {
  public:
    Weak<WidgetLabel> label;
    void SetLabel(const std::string& labelStr) override;
    void SetActive(bool status) override;
};

class UINotificationBubbleCanvas : public UINotificationBubbleHelper {
  public:
    Weak<Text> label;
    void SetLabel(const std::string& labelStr) override;
};

namespace notification_bubbles {

// Every claimable event reward but the recharge events', with the piggy-bank seen check.
std::int32_t GameEventsCount();
// The claimable rewards of every piggy-bank event.
std::int32_t PiggyBankCount();

}  // namespace notification_bubbles

class UINotificationBubbleGameEvents final : public UINotificationBubbleWidget {
  public:
    UINotificationBubbleGameEvents() = default;
    UINotificationBubbleGameEvents(const UINotificationBubbleGameEvents&) = delete;
    void RefreshNotificationBubble();

  protected:
    void OnEnable() override;
    void OnDisable() override { whileShown_.clear(); }
    void OnDestroy() override { whileShown_.clear(); }

  private:
    std::vector<Subscription> whileShown_;
};

class UINotificationBubblePiggyBankEvent final : public UINotificationBubbleWidget {
  public:
    UINotificationBubblePiggyBankEvent() = default;
    UINotificationBubblePiggyBankEvent(const UINotificationBubblePiggyBankEvent&) = delete;
    void RefreshNotificationBubble();
    void SetupPiggyNotification(std::int32_t count);

  protected:
    void OnEnable() override;
    void OnDisable() override { whileShown_.clear(); }
    void OnDestroy() override { whileShown_.clear(); }

  private:
    std::vector<Subscription> whileShown_;
};

}  // namespace bluegray
