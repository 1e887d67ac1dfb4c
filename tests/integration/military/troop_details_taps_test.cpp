// The barracks of the product that trains on a screen of its own, by taps against the local server:
// a tap on a troop of tier 1 opens "Troop Details" on that troop, with its rank badge and its
// training panel, which passes the layout check; its Train sends the training to the server, which
// starts it, and the screen goes.
#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "military/troops/troop.hpp"
#include "military/ui/ui_barracks_details_popup.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

using military::UIBarracksDetailsPopup;
using military::UIWindowBarracks;
using ZOLT::GameSwitcher::GameSwitcherSettings;

constexpr std::int32_t kBarracksTile = 8;

// The product that trains on the details screen, for the test's length.
struct DetailsProduct {
    DetailsProduct() { GameSwitcherSettings::Instance().ActiveGame = ZOLT::GameSwitcher::Game::Duskhaven; }
    ~DetailsProduct() { GameSwitcherSettings::Instance().ActiveGame = before; }
    ZOLT::GameSwitcher::Game before = GameSwitcherSettings::Instance().ActiveGame;
};

class TroopDetailsTapsTest : public CityTapsTest {
  protected:
    TroopDetailsTapsTest() {
        MakeRoot();
        root->Start();
    }
    ~TroopDetailsTapsTest() override { EndGame(); }
    DetailsProduct product_;
};

TEST_F(TroopDetailsTapsTest, ATroopsTapOpensItsDetailsWhoseTrainStartsTheTraining) {
    ASSERT_TRUE(GameSwitcherSettings::IsDsk());
    ASSERT_TRUE(CityShown());
    UIWindowBarracks* barracks = nullptr;
    ASSERT_TRUE(TapFirstBarracksTroop(kBarracksTile, barracks));

    ASSERT_TRUE(Showing(UIBarracksDetailsPopup::kScreenName)) << Current();
    UIBarracksDetailsPopup* details = UIBarracksDetailsPopup::Find();
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->AttachedTroop(), nullptr);
    EXPECT_EQ(details->AttachedTroop()->Tier, 1u);
    EXPECT_EQ(details->AttachedTroop()->Type, 1u);
    EXPECT_EQ(details->_troopRank->spriteName, "icon_unit_rank1");
    EXPECT_FALSE(barracks->_bottomPopup->Object().ActiveInHierarchy());
    EXPECT_EQ(SettledLayoutProblemsUnder("/" + std::string(UIBarracksDetailsPopup::kScreenName) + "/"), "");

    auto* panel = details->_panel.Get();
    ASSERT_TRUE(
        Pump([&] { return panel->Object().ActiveInHierarchy() && panel->_trainButton->interactable; }));
    const std::uint32_t amount = panel->Training().Compute().amount;
    ASSERT_GT(amount, 0u);
    ASSERT_TRUE(PlayerInput::Tap(panel->_trainButton->Object())) << Topmost(panel->_trainButton->Object());
    ASSERT_TRUE(Pump([] { return GameManager::isTrainingTroopsInProgress; }));
    const JsonNode state = dev.State();
    EXPECT_EQ(state.at("troops").at("training").at("amount").to_number<std::int64_t>(), amount);
    EXPECT_TRUE(Pump([&] { return !details->Object().ActiveInHierarchy(); }));
}

}  // namespace
}  // namespace bluegray::integration
