// What the HUD's queue display asks of the tavern: whether the game holds the tavern's chests,
// whether a chest can be opened for free now, which tavern window the remote flag picks (for the
// row's icon), and opening that window from a chest row. Provided by the store subsystem, which
// owns the tavern; without it there are no chests (no tavern rows) and a row's tap does nothing.
// Main thread only.
#pragma once

#include "model/state/tavern_state.hpp"

namespace bluegray {

class HudTavernPort {
  public:
    virtual ~HudTavernPort() = default;
    virtual bool HasTavernChests() const { return false; }
    virtual bool IsTavernChestAvailableFree(TavernState::ChestKind /*kind*/) const { return false; }
    virtual bool NewTavernEnabled() const { return false; }
    virtual void OpenTavernWindow() {}
};

}  // namespace bluegray
