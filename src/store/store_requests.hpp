// The store's own requests with their exact bodies (the VIP's are vip/vip_requests.hpp):
//   "city.storeHandler.markAsSeen"                        {"packId"}   (a show-once pack the player has seen)
//   "city.paymentsHandler.collectConversionPathRewards"   {}           (the conversion path's step claimed)
// MarkAsSeen is a frame-stepped routine that fills the caller's Response (which must outlive it) and
// ends when the reply has come, or with code 0 when there is no connection or it ended first; the
// claim hands its reply to a callback, which runs whatever became of the screen that sent it. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "core/net/response.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::store {

class StoreRequests {
  public:
    static constexpr const char* MarkAsSeenRoute = "city.storeHandler.markAsSeen";
    static constexpr const char* CollectConversionPathRewardsRoute =
        "city.paymentsHandler.collectConversionPathRewards";

    static Routine MarkAsSeen(std::int64_t packId, Response& response);
    static void CollectConversionPathRewards(std::function<void(Response)> done);
};

}  // namespace bluegray::store
