// The store's own requests with their exact bodies (the VIP's are vip/vip_requests.hpp):
//   "city.storeHandler.markAsSeen"   {"packId"}   (a show-once pack the player has seen)
// Each is a frame-stepped routine that fills the caller's Response (which must outlive it) and ends
// when the reply has come, or with code 0 when there is no connection or it ended first. Main
// thread only.
#pragma once

#include <cstdint>

#include "core/net/response.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::store {

class StoreRequests {
  public:
    static constexpr const char* MarkAsSeenRoute = "city.storeHandler.markAsSeen";

    static Routine MarkAsSeen(std::int64_t packId, Response& response);
};

}  // namespace bluegray::store
