// The hospital window in a main scene, driven as a player would: the default selection over the
// beds, the capacity rule when a slider moves, select-all and clear-all, the costs, duration and
// price of the selection, the heal bodies and the gold question, and the battlefield hospital.
#include "military/ui/ui_window_hospital.hpp"

#include "foundation/format/duration_format.hpp"
#include "military/military_fixture.hpp"
#include "military/troop_windows_fixture.hpp"
#include "military/troops/troop_requests.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"

namespace bluegray::military {
namespace {

class HospitalWindowTest : public testing::TroopWindowsTest {
  protected:
    UIWindowHospital* OpenHospital() {
        return window_ = Open<UIWindowHospital>(UIWindowHospital::kScreenName);
    }
    UIHospitalHealTroopsMenuHelper& Menu() { return *window_->HealTroopsMenuHelper.Get(); }
    UIHospitalTroopListingRow& Row(std::size_t i) { return *window_->_visibleTroopList.at(i).Get(); }
    std::vector<std::uint32_t> Counts() {
        std::vector<std::uint32_t> counts;
        for (const auto& entry : window_->TroopsToHealList) counts.push_back(entry.count);
        return counts;
    }
    std::string Needed(int type) {
        return Menu().UIResourcesListHelper[static_cast<std::size_t>(type)]->_resourceLabel->text;
    }
    bool RowShown(int type) {
        return Menu().UIResourcesListHelper[static_cast<std::size_t>(type)]->Object().ActiveSelf();
    }

    UIWindowHospital* window_ = nullptr;
};

TEST_F(HospitalWindowTest, NoInjuredTroopsShowsTheEmptyListWithEveryActionOff) {
    Beds(400);
    ASSERT_NE(OpenHospital(), nullptr);
    EXPECT_TRUE(window_->_visibleTroopList.empty());
    EXPECT_TRUE(window_->_noTroopsLabel->ActiveSelf());
    EXPECT_FALSE(Interactable(Menu()._selectAllButton));
    EXPECT_FALSE(Interactable(Menu()._clearAllButton));
    EXPECT_EQ(Menu()._healButtonTimeLabel->text, Utils::FormatTime(0.0));
    EXPECT_EQ(Menu()._instantHealCostLabel->text, "0");
    EXPECT_FALSE(Interactable(Menu()._healButton));
    EXPECT_FALSE(Interactable(Menu()._instantHealButton));
}

TEST_F(HospitalWindowTest, TheDefaultSelectionFillsTheBedsInCatalogueOrderAndHeals) {
    // Kinds in catalogue order: tier 1 infantry (300 injured), tier 1 ranged (200); 400 beds.
    Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"1":300,"2":200}})");
    Beds(400);
    ASSERT_NE(OpenHospital(), nullptr);
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{300, 100}));
    EXPECT_EQ(window_->MaxAllowedInjuredTroops, 400u);
    EXPECT_EQ(window_->AllInjuredTroops, 500u);
    EXPECT_FALSE(window_->_noTroopsLabel->ActiveSelf());
    EXPECT_FALSE(Shown(Menu()._selectAllButton));
    EXPECT_TRUE(Shown(Menu()._clearAllButton));
    EXPECT_EQ(Row(0)._troopName->text, "InfantryTroopsTier1");
    EXPECT_EQ(Row(0)._troopImage->spriteName, "troop_tier_1_1");
    EXPECT_EQ(Row(1)._troopCount->text, "100") << "200 injured, 100 chosen";
    EXPECT_FLOAT_EQ(Row(1)._slider->maxValue, 200);
    // 400 troops: 4,000 food and 2,000 wood; 300 x 1.5 s + 100 x 1.5 s, one gold a second.
    EXPECT_EQ(Needed(4), "4,000/1M");
    EXPECT_EQ(Needed(2), "2,000/1M");
    EXPECT_FALSE(RowShown(5)) << "no kind needs silver";
    EXPECT_EQ(Menu()._healButtonTimeLabel->text, Utils::FormatTime(600.0));
    EXPECT_EQ(Menu()._instantHealCostLabel->text, "600");
    ASSERT_TRUE(Interactable(Menu()._healButton));

    ASSERT_TRUE(PlayerInput::Tap(Menu()._healButton->Object()));
    Steps(1);
    EXPECT_EQ(SentBody(TroopRequests::StartHealRoute),
              R"({"troops":"{\"1\":{\"1\":300,\"2\":100}}","instant":false})");
}

