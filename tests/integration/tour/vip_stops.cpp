// The VIP's tour stops: "VIP" opens by its name on the player's level; the tour then taps its
// points panel open and browses to the level above (its locked chests and missing points). The VIP
// shop opens as the city's building opens it, filled with the offers; the tour then taps the first
// offer's buy button, which opens the buy panel. The older tavern window opens by its name with the
// fixture world's chests; the tour then taps the gold keys' several-at-once button, which brings up
// the inventory's bottom panel. The newer one as the city's tavern opens it while the remote flag
// "NewTavern" is on (the flag also sends an opening's loot to it); the tour then taps the newer
// window's chest slider open (the gold keys' open-more button) and the free secret chest, whose loot
// shows in the reveal panel.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "store/tavern/tavern_chests.hpp"
#include "store/tavern/ui_gift_reveal.hpp"
#include "store/tavern/ui_modal_chest_slider.hpp"
#include "store/tavern/ui_window_tavern.hpp"
#include "store/tavern/ui_window_tavern_new.hpp"
#include "store/vip/ui_vip_shop_inventory_item.hpp"
#include "store/vip/ui_vip_todays_points.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "store/vip/ui_window_vip_shop_inventory.hpp"
#include "store/vip/vip_answers.hpp"

namespace bluegray::integration::tour {
namespace {

const UIWindowVip* Window() {
    return ServiceLocator::Get<UIWindowVip>();
}

const UIWindowVipShopInventory* Shop() {
    return UIWindowVipShopInventory::Find();
}

// As the city's building opens it, once the screens the tour closed are gone.
Routine OpenTheShop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    co_await WaitUntil{[] {
        const ScreenManager* screens = ScreenManager::Find();
        return screens != nullptr && screens->Current.Get() == nullptr && !screens->IsChangePending();
    }};
    vip::ShowVipShopInventory();
}

// The newer tavern as the city's tavern opens it with the remote flag on, once the window the tour
// closed has faded out.
Routine OpenTheNewerTavern() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    co_await WaitUntil{[] {
        const ScreenManager* screens = ScreenManager::Find();
        const UIWindowTavernNew* tavern = UIWindowTavernNew::Find();
        return screens != nullptr && screens->Current.Get() == nullptr && !screens->IsChangePending() &&
               (tavern == nullptr || !tavern->Object().ActiveInHierarchy());
    }};
    if (auto* remote = FindObjectOfType<RemoteConfigManager>()) remote->NewTavernEnabled = true;
    tavern::OpenTavernWindow();
}

bool NewerTavernShown() {
    return CurrentIs(UIWindowTavernNew::kScreenName);
}

bool ShopShown() {
    const UIWindowVipShopInventory* shop = Shop();
    return CurrentIs(UIWindowVipShopInventory::kScreenName) && shop != nullptr && !shop->_cells.empty();
}

}  // namespace

std::vector<ScreenStops> VipStops() {
    SubState points{"points panel",
                    [] { return TapInCurrent("My Level/Info"); },
                    [] {
                        const UIWindowVip* window = Window();
                        return window != nullptr && window->TodaysPointsModal.Get() != nullptr &&
                               window->TodaysPointsModal->Object().ActiveInHierarchy();
                    },
                    {},
                    {}};
    SubState next{"level above",
                  [] { return TapInCurrent("Next"); },
                  [] {
                      const UIWindowVip* window = Window();
                      const auto& state = Game::Instance().VipState;
                      return window != nullptr && state != nullptr &&
                             static_cast<std::int64_t>(window->CurrentVipLevelNo()) > state->Level;
                  },
                  {},
                  {}};
    SubState buyPanel{"buy panel",
                      [] {
                          const UIWindowVipShopInventory* shop = Shop();
                          if (shop == nullptr || shop->_cells.empty()) return false;
                          const UIVipShopInventoryItem* row = shop->_cells.front().first.Get();
                          return row != nullptr &&
                                 TapInCurrent("Offers/Content/" + row->Object().Name() + "/Buy");
                      },
                      [] {
                          const UIWindowVipShopInventory* shop = Shop();
                          return shop != nullptr && shop->IsMenuBottomShown();
                      },
                      {},
                      {}};
    SubState slider{"chest slider",
                    [] { return TapInCurrent("Mystery Chest/Open More"); },
                    [] {
                        const UIWindowTavernNew* tavern = UIWindowTavernNew::Find();
                        return tavern != nullptr && tavern->_chestSliderModal.Get() != nullptr &&
                               tavern->_chestSliderModal->Object().ActiveInHierarchy();
                    },
                    {},
                    {}};
    SubState reveal{"reward reveal",
                    [] { return TapInCurrent("Secret Chest/Open Free"); },
                    [] {
                        const UIWindowTavernNew* tavern = UIWindowTavernNew::Find();
                        return tavern != nullptr && tavern->_rewardReveal.Get() != nullptr &&
                               tavern->_rewardReveal->Object().ActiveInHierarchy() &&
                               tavern->_rewardReveal->TileCount() > 0;
                    },
                    {},
                    {}};
    SubState bottomPanel{"bottom panel",
                         [] { return TapInCurrent("Mystery Chest/Open Multiple"); },
                         [] {
                             const UIWindowTavern* tavern = UIWindowTavern::Find();
                             return tavern != nullptr && tavern->_bottomMenu.Get() != nullptr &&
                                    tavern->_bottomMenu->Object().ActiveInHierarchy();
                         },
                         {},
                         {}};
    return {{UIWindowVip::kScreenName, {}, {points, next}},
            {UIWindowTavern::kScreenName, {}, {bottomPanel}},
            {UIWindowVipShopInventory::kScreenName, RoutineStop(&OpenTheShop, &ShopShown), {buyPanel}},
            {UIWindowTavernNew::kScreenName,
             RoutineStop(&OpenTheNewerTavern, &NewerTavernShown),
             {slider, reveal}}};
}

const StopsRegistration kVipStopsJoin("vip", &VipStops);

}  // namespace bluegray::integration::tour
