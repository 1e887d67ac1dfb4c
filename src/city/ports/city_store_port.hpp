// What the city asks of the store, VIP and perks: whether a perk is available (the second builder
// slot is the perk "secondBuilder"), the free speed-up allowance of an active VIP status, the
// growth-fund event, the castle welcome pack and the VIP shop's inventory window behind the VIP
// market building. Provided by the store subsystem; without it the player has no perk and no active
// VIP status, no growth-fund event runs, no pack is offered and the VIP shop opens nothing. Main
// thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bluegray {

class SceneObject;

class CityStorePort {
  public:
    virtual ~CityStorePort() = default;

    virtual bool IsPerkAvailable(std::string_view /*perk*/) const { return false; }
    // The `FreeSpeedUp` minutes of the player's VIP level while the VIP status is active; none otherwise.
    virtual std::optional<std::int32_t> VipFreeSpeedUpMinutes() const { return std::nullopt; }
    virtual bool IsGrowthEventActive() const { return false; }
    // The store's check of the castle welcome pack after the castle reached `level`.
    virtual void CheckForCastleWelcomePack(std::int32_t /*level*/) {}
    // UIWindowVipShopInventory::SetData and ScreenManager::Show("Vip Shop Inventory"): true when the
    // window was filled and shown, false when there is no such window.
    virtual bool ShowVipShopInventory() { return false; }
    // Makes the city's tavern building (a tile with a button) the tavern's button: its countdown to
    // the next free chest, its free-chest indicator and its tap. False when there is no tavern; the
    // city then hides the building.
    virtual bool SetupTavernButton(SceneObject& /*building*/) { return false; }
};

}  // namespace bluegray
