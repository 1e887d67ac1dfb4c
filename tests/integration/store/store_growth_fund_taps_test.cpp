// The city growth fund in the store, played by taps against the local server: the permanent
// events tab shows the fund's milestones locked until the fund's pack is bought; the purchase
// goes through the server's check, and once the server has delivered the pack the reached
// milestones are claimable; a claim gives the milestone's gold, a refused claim leaves the row
// claimable with the failure toast, and an unreached milestone only explains itself. The monster
// fund's milestones are the monster levels the player has defeated, which its sub-tab's dot counts,
// and each of its rows names the monster of its level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/growth/growth_funds.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/sections/ui_growth_fund_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::integration {
namespace {

using store::ClaimedStatus;
using store::GrowthFunds;

// The funds' world and its helpers; each case starts the game once its own world is in place.
class GrowthFundTaps : public StoreTapsTest {
  protected:
    bool OpenPermanentEvents() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        const bool shown = Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
        return shown && Pump([] {
                   return Store()->CurrentTab == StoreTab::PermanentEvents ||
                          !PlayerInput::TapIfReached(Store()->Object().Path() +
                                                     "/Tabs/Tab - Permanent Events");
               }) &&
               Store()->CurrentTab == StoreTab::PermanentEvents;
    }
    static UIGrowthFundSection* Fund(GrowthFunds::Fund kind = GrowthFunds::Fund::City) {
        return UIGrowthFundSection::Find(kind);
    }
    static UIComponentPermanentEventRewardRow* Row(std::uint32_t level,
                                                   GrowthFunds::Fund kind = GrowthFunds::Fund::City) {
        UIGrowthFundSection* fund = Fund(kind);
        if (fund == nullptr) return nullptr;
        for (const auto& row : fund->_rewardRows) {
            if (row.Get() != nullptr && row->_currentLevel == level && row->Object().ActiveInHierarchy())
                return row.Get();
        }
        return nullptr;
    }
    static bool RowIs(std::uint32_t level, ClaimedStatus status,
                      GrowthFunds::Fund kind = GrowthFunds::Fund::City) {
        const UIComponentPermanentEventRewardRow* row = Row(level, kind);
        return row != nullptr && row->RewardStatus == status;
    }
    JsonObject CityFund() const { return dev.State().at("growthFunds").at("growthFund").as_object(); }
};

class StoreGrowthFundTapsTest : public GrowthFundTaps {
  protected:
    StoreGrowthFundTapsTest() { StartGame(); }
};

// The monster fund, owned, with monsters up to level 18 defeated.
class StoreMonsterFundTapsTest : public GrowthFundTaps {
  protected:
    StoreMonsterFundTapsTest() { StartGame(); }
    ~StoreMonsterFundTapsTest() override { texts::SetTermLookup({}); }
    bool OpenMonsterFund() {
        if (!OpenPermanentEvents()) return false;
        const std::string subTab = Store()->Object().Path() + "/Sub Tabs/Sub Tab - Monster Growth";
        return Pump([&] {
            const UIGrowthFundSection* fund = Fund(GrowthFunds::Fund::Monster);
            return (fund != nullptr && fund->Object().ActiveInHierarchy()) ||
                   !PlayerInput::TapIfReached(subTab);
        });
    }
    ScopedFixtureFile monster_{"scenarios/store-monster-fund.json", "monster-fund.json"};
};

