/*
 * Awake finds the Widget on the row's own object, and Set stores the record and fills the label
 * from it.
 */
#include "store/ui/subscriptions/ui_active_auto_renewable_subscription.hpp"

#include <utility>

#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {

void UIActiveAutoRenewableSubscription::Awake() {
    uIWidget = Weak<Widget>(Object().GetComponent<Widget>());
}

void UIActiveAutoRenewableSubscription::Set(std::shared_ptr<store::Subscription> shown) {
    subscription = std::move(shown);
    // Without a label or a record the text is left alone, so a null record keeps the previous
    // title.
    if (WidgetLabel* label = name.Get(); label != nullptr && subscription)
        label->text = texts::Term(subscription->SpecialTitle);
    if (WidgetButton* more = showMoreButton.Get()) more->onClick.push_back([] {});
}

}  // namespace bluegray
