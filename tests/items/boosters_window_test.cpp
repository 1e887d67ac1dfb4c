// The boosters window and the player buffs modal in a main scene, driven as a player would: the rows
// of each tab on a fixture of running boosts and owned items, the row texts and countdowns, a
// permanent boost's text, the get button into the specific inventory, and the buffs' totals.
#include "items/ui/ui_window_boosters.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/item_map_port.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/bonuses.hpp"
#include "model/items/item.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using Tab = UIWindowBoosters::Tab;

// 401 a construction speed boost item (sold only for a time), 402 a training capacity boost (sold in
// the VIP shop), 107 the winter castle skin.
constexpr const char* kItems = R"({
  "401": {"category": "constructionSpeedBooster", "seconds": 3600, "bonusValue": 20},
  "402": {"category": "trainingCapacityBooster", "seconds": 3600, "bonusValue": 10},
  "107": {"category": "castleSkin", "type": "winter", "seconds": 172800, "bonusValue": 5}
})";

// Loads the three items above and marks the game as loaded. The destructor undoes what the tests
// put into Game, except the active skin, which the test that sets it clears itself.
class BoostersWindowTest : public testing::ItemWindowsTest {
  protected:
    BoostersWindowTest() {
        items.ItemDetails(boost::json::parse(kItems));
        Game::Instance().GameLoaded = true;
    }
    ~BoostersWindowTest() override {
        Game& game = Game::Instance();
        game.ActiveBoosts.clear();
        game.GameLoaded = false;
        game.m_User = nullptr;
    }

    // Opens the window, lets six steps pass and takes whatever screen is then current. The result
    // is null if that is another screen, so tests assert on it before going on.
    UIWindowBoosters* Open() {
        items_windows::OpenWindowBoosters(0);
        Steps(6);
        window = dynamic_cast<UIWindowBoosters*>(Screens()->Current.Get());
        return window;
    }
    static void Run(std::shared_ptr<Booster> booster) {
        Game::Instance().ActiveBoosts.push_back(std::move(booster));
    }
    // Reads the window's data and not its cell views, so rows scrolled out of sight are included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const BoosterUiData& row : window->_data) names.push_back(row.BoosterName);
        return names;
    }
    // Finds the row by name and scrolls to it before asking for its view. Returns null if the row
    // is not listed. Tests fetch the view again after a reload, because a view obtained earlier
    // may no longer show the same row.
    UIBoosterItem* Row(const std::string& name) {
        for (std::size_t i = 0; i < window->_data.size(); ++i) {
            if (window->_data[i].BoosterName != name) continue;
            window->_scroller->JumpToDataIndex(static_cast<std::int32_t>(i));
            return dynamic_cast<UIBoosterItem*>(
                window->_scroller->GetCellViewAtDataIndex(static_cast<std::int32_t>(i)));
        }
        return nullptr;
    }

    // Set by Open and null before it. Names and Row use it unchecked, so they may be called only
    // after Open succeeded.
    UIWindowBoosters* window = nullptr;
};

