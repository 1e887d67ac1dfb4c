#include "items/use/item_requests.hpp"

#include "items/kinds/process_item_kinds.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"

namespace bluegray::item_requests {

JsonObject UseItem(const Item& item, std::uint32_t amount, const QueueTimer* timer, bool getAndUse,
                   const JsonNode* info, const JsonObject* extraParams) {
    JsonObject body;
    body["id"] = item.Id();
    body["amount"] = amount;
    std::string speedUpType;
    std::uint64_t marchId = 0;
    if (dynamic_cast<const ItemSpeedUp*>(&item) != nullptr) {
        if (timer != nullptr) speedUpType = timer->GetStringType();
    } else if (dynamic_cast<const ItemMarchSpeedUp*>(&item) != nullptr) {
        if (const auto* march = dynamic_cast<const MarchTimer*>(timer)) {
            speedUpType = "marchSpeedUp";
            marchId = march->m_MarchID;
        }
    }
    if (!speedUpType.empty()) body["speedUpType"] = speedUpType;
    if (marchId != 0) body["marchId"] = marchId;
    if (dynamic_cast<const ItemChangeName*>(&item) != nullptr && info != nullptr) {
        body["name"] = ConvertJson::ToString(*info);
    }
    if (getAndUse) body["spendGold"] = true;
    if (extraParams != nullptr) {
        for (const auto& [key, value] : *extraParams) body[key] = value;
    }
    return body;
}

JsonObject PurchaseItem(const std::string& id, std::uint32_t amount) {
    return JsonObject{{"id", id}, {"amount", amount}};
}

namespace {
JsonArray Amounts(const ItemAmounts& items) {
    JsonArray array;
    for (const auto& [id, amount] : items) array.push_back(JsonObject{{"id", id}, {"amount", amount}});
    return array;
}
}  // namespace

JsonObject PurchaseUseResourceItems(const ItemAmounts& useItems, const ItemAmounts& buyItems) {
    JsonObject body;
    if (!useItems.empty()) body["items"] = Amounts(useItems);
    if (!buyItems.empty()) body["buyItems"] = Amounts(buyItems);
    return body;
}

JsonObject UseFreeSpeedUp(const QueueTimer* timer) {
    if (const auto* upgrade = dynamic_cast<const UpgradeBuildingTimer*>(timer)) {
        return JsonObject{{"slot", static_cast<std::uint32_t>(upgrade->m_Index)}};
    }
    return JsonObject();
}

JsonObject UseInstantSpeedup(const std::string& timerType, std::uint32_t goldCost) {
    return JsonObject{{"timerType", timerType}, {"goldCost", goldCost}};
}

JsonObject RefreshBlackMarketItem(std::uint32_t count) {
    return JsonObject{{"count", count}};
}

JsonObject PurchaseBlackMarketItem(std::int32_t id, std::int32_t price, const std::string& position,
                                   std::int32_t currency) {
    return JsonObject{{"itemId", id}, {"price", price}, {"position", position}, {"currency", currency}};
}

}  // namespace bluegray::item_requests
