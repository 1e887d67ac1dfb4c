// The monster popup's rules: the reachable monster level, the other kingdom's disabled action, the
// fort's rally button in the super kingdom, the rally checks' first toast with the capacity notice,
// the fort expiry line, and the loot a monster or fort may give by the running events.
#include "map/popups/ui_modal_monster.hpp"
#include "model/config/config_tables.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/shop_event.hpp"
#include "model/state/texts.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/items_port.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bluegray {
namespace {

namespace mp = monster_popup;

class MonsterPopupRulesTest : public ::testing::Test {
  protected:
    MonsterPopupRulesTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    ~MonsterPopupRulesTest() override { texts::SetTermLookup({}); }
};

TEST_F(MonsterPopupRulesTest, MonsterLevelAndKingdom) {
    struct Case {
        std::int32_t level;
        bool sameKingdom;
        bool actionShown;
        bool actionEnabled;
        std::string info;
    };
    const std::vector<Case> cases{
        {6, true, true, true, ""},
        {7, true, false, true, "MonsterLevelNotReachedDynamic"},
        // Another kingdom: a disabled attack and no level text.
        {7, false, true, false, ""},
    };
    for (const Case& c : cases) {
        mp::Target target;
        target.level = c.level;
        target.lastKilledLevel = 5;
        target.sameKingdom = c.sameKingdom;
        target.name = "Ogre";
        const mp::View view = mp::Describe(target);
        EXPECT_EQ(view.actionTerm, "Attack");
        EXPECT_EQ(view.actionShown, c.actionShown) << c.level;
        EXPECT_EQ(view.actionEnabled, c.actionEnabled) << c.level;
        EXPECT_EQ(view.info, c.info) << c.level;
        EXPECT_FALSE(view.helpShown);
    }
}

// The title names the record's monster; the description and the level line the themed monster.
TEST_F(MonsterPopupRulesTest, MonsterTextsNameTheThemedMonster) {
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key) + ": {MONSTER} {LEVEL}"; });
    mp::Target target;
    target.level = 7;
    target.lastKilledLevel = 5;
    target.name = "Wraith";
    target.themedName = "Pumpkin Wraith";
    const mp::View view = mp::Describe(target);
    EXPECT_EQ(view.title, "MonsterLevelTitlePopUp: Wraith 7");
    EXPECT_EQ(view.description, "ChanceToGetItemsDynamic: Pumpkin Wraith {LEVEL}");
    EXPECT_EQ(view.info, "MonsterLevelNotReachedDynamic: Pumpkin Wraith 6");
}

TEST_F(MonsterPopupRulesTest, FortRallyButtonAndTexts) {
    mp::Target fort;
    fort.isFort = true;
    fort.fortType = 1;
    fort.level = 3;
    fort.name = "Keep";
    fort.superKingdom = true;
    EXPECT_FALSE(mp::Describe(fort).actionEnabled);  // the super-wonder event has not started
    fort.superWonderActive = true;
    const mp::View view = mp::Describe(fort);
    EXPECT_TRUE(view.actionEnabled);
    EXPECT_EQ(view.actionTerm, "Rally");
    EXPECT_EQ(view.description, "MonsterFortPopupDescriptionDynamic");
    EXPECT_EQ(view.info, "MonsterFortPopupRecommendedTroops");
    fort.fortType = 4;
    EXPECT_EQ(mp::Describe(fort).title, "Keep");
    EXPECT_TRUE(mp::Describe(fort).helpShown);
    fort.fortType = 20;
    EXPECT_EQ(mp::Describe(fort).description, "FortsAssaultGenericPopupDescription");
}

TEST_F(MonsterPopupRulesTest, RallyChecksFirstToastAndTheCapacityNotice) {
    struct Case {
        mp::RallyState state;
        bool ok;
        std::string toast;
        bool capacity;
    };
    const std::vector<Case> cases{
        {{true, 77, false, false, 1}, true, "", false},
        {{false, 0, true, true, 0}, false, "RallyPointNoBuildingTitle", true},
        {{true, 0, false, false, 2}, false, "RallyJoinAlliancePopUpTitle", false},
        {{true, 77, true, false, 2}, false, "OneRallyPerPlayerTitle", false},
        {{true, 77, false, true, 2}, false, "OneRallyPerPlayerPerAllianceTitle", false},
        // No slot left is fewer than one, a negative count included.
        {{true, 77, false, false, -1}, false, "", true},
    };
    for (const Case& c : cases) {
        const mp::RallyCheck check = mp::CanRally(c.state);
        EXPECT_EQ(check.ok, c.ok) << c.toast;
        EXPECT_EQ(check.toastTitle, c.toast);
        EXPECT_EQ(check.capacityNotice, c.capacity) << c.toast;
    }
}

TEST_F(MonsterPopupRulesTest, ExpiryLine) {
    EXPECT_EQ(mp::ExpiryText(0), "");
    EXPECT_EQ(mp::ExpiryText(-3), "");
    EXPECT_EQ(mp::ExpiryText(65), "ExpiresIn: 01:05");
}

// The catalogue of the loot tests: the ids it knows, by text or number.
struct MonsterLootItems : ItemsPort {
    std::set<std::string> known;
    std::shared_ptr<Item> GetItem(const std::string& id) override {
        if (!known.contains(id)) return nullptr;
        auto item = std::make_shared<Item>();
        item->SetId(id);
        return item;
    }
    std::shared_ptr<Item> GetItem(std::int32_t id) override { return GetItem(std::to_string(id)); }
};

