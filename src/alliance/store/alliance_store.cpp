/*
 * Buys an alliance store item with one request and tells the player how it went.
 * UseItemAllianceStore checks the item and finds a routine host; the routine it starts then builds
 * the body, awaits the response and shows one toast, either for the failure or for the items
 * received. No state is kept between purchases.
 */
#include "alliance/store/alliance_store.hpp"

#include "alliance/membership/alliance_membership.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/items/item.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::alliance_store {
namespace {

// Replaces the first match and no later one. A text without the placeholder comes back as it was,
// so a term may leave it out.
std::string StoreReplace(std::string text, std::string_view placeholder, const std::string& value) {
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

// The item is a shared_ptr taken by value, so the routine's own copy keeps it alive until the
// title and the icon are read after the await.
Routine IUseItemAllianceStore(std::shared_ptr<Item> item, std::uint32_t amount) {
    Response response;
    // The request is a named local: g++ 12 destroys a braced temporary of a co_await twice.
    alliance_membership::MembershipRequest request{PurchaseRoute,
                                                   PurchaseAllianceStoreItemBody(item->Id(), amount)};
    co_await alliance_membership::Send(std::move(request), response);
    UINotification* toasts = UINotification::Instance();
    // The request has finished by now, so a missing toast widget hides the outcome without
    // changing it.
    if (toasts == nullptr) co_return;
    if (response.Code() != Response::OK) {
        toasts->Show(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
        co_return;
    }
    std::string text = texts::Term("ConfirmationGetItemMessage");
    text = StoreReplace(std::move(text), "{ITEM_AMOUNT}",
                        Utils::FormatNumber(static_cast<std::int64_t>(amount)));
    text = StoreReplace(std::move(text), "{ITEM_NAME}", item->GetTitle());
    toasts->Show(texts::Term("ConfirmationGetItemTitle"), text, item->GetIconSpriteName());
}

}  // namespace

JsonObject PurchaseAllianceStoreItemBody(const std::string& id, std::uint32_t amount) {
    return JsonObject{{"id", id}, {"amount", amount}, {"store", "alliance"}};
}

void UseItemAllianceStore(std::shared_ptr<Item> item, std::uint32_t amount) {
    if (!item) return;
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[alliance] the store purchase: no routine host (no main-scene controller)");
        return;
    }
    host->StartRoutine(IUseItemAllianceStore(std::move(item), amount));
}

}  // namespace bluegray::alliance_store
