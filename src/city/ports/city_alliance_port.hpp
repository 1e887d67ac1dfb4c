// What the city asks of the alliance: the player's own entry in the alliance help requests for a
// builder timer and asking the alliance for help with it. Provided by the alliance subsystem;
// without it no help request is kept or sent (logged). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class QueueTimer;

class CityAlliancePort {
  public:
    virtual ~CityAlliancePort() = default;

    // GameManager::UpdateUserHelp(type text, type id, level, data): takes "helps_requested" and
    // "helps_received" of the data.
    virtual void UpdateUserHelp(const std::string& /*type*/, std::int32_t /*typeId*/, std::int32_t /*level*/,
                                const JsonNode& /*data*/) {}
    // GameManager::RequestHelp(timer, done).
    virtual void RequestHelp(const std::shared_ptr<QueueTimer>& timer, std::function<void()> done);
};

}  // namespace bluegray
