#include "store/tavern/tavern_module.hpp"

#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "store/tavern/tavern_chests.hpp"
#include "store/tavern/ui_window_tavern.hpp"
#include "store/tavern/ui_window_tavern_gifts.hpp"
#include "store/tavern/ui_window_tavern_new.hpp"

namespace bluegray::tavern {

void Install(DomainContext& context, TavernAnswers& answers) {
    context.Provide<ItemTavernPort, HudTavernPort>(answers);
    // The push replaces one chest (already on the main thread); nothing else is refreshed by it:
    // the windows and the city's button read the chests on their own one-second cycles.
    context.HandlePushes({{"onUpdateLootCrate", &UpdateChest}});
    context.ReadLoginData({{"lootCrates", login_places::player::LootCrates, &ReadLootCrates}});
    // The newer window and the gifts modal load when first opened; the main scene holds the older
    // window, which the items' bottom panel and the rewards modal find by its name.
    context.RegisterScreens(
        {{UIWindowTavernNew::kScreenName, &UIWindowTavernNew::Build},
         {UIWindowTavern::kScreenName, &UIWindowTavern::Build, ScreenPlacement::MainScene},
         {UIWindowTavernGifts::kScreenName, &UIWindowTavernGifts::Build}});
}

}  // namespace bluegray::tavern
