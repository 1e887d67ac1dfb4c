/*
 * Sends the store's two requests through the shared request manager, one as a routine that fills
 * the caller's response, the other with an empty body and a callback.
 */
#include "store/store_requests.hpp"

#include <utility>

#include "core/net/request_manager.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

Routine StoreRequests::MarkAsSeen(std::int64_t packId, Response& response) {
    JsonObject body;
    body["packId"] = packId;
    return RequestManager::Instance().Send(MarkAsSeenRoute, body, response);
}

void StoreRequests::CollectConversionPathRewards(std::function<void(Response)> done) {
    RequestManager::Instance().Request(CollectConversionPathRewardsRoute, JsonObject(), std::move(done));
}

}  // namespace bluegray::store
