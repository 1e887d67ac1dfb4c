#include "store/vip/vip_module.hpp"

#include <memory>

#include "city/ports/city_marches_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/user.hpp"
#include "model/state/vip_state.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "store/vip/ui_window_vip_shop_inventory.hpp"

namespace bluegray::vip {
namespace {

// The push "onRefreshVip" (already on the main thread): the state, then the window and the VIP
// shop, then the march slots an active VIP level adds.
void OnRefreshVip(const JsonNode& body) {
    RefreshVip(body);
    GameManagerEvents::UpdateVipData.Invoke();
    GameManagerEvents::OnUpdateVipShop.Invoke();
    Ports::Get<CityMarchesPort>().UpdateMarchesCapacity(Game::Instance());
}

}  // namespace

void RefreshVip(const JsonNode& body) {
    Game& game = Game::Instance();
    game.VipState = std::make_shared<VIPState>(body);
    if (game.m_User) {
        if (!game.m_User->PlayerProfile) game.m_User->PlayerProfile = std::make_shared<PlayerProfile>();
        game.m_User->PlayerProfile->VipState = {game.VipState->Level, game.VipState->IsActive};
    }
    GameManagerEvents::UpdateVIPInterface.Invoke();
}

void Install(DomainContext& context, VipAnswers& answers) {
    context.Provide<ItemVipPort>(answers);
    context.HandlePushes({{"onRefreshVip", &OnRefreshVip}});
    // The player object's "vip" (an object; the loader made the state fresh): the state, then the
    // interface that shows it.
    context.ReadLoginData({{"vip", login_places::player::Vip, [](const JsonNode& node) {
                                Game::Instance().VipState = std::make_shared<VIPState>(node);
                                GameManagerEvents::UpdateVIPInterface.Invoke();
                            }}});
    // The main scene holds the window: the header and the profile show it by its name.
    // The main scene holds the VIP shop too: the city's building and the VIP items open it at once.
    context.RegisterScreens({{UIWindowVip::kScreenName, &UIWindowVip::Build, ScreenPlacement::MainScene},
                             {UIWindowVipShopInventory::kScreenName, &UIWindowVipShopInventory::Build,
                              ScreenPlacement::MainScene}});
}

}  // namespace bluegray::vip