// Starts with nothing owned or running, then gives the player items and boosts and loads the view
// again, so the same tab shows both what is left out and what brings it in.
TEST_F(BoostersWindowTest, TheTownTabListsWhatThePlayerCanHave) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(window->_currentTab, UIWindowBoosters::Tab::Town);
    EXPECT_FALSE(window->_expertiseToggle->Object().ActiveSelf()) << "outside an alliance";
    EXPECT_FALSE(window->_globalBuffsToggle->Object().ActiveSelf()) << "no event-wide buffs";
    // Not listed: monument, kingdom pass and war frenzy boosts that do not run, the boosts sold
    // only for a time or only in the VIP shop that the player cannot have.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"peaceShield", "foodProductionBooster", "woodProductionBooster",
                                        "stoneProductionBooster", "ironProductionBooster",
                                        "silverProductionBooster", "upkeepReductionBooster"}));
    UIBoosterItem* shield = Row("peaceShield");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->_title->text, "peaceShieldTitle");
    EXPECT_EQ(shield->_description->text, "peaceShieldDescription");
    EXPECT_FALSE(shield->_timer->ActiveSelf()) << "not running";
    EXPECT_TRUE(shield->_getButton->Object().ActiveSelf());

    // Owned, running and the VIP-shop boosts appear once the player can have them.
    Own({{401, 1}, {402, 1}});
    // A booster made from a value and a name has no end time. In the four-argument form the
    // seconds come first: 3600 left with a bonus of 25.
    Run(std::make_shared<Booster>(10u, "allianceDonationsCapacity"));
    Run(std::make_shared<Booster>(3600u, 25u, "foodProductionBooster", false));
    Run(std::make_shared<Booster>(0u, "warFrenzyBooster"));
    // Rebuilds the rows from the changed state while the window stays open.
    window->LoadView();
    Steps(1);
    const std::vector<std::string> names = Names();
    // Checks only that these rows are there, not where they stand.
    for (const char* name : {"constructionSpeedBooster", "trainingCapacityBooster",
                             "allianceDonationsCapacity", "warFrenzyBooster"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    // The unit depends on the booster: donations add a flat +10, while food production shows 25%.
    EXPECT_EQ(Row("allianceDonationsCapacity")->_title->text, "allianceDonationsCapacityTitle +10");
    UIBoosterItem* food = Row("foodProductionBooster");
    EXPECT_EQ(food->_title->text, "foodProductionBoosterTitle 25%");
    EXPECT_TRUE(food->_timer->ActiveSelf());
    EXPECT_EQ(food->_timeLeft->text, Utils::FormatTimeShort(3600.0f));
    UIBoosterItem* frenzy = Row("warFrenzyBooster");
    EXPECT_EQ(frenzy->_title->text, "warFrenzyBoosterTitle") << "war frenzy never shows a value";
    EXPECT_FALSE(frenzy->_getButton->Object().ActiveSelf());
}

// A permanent boost reports -1 seconds left: its row says so instead of counting down.
TEST_F(BoostersWindowTest, APermanentBoostShowsThePermanentTextNotACountdown) {
    Run(std::make_shared<Booster>(15u, "peaceShield"));
    ASSERT_NE(Open(), nullptr);
    UIBoosterItem* shield = Row("peaceShield");
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->_timer->ActiveSelf());
    EXPECT_EQ(shield->_timeLeft->text, "CastleSkinPermanent");
    // Gives the countdown many steps in which it could overwrite the text.
    Steps(25);
    EXPECT_EQ(shield->_timeLeft->text, "CastleSkinPermanent") << "no tick replaces it";

    // A boost sold only for a time is listed while it runs for good, none of its items owned.
    Run(std::make_shared<Booster>(20u, "constructionSpeedBooster"));
    window->LoadView();
    Steps(1);
    // The reload rebuilt the rows, so this row is looked up anew. Its value of 20 comes from the
    // running booster, as no item 401 is owned.
    UIBoosterItem* construction = Row("constructionSpeedBooster");
    ASSERT_NE(construction, nullptr);
    EXPECT_EQ(construction->_title->text, "constructionSpeedBoosterTitle 20%");
    EXPECT_EQ(construction->_timeLeft->text, "CastleSkinPermanent");
}

TEST_F(BoostersWindowTest, TheTroopsTabAndTheExpertiseTabInAnAlliance) {
    // A nonzero allianceId in the login data puts the user in an alliance. It is set before the
    // window opens, and the expertise toggle is then visible.
    User& user = Game::Instance().SetUserFromLogin(boost::json::parse(R"({"id": 7, "allianceId": 12})"));
    ASSERT_TRUE(user.IsInAlliance());
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(window->_expertiseToggle->Object().ActiveSelf());
    // Tap reports whether the press got through, so a hidden or blocked toggle fails here instead
    // of in the row checks below.
    ASSERT_TRUE(PlayerInput::Tap(window->_troopsToggle->Object()));
    Steps(1);
    EXPECT_EQ(window->_currentTab, UIWindowBoosters::Tab::Troops);
    const std::vector<std::string> troops = Names();
    EXPECT_EQ(troops.front(), "gatheringSpeedBooster") << "monuments without a running boost are left out";
    EXPECT_EQ(std::count(troops.begin(), troops.end(), "castleSkin"), 0)
        << "the default skin and no skin owned";

    ASSERT_TRUE(PlayerInput::Tap(window->_expertiseToggle->Object()));
    Steps(1);
    EXPECT_EQ(window->_currentTab, UIWindowBoosters::Tab::Expertise);
    ASSERT_FALSE(window->_data.empty());
    UIBoosterItem* first = Row(window->_data.front().BoosterName);
    ASSERT_NE(first, nullptr);
    // Expertise rows offer information in place of the get button, since these boosts do not come
    // from items.
    EXPECT_TRUE(first->_infoButton->Object().ActiveSelf());
    EXPECT_FALSE(first->_getButton->Object().ActiveSelf());
}

