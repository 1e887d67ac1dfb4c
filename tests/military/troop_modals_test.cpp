// The troop stats and troop upgrade modals in a main scene, opened from the barracks panel as a
// player would: the stats rows, icons, stars and bonus rows for fixture troops; the upgrade target,
// start amount, extra costs, time difference and price, and the orders it sends; the older kit's
// troop name and amount.
#include "military/ui/ui_modal_troop_stats.hpp"
#include "military/ui/ui_modal_upgrade_troops.hpp"

#include "foundation/format/duration_format.hpp"
#include "military/military_fixture.hpp"
#include "military/ports/military_commanders_port.hpp"
#include "military/research/research_table.hpp"
#include "military/troop_windows_fixture.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_requests.hpp"
#include "military/ui/troop_legacy_widgets.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray::military {
namespace {

// The stats modal is placed in the main scene: its builder is there before the interface is built,
// as the module's is before the game's main scene loads. It stands in until the module, installed
// after the scene here, registers its own.
struct StatsModalPlaced {
    StatsModalPlaced() {
        ScreenBuilders::Instance().RegisterPlaceholder(UIModalTroopStats::kScreenName,
                                                       &UIModalTroopStats::Build, ScreenPlacement::MainScene);
    }
};

// Rewards only skills 2 and 12 and gives 0 for any other id, so a test can tell a skill that adds
// a row from one that is skipped.
struct FakeCommanders : MilitaryCommandersPort {
    float GetSkillReward(std::int32_t skillId) const override {
        return skillId == 2 ? 2.5f : skillId == 12 ? 4.0f : 0.0f;
    }
    // The id goes into the name, so the text of a row shows which skill it came from.
    std::string SkillName(std::int32_t skillId) const override { return "Skill" + std::to_string(skillId); }
};

// StatsModalPlaced comes first in the base list because bases are constructed in that order: the
// placeholder is registered before the fixture's constructor runs. Swapping the two would register
// the builder too late.
class TroopModalsTest : private StatsModalPlaced, public testing::TroopWindowsTest {
  protected:
    // The research table is shared state, not a member, so a table published by one test would
    // still give bonuses in the next one.
    ~TroopModalsTest() override { ResearchTable::Publish(nullptr); }

    // Keeps the window for Panel() and TapCell(), which dereference it without a check. A test
    // therefore calls this first and asserts that the result is not null, which it is when loading
    // has not finished within the steps Open() runs.
    UIWindowBarracks* OpenBarracks() {
        return barracks_ = Open<UIWindowBarracks>(UIWindowBarracks::kScreenName);
    }
    UIBarracksBottomPopup& Panel() { return *barracks_->_bottomPopup.Get(); }
    // The row counts from 0 and the type from 1, so TapCell(0, 3) looks up "Rows/Content/Cell
    // 0/Troop 3". A failed ASSERT here leaves only this helper: the failure is recorded, but the
    // calling test carries on with its next line.
    void TapCell(int row, int type) {
        SceneObject* cell = barracks_->Object().Find("Rows/Content/Cell " + std::to_string(row) + "/Troop " +
                                                     std::to_string(type));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(PlayerInput::Tap(*cell));
    }
    // A hidden icon is listed as "-" in its own slot, so one comparison checks the number of
    // slots, their order and which of them are visible.
    static std::vector<std::string> Sprites(const std::vector<Weak<Image>>& icons) {
        std::vector<std::string> shown;
        for (const auto& icon : icons) shown.push_back(icon->Object().ActiveSelf() ? icon->spriteName : "-");
        return shown;
    }
    // A star counts as lit by its sprite name, not by whether its object is active.
    static int ActiveStars(const Weak<SceneObject>& container) {
        int active = 0;
        for (Image* star : container->GetComponentsInChildren<Image>(true))
            active += star->spriteName == "commander-star";
        return active;
    }
    // Joins name and value of each child in scene order, for example "Skill2 +2.5%", so comparing
    // the list also checks the order of the rows. Each child of the scroll content must carry the
    // row component.
    static std::vector<std::string> Rows(const UIModalTroopStats& modal) {
        std::vector<std::string> rows;
        for (SceneObject* child : modal._scrollContent->Children()) {
            const auto* row = child->GetComponent<UIComponentDynamicValuesRow>();
            rows.push_back(row->_itemName->text + " " + row->_greenText->text);
        }
        return rows;
    }
    // Must run before the upgrade modal looks for its target: without this entry the modal leaves
    // _upgradeTroop null even though tier 2 is in the catalogue.
    void ResearchTier2Infantry() {
        Game::Instance().m_Researches[18] = std::make_shared<Research>(1, 1);  // unlocks tier 2 infantry
    }

