// The alliance warehouse page: the storage's keys read as the five resources and the points, each
// resource against its capacity in the short number form, reached from the alliance menu's entry.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/ui/ui_modal_alliance_warehouse.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "alliance_research_fixture.hpp"
#include "foundation/format/number_format.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {
namespace {

// Builds its own scene and a player of rank 1 in alliance 77, with research settings that give
// each of the five resources a different capacity. A label that took the wrong resource's capacity
// would therefore show.
class AllianceWarehouseTest : public testing::SceneTest, protected testing::AllianceResearchWorld {
  protected:
    AllianceWarehouseTest() {
        BuildScene<AllianceModule>();
        ProvideController();
        Connect();
        Steps(1);
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->AllianceId = 77;
        game.m_User->AllianceRank = 1;
        game.AllianceResearchSettings = std::make_shared<AllianceResearchSettings>(Json(
            R"({"storagePercent": 2.5, "defaultStorageCapacity": {"iron": 8000, "food": 9000, "wood": 7000,
                "stone": 5000, "silver": 3000}})"));
    }
    // The storage lives in the shared game state and would otherwise be read by the next test.
    ~AllianceWarehouseTest() override { Game::Instance().AllianceResearchCurrentResources.clear(); }
};

TEST_F(AllianceWarehouseTest, TheStorageKeysReadAsResourcesAndPoints) {
    // A reference to the live storage, so the erase below changes what the next reading sees.
    auto& storage = Game::Instance().AllianceResearchCurrentResources;
    // One key of each kind: "1" is stone, "alliancePoints" holds the points, "9" is a number
    // without a resource, and "4x" begins with a digit but is not a number.
    storage = {{"1", 2500}, {"alliancePoints", 1200}, {"9", 77}, {"4x", 5}};
    const AllianceWarehouseAmounts amounts = ReadAllianceWarehouse();
    EXPECT_EQ(amounts.Stone, 2500u);
    // A resource without a key in the storage reads as 0.
    EXPECT_EQ(amounts.Food, 0u);
    EXPECT_EQ(amounts.Silver, 0u);
    // Both "alliancePoints" and "4x" count as points keys, and which of them wins is left open, so
    // either amount passes.
    EXPECT_TRUE(amounts.Points == 1200u || amounts.Points == 5u)
        << "a key that is not a number holds the points";
    storage.erase("4x");
    // With one points key left the result is exact, and the 77 under "9" must not have reached it.
    EXPECT_EQ(ReadAllianceWarehouse().Points, 1200u) << "type 9 is no resource and no points";
}

TEST_F(AllianceWarehouseTest, TheMenusEntryShowsEachResourceAgainstItsCapacity) {
    // Set before the page is shown, so its labels are filled from these amounts.
    Game::Instance().AllianceResearchCurrentResources = {{"1", 2500}, {"alliancePoints", 1200}};
    screen_opener::Open(UIWindowAlliance::kScreenName, false);
    auto* window = Current<UIWindowAlliance>();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    // Presses the menu's button instead of setting the page directly, which tests the entry's
    // wiring as well.
    window->Menu()->_warehouseButton.Get()->onClick.Invoke();
    Steps(1);
    UIModalAllianceWarehouse* page = window->Page<UIModalAllianceWarehouse>(AllianceWindowType::Warehouse);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Object().ActiveInHierarchy());
    EXPECT_FALSE(window->Menu()->Object().ActiveSelf()) << "the page lies over the menu";
    // The expected text is built with the same formatter, so the test fixes the amounts and the
    // slash but not the short form itself. The capacity is the default 5000.
    EXPECT_EQ(page->_allianceStoneLabel.Get()->text, Utils::FormatNumberKilo(std::int64_t{2500}) + "/" +
                                                         Utils::FormatNumberKilo(std::int64_t{5000}));
    // Food has no key in the storage and still shows its line, as 0 against 9000.
    EXPECT_EQ(page->_allianceFoodLabel.Get()->text, "0/" + Utils::FormatNumberKilo(std::int64_t{9000}));
    EXPECT_EQ(page->_allianceLoyaltyPointsLabel.Get()->text, Utils::FormatNumberKilo(std::int64_t{1200}));
    page->_closeButton.Get()->onClick.Invoke();
    Steps(1);
    EXPECT_TRUE(window->Menu()->Object().ActiveSelf()) << "closing shows the menu again";
}

}  // namespace
}  // namespace bluegray