TEST_F(StoreGrowthFundTapsTest, TheFundIsBoughtAndItsReachedMilestonesClaimed) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenPermanentEvents());
    // Not bought: every milestone locked, the castle (level 8) has reached 5 and 8.
    ASSERT_TRUE(
        Pump([] { return RowIs(5, ClaimedStatus::Unavailable) && RowIs(10, ClaimedStatus::Unavailable); }));
    EXPECT_TRUE(Row(5)->_lock.Get() != nullptr && !Row(5)->_lock->Object().ActiveSelf());
    EXPECT_TRUE(Row(10)->_lock->Object().ActiveSelf());
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    ASSERT_TRUE(PlayerInput::Tap(Fund()->_buyButton->Object()));
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "50") return true;
        return false;
    })) << "the platform's purchase went through";
    EXPECT_FALSE(GameManager::playerHasGrowthFundPack) << "owned only once the server delivered";
    JsonObject body;
    body["packId"] = 50;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    ASSERT_TRUE(
        Pump([] { return RowIs(5, ClaimedStatus::Available) && RowIs(8, ClaimedStatus::Available); }));
    EXPECT_TRUE(RowIs(10, ClaimedStatus::Unavailable));
    EXPECT_FALSE(Fund()->_buyButton->Object().ActiveSelf());

    // A claim of a reached milestone: its gold, and the row claimed.
    const std::int64_t gold = dev.State().at("gold").as_int64();
    ASSERT_TRUE(PlayerInput::Tap(Row(5)->_claimButton->Object()));
    ASSERT_TRUE(Pump([] { return RowIs(5, ClaimedStatus::Claimed); }));
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold + 500);
    EXPECT_EQ(boost::json::serialize(dev.Requests(GrowthFunds::kCollectRoute).back()), R"({"level":5})");
    EXPECT_TRUE(Row(5)->_claimedLabel->Object().ActiveSelf());

    // A refused claim: the failure toast, the row still claimable, nothing claimed on the server.
    JsonObject refusal;
    refusal["code"] = 500;
    dev.Reply(GrowthFunds::kCollectRoute, refusal);
    ASSERT_TRUE(PlayerInput::Tap(Row(8)->_claimButton->Object()));
    ASSERT_TRUE(Pump([] { return Toasted("Please try again later") || Toasted("PleaseTryAgainLater"); }));
    EXPECT_TRUE(RowIs(8, ClaimedStatus::Available));
    EXPECT_EQ(CityFund().at("claimed").as_array().size(), 1u);

    // The unreached milestone explains itself and sends nothing.
    const std::size_t sent = dev.Requests(GrowthFunds::kCollectRoute).size();
    ASSERT_TRUE(PlayerInput::Tap(Row(10)->_claimButton->Object()));
    ASSERT_TRUE(Pump([] { return Toasted("Not reached yet"); }));
    EXPECT_EQ(dev.Requests(GrowthFunds::kCollectRoute).size(), sent);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

// The fund's pack no longer among the client's offers while its section shows (by hand here: the
// section gives way in the same step that takes in the server's new list, so no tap meets this):
// its buy button shows the purchase-not-completed toast and buys nothing.
TEST_F(StoreGrowthFundTapsTest,
       TheBuyButtonOfAFundWhosePackIsNoLongerOfferedShowsThePurchaseNotCompletedToast) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenPermanentEvents());
    ASSERT_TRUE(Pump([] { return Fund() != nullptr && Fund()->Object().ActiveInHierarchy(); }));
    std::erase_if(Game::Instance().m_InAppPurchaseStoreItems,
                  [](const auto& pack) { return pack && pack->ProductBackEndId == "50"; });
    Fund()->RefreshEvent();
    const std::size_t intents = dev.Requests(store::kAddIntentRoute).size();
    ASSERT_TRUE(PlayerInput::Tap(Fund()->_buyButton->Object()));
    EXPECT_TRUE(Pump([] { return Toasted(texts::Term("PurchaseNotCompletedTitle")); }));
    EXPECT_TRUE(Toasted(texts::Term("PurchaseNotCompletedMessage")));
    EXPECT_TRUE(store::PackPurchase::AwaitingDelivery().empty());
    EXPECT_EQ(dev.Requests(store::kAddIntentRoute).size(), intents);
    EXPECT_FALSE(GameManager::playerHasGrowthFundPack);
}

// The first visit of the fund's section marks it for the player ("GrowthCapitalEvent_" and the
// player's id), once: a later visit finds the mark.
TEST_F(StoreGrowthFundTapsTest, TheFirstVisitMarksTheSectionForThePlayer) {
    ASSERT_TRUE(StoreLoaded());
    const std::string mark = "GrowthCapitalEvent_" + std::to_string(Game::Instance().m_User->Id);
    EXPECT_FALSE(Settings::Instance().HasKey(mark));
    ASSERT_TRUE(OpenPermanentEvents());
    ASSERT_TRUE(Pump([] { return Fund() != nullptr && Fund()->Object().ActiveInHierarchy(); }));
    EXPECT_TRUE(Settings::Instance().HasKey(mark));
    EXPECT_EQ(Settings::Instance().GetInt(mark, 0), 1);
    EXPECT_FALSE(
        Settings::Instance().HasKey("MonsterGrowthEvent_" + std::to_string(Game::Instance().m_User->Id)))
        << "the monster fund's section was not visited";
}

