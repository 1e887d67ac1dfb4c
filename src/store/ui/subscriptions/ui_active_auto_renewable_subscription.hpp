// A held auto-renewing subscription as a row of the older widget kit: its special title's text in
// the name label and a show-more button that does nothing yet. No screen of the game fills it; it
// runs wherever a layout carries it. Main thread only.
#pragma once

#include <memory>

#include "model/state/subscription_record.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Widget;
class WidgetButton;
class WidgetLabel;

class UIActiveAutoRenewableSubscription : public Component {
  public:
    Weak<WidgetLabel> name;
    Weak<WidgetButton> showMoreButton;
    std::shared_ptr<store::Subscription> subscription;
    // The widget the row sits on, taken when the row is created.
    Weak<Widget> uIWidget;

    // The special title (a term key) translated into the name; the subscription remembered.
    void Set(std::shared_ptr<store::Subscription> shown);

  protected:
    void Awake() override;
};

}  // namespace bluegray
