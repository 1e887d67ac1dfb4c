// The build menu: its lists by tile kind and city state, the backdrop and the tutorial, the entries'
// requirement checks and their choice, and the statistics block of the building details window.
#include "city/ui/ui_drawer_build_menu.hpp"

#include <gtest/gtest.h>

#include "platform/reactive/reactive_property.hpp"

#include <string>
#include <vector>

#include "city/building_windows_fixture.hpp"
#include "city/model/buildings_types.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/resource.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

// Opens the build drawer the way a tile tap does and reads back what it lists for the tile's kind
// and for the buildings the city has. The fixture registers the screen, provides a tutorial port
// and fills the shared Game with a level table and a castle level before a test body runs. SetData
// clears the old entries at once and the new ones come in a later step, so the tests advance the
// loop before they read a list they expect to be filled. The last test leaves the drawer aside and
// builds the statistics block under its own holder object.
struct DrawerBuilder {
    DrawerBuilder() {
        ScreenBuilders::Instance().Register(UIDrawerBuildMenu::kScreenName, &UIDrawerBuildMenu::Build,
                                            ScreenPlacement::MainScene);
    }
};

struct FakeTutorial : TutorialPort {
    // The object provides itself as the port for exactly its own lifetime, so whatever looks the
    // port up during a test reaches the flag that the test sets.
    FakeTutorial() { Ports::Provide<TutorialPort>(*this); }
    ~FakeTutorial() override { Ports::Withdraw<TutorialPort>(*this); }
    bool IsTutorialActive() const override { return active.Value(); }
    Subscription ObserveActive(std::function<void(bool)> onActive) override {
        return active.Subscribe(std::move(onActive));
    }
    // Starts as false, so a test runs outside the tutorial unless it sets the flag; SetValue
    // reaches those who subscribed through ObserveActive.
    ReactiveProperty<bool> active{false};
};

// The tutorial is in place before the interface is built: the drawer follows its flag from its
// creation.
struct TutorialInPlace {
    FakeTutorial tutorial;
};

// The order of the bases matters: C++ constructs them from left to right, so the screen is
// registered and the port provided before BuildingWindowsTest is constructed, and the port is
// withdrawn only after that base is destroyed.
class BuildMenuTest : public DrawerBuilder, public TutorialInPlace, public testing::BuildingWindowsTest {
  protected:
    // The farm's production of 250 and the storehouse's four capacities at level 3 are the numbers
    // that the statistics test reads back.
    BuildMenuTest() {
        // A farm needs a level 2 castle; every other kind has no requirement.
        Game::Instance().m_Requirements = testing::RequirementsOf(R"({
          "1": {"levels": {"1": {}, "2": {}, "3": {}}},
          "6": {"levels": {"1": {"buildings": {"1": 2}, "production": 250}}},
          "4": {"levels": {"3": {"capacity": {"4": 5000, "2": 4000, "1": 3000, "3": 2000}}}}
        })");
        // One level short of what the farm asks, so a farm entry starts with its requirement
        // unmet.
        Game::Instance().m_BuildingsMaxLevel[BuildingsTypes::CASTLE] = 1;
    }
    // The chosen id is static and outlives the drawer; without the reset, the next test would
    // start with the kind chosen here.
    ~BuildMenuTest() override { UIDrawerBuildMenu::SelectedBuildingId = 0; }

    UICityTileComponent* Tile(UICityTileComponent::TileType type) {
        auto* tile = SceneObject::Create("Tile")->AddComponent<UICityTileComponent>();
        tile->_tileType = type;
        return tile;
    }
    // Opens the drawer for a tile as its tap does, and lets the entries come.
    UIDrawerBuildMenu* OpenFor(UICityTileComponent::TileType type) {
        Tile(type)->OpenBuildMenu();
        Steps(4);
        auto* menu = UIDrawerBuildMenu::Find();
        // A fatal ASSERT does not compile in a function that returns a value, so a missing drawer
        // is recorded as a failure and null is still returned.
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // Reads the names of the entries' scene objects in the drawer's order, so a comparison checks
    // the order as well as the content.
    static std::vector<std::string> Names(const UIDrawerBuildMenu& menu) {
        std::vector<std::string> names;
        for (const UIBuildMenuItem* item : menu.Items()) names.push_back(item->Object().Name());
        return names;
    }
};