    // Not owned here, and null until OpenBarracks() has run.
    UIWindowBarracks* barracks_ = nullptr;
};

TEST_F(TroopModalsTest, TheStatsButtonShowsTheTroopsRatingsAndCurrentBonuses) {
    FakeCommanders commanders;
    // The fake is declared before the scoped port, so it is destroyed after it and outlives the
    // time in which the modal can reach it.
    testing::ScopedPort<MilitaryCommandersPort> provided{commanders};
    ResearchTable::Publish(std::make_shared<ResearchRequirementsData>(testing::Json(
        R"({"11":{"1":{"timeToComplete":1,"totalBonus":5},"2":{"timeToComplete":1,"totalBonus":9}}})")));
    // Level 2 picks the second entry of the table above. Its totalBonus of 9 is shown as it
    // stands, not added to the 5 of level 1.
    Game::Instance().m_Researches[11] = std::make_shared<Research>(2, 10);
    // The outer key is the tier and the inner key the type, so this is 1,200 tier 1 cavalry. With
    // the 34 injured below, the modal shows 1,234 owned.
    Game::Instance().UserTroopsJson = Troops(R"({"1":{"3":1200}})");
    Game::Instance().m_UserInjuredTroops = Troops(R"({"1":{"3":34}})");
    ASSERT_NE(OpenBarracks(), nullptr);
    TapCell(0, 3);  // tier 1 cavalry
    ASSERT_TRUE(PlayerInput::Tap(Panel()._statsButton->Object()));
    auto* modal = Current<UIModalTroopStats>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_troopName->text, "CavalryTroopsTier1");
    EXPECT_EQ(modal->_troopTypeIcon->spriteName, "icon_cavalry");
    EXPECT_EQ(modal->_owned->text, "1,234") << "at home and injured";
    EXPECT_EQ(modal->_load->text, "3,000");
    // The fixture gives each troop attack 3, health 9 and speed 1. Attack and speed light as many
    // stars as their rating, while health stops at the five there are.
    EXPECT_EQ(ActiveStars(modal->_attackStars), 3);
    EXPECT_EQ(ActiveStars(modal->_healthStars), 5) << "a rating above the stars shown lights them all";
    EXPECT_EQ(ActiveStars(modal->_speedStars), 1);
    EXPECT_FALSE(modal->_troopItem->_lockedStatus->ActiveSelf());
    // Hero skills first (every type's, then cavalry's), research after; rewards of 0 and research at
    // level 0 add nothing.
    EXPECT_EQ(Rows(*modal),
              (std::vector<std::string>{"Skill2 +2.5%", "Skill12 +4%", "ResearchTrainingSpeed +9%"}));
}

TEST_F(TroopModalsTest, TheOlderKitsTroopDetailShowsTheNameAndTheAmountWithSeparators) {
    SceneObject* holder = SceneObject::Create("Troop Detail");
    auto* detail = holder->AddComponent<UITroopDetailContainer>();
    auto* name = SceneObject::Create("Name", holder)->AddComponent<WidgetLabel>();
    auto* amount = SceneObject::Create("Amount", holder)->AddComponent<WidgetLabel>();
    detail->troopName = Weak<WidgetLabel>(name);
    detail->troopAmount = Weak<WidgetLabel>(amount);
    detail->Set("Riflemen", 1234567);
    EXPECT_EQ(name->text, "Riflemen");
    EXPECT_EQ(amount->text, "1,234,567");
    // An amount of zero is still written out as "0", not left blank or kept from the call before.
    detail->Set("Riflemen", 0);
    EXPECT_EQ(amount->text, "0");
    DestroyImmediate(holder);
}

