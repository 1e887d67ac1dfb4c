// The tavern's answers: to the items (the tavern gifts modal, a chest opened with keys from the
// inventory's bottom panel, the loot of a key use), to the HUD's queue display (the chests, which
// are free, the window the flag picks, opening it), and the tavern questions of the store's own
// ports that the store's answers hand on (the city's tavern button, the refresh after the rewards
// modal). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "hud/ports/hud_tavern_port.hpp"
#include "items/ports/item_tavern_port.hpp"

namespace bluegray {
class SceneObject;
}

namespace bluegray::tavern {

class TavernAnswers final : public ItemTavernPort, public HudTavernPort {
  public:
    // ItemTavernPort
    void SetupTavernGifts(BaseScreen& modal, const std::vector<ItemModel>& rewards,
                          bool showTavernWhenHidden) override;
    void StartOpenChest(const std::shared_ptr<Item>& key) override;
    void SetRewardsToShow(const JsonNode& loot) override;
    // HudTavernPort
    bool HasTavernChests() const override;
    bool IsTavernChestAvailableFree(TavernState::ChestKind kind) const override;
    bool NewTavernEnabled() const override;
    void OpenTavernWindow() override;
};

// UITavernButton on the city's tavern building.
bool SetupTavernButton(SceneObject& building);
// The older tavern window, when registered, shows its data again (the rewards modal has closed).
void RefreshTavernWindow();

}  // namespace bluegray::tavern