TEST_F(HospitalWindowTest, ClearAllKeepsEveryKindAtZeroAndSelectAllRestoresTheDefault) {
    Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"1":300,"2":200}})");
    Beds(400);
    ASSERT_NE(OpenHospital(), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Menu()._clearAllButton->Object()));
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(window_->MaxAllowedInjuredTroops, 0u);
    EXPECT_TRUE(Shown(Menu()._selectAllButton));
    EXPECT_FALSE(Shown(Menu()._clearAllButton));
    EXPECT_EQ(boost::json::serialize(Menu().GenerateJsonWithCurrentSelectedTroops()), "{}");
    EXPECT_FALSE(Interactable(Menu()._healButton));
    EXPECT_FALSE(Interactable(Menu()._instantHealButton));

    ASSERT_TRUE(PlayerInput::Tap(Menu()._selectAllButton->Object()));
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{300, 100}));
    EXPECT_TRUE(Shown(Menu()._clearAllButton));
}

TEST_F(HospitalWindowTest, ASliderPastTheBedsTakesTheExcessFromTheOtherKinds) {
    Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"1":80,"2":40}})");
    Beds(100);
    ASSERT_NE(OpenHospital(), nullptr);
    ASSERT_EQ(Counts(), (std::vector<std::uint32_t>{80, 20}));
    // The player drags the second slider to its end: 40 + 80 is 20 over, taken from the first kind.
    ASSERT_TRUE(PlayerInput::Drag(Row(1)._slider->Object(), {400, 0}));
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{60, 40}));
    EXPECT_EQ(Row(0)._troopCount->text, "20");
    EXPECT_FLOAT_EQ(Row(0)._slider->value(), 60);
    EXPECT_EQ(Menu()._instantHealCostLabel->text, "150");
    // And back: the first kind to 80 takes 20 from the second.
    Row(0)._slider->SetValue(80);
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{80, 20}));
}

TEST_F(HospitalWindowTest, TheCapacityRuleSharesTheExcessAndComputesTheCostsOnce) {
    // Eight kinds of 10 injured, 40 beds: the first four are selected.
    Game::Instance().m_UserInjuredTroops =
        Troops(R"({"1":{"1":10,"2":10,"3":10,"4":10},"2":{"1":10,"2":10,"3":10,"4":10}})");
    Beds(40);
    ASSERT_NE(OpenHospital(), nullptr);
    ASSERT_EQ(Counts(), (std::vector<std::uint32_t>{10, 10, 10, 10, 0, 0, 0, 0}));
    const std::uint64_t before = Menu().SetupHealCostRuns();
    // The last kind to 10: 10 over, in shares of 10 / 4 = 2 off each of the four, then 2 more off
    // the first in list order.
    Row(7)._slider->SetValue(10);
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{6, 8, 8, 8, 0, 0, 0, 10}));
    // One computation for the change and one for the rule, however many rows the rule moved.
    EXPECT_LE(Menu().SetupHealCostRuns() - before, 2u);
}