TEST_F(TroopModalsTest, StrongAndWeakIconsFollowTheTypeTables) {
    // Siege is strong against nothing and weak against the three other types.
    const std::shared_ptr<Troop> siege = TroopCatalogue::Find(1, 4);
    const std::shared_ptr<Troop> infantry = TroopCatalogue::Find(1, 1);
    auto* modal = dynamic_cast<UIModalTroopStats*>(Screens()->Show(UIModalTroopStats::kScreenName));
    ASSERT_NE(modal, nullptr);
    // The modal is filled directly with the troop, without the barracks. Find takes the tier first
    // and the type second, so Find(1, 4) is tier 1 siege.
    modal->Set(siege);
    Steps(3);
    EXPECT_EQ(Sprites(modal->_strongAgainstIcons), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(Sprites(modal->_weakAgainstIcons),
              (std::vector<std::string>{"icon_infantry", "icon_ranged", "icon_cavalry"}));
    EXPECT_EQ(Rows(*modal), std::vector<std::string>{}) << "no skills, no research";
}

TEST_F(TroopModalsTest, TheUpgradeModalStartsAtWhatTheTroopsCapacityAndResourcesAllow) {
    ResearchTier2Infantry();
    // 150 tier 1 infantry at home, capacity 100; tier 2 needs 100 food more per troop and 4,500
    // food is owned: min(100, 45) = 45. The wood need is the same for both tiers: no wood row.
    Game::Instance().UserTroopsJson = Troops(R"({"1":{"1":150}})");
    // Lowered from the fixture's 1000 to below the 150 troops at home, so capacity and not the
    // troop count sets the slider's maximum.
    Game::Instance().m_TrainCapacity = 100;
    SetResource(4, 4500);
    ASSERT_NE(OpenBarracks(), nullptr);
    TapCell(0, 1);
    ASSERT_TRUE(Panel()._upgradeButton->Object().ActiveSelf());
    ASSERT_TRUE(PlayerInput::Tap(Panel()._upgradeButton->Object()));
    auto* modal = Current<UIModalUpgradeTroops>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_currentTroop->Tier, 1u);
    EXPECT_EQ(modal->_upgradeTroop->Tier, 2u);
    EXPECT_FLOAT_EQ(modal->_slider->maxValue, 100);
    EXPECT_FLOAT_EQ(modal->_slider->value(), 45);
    // Needed and owned are equal here: 45 troops at 200 - 100 = 100 food each cost 4,500. The rows
    // are keyed by resource type, 4 for food and 2 for wood.
    EXPECT_EQ(modal->_resourcesIdUiRelation[4]->_resourceLabel->text, "4,500/4,500");
    EXPECT_FALSE(modal->_resourcesIdUiRelation[2]->Object().ActiveSelf());
    // 45 x 6 s - 45 x 3 s, one gold a second.
    EXPECT_EQ(modal->_trainTime->text, Utils::FormatTime(135.0));
    EXPECT_EQ(modal->_instantTrainCost->text, "135");
    EXPECT_TRUE(Interactable(modal->_upgradeButton));

    // The slider may go past what the resources pay for, up to its maximum of 100. Affordability
    // is shown by the button, not by limiting the slider.
    ASSERT_TRUE(PlayerInput::Tap(modal->_plus->Object()));
    EXPECT_FLOAT_EQ(modal->_slider->value(), 46);
    EXPECT_FALSE(Interactable(modal->_upgradeButton)) << "4,600 food needed";
    // Back to 45, so that the button is on again and the order below carries the affordable
    // amount.
    ASSERT_TRUE(PlayerInput::Tap(modal->_minus->Object()));

    ASSERT_TRUE(PlayerInput::Tap(modal->_upgradeButton->Object()));
    Steps(1);
    // The tier in the body is the one being upgraded to, and upgradeFrom is the tier the troops
    // have now.
    EXPECT_EQ(SentBody(TroopRequests::StartTrainRoute), R"({"tier":2,"type":1,"amount":45,"upgradeFrom":1})");
    EXPECT_FALSE(Panel().Object().ActiveSelf()) << "the opener's callback closes the panel";
    EXPECT_FALSE(modal->Object().ActiveSelf());
}