// A super-wonder event runs with one event-wide buff, and the castle stands outside the super
// kingdom.
class SuperWonderBuffs final : public GlobalBuffsPort {
  public:
    bool HasGlobalBuffs() const override { return true; }
    bool IsSuperWonderBuffs() const override { return true; }
    bool ShowsSuperKingdomButton() const override { return outside; }
    // The test switches this to false to place the castle inside the super kingdom.
    bool outside = true;
};

// The map's way to the super kingdom.
class SuperKingdomMap final : public ItemMapPort {
  public:
    void GoToSuperKingdom() override { ++wentThere; }
    int wentThere = 0;
};

TEST_F(BoostersWindowTest, TheEventBuffTabHasItsInfoRowItsBuffsWithoutGetButtonsAndTheWayThere) {
    // The doubles are declared before the scoped ports that refer to them, so the ports are
    // withdrawn first when the test ends.
    SuperWonderBuffs port;
    SuperKingdomMap map;
    testing::ScopedPort<GlobalBuffsPort> buffs{port};
    testing::ScopedPort<ItemMapPort> way{map};
    // This is the shared catalogue itself, not a copy. The entry added here is taken off again at
    // the end of the test.
    BoosterCatalogue::Entries& catalogue = BoosterCatalogue::BoosterItemsData();
    catalogue.push_back(
        std::make_shared<BoosterItemData>("troopAttack", "troopAttackBuff", Tab::GlobalBuffs));
    Run(std::make_shared<Booster>(600u, 5u, "troopAttackBuff", true));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(window->_globalBuffsToggle->Object().ActiveSelf());
    EXPECT_EQ(window->_globalBuffsLabel->text, "SuperWonderWonderName");
    ASSERT_TRUE(PlayerInput::Tap(window->_globalBuffsToggle->Object()));
    Steps(1);
    EXPECT_EQ(window->_currentTab, Tab::GlobalBuffs);
    // Info and Button are rows without a booster: the first and the last row around the event's
    // buffs.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Info", "troopAttackBuff", "Button"}));
    UIBoosterItem* info = Row("Info");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->_customInfoArea->ActiveSelf());
    EXPECT_FALSE(info->_boosterArea->ActiveSelf());
    EXPECT_EQ(info->_customDescription->text, "SwBuffsTabInfo");
    UIBoosterItem* buff = Row("troopAttackBuff");
    ASSERT_NE(buff, nullptr);
    // The text key is built from the booster's name with its first letter raised: SwBuffs,
    // TroopAttackBuff, Title. The value of 5 follows as a percentage.
    EXPECT_EQ(buff->_title->text, "SwBuffsTroopAttackBuffTitle 5%");
    EXPECT_EQ(buff->_description->text, "SwBuffsTroopAttackBuffDescription");
    EXPECT_FALSE(buff->_getButton->Object().ActiveSelf()) << "event buffs are not for sale";
    UIBoosterItem* button = Row("Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(button->_goToSuperWonderButton->Object()));
    EXPECT_EQ(map.wentThere, 1);

    // Inside the super kingdom there is no way there to offer.
    port.outside = false;
    // The window is closed and opened anew so that its rows are built with the changed answer. It
    // does not reopen on the buffs tab by itself here, so the toggle is tapped again.
    Screens()->HideAll();
    Steps(4);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(window->_globalBuffsToggle->Object()));
    Steps(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Info", "troopAttackBuff"}));
    // Takes off the entry added above, so later tests find the catalogue as it was.
    catalogue.pop_back();
}

// The castle shows the winter skin (107) for good, then until a day from now.
TEST_F(BoostersWindowTest, TheCastleSkinRowShowsTheSkinAndItsTime) {
    auto skin = std::make_shared<ActiveSkin>();
    skin->SkinItemId = "107";
    skin->IsDefaultSkin = false;
    skin->IsPermanent = true;
    // Game and the test share one ActiveSkin object, so the later changes through skin reach the
    // window without setting it again.
    Game::Instance().ActiveSkin = skin;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(window->_troopsToggle->Object()));
    Steps(1);
    UIBoosterItem* row = Row("castleSkin");
    ASSERT_NE(row, nullptr);
    // The row takes its title from the skin's item and not from a booster text key.
    EXPECT_EQ(row->_title->text, items.GetItem(107)->GetTitle());
    EXPECT_EQ(row->_icon->spriteName, "fort_winter_icon");
    EXPECT_TRUE(row->_timer->ActiveSelf());
    EXPECT_EQ(row->_timeLeft->text, "CastleSkinPermanent");

    skin->IsPermanent = false;
    // 24 hours are 86400 seconds, the figure the row's time is compared with below. IsPermanent
    // has to be false as well, or the row would keep the permanent text.
    skin->ExpireDate = Clock::UtcNow() + std::chrono::hours(24);
    window->LoadView();
    Steps(1);
    row = Row("castleSkin");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_timeLeft->text, Utils::FormatTimeShort(86400.0f));
    // The fixture's destructor does not reset the skin, so it is cleared here.
    Game::Instance().ActiveSkin = nullptr;
}

