// What the city's three fixed buildings ask of the subsystems behind them: the VIP shop's inventory
// window (store) and the start of the trail journey (trail mode). Provided by those subsystems;
// without them the VIP shop opens nothing and the trail office's tap only logs that the trail mode
// is missing. Main thread only.
#pragma once

namespace bluegray {

class CitySpecialTilesPort {
  public:
    virtual ~CitySpecialTilesPort() = default;

    // UIWindowVipShopInventory::SetData and ScreenManager::Show("Vip Shop Inventory"): true when the
    // window was filled and shown, false when there is no such window.
    virtual bool ShowVipShopInventory() { return false; }
    // Game::LoadVeldtrek: leaves the city for the trail journey.
    virtual void LoadVeldtrek();
};

}  // namespace bluegray