TEST_F(TroopModalsTest, AShortResourceStartsTheUpgradeAtOneWithTheButtonOff) {
    ResearchTier2Infantry();
    Game::Instance().UserTroopsJson = Troops(R"({"1":{"1":150}})");
    // One upgrade needs 100 food, so 5 food pays for 5 / 100 = 0 troops. The slider still stands
    // at 1, and the disabled button is what stops the order.
    SetResource(4, 5);
    ASSERT_NE(OpenBarracks(), nullptr);
    TapCell(0, 1);
    ASSERT_TRUE(PlayerInput::Tap(Panel()._upgradeButton->Object()));
    auto* modal = Current<UIModalUpgradeTroops>();
    ASSERT_NE(modal, nullptr);
    EXPECT_FLOAT_EQ(modal->_slider->value(), 1);
    EXPECT_FALSE(Interactable(modal->_upgradeButton));
}

TEST_F(TroopModalsTest, UpgradeCostsAbove32BitsNeverWrapIntoAnAffordableAmount) {
    ResearchTier2Infantry();
    // 43 troops at 100,000,000 extra food each: 4,300,000,000, above 2^32, with 2^32 + 1 owned.
    TroopCatalogue::LoadDataFromConfig(testing::Json(R"({"troops":[
        {"type":1,"tier":1,"trainRequirements":{"resources":{"food":1},"time":1}},{"type":2,"tier":1},{"type":3,"tier":1},{"type":4,"tier":1},
        {"type":1,"tier":2,"trainRequirements":{"resources":{"food":100000001},"time":2}},{"type":2,"tier":2},{"type":3,"tier":2},{"type":4,"tier":2}]})"));
    Game::Instance().UserTroopsJson = Troops(R"({"1":{"1":1000}})");
    SetResource(4, 4294967297ull);
    auto* modal = Open<UIModalUpgradeTroops>(UIModalUpgradeTroops::kScreenName);
    ASSERT_NE(modal, nullptr);
    modal->Set(TroopCatalogue::Find(1, 1), nullptr);
    // 42 troops need 4,200,000,000 food, which the 4,294,967,297 owned still cover.
    EXPECT_FLOAT_EQ(modal->_slider->value(), 42);
    EXPECT_TRUE(Interactable(modal->_upgradeButton));
    // 43 troops need 4,300,000,000. Cut to 32 bits that would be 5,032,704, which looks
    // affordable, so the sum has to stay in 64 bits.
    modal->_slider->SetValue(43);
    EXPECT_EQ(modal->_resourcesIdUiRelation[4]->neededAmount, 4300000000ull);
    EXPECT_FALSE(Interactable(modal->_upgradeButton));
    // The instant price is only 43 gold, for 43 x 2 s - 43 x 1 s, against the 100,000 owned. It is
    // the food that turns this button off as well.
    EXPECT_FALSE(Interactable(modal->_instantUpgradeButton));
}