TEST_F(HospitalWindowTest, InstantHealingAsksFirstAtItsLimits) {
    const struct {
        int injured;
        std::uint32_t gold;
        bool asks;
    } cases[] = {{3333, 6000, false}, {3334, 100000, true}};  // 3333 x 1.5 = 4999 s; 3334 x 1.5 = 5001 s
    for (const auto& c : cases) {
        Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"1":)" + std::to_string(c.injured) + "}}");
        Game::Instance().m_GoldAmount = c.gold;
        Beds(10000);
        ASSERT_NE(OpenHospital(), nullptr);
        const std::size_t before = Sent(TroopRequests::StartHealRoute).size();
        ASSERT_TRUE(PlayerInput::Tap(Menu()._instantHealButton->Object())) << c.injured;
        Steps(2);
        auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        EXPECT_EQ(popup != nullptr, c.asks) << c.injured;
        EXPECT_EQ(Sent(TroopRequests::StartHealRoute).size() == before, c.asks) << c.injured;
        if (popup != nullptr) {
            EXPECT_EQ(popup->content->text, "GoldSpendConfirmationPopupText");
            Steps(30);
            ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
            Steps(1);
            EXPECT_EQ(SentBody(TroopRequests::StartHealRoute),
                      R"({"troops":"{\"1\":{\"1\":)" + std::to_string(c.injured) + R"(}}","instant":true})");
        }
        Screens()->HideAll();
        Steps(5);
    }
}

TEST_F(HospitalWindowTest, TheHealTimeTruncatesEachKindOnItsOwn) {
    // 7 troops x 1.5 s = 10.5 s, truncated to 10 for each of the two kinds.
    Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"1":7,"2":7}})");
    Beds(100);
    ASSERT_NE(OpenHospital(), nullptr);
    EXPECT_EQ(Menu()._healButtonTimeLabel->text, Utils::FormatTime(20.0));
}

TEST_F(HospitalWindowTest, TheBattlefieldHospitalHasNoBedLimitAndSumsPast32Bits) {
    // Three kinds of 2,000,000,000: the unlimited capacity (2^32 - 1) takes the first two whole and
    // the rest of the third; a 32-bit running total would have wrapped and let all three in.
    Game::Instance().UserAvAInjuredTroops = Troops(R"({"1":{"1":2000000000,"2":2000000000,"3":2000000000}})");
    Game::Instance().AvAHealTimer = nullptr;
    SetResource(4, 100000000000ull);
    SetResource(2, 100000000000ull);
    Beds(10);
    ASSERT_NE(OpenHospital(), nullptr);
    window_->SetAvAHospital();
    EXPECT_EQ(window_->HospitalCapacity(), 4294967295u);
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{2000000000u, 2000000000u, 294967295u}));
    EXPECT_EQ(window_->_timerProgress->_icon->spriteName, "ava_heal_troops");
    // 4,294,967,295 troops at 10 food: 42,949,672,950 food, above 2^32.
    EXPECT_EQ(Menu().UIResourcesListHelper[4]->neededAmount, 42949672950ull);
    ASSERT_TRUE(Interactable(Menu()._healButton));
    ASSERT_TRUE(PlayerInput::Tap(Menu()._healButton->Object()));
    Steps(1);
    EXPECT_TRUE(Sent(TroopRequests::StartHealRoute).empty());
    EXPECT_EQ(SentBody(TroopRequests::StartBattlefieldHealRoute),
              R"({"troops":"{\"1\":{\"1\":2000000000,\"2\":2000000000,\"3\":294967295}}","instant":false})");
    Answer(TroopRequests::StartBattlefieldHealRoute, R"({"code":500})");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ActionNotCompleted | PleaseTryAgainLater"});
}

TEST_F(HospitalWindowTest, ARunningHealBlocksOnlyTheTimedHeal) {
    Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"1":10}})");
    Game::Instance().m_HealTroopsTimer =
        std::make_shared<HealTroopsTimer>(testing::Json(R"({"time_left":60,"real_time":60})"));
    Beds(100);
    ASSERT_NE(OpenHospital(), nullptr);
    EXPECT_FALSE(Interactable(Menu()._healButton));
    EXPECT_TRUE(Interactable(Menu()._instantHealButton));
    // A push of new injured troops replaces the selection with the default one.
    Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"1":10,"2":5}})");
    GameManagerEvents::UpdateInjuredTroops.Invoke();
    EXPECT_EQ(Counts(), (std::vector<std::uint32_t>{10, 5}));
}

}  // namespace
}  // namespace bluegray::military
