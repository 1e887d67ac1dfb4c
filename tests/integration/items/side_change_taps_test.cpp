// The change of side as a player makes it on the kingdom map by taps against the local game
// server: the inventory's change-side item opens the side choice, the other side's button uses the
// item, the server turns the side and pushes the player record, and the own city's tile on the map
// shows the new side's flag at once (before the map next refreshes it), with the confirmation.
#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "tutorial/side/ui_modal_choose_player_side.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace bluegray::integration {
namespace {

// The fixture player's castle (fixtures/map.json) and the world's change-side item.
constexpr GridVector kOwnCastle{6456, 488};
constexpr std::int32_t kChangeSideItem = 1041;

class SideChangeTapsTest : public CityTapsTest {
  protected:
    SideChangeTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    bool OpenMap() {
        if (!CityShown()) return false;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
        return button != nullptr && PlayerInput::TapIfReached(*button) && Pump([] {
                   return GameManager::ActiveView.Get() == KingdomView() &&
                          KingdomView()->ActiveInHierarchy();
               });
    }
    // The sprite of the own tile's side flag once the tile shows the castle ("" while hidden).
    static std::string OwnFlag() {
        WorldTile* tile = KingdomGridHandler::GetWorldTile(kOwnCastle);
        if (tile == nullptr || !tile->cacheResource) return "<no castle>";
        const Image* flag = tile->sideFlag.Get();
        return flag != nullptr && flag->Object().ActiveInHierarchy() ? flag->spriteName : "";
    }
    // The item's cell, looking through the inventory's tabs by taps.
    ItemDisplayInventory* FindCell(UIWindowInventory& window, std::int32_t item) {
        for (const Weak<UITabButton>* weak : {&window._specialTabButton, &window._resourcesTabButton,
                                              &window._speedupsTabButton, &window._warTabButton}) {
            UITabButton* tab = weak->Get();
            if (tab == nullptr || !OnTop(tab->Object()) || !PlayerInput::TapIfReached(tab->Object()))
                continue;
            ItemDisplayInventory* found = nullptr;
            const bool shown = Pump(
                [&] {
                    for (auto* cell : window.Object().GetComponentsInChildren<ItemDisplayInventory>()) {
                        if (cell->Object().ActiveInHierarchy() && cell->ItemData() &&
                            cell->ItemData()->IntegerId() == item)
                            found = cell;
                    }
                    return found != nullptr;
                },
                std::chrono::milliseconds(700));
            if (shown) return found;
        }
        return nullptr;
    }
};

TEST_F(SideChangeTapsTest, TheItemUsedOnTheMapTurnsTheSideAndTheOwnTileShowsTheNewFlagAtOnce) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return OwnFlag() == "north001"; })) << OwnFlag();

    SceneObject* items = PlayerInput::Find("Interface/Main UI/Bottom Menu/Items");
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(OnTop(*items) && PlayerInput::TapIfReached(*items)) << Topmost(*items);
    UIWindowInventory* window = CurrentAs<UIWindowInventory>();
    ASSERT_NE(window, nullptr) << Current();
    ItemDisplayInventory* cell = FindCell(*window, kChangeSideItem);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(OnTop(cell->Object()) && PlayerInput::TapIfReached(cell->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(Pump(
        [&] { return menu->SelectedItem != nullptr && menu->SelectedItem->IntegerId() == kChangeSideItem; }));
    ASSERT_TRUE(TapWhenReady(menu->_useButton.Get()));
    auto* modal = CurrentAs<tutorial::UIModalChoosePlayerSide>();
    ASSERT_NE(modal, nullptr) << Current();

    // A North player with the item is offered the South.
    ASSERT_TRUE(TapWhenReady(modal->_changeSouthSideButton));
    ASSERT_TRUE(Pump([&] { return dev.State().at("tutorial").at("side").as_int64() == 2; }));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User->PlayerSide == PlayerSide::South; }));
    EXPECT_EQ(GameManager::ActiveView.Get(), KingdomView());
    EXPECT_EQ(OwnFlag(), "south001");
}

}  // namespace
}  // namespace bluegray::integration
