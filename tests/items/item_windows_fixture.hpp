// A main scene for the item windows (support/scene_fixture.hpp): the interface built after the items
// module installed its screens, the shared atlases with a few sprites, a small catalogue, and a test
// clock stepped by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "items/items_module.hpp"
#include "items/model/items_handler.hpp"
#include "platform/assets/assets.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/tween.hpp"
#include "support/scene_fixture.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::testing {

// Special: 101 teleport, 103 name change, 106 book-of-war pack, 107 castle skin, 112 instant
// research; Token: 102; Speedup: 104; Resource: 105; War: 108; Treasure: 109; commander rank
// points 110, talent parts 111; vanity avatar 113; lord XP 114 to 116.
inline constexpr const char* kWindowItems = R"({
  "101": {"category": "teleport", "type": "advanced"},
  "102": {"category": "token", "type": "shop", "event": "HALLOWEEN", "tokenRarity": "common"},
  "103": {"category": "changeName"},
  "104": {"category": "speedUp", "seconds": 3600, "type": "research"},
  "105": {"category": "resources", "resourceType": 4, "quantity": 25000},
  "106": {"category": "bookOfWarPack", "amount": 50},
  "107": {"category": "castleSkin", "type": "winter", "seconds": 172800, "bonusValue": 5},
  "108": {"category": "marchRecall"},
  "109": {"category": "chest", "type": "resourcesPack1", "gameItems": [{"id": 104, "amount": 2}]},
  "110": {"category": "rankPoints", "amount": 20},
  "111": {"category": "commanderTalentParts", "amount": 4, "icon": 12},
  "112": {"category": "instantResearch", "type": 7, "level": 3},
  "113": {"category": "vanityAvatar", "side": 2, "id": "624"},
  "114": {"category": "lordXp", "amount": 5000},
  "115": {"category": "lordXp", "amount": 100},
  "116": {"category": "lordXp", "amount": 1000}
})";

// The catalogue, the owned and store items, the recent items and the sprites are shared state that
// outlives a test, so the constructor sets up what the windows read and the destructor empties it.
// A test states what it needs through Own and Sell.
class ItemWindowsTest : public SceneTest {
  protected:
    ItemWindowsTest() {
        BuildScene<ItemsModule>();
        SceneObject* helperObject = SceneObject::Create("ResourcesHelper");
        // The scene object has the component; the fixture keeps a plain pointer and does not
        // delete it.
        helper = helperObject->AddComponent<ResourcesHelper>();
        helper->GameItems = {"GameItems", "items_tex"};
        helper->HeroEquipmentAtlas = {"HeroEquipmentAtlas", "hero_tex"};
        helper->GameAtlas = {"GameAtlas", "game_tex"};
        // The path repeats the texture name given to GameItems above, so the two must change
        // together. The hero and game atlases get names but no sprites here.
        Resources::Instance().RegisterSprites("WidgetAtlases/items_tex/items_tex", "items_tex",
                                              {"gold_l", "icon_104"});
        // "gold_l" is in both atlases, "icon_104" only among the items and "ui_only" only here, so
        // a lookup's result shows which atlas was searched.
        helper->UIAtlas.UpdateAtlas(
            std::make_shared<SpriteAtlas>("Main UI", std::vector<std::string>{"gold_l", "ui_only"}));
        items.ItemDetails(boost::json::parse(kWindowItems));
        GameManager::_recentItems.clear();
        // Comes last, so the first step already finds the atlases, the catalogue and an empty list
        // of recent items.
        Steps(1);
    }
    // This body runs before the clock and the scene base are destroyed, so the shared data is
    // emptied while the scene still exists.
    ~ItemWindowsTest() override {
        items.ItemDetails(JsonObject{});
        items.StoreItems(JsonObject{});
        items.ResetPlayerData();
        GameManager::_recentItems.clear();
        ResourcesHelper::ClearWidgetSprites();
        Resources::Instance().Clear();
    }

    // Writes the pairs of id and count straight into the handler's dictionary, without a server
    // answer. Ids not named keep what they had.
    void Own(std::initializer_list<std::pair<int, int>> owned) {
        for (const auto& [id, count] : owned) items.playerOwnedItemsDict.Set(id, count);
    }
    // The second number is the price, not a count. Selling an item does not make the player own
    // it, so a test that needs both calls both.
    void Sell(std::initializer_list<std::pair<int, int>> sold) {
        for (const auto& [id, price] : sold) items.storeItemsDict.Set(id, price);
    }

    // As a member it is in place before the constructor's body builds the interface, so nothing
    // built there reads the real time.
    ScopedTestClock clock{UtcDateTime(2026, 12, 28, 12, 0, 0)};
    ResourcesHelper* helper = nullptr;
    ItemsHandler& items = ItemsHandler::Instance();
};

}  // namespace bluegray::testing