// An event that offers its prize (item 500) for each kill origin it is asked about.
struct MonsterLootEvent : GameEvent {
    std::vector<EventLootOrigin> asked;
    EventState State() const override { return EventState::Active; }
    void GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& list,
                                    EventLootOrigin origin) override {
        asked.push_back(origin);
        auto item = std::make_shared<Item>();
        item->SetId("500");
        list.push_back(std::move(item));
    }
};

class MonsterPopupLootTest : public MonsterPopupRulesTest {
  protected:
    MonsterPopupLootTest() : clock_(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56)) {
        items_.known = {"31", "32", "900"};
        Game::AllianceGifts.clear();
        JsonNode gifts = boost::json::parse(R"({"4": {"level": 2, "icon": "gift_gold"}, "2": {"level": 2},
                                                 "1": {"level": 1}})");
        for (const auto& [type, value] : gifts.as_object())
            Game::AllianceGifts.insert_or_assign(AllianceGiftItem(value, std::stoi(std::string(type))));
    }
    ~MonsterPopupLootTest() override {
        Game::AllianceGifts.clear();
        Game::Instance().m_GameEvents.clear();
        Game::Instance().ShopEvents.reset();
        Game::Instance().ResetGameData();
    }
    std::shared_ptr<MonsterLootEvent> AddEvent(const std::string& type, std::chrono::hours startedAgo,
                                               std::chrono::hours endsIn) {
        auto event = std::make_shared<MonsterLootEvent>();
        event->Type = type;
        const auto now = Clock::ServerNow();
        event->StartDate = now - startedAgo;
        event->FinishDate = event->ClaimByDate = now + endsIn;
        event->EventTheme = EventTheme::Halloween;
        Game::Instance().m_GameEvents.push_back(event);
        return event;
    }
    void AddShopEvent(std::vector<std::int32_t> tokens) {
        auto shop = std::make_shared<ShopEvent>();
        const auto now = Clock::ServerNow();
        shop->StartDate = now - std::chrono::hours(1);
        shop->FinishDate = shop->CollectFinishDate = now + std::chrono::hours(5);
        shop->TokenIDs = std::move(tokens);
        Game::Instance().ShopEvents.emplace().push_back(shop);
    }
    // Each cell as its item id or its title and icon.
    static std::vector<std::string> Cells(const mp::RewardsInput& input) {
        std::vector<std::string> out;
        for (const mp::RewardCell& cell : mp::CollectRewards(input))
            out.push_back(cell.item ? cell.item->Id() : cell.title + "/" + cell.icon);
        return out;
    }

    ScopedTestClock clock_;
    MonsterLootItems items_;
    testing::ScopedPort<ItemsPort> itemsPort_{items_};
};

TEST_F(MonsterPopupLootTest, AMonsterGivesTheCoinItsKnownItemsAndTheRunningEventsPrizes) {
    AddEvent("piggyBank", std::chrono::hours(1), std::chrono::hours(3));
    auto later = AddEvent("kill", std::chrono::hours(-2), std::chrono::hours(3));  // not started yet
    AddShopEvent({900});
    mp::RewardsInput monster;
    monster.level = 6;
    monster.rewardIds = {31, 77, 32};  // 77 is not in the catalogue
    EXPECT_EQ(Cells(monster),
              (std::vector<std::string>{"XPResource/xp_l", "Resources/resource_pack_l", "SpeedUp/speedup_l",
                                        "PiggyBankHalloweenCoinName/piggy_coin", "31", "32", "500"}));
    EXPECT_TRUE(later->asked.empty());
    // In the super kingdom: no coin, and the shop event's tokens after the events' prizes.
    monster.superKingdom = true;
    EXPECT_EQ(Cells(monster), (std::vector<std::string>{"XPResource/xp_l", "Resources/resource_pack_l",
                                                        "SpeedUp/speedup_l", "31", "32", "500", "900"}));
}

TEST_F(MonsterPopupLootTest, AFortGivesItsGiftItemsAndPrizesThenTheMonumentOrTheCoin) {
    auto piggy = AddEvent("piggyBank", std::chrono::hours(1), std::chrono::hours(3));
    auto special = AddEvent("specialFort", std::chrono::hours(1), std::chrono::hours(3));
    AddShopEvent({900});
    mp::RewardsInput fort;
    fort.isFort = true;
    fort.superKingdom = true;  // no tokens for a fort, even here
    fort.fortType = 1;
    fort.allianceGiftLevel = 2;
    fort.rewardIds = {32};
    // The gift of the lowest type of that level (type 2, which names no icon of its own).
    EXPECT_EQ(Cells(fort),
              (std::vector<std::string>{"XPResource/xp_l", "Resources/resource_pack_l", "SpeedUp/speedup_l",
                                        "AllianceGift/alliance_gift_type_2", "32", "500"}));
    EXPECT_TRUE(special->asked.empty());  // a special-fort event offers nothing for forts
    EXPECT_EQ(piggy->asked, (std::vector<EventLootOrigin>{EventLootOrigin::KillMonsterFort}));
    // Outside the super kingdom the coin comes last; a guardian with a monument shows that instead.
    fort.superKingdom = false;
    EXPECT_EQ(Cells(fort).back(), "PiggyBankHalloweenCoinName/piggy_coin");
    fort.fortType = 4;
    fort.monumentId = 11;
    fort.allianceGiftLevel = 3;  // no gift of that level
    const auto guardian = Cells(fort);
    ASSERT_EQ(guardian.size(), 6u);
    EXPECT_EQ(guardian.back().substr(guardian.back().find('/')), "/monument_icon");
}

}  // namespace
}  // namespace bluegray
