// What the item windows ask of the alliance: buying an alliance-store item, the alliance window for
// a player without one, and for the boosters window the alliance expertises. Provided by the
// alliance subsystem; without it nothing is bought or opened (each request is logged) and an
// expertise shows its catalogue name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

class Item;

// An alliance expertise row of the boosters window, as the alliance research shows it.
struct ItemExpertiseRow {
    std::string Title;
    std::string Description;
    std::string IconAtlas;
    std::string IconSprite;
    bool Active = false;
    std::int32_t SecondsLeft = 0;
};

class ItemAlliancePort {
  public:
    virtual ~ItemAlliancePort() = default;
    virtual void UseItemAllianceStore(const std::shared_ptr<Item>& /*item*/, std::int32_t amount) {
        log::Info("[items] the alliance store is not installed: {} items not bought", amount);
    }
    virtual void LaunchJoinAllianceOrAllianceWindow() {
        log::Info("[items] the alliance windows are not installed");
    }
    // The alliance expertise of that research id; none without the alliance research.
    virtual std::optional<ItemExpertiseRow> ExpertiseRow(std::int32_t /*expertiseId*/) const {
        return std::nullopt;
    }
    // The alliance research window over the current screen, on its expertise tab.
    virtual void OpenAllianceExpertises() { log::Info("[items] the alliance research is not installed"); }
};

}  // namespace bluegray