TEST_F(BoostersWindowTest, GetOpensTheSpecificInventoryOnTheBoostersItems) {
    // Puts item 401 on sale, which gives the inventory one item to list although the player owns
    // none.
    Sell({{401, 30}});
    Run(std::make_shared<Booster>(3600u, 20u, "constructionSpeedBooster", false));
    ASSERT_NE(Open(), nullptr);
    UIBoosterItem* row = Row("constructionSpeedBooster");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(row->_getButton->Object()));
    Steps(4);
    auto* inventory = dynamic_cast<UIWindowSpecificInventory*>(Screens()->Current.Get());
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->_windowType, UIWindowSpecificInventory::WindowType::Boosters);
    EXPECT_EQ(inventory->_itemType, "constructionSpeedBooster");
    // Asserted before the first element is read. Exactly one item means that the other items, 402
    // and 107, were filtered out.
    ASSERT_EQ(inventory->_data.size(), 1u);
    EXPECT_EQ(inventory->_data[0]->IntegerId(), 401);
}

TEST_F(BoostersWindowTest, ThePlayerBuffsShowEachTotalTruncatedWithItsUnit) {
    // The keys are bonus types and the values their totals. Type 1 is shown in percent and type 60
    // in seconds; type 2 is absent from the data and counts as 0.
    Bonuses::Publish(std::make_shared<Bonuses>(boost::json::parse(R"({"1": 12, "60": 30})")));
    EXPECT_EQ(UIModalPlayerBuffs::ValueText(1), "12%");
    EXPECT_EQ(UIModalPlayerBuffs::ValueText(60), "30 Seconds");
    EXPECT_EQ(UIModalPlayerBuffs::ValueText(2), "0%");

    // The modal lists every category's header and types once, and refreshes the values when shown
    // again.
    Screens()->ShowScreen(UIModalPlayerBuffs::kScreenName, false);
    Steps(6);
    auto* modal = dynamic_cast<UIModalPlayerBuffs*>(Screens()->Current.Get());
    ASSERT_NE(modal, nullptr);
    std::size_t types = 0;
    // Adds up the types over all categories. _rows holds one entry for each type and none for the
    // headers, so the two numbers must be equal.
    for (const auto& [category, list] : BonusTypes::Categories()) types += list.size();
    ASSERT_EQ(modal->_rows.size(), types);
    ASSERT_FALSE(modal->_container->Children().empty());
    // The container's first child is the header of the first category, ahead of that category's
    // rows.
    EXPECT_EQ(modal->_container->Children().front()->GetComponentInChildren<Text>()->text,
              "BoostsMenuEconomySpeed");
    // Finds the label of a type by searching the rows. A missing type gives "(none)", which fails
    // the comparison with a readable text.
    const auto valueOf = [modal](std::int32_t type) {
        for (const auto& [label, rowType] : modal->_rows) {
            if (rowType == type) return label->text;
        }
        return std::string("(none)");
    };
    EXPECT_EQ(valueOf(1), "12%");
    // The new totals are published while the modal is open, and then it is hidden and shown again.
    // The row count must stay the same: a second build would double it.
    Bonuses::Publish(std::make_shared<Bonuses>(boost::json::parse(R"({"1": 40})")));
    Screens()->HideAll();
    Steps(6);
    Screens()->ShowScreen(UIModalPlayerBuffs::kScreenName, false);
    Steps(6);
    EXPECT_EQ(modal->_rows.size(), types) << "built once";
    EXPECT_EQ(valueOf(1), "40%");
    // Publishes empty totals, because the bonuses are shared and would otherwise carry over into
    // later tests.
    Bonuses::Publish(std::make_shared<Bonuses>());
}

}  // namespace
}  // namespace bluegray
