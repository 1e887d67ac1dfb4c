/*
 * Turns the player's VIP actions into server requests and shows the server's reason when one is
 * turned down. The collecting and buying functions fill a JSON body and pass it with their
 * callback to Send, which hands both to the RequestManager. Nothing here changes the VIP state or
 * judges a reply: the owner of the callback reads the code and may pass the reply on to
 * ShowRefusal.
 */
#include "store/vip/vip_requests.hpp"

#include <exception>
#include <string>
#include <utility>

#include "core/net/request_manager.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::vip {
namespace {

// Sends the request; a request that cannot go out answers code 0 at once, so the caller's
// buttons come back.
void Send(const std::string& route, JsonObject body, std::function<void(Response)> done) {
    try {
        RequestManager::Instance().Request(route, body, std::move(done));
    } catch (const std::exception& error) {
        log::Warn("[vip] {} not sent: {}", route, error.what());
        done(Response());
    }
}

}  // namespace

void CollectVipPoints(std::uint32_t todaysPoints, std::uint32_t daysInARow,
                      std::function<void(Response)> done) {
    JsonObject body;
    body["todaysPoints"] = todaysPoints;
    body["daysInARow"] = daysInARow;
    Send("city.cityHandler.collectVipPoints", std::move(body), std::move(done));
}

void CollectVipChest(std::function<void(Response)> done) {
    Send("city.cityHandler.collectVipChest", JsonObject(), std::move(done));
}

JsonObject PurchaseVipShopItemBody(std::uint32_t position, std::uint32_t itemId, std::int32_t amount,
                                   const std::string& listKey) {
    JsonObject body;
    body["position"] = position;
    body["itemId"] = itemId;
    // Zero and negative amounts leave the field out, so the cast never sees a negative number: -1
    // would become 4294967295.
    if (amount > 0) body["amount"] = static_cast<std::uint32_t>(amount);
    if (listKey != "default") body["list"] = listKey;
    return body;
}

void PurchaseVipShopItem(std::uint32_t position, std::uint32_t itemId, std::int32_t amount,
                         const std::string& listKey, std::function<void(Response)> done) {
    Send("city.vipShopHandler.buy", PurchaseVipShopItemBody(position, itemId, amount, listKey),
         std::move(done));
}

void ShowRefusal(const Response& response) {
    const JsonNode* message = tolerant_json::Member(response.Message(), "errorMessage");
    if (message == nullptr) return;
    // The server's text is escaped so that markup characters in it show as plain text. Without a
    // notification widget the message is dropped.
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), Utils::EscapeRichText(tolerant_json::Text(message)), "error_icon");
}

}  // namespace bluegray::vip
