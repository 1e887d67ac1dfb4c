// What research and troops ask of the store and perks: whether a subscription perk is active (the
// second research queue is the perk "secondResearch"). Provided by the store subsystem; without it
// the player has no perk. Main thread only.
#pragma once

#include <string_view>

namespace bluegray::military {

class MilitaryStorePort {
  public:
    virtual ~MilitaryStorePort() = default;

    virtual bool IsPerkAvailable(std::string_view /*perk*/) const { return false; }
};

}  // namespace bluegray::military