TEST_F(StoreMonsterFundTapsTest, TheMonsterLevelsDefeatedAreClaimedWithTheSubTabsCount) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenPermanentEvents());
    const std::string subTab = Store()->Object().Path() + "/Sub Tabs/Sub Tab - Monster Growth";
    constexpr GrowthFunds::Fund kMonster = GrowthFunds::Fund::Monster;
    ASSERT_TRUE(Pump([&] {
        const UIGrowthFundSection* fund = Fund(kMonster);
        return (fund != nullptr && fund->Object().ActiveInHierarchy()) || !PlayerInput::TapIfReached(subTab);
    }));
    // Levels 6 and 18 defeated: claimable; 19 not yet.
    ASSERT_TRUE(Pump([] {
        return RowIs(6, ClaimedStatus::Available, kMonster) && RowIs(18, ClaimedStatus::Available, kMonster);
    }));
    EXPECT_TRUE(RowIs(19, ClaimedStatus::Unavailable, kMonster));
    const auto subTabDot = [&]() -> const UIComponentRedDot* {
        const SceneObject* dot = PlayerInput::Find(subTab + "/Red Dot");
        return dot != nullptr ? dot->GetComponent<UIComponentRedDot>() : nullptr;
    };
    ASSERT_TRUE(Pump([&] {
        const UIComponentRedDot* dot = subTabDot();
        return dot != nullptr && dot->_canvas->Enabled() && dot->Count() == 2;
    })) << "two milestones to claim";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    const std::int64_t gold = dev.State().at("gold").as_int64();
    ASSERT_TRUE(PlayerInput::Tap(Row(18, kMonster)->_claimButton->Object()));
    ASSERT_TRUE(Pump([] { return RowIs(18, ClaimedStatus::Claimed, kMonster); }));
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold + 900);
    EXPECT_EQ(boost::json::serialize(dev.Requests(GrowthFunds::kCollectMonsterRoute).back()),
              R"({"level":18})");

    // A level-19 monster falls while the section shows: its milestone opens at once.
    JsonObject killed;
    killed["level"] = 19;
    dev.Push("onRefreshKilledMonster", killed);
    EXPECT_TRUE(Pump([] { return RowIs(19, ClaimedStatus::Available, kMonster); }));
}

// The map as the local world's would be with monsters of the fund's levels (its own knows levels 1
// to 3): an ogre up to level 6, a wraith up to 18, a dragon above; the rest is the map's answer.
class FundLevelsMap final : public MapMonstersPort {
  public:
    explicit FundLevelsMap(const MapMonstersPort& map) : map_(map) {}
    MonsterType MonsterTypeOfLevel(std::int32_t level, bool isSuperKingdom) const override {
        if (isSuperKingdom) return map_.MonsterTypeOfLevel(level, isSuperKingdom);
        return level <= 6 ? MonsterType::Ogre : level <= 18 ? MonsterType::Wraith : MonsterType::Dragon;
    }
    std::string FortName(std::int32_t type, std::int32_t level, EventTheme theme,
                         std::int32_t typeId) const override {
        return map_.FortName(type, level, theme, typeId);
    }
    std::int32_t LastKilledNormalMonsterLevel() const override { return map_.LastKilledNormalMonsterLevel(); }
    std::int32_t LastKilledMonsterLevelHere() const override { return map_.LastKilledMonsterLevelHere(); }
    std::string FortUISpriteName(std::int32_t type, std::int32_t level, EventTheme theme) const override {
        return map_.FortUISpriteName(type, level, theme);
    }

  private:
    const MapMonstersPort& map_;
};

// A language whose milestone text names the monster: each row names the monster of its level in the
// current theme, as the event rows do, and no placeholder is left.
TEST_F(StoreMonsterFundTapsTest, EachRowNamesTheMonsterOfItsLevel) {
    texts::SetTermLookup([](std::string_view key, bool fixRightToLeft) {
        if (key == "DefeatMonsterLevel") return std::string("Defeat the {MONSTER} of level {LEVEL}");
        return Localization::Instance().Get(key, fixRightToLeft);
    });
    ASSERT_TRUE(StoreLoaded());
    FundLevelsMap map(Ports::Get<MapMonstersPort>());
    testing::ScopedPort<MapMonstersPort> mapPort(map);
    ASSERT_TRUE(OpenMonsterFund());
    constexpr GrowthFunds::Fund kMonster = GrowthFunds::Fund::Monster;
    const struct {
        std::uint32_t level;
        const char* text;
    } cases[] = {
        {6, "Defeat the Ogre of level <b>6</b>"},
        {18, "Defeat the Wraith of level <b>18</b>"},
        {19, "Defeat the Dragon of level <b>19</b>"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Pump([&] { return Row(c.level, kMonster) != nullptr; })) << c.level;
        EXPECT_EQ(Row(c.level, kMonster)->_description->text, c.text);
    }
}

}  // namespace
}  // namespace bluegray::integration
