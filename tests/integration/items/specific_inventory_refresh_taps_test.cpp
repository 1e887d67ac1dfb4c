// The upgrade requirements after the specific inventory, by taps against the local server: the
// castle's requirements are open when the specific inventory comes in front of them (as an item
// row's tap opens it for a missing item), and closing the inventory by its Close button brings the
// requirements back with their rows drawn again, so that what the player bought there is counted
// without reopening the window.
#include "city/model/build_requirements_data.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/requirements.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

constexpr std::int32_t kNeededItem = 1028;

class SpecificInventoryRefreshTest : public CityTapsTest {
  protected:
    SpecificInventoryRefreshTest() {
        MakeRoot();
        root->Start();
    }
    ~SpecificInventoryRefreshTest() override {
        EndGame();
        if (world_) Game::Instance().m_Requirements = world_;
    }
    // The world's building table with one more requirement: the castle's next level, 9, also
    // takes `amount` of the item.
    void CastleNeedsItem(std::int32_t castleType, std::int32_t amount) {
        std::ifstream source(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/queryEntry.json");
        JsonNode entry = boost::json::parse(std::string(std::istreambuf_iterator<char>(source), {}));
        JsonObject& buildings = entry.at("config").at("buildings").as_object();
        JsonObject& level = buildings.at(std::to_string(castleType)).at("levels").at("9").as_object();
        level["requirements"] =
            JsonObject{{"items", JsonArray{JsonObject{{"id", kNeededItem}, {"amount", amount}}}}};
        Game& game = Game::Instance();
        world_ = game.m_Requirements;
        const ResearchRequirementsData research = game.m_Requirements->ResearchRequirementsData();
        game.m_Requirements = std::make_shared<Requirements>(BuildRequirementsData(buildings), research);
    }
    static bool ItemRowMet(const UIWindowUpgradeRequirements& window) {
        for (UIComponentDynamicValuesRow* row : window._uiUpgradeRequirementsHelper->Rows())
            if (row->Object().Name() == "0002") return row->CachedStatus();
        return false;
    }
    std::shared_ptr<Requirements> world_;
};

TEST_F(SpecificInventoryRefreshTest, ClosingTheSpecificInventoryDrawsTheRequirementsAgain) {
    ASSERT_TRUE(CityShown());
    const auto castle = GameBuildings::Of().GetBuilding(0);
    ASSERT_NE(castle, nullptr);
    ItemsHandler& items = ItemsHandler::Instance();
    const std::int32_t owned = items.GetItemsNoOwned(kNeededItem);
    CastleNeedsItem(castle->Type(), owned + 1);
    ASSERT_TRUE(TapBuilding(0)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(panel->_upgradeButton->Object()); }));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    UIWindowUpgradeRequirements* requirements = UIWindowUpgradeRequirements::Find();
    std::vector<UIComponentDynamicValuesRow*> before;
    ASSERT_TRUE(Pump([&] { return !(before = requirements->_uiUpgradeRequirementsHelper->Rows()).empty(); }));
    EXPECT_FALSE(ItemRowMet(*requirements)) << "one item short";
    EXPECT_FALSE(requirements->AreRequirementsMet);

    // The specific inventory in front of the requirements, as the missing item's row opens it; the
    // player gets the missing piece there.
    const auto item = items.GetItem(std::to_string(kNeededItem));
    ASSERT_NE(item, nullptr);
    items_windows::OpenSpecificInventory(1, item);
    ASSERT_TRUE(Showing(UIWindowSpecificInventory::kScreenName)) << Current();
    items.playerOwnedItemsDict.Set(kNeededItem, owned + 1);
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr);
    SceneObject* close = inventory->Object().Find("Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*close); }));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();

    // The rows are made again from what the player now holds: the item row is met.
    EXPECT_TRUE(Pump([&] { return ItemRowMet(*requirements); }));
    EXPECT_EQ(requirements->_uiUpgradeRequirementsHelper->Rows().size(), before.size());
}

}  // namespace
}  // namespace bluegray::integration