TEST_F(BuildMenuTest, TheListFollowsTheTileKindAndTheBuildingsTheCityHas) {
    Game& game = Game::Instance();
    // A kind the city already has under one of these flags is left out. With these three set, the
    // list ends in the storehouse, the marketplace and the hall of war; swapping the flags below
    // swaps the last three names, while barracks, hospital and house stay in both lists.
    game.hasUniversityBuilding = game.hasWatchtowerBuilding = game.hasEmbassyBuilding = true;
    UIDrawerBuildMenu* menu = OpenFor(UICityTileComponent::TileType::Urban);
    EXPECT_EQ(Current(), UIDrawerBuildMenu::kScreenName);
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"BARRACKS", "HOSPITAL", "HOUSE", "STOREHOUSE",
                                                      "MARKETPLACE", "HALL_OF_WAR"}));
    EXPECT_TRUE(menu->Items()[0]->IsUrban());

    game.hasUniversityBuilding = game.hasWatchtowerBuilding = game.hasEmbassyBuilding = false;
    game.hasStorehouseBuilding = game.hasMarketplaceBuilding = game.hasHallOfWarBuilding = true;
    // The open drawer is given a new tile without being closed; the flags changed just above count
    // from this call on.
    menu->SetData(*Tile(UICityTileComponent::TileType::Urban));
    EXPECT_TRUE(Names(*menu).empty()) << "the old entries go at once";
    Steps(1);
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"BARRACKS", "HOSPITAL", "HOUSE", "UNIVERSITY",
                                                      "WATCHTOWER", "EMBASSY"}));

    menu->SetData(*Tile(UICityTileComponent::TileType::Rural));
    Steps(1);
    EXPECT_EQ(Names(*menu), (std::vector<std::string>{"FARM", "LUMBER_CAMP", "QUARRY", "IRON_MINE"}));
    EXPECT_FALSE(menu->Items()[0]->IsUrban());

    // Walls are neither urban nor rural ground for the list: the drawer stays empty instead of
    // falling back to one of the two.
    menu->SetData(*Tile(UICityTileComponent::TileType::Walls));
    Steps(1);
    EXPECT_TRUE(Names(*menu).empty());
}

TEST_F(BuildMenuTest, AnEntryShowsItsWarningUntilTheRequirementsAreMet) {
    UIDrawerBuildMenu* menu = OpenFor(UICityTileComponent::TileType::Rural);
    // The farm comes first in the rural list and the lumber camp second; the second has no
    // requirement and serves as the contrast below.
    UIBuildMenuItem* farm = menu->Items()[0];
    EXPECT_EQ(farm->_buildingName.Get()->text, BuildingsTypes::names()[BuildingsTypes::FARM]);
    EXPECT_EQ(farm->_buildingIcon.Get()->spriteName, "farm_1");
    // Description and warning share the entry: one is active while the other is not.
    EXPECT_FALSE(farm->_buildingDescription.Get()->Object().ActiveSelf());
    EXPECT_TRUE(farm->_warningDescription.Get()->Object().ActiveSelf());
    EXPECT_TRUE(menu->Items()[1]->_buildingDescription.Get()->Object().ActiveSelf());

    Game::Instance().m_BuildingsMaxLevel[BuildingsTypes::CASTLE] = 2;
    // Nothing announces the new castle level, so the entry finds it by its own repeated check. The
    // same farm pointer is read afterwards, since the entry is updated in place and not made anew.
    Steps(10);
    EXPECT_TRUE(farm->_buildingDescription.Get()->Object().ActiveSelf()) << "checked again within a second";
    EXPECT_FALSE(farm->_warningDescription.Get()->Object().ActiveSelf());
}

TEST_F(BuildMenuTest, ChoosingAnEntryOpensItsConstructionRequirements) {
    UIDrawerBuildMenu* menu = OpenFor(UICityTileComponent::TileType::Rural);
    // The castle is still at level 1, so this presses an entry that shows its warning.
    menu->Items()[0]->Button()->Press();
    Steps(4);
    EXPECT_EQ(UIDrawerBuildMenu::SelectedBuildingId, BuildingsTypes::FARM);
    EXPECT_EQ(Current(), UIWindowUpgradeRequirements::kScreenName)
        << "an entry whose requirements are unmet opens it too";
    UIWindowUpgradeRequirements* requirements = UIWindowUpgradeRequirements::Find();
    ASSERT_NE(requirements, nullptr);
    EXPECT_EQ(requirements->_selectedType(), BuildingsTypes::FARM);
}

