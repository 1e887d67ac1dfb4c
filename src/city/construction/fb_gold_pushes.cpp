/*
 * Records one social gold gift and announces it. A push from a sender already in the list adds no
 * entry but still shows the toast, and without a notification widget the gift is kept silently.
 */
#include "city/construction/fb_gold_pushes.hpp"

#include <algorithm>
#include <string>

#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::fb_gold_pushes {

void OnFbGoldReceived(std::vector<FBGoldReceived>& gifts, const JsonNode& body) {
    const std::string sender = tolerant_json::Text(tolerant_json::Member(body, "fbSenderId"));
    const std::string name = tolerant_json::Text(tolerant_json::Member(body, "fbName"));
    const bool known = std::any_of(gifts.begin(), gifts.end(),
                                   [&](const FBGoldReceived& gift) { return gift.SenderId() == sender; });
    // The sender id alone decides; a changed name does not make a new gift.
    if (!known) gifts.emplace_back(sender);
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show("Gift received", "You have received a gift from " + Utils::EscapeRichText(name) + "!",
                     "gold_l");
    }
}

}  // namespace bluegray::fb_gold_pushes
