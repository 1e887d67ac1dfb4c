#include "store/store_requests.hpp"

#include "core/net/request_manager.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

Routine StoreRequests::MarkAsSeen(std::int64_t packId, Response& response) {
    JsonObject body;
    body["packId"] = packId;
    return RequestManager::Instance().Send(MarkAsSeenRoute, body, response);
}

}  // namespace bluegray::store