TEST_F(BuildMenuTest, TheBackdropClosesTheDrawerOutsideTheTutorial) {
    // Set before the drawer opens, so this covers the state the drawer takes at its creation; the
    // later SetValue covers a change while it is open.
    tutorial.active.SetValue(true);
    UIDrawerBuildMenu* menu = OpenFor(UICityTileComponent::TileType::Rural);
    EXPECT_FALSE(menu->_scroller.Get()->Enabled()) << "the list does not scroll during the tutorial";
    menu->_barrier.Get()->Press();
    // These steps give a close time to take effect; without them the check below would pass even
    // if the press had closed the drawer.
    Steps(4);
    EXPECT_EQ(Current(), UIDrawerBuildMenu::kScreenName);

    // The drawer follows the tutorial's flag while it lives.
    tutorial.active.SetValue(false);
    // Checked with no step in between: the subscriber runs within SetValue.
    EXPECT_TRUE(menu->_scroller.Get()->Enabled());
    menu->_barrier.Get()->Press();
    Steps(4);
    EXPECT_NE(Current(), UIDrawerBuildMenu::kScreenName);
}

// The older widget layer's entry: without an urban tile's button pressed last, the rural kinds.
TEST_F(BuildMenuTest, TheOlderEntryListsTheKindsOfThePressedTilesArea) {
    UIDrawerBuildMenu* menu = OpenFor(UICityTileComponent::TileType::Urban);
    ASSERT_FALSE(menu->Items().empty());
    // Starting from an urban list makes the switch visible, as the call without a tile must not
    // keep the kind the drawer was opened with.
    ASSERT_TRUE(menu->Items()[0]->IsUrban());
    menu->SetData();
    EXPECT_TRUE(menu->Items().empty()) << "emptied at once, filled at the end of the frame";
    Steps(2);
    ASSERT_FALSE(menu->Items().empty());
    EXPECT_FALSE(menu->Items()[0]->IsUrban());
}

TEST_F(BuildMenuTest, TheStatisticsBlockOfTheBuildingOnTheActiveTile) {
    auto Texts = [](const UIBuildingStats& stats) {
        std::vector<std::string> lines;
        for (const UIComponentDynamicValuesRow* row : stats.Rows())
            lines.push_back(row->_itemName.Get()->text + " " + row->_normalText.Get()->text);
        return lines;
    };
    SceneObject* holder = SceneObject::Create("Holder");
    // Under an inactive holder the block is not enabled while it is built, so the building and the
    // active tile can be set before it first reads them.
    holder->SetActive(false);
    SceneObject* view = UIBuildingStats::Build(*holder);
    auto* stats = view->GetComponent<UIBuildingStats>();

    Place(BuildingsTypes::STOREHOUSE, 25, 3);
    GameManager::activeTileId = 25;
    view->SetActive(true);
    // The view's own flag is not enough while its parent is inactive; this second call is what
    // enables the block.
    holder->SetActive(true);
    EXPECT_EQ(stats->_title.Get()->text, "StorehouseResourcesProtected");
    // The rows follow the capacity object of level 3: key 4 gives food 5,000, key 2 wood 4,000,
    // key 1 stone 3,000 and key 3 iron 2,000. Silver has no key there and shows a dash.
    EXPECT_EQ(Texts(*stats),
              (std::vector<std::string>{"FoodResource 5,000", "WoodResource 4,000", "StoneResource 3,000",
                                        "IronResource 2,000", "SilverResource -"}));

    view->SetActive(false);
    EXPECT_TRUE(stats->Rows().empty()) << "disabling removes the rows";
    auto food = std::make_shared<Resource>(boost::json::parse(
        R"({"type": 4, "amount": 100, "updated_at": 0, "production": 1200, "productionBonus": 0, "capacityBonus": 0,
            "capacity": 90000, "upkeep": 300})"));
    Game::Instance().m_Resources[ResourcesTypes::FOOD] = food;
    Place(BuildingsTypes::FARM, 31, 1);
    GameManager::activeTileId = 31;
    // Enabling the block again makes it read the active tile anew, now the farm on tile 31.
    view->SetActive(true);
    EXPECT_EQ(stats->_title.Get()->text, "Stats");
    // The first row is this farm's own production from the level table, 250. The other three come
    // from the food Resource: capacity 90,000, production 1,200 for the whole city, and the upkeep
    // of 300 shown as a negative number.
    EXPECT_EQ(Texts(*stats),
              (std::vector<std::string>{
                  "HourlyIncome 250",
                  ResourcesTypes::GetLocalizedResourceCapacity(ResourcesTypes::FOOD) + " 90,000",
                  "OverallHourlyIncome 1,200", "TotalHourlyUpkeep -300"}));
    Destroy(holder);
}

}  // namespace
}  // namespace bluegray