// Without a higher tier in the catalogue, or without the research for one, there is nothing to
// upgrade to: the modal shows the troop with its buttons off and sends nothing.
TEST_F(TroopModalsTest, WithoutAHigherTierTheUpgradeOffersNothing) {
    Game::Instance().UserTroopsJson = Troops(R"({"1":{"1":150}})");
    // Far more food than the upgrade needs, so a shortage cannot be the reason that the buttons
    // are off.
    SetResource(4, 100000);
    auto* modal = Open<UIModalUpgradeTroops>(UIModalUpgradeTroops::kScreenName);
    ASSERT_NE(modal, nullptr);
    modal->Set(TroopCatalogue::Find(1, 1), nullptr);
    EXPECT_EQ(modal->_upgradeTroop, nullptr) << "tier 2 is not researched";
    EXPECT_FALSE(Interactable(modal->_upgradeButton));
    EXPECT_FALSE(Interactable(modal->_instantUpgradeButton));

    // Now the opposite case on the same modal: the research is there, but the catalogue loaded
    // next holds tier 1 only.
    ResearchTier2Infantry();
    TroopCatalogue::LoadDataFromConfig(testing::Json(R"({"troops":[
        {"type":1,"tier":1,"trainRequirements":{"resources":{"food":1},"time":1}},{"type":2,"tier":1},{"type":3,"tier":1},{"type":4,"tier":1}]})"));
    modal->Set(TroopCatalogue::Find(1, 1), nullptr);
    EXPECT_EQ(modal->_upgradeTroop, nullptr) << "researched, but not in the catalogue";
    // Moving the slider must not bring the buttons back while there is no target troop.
    modal->_slider->SetValue(20);
    EXPECT_FALSE(Interactable(modal->_upgradeButton));
    EXPECT_FALSE(Interactable(modal->_instantUpgradeButton));
    // Calls both methods directly, past the disabled buttons: each must itself send nothing when
    // _upgradeTroop is null.
    modal->UpgradeTroops();
    modal->InstantUpgradeTroops();
    Steps(1);
    EXPECT_TRUE(Sent(TroopRequests::StartTrainRoute).empty());
    EXPECT_TRUE(Sent(TroopRequests::InstantTrainRoute).empty());
}

TEST_F(TroopModalsTest, UpgradingWhileTrainingRunsAsksToSpeedUpAndSendsNothing) {
    ResearchTier2Infantry();
    Game::Instance().UserTroopsJson = Troops(R"({"1":{"1":150}})");
    ASSERT_NE(OpenBarracks(), nullptr);
    TapCell(0, 1);
    ASSERT_TRUE(PlayerInput::Tap(Panel()._upgradeButton->Object()));
    auto* modal = Current<UIModalUpgradeTroops>();
    ASSERT_NE(modal, nullptr);
    // Training starts only after the modal is open, so the modal has to look at this state when
    // the button is tapped, not when it is filled.
    GameManager::isTrainingTroopsInProgress = true;
    Game::Instance().m_TrainTimer = std::make_shared<TrainTroopsTimer>(
        testing::Json(R"({"time_left":60,"type":1,"tier":2,"upgradeFrom":1})"));
    ASSERT_TRUE(PlayerInput::Tap(modal->_upgradeButton->Object()));
    UIWindowGeneralPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->okText->text, "SpeedUp");
    EXPECT_TRUE(Sent(TroopRequests::StartTrainRoute).empty());
    Steps(30);
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    Steps(3);
    EXPECT_EQ(Screens()->Current->Object().Name(), "SpeedUps");
}

TEST_F(TroopModalsTest, InstantUpgradeBelowTheLimitsRunsAtOnceWithItsPrice) {
    ResearchTier2Infantry();
    Game::Instance().UserTroopsJson = Troops(R"({"1":{"1":10}})");
    ASSERT_NE(OpenBarracks(), nullptr);
    TapCell(0, 1);
    ASSERT_TRUE(PlayerInput::Tap(Panel()._upgradeButton->Object()));
    auto* modal = Current<UIModalUpgradeTroops>();
    ASSERT_NE(modal, nullptr);
    // All 10 troops: the fixture's capacity of 1000 and its 1,000,000 food both allow more than
    // are at home.
    ASSERT_FLOAT_EQ(modal->_slider->value(), 10);
    ASSERT_TRUE(PlayerInput::Tap(modal->_instantUpgradeButton->Object()));
    Steps(1);
    // The price is the time difference at one gold a second: 10 x 6 s - 10 x 3 s = 30.
    EXPECT_EQ(SentBody(TroopRequests::InstantTrainRoute),
              R"({"tier":2,"type":1,"amount":10,"goldCost":30,"upgradeFrom":1})");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"InstantUpgradeTroop | UpgradeTroopCompleted"});
}

}  // namespace
}  // namespace bluegray::military
