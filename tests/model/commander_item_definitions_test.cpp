// The commander item definitions, sets and purposes as the configuration gives them, and the
// player's owned equipment and supplies as the player data gives them: the level lookups and their
// sums, names and pictures, weights, set tiers, the owned records' JSON and their equip operations.
#include "model/config/commander_item_definitions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/config/queue_timer.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

// Six levels: level L costs L copies, 100 x L silver and 10 x L seconds, and runs 3600 x L seconds.
JsonNode SixLevels() {
    JsonObject levels;
    // Each level also carries the same two bonuses, 10 for type 5 and 4 for type 9, so an expected
    // weight does not depend on the level of the item.
    for (int l = 1; l <= 6; ++l) {
        levels[std::to_string(l)] = JsonObject{{"time", 10 * l},
                                               {"silver", 100 * l},
                                               {"requirements", l},
                                               {"duration", 3600 * l},
                                               {"bonuses", JsonObject{{"5", 10}, {"9", 4}}}};
    }
    return levels;
}

// Definitions, owned items and the term lookup are process-wide, so the destructor empties or
// restores each one a test may have filled. Tests assign the definitions themselves, because the
// owned records look up their item there.
class CommanderItemsTest : public ::testing::Test {
  protected:
    CommanderItemsTest() {
        // Answers known keys with a "T:" prefix and the rest with an empty text, which lets a test
        // tell a translated name from a key that was merely passed through.
        texts::SetTermLookup([](std::string_view key, bool) {
            return key == "AutoequipPurposeFight" || key.starts_with("EquipmentItem")
                       ? "T:" + std::string(key)
                       : std::string();
        });
    }
    ~CommanderItemsTest() override {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });  // the suite's
        Game& game = Game::Instance();
        game.EquipmentItemsDefinitions.reset();
        game.SupplyItemsDefinitions.reset();
        game.CommanderEquipmentItems.clear();
        game.CommanderSupplyItems.clear();
        game.CommanderSetsBonuses.clear();
    }
    // The maximum level is separate from the six levels in the table, so a test can ask for a
    // definition that promises more levels than it lists.
    static std::shared_ptr<EquipmentItem> Weapon(std::int32_t id = 3, std::int32_t maxLevel = 6) {
        return std::make_shared<EquipmentItem>(JsonNode(JsonObject{
            {"id", id}, {"type", "Weapon"}, {"set", 4}, {"maxLevel", maxLevel}, {"levels", SixLevels()}}));
    }
};

TEST_F(CommanderItemsTest, ADefinitionReadsItsKeysWithTheirDefaults) {
    const auto weapon = Weapon();
    // The configuration says "Weapon"; the type is kept in lower case, and other lookups, such as
    // the EquipmentType_weapon term, build on that form.
    EXPECT_EQ(weapon->ItemType, "weapon");
    EXPECT_EQ(weapon->Rarity, ItemRarity{2});  // no "rarity": Rare
    EXPECT_EQ(weapon->GetFrameSpriteName(), "frame-talent-rare");
    EXPECT_EQ(weapon->Set, 4);
    ASSERT_TRUE(weapon->Levels);
    EXPECT_EQ(weapon->Levels->size(), 6u);
    EXPECT_EQ(weapon->GetName(), "T:EquipmentItem3");
    EXPECT_EQ(weapon->GetDescription(), "T:EquipmentItem3Description");
    EXPECT_EQ(weapon->GetIconSpriteName(), "commander_equipment_3");

    // Covers the missing keys: without an id the item gets 0, and a level without bonuses has no
    // list at all, which is not the same as an empty one.
    const EquipmentItem bare(
        JsonNode(JsonObject{{"rarity", 4}, {"levels", JsonArray{JsonObject{{"time", 5}}}}}));
    EXPECT_EQ(bare.ItemId, 0);
    EXPECT_EQ(bare.GetFrameSpriteName(), "frame-talent-legendary");
    ASSERT_TRUE(bare.Levels);  // an array of levels reads as an object's values
    EXPECT_EQ(bare.Levels->front().UpgradeTime, 5);
    EXPECT_FALSE(bare.Levels->front().BonusesList);
    EXPECT_FALSE(EquipmentItem(JsonNode(JsonObject{})).Levels);

    const SupplyItem supply(JsonNode(JsonObject{{"id", 2}, {"duration", 60}, {"rarity", "x"}}));
    EXPECT_EQ(supply.GetIconSpriteName(), "commander_supplies_2");
    EXPECT_EQ(supply.Duration, 60);
    // A missing rarity and an unreadable one differ: the first falls back to 2, the second to 0,
    // with a different frame for each.
    EXPECT_EQ(supply.Rarity, ItemRarity{0});  // a rarity that is no number reads as 0 (logged)
    EXPECT_EQ(supply.GetFrameSpriteName(), "frame-talent-none");
}

// A level's bonuses are held in place when there is one and in a block of their own when there are
// more: each shape reads back whole, in document order, through copies and moves.
TEST_F(CommanderItemsTest, ALevelKeepsEveryBonusThroughCopiesAndMoves) {
    using Bonuses = std::vector<std::pair<std::int32_t, float>>;
    struct Case {
        const char* what;
        const char* level;
        // Tells an absent list from an empty one. A bonuses value of the wrong kind counts as
        // absent, while {} counts as present with nothing in it.
        bool present;
        Bonuses bonuses;
    };
    const Case cases[] = {
        {"no bonuses key", R"({"time": 5})", false, {}},
        {"bonuses not an object", R"({"bonuses": [1, 2]})", false, {}},
        {"an empty object", R"({"bonuses": {}})", true, {}},
        {"one bonus", R"({"bonuses": {"19": 3.5}})", true, {{19, 3.5f}}},
        {"two, in document order", R"({"bonuses": {"9": 4, "5": 10}})", true, {{9, 4.0f}, {5, 10.0f}}},
        {"a bad key among three",
         R"({"bonuses": {"7": 1, "x": 2, "-3": 0.25, "8": 9}})",
         true,
         {{7, 1.0f}, {-3, 0.25f}, {8, 9.0f}}},
    };
    for (const Case& c : cases) {
        // Takes each shape through copy construction, move construction and copy assignment. The
        // source of the move is not looked at again.
        const CommanderItemLevel read(boost::json::parse(c.level));
        CommanderItemLevel copy = read;
        CommanderItemLevel moved = std::move(copy);
        CommanderItemLevel assigned;
        assigned = moved;
        // The target already owns bonuses here, so the assignment has to replace them; a list that
        // appended would come out twice as long.
        assigned = read;  // over one that holds the same shape
        const CommanderItemLevel* levels[] = {&read, &moved, &assigned};
        for (const CommanderItemLevel* level : levels) {
            EXPECT_EQ(static_cast<bool>(level->BonusesList), c.present) << c.what;
            // The list is dereferenced in the absent cases as well, and there it is expected to
            // read as empty. In the row with the key "x" that one entry is dropped and its
            // neighbours keep their order, unlike the bonus table, which refuses the whole object
            // for a bad key.
            EXPECT_EQ(Bonuses(*level->BonusesList), c.bonuses) << c.what;
            EXPECT_EQ(level->BonusesList->size(), c.bonuses.size()) << c.what;
        }
    }
    // A level of many bonuses assigned over one of a single bonus, and back.
    CommanderItemLevel one(boost::json::parse(R"({"bonuses": {"1": 2}})"));
    const CommanderItemLevel many(boost::json::parse(R"({"bonuses": {"1": 2, "3": 4, "5": 6}})"));
    // Switches the target from the single in-place bonus to a separate block; the assignment from
    // a temporary below switches it back. A mistake in either change of shape would show as lost
    // or leftover entries.
    one = many;
    EXPECT_EQ(Bonuses(*one.BonusesList), (Bonuses{{1, 2.0f}, {3, 4.0f}, {5, 6.0f}}));
    one = CommanderItemLevel(boost::json::parse(R"({"bonuses": {"8": 1}})"));
    EXPECT_EQ(Bonuses(*one.BonusesList), (Bonuses{{8, 1.0f}}));
}

// The lookups count levels differently. GetRequiredQuantity takes the current level and answers
// for the next, so 1 gives 2, while GetItemsNeededForUpgrade takes the level to reach, so 4 gives
// 4.
TEST_F(CommanderItemsTest, TheLevelLookupsAndTheirSumsStopAtTheTopLevel) {
    const auto weapon = Weapon();
    struct Row {
        const char* what;
        std::int32_t got;
        std::int32_t expected;
    };
    // The Dynamic sums take the target minus one, then the current level: (3, 2) covers levels 3
    // and 4, hence 3 + 4 copies. The arguments (1, 2) name level 2, which is already reached, and
    // give 0. A target beyond the maximum gives 0 as a whole, not the sum up to the top.
    const Row rows[] = {
        {"quantity after level 1", weapon->GetRequiredQuantity(1), 2},
        {"quantity after level 5", weapon->GetRequiredQuantity(5), 6},
        {"quantity at the top", weapon->GetRequiredQuantity(6), 0},
        {"items to reach 4", weapon->GetItemsNeededForUpgrade(4), 4},
        {"items beyond the top", weapon->GetItemsNeededForUpgrade(8), 0},
        {"silver of level 1", weapon->GetRequiredSilverCost(1, 5), 0},
        {"silver of level 3 twice", weapon->GetRequiredSilverCost(3, 2), 600},
        {"copies from 2 to 4", weapon->GetRequiredQuantityDynamic(3, 2), 3 + 4},
        {"silver from 2 to 4", weapon->GetRequiredSilverCostDynamic(3, 2), 300 + 400},
        {"time from 2 to 4", weapon->GetRequiredTimeToUpgradeDynamic(3, 2), 30 + 40},
        {"time from 1 to the top", weapon->GetRequiredTimeToUpgradeDynamic(5, 1), 20 + 30 + 40 + 50 + 60},
        {"a target below the level", weapon->GetRequiredQuantityDynamic(1, 2), 0},
        {"an item at the top", weapon->GetRequiredQuantityDynamic(5, 6), 0},
        {"a target beyond the top", weapon->GetRequiredSilverCostDynamic(6, 2), 0},
    };
    for (const Row& row : rows) EXPECT_EQ(row.got, row.expected) << row.what;

    // A table shorter than MaxLevel answers 0 for the levels it lacks.
    const auto shortTable = Weapon(3, 9);
    EXPECT_EQ(shortTable->GetRequiredQuantity(6), 0);
    // From level 5 to level 8 within a maximum of 9: level 6 costs 6 and the missing levels 7 and
    // 8 add 0. The sum goes on past a gap in the table.
    EXPECT_EQ(shortTable->GetRequiredQuantityDynamic(7, 5), 6);
}

TEST_F(CommanderItemsTest, ASupplyRunsLongerWithTheActiveTimeBonus) {
    const SupplyItem supply(JsonNode(JsonObject{{"id", 1}, {"maxLevel", 6}, {"levels", SixLevels()}}));
    // The index starts at 0 here, so 0 reads level 1 and its 3600 seconds, and 6 is already past
    // the last of the six levels.
    EXPECT_FLOAT_EQ(supply.GetOriginalTimeForLevel(0), 3600);
    // The bonus is a fraction, not a percentage: 3600 x 1.25 = 4500. Passing 25 instead of 0.25
    // would multiply the time by 26.
    EXPECT_FLOAT_EQ(supply.GetRealTimeForLevel(0, 0.25f), 4500);
    EXPECT_FLOAT_EQ(supply.GetRealTimeForLevel(0, 0), 3600);
    EXPECT_FLOAT_EQ(supply.GetRealTimeForLevel(1, 0.25f), 9000);
    EXPECT_FLOAT_EQ(supply.GetOriginalTimeForLevel(6), 0);  // beyond the table
}

TEST_F(CommanderItemsTest, AnOwnedPieceWeighsItsBonusesByThePurpose) {
    Game& game = Game::Instance();
    const auto weapon = Weapon();
    // The owned piece finds its definition through this list by id, so it is filled before the
    // piece is created.
    game.EquipmentItemsDefinitions = Game::List<EquipmentItem>{weapon};
    auto owned = std::make_shared<CommanderEquipmentItem>(JsonNode(JsonObject{{"id", 3}, {"level", 1}}));
    game.CommanderEquipmentItems = {owned};
    const CommanderPurpose fight("Fight", JsonNode(JsonObject{{"5", 3}, {"7", 1}}));
    EXPECT_EQ(fight.GetName(), "T:AutoequipPurposeFight");
    EXPECT_EQ(CommanderPurpose("Ranged", JsonNode(JsonObject{})).GetName(), "");  // no translation

    weapon->SetItemWeight(&fight);
    // 10 x 3 / 100 = 0.3. The purpose also weighs type 7, which the weapon lacks; a type has to
    // appear on both sides to count.
    EXPECT_FLOAT_EQ(weapon->ItemWeight, 0.3f);  // bonus 5 = 10 weighted 3; bonus 9 is not weighted
    // Without a purpose the weight is set back to 0, so no value from an earlier purpose lingers.
    weapon->SetItemWeight(nullptr);
    EXPECT_FLOAT_EQ(weapon->ItemWeight, 0);
    // Id 4 has the same levels and bonuses but no owned record, and the weight is taken at the
    // owned level, so it gets 0.
    const auto notOwned = Weapon(4);
    notOwned->SetItemWeight(&fight);
    EXPECT_FLOAT_EQ(notOwned->ItemWeight, 0);
}

TEST_F(CommanderItemsTest, SetsAndPurposesKeepTheirDocumentOrder) {
    // The outer keys are numbers of pieces, here 2 and 4, and each becomes one tier with its own
    // map of bonuses.
    const CommanderSetBonuses set(
        4, JsonNode(JsonObject{{"2", JsonObject{{"7", 5}}}, {"4", JsonObject{{"7", 10}, {"9", 3}}}}));
    EXPECT_EQ(set.SetId, 4);
    ASSERT_EQ(set.BonusesPerItemsCount.size(), 2u);
    EXPECT_EQ(set.BonusesPerItemsCount[0].ItemsCount, 2);
    EXPECT_EQ(set.BonusesPerItemsCount[0].Bonuses, (std::map<std::int32_t, float>{{7, 5}}));
    EXPECT_EQ(set.BonusesPerItemsCount[1].Bonuses, (std::map<std::int32_t, float>{{7, 10}, {9, 3}}));

    // The keys "z" and "a" would swap places if they were sorted. The points must keep the written
    // order, skill 12 before 14, and the key names themselves are not kept.
    const CommanderPurpose skills("Build",
                                  JsonNode(JsonObject{{"z", JsonObject{{"skill", 12}, {"points", 3}}},
                                                      {"a", JsonObject{{"skill", 14}, {"points", 2}}}}),
                                  CommanderPurpose::Type::Skill);
    ASSERT_TRUE(skills.AutoSkillPoints);
    // The type decides which of the two optionals is filled; the other stays empty, so a reader
    // has to check before dereferencing.
    EXPECT_FALSE(skills.AutoEquipBonuses);
    ASSERT_EQ(skills.AutoSkillPoints->size(), 2u);
    EXPECT_EQ((*skills.AutoSkillPoints)[0].Id, 12);
    EXPECT_EQ((*skills.AutoSkillPoints)[0].Points, 3);
    EXPECT_EQ((*skills.AutoSkillPoints)[1].Id, 14);
    EXPECT_EQ((*skills.AutoSkillPoints)[1].Points, 2);

    const CommanderPurpose fight("Fight", JsonNode(JsonObject{{"1", 3}, {"2", 1}}));
    ASSERT_TRUE(fight.AutoEquipBonuses);
    EXPECT_EQ(*fight.AutoEquipBonuses, (std::map<std::int32_t, std::uint32_t>{{1, 3}, {2, 1}}));
    EXPECT_FALSE(fight.AutoSkillPoints);
}

TEST_F(CommanderItemsTest, OwnedRecordsReadTheirJson) {
    Game& game = Game::Instance();
    game.EquipmentItemsDefinitions = Game::List<EquipmentItem>{Weapon()};
    struct Row {
        const char* json;
        std::int32_t items;
        std::int32_t slot;
        std::uint32_t commander;
    };
    // "items" wins over "amount", which serves as the fallback. A slot without a commander is
    // dropped to 0, since nobody wears the piece.
    const Row rows[] = {
        {R"({"id": 3, "amount": 3, "items": 5})", 5, 0, 0},
        {R"({"id": 3, "amount": 3})", 3, 0, 0},
        {R"({"id": 3, "slot": 2})", 0, 0, 0},
        {R"({"id": 3, "slot": 2, "commanderId": 14})", 0, 2, 14},
    };
    for (const Row& row : rows) {
        const CommanderEquipmentItem item(boost::json::parse(row.json));
        EXPECT_EQ(item.ItemsOwned, row.items) << row.json;
        EXPECT_EQ(item.SlotId, row.slot) << row.json;
        EXPECT_EQ(item.CommanderId, row.commander) << row.json;
        EXPECT_EQ(item.ItemTypeKey, "weapon") << row.json;
    }

    const CommanderSupplyItem stock(boost::json::parse(R"({"id": 1, "level": 2, "amount": 3})"));
    // -1 marks a supply that has no end time.
    EXPECT_EQ(stock.FinishAt, -1);
    // An end time after 2038 is kept as it is.
    const CommanderSupplyItem running(
        boost::json::parse(R"({"id": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 4102444800})"));
    // 4102444800 is above 2147483647, the largest 32-bit signed value, so the field has to be
    // wider than the other numbers of the record.
    EXPECT_EQ(running.FinishAt, 4102444800);
    EXPECT_EQ(running.SlotId, 1);
    const CommanderSupplyItem unread(boost::json::parse(R"({"id": "x", "items": 9})"));
    EXPECT_EQ(unread.ItemId, 0);
    EXPECT_EQ(unread.ItemsOwned, 0);  // "items" is equipment only
}

TEST_F(CommanderItemsTest, UpgradeAnswersFollowTheDefinition) {
    Game& game = Game::Instance();
    game.EquipmentItemsDefinitions = Game::List<EquipmentItem>{Weapon(3, 6), Weapon(5, 8)};
    game.SupplyItemsDefinitions = Game::List<SupplyItem>{std::make_shared<SupplyItem>(
        JsonNode(JsonObject{{"id", 1}, {"maxLevel", 6}, {"levels", SixLevels()}}))};

    // Level 3 costs 3 copies and the piece has exactly 3, which is enough for equipment.
    // UpdateOwnedItems then spends them and leaves 0.
    CommanderEquipmentItem piece(boost::json::parse(R"({"id": 3, "level": 2, "items": 3})"));
    EXPECT_TRUE(piece.IsUpgradeAvailable());  // exactly the 3 copies of level 3
    piece.UpdateOwnedItems();
    EXPECT_EQ(piece.ItemsOwned, 0);
    EXPECT_FALSE(piece.IsUpgradeAvailable());
    piece.SetCurrentLevel(6);
    EXPECT_TRUE(piece.IsMaxLevel());
    // Level 6 is the top, also of a piece whose definition lists eight levels.
    CommanderEquipmentItem longer(boost::json::parse(R"({"id": 5, "level": 5})"));
    EXPECT_FALSE(longer.IsMaxLevel());
    longer.SetCurrentLevel(6);
    EXPECT_TRUE(longer.IsMaxLevel());
    // Nine copies do not help a piece that has no definition: with no known cost there is no
    // upgrade.
    EXPECT_FALSE(CommanderEquipmentItem(boost::json::parse(R"({"id": 99, "level": 6, "items": 9})"))
                     .IsUpgradeAvailable());

    CommanderSupplyItem stack(boost::json::parse(R"({"id": 1, "level": 2, "amount": 3})"));
    EXPECT_TRUE(stack.CanUpgrade());
    // A supply needs one more than the cost: 3 of 3 is refused and 4 is accepted. Starting the
    // upgrade takes 3, so one supply is left in the stack. Using the equipment comparison here
    // would let the stack drop to 0.
    EXPECT_FALSE(stack.IsUpgradeAvailable());  // needs strictly more than the 3 of level 3
    stack.IncreaseOwnedItemsBy(1);
    EXPECT_TRUE(stack.IsUpgradeAvailable());
    stack.SetUpgradeStart();
    EXPECT_EQ(stack.ItemsOwned, 1);
    // Written straight into the field, and CanUpgrade follows at once, so the answer is worked out
    // on each call rather than stored.
    stack.CurrentLevel = 6;
    EXPECT_FALSE(stack.CanUpgrade());
    EXPECT_EQ(stack.ToString(),
              "[SuppliesItemState: SuppliesId=1, CurrentLevel=6, ItemsOwned=1, IsEquipped=false, SlotId=0, "
              "IsUpgradeAvailable=false]");

    const CommanderPurpose purpose("Fight", JsonNode(JsonObject{{"9", 5}}));
    // 4 x 5 / 100 = 0.2. For an owned supply the call returns the weight and also stores it, as
    // the next line checks.
    EXPECT_FLOAT_EQ(stack.SetItemWeight(&purpose), 0.2f);  // bonus 9 = 4 at its own level, weighted 5
    EXPECT_FLOAT_EQ(stack.ItemWeight, 0.2f);
    EXPECT_FLOAT_EQ(stack.SetItemWeight(nullptr), 0);
}

TEST_F(CommanderItemsTest, EquipTakesThePieceOffTheCommanderThatWearsIt) {
    Game::Instance().EquipmentItemsDefinitions = Game::List<EquipmentItem>{Weapon()};
    std::vector<std::tuple<std::uint32_t, std::string, std::int32_t, std::int32_t>> told;
    // The handler writes into told by reference. The subscription is declared after the vector and
    // so is destroyed before it.
    const Subscription subscription = CommanderEquipmentItem::ExtraItemSlotChanged.Subscribe(
        [&](std::uint32_t commander, const std::string& type, std::int32_t slot, std::int32_t item) {
            told.emplace_back(commander, type, slot, item);
        });
    CommanderEquipmentItem piece(
        boost::json::parse(R"({"id": 3, "commanderId": 3, "slot": 1, "equipped": true})"));
    // Moving a worn piece tells two changes in this order: item 0 for slot 1 of commander 3, then
    // item 3 for the same slot of commander 7. A listener that follows the events therefore clears
    // the old commander before it fills the new one.
    piece.Equip(7);
    using Told = std::vector<std::tuple<std::uint32_t, std::string, std::int32_t, std::int32_t>>;
    EXPECT_EQ(told, (Told{{3, "weapon", 1, 0}, {7, "weapon", 1, 3}}));
    EXPECT_TRUE(piece.IsEquippedOnCommander(7));
    EXPECT_TRUE(piece.IsEquippedOnAnotherCommander(8));
    EXPECT_FALSE(piece.IsEquippedOnAnotherCommander(7));

    told.clear();
    piece.Unequip();
    EXPECT_FALSE(piece.IsEquipped);
    // After Unequip the commander is 0, which is also what a piece that was never worn has.
    EXPECT_TRUE(piece.IsEquippedOnCommander(0));
    EXPECT_EQ(piece.SlotId, 1);  // kept, so the next Equip refills the same slot
    piece.Equip(8);
    // One event comes from Unequip and one from Equip. Nobody wears the piece at the second call,
    // so it does not tell a removal again.
    EXPECT_EQ(told, (Told{{7, "weapon", 1, 0}, {8, "weapon", 1, 3}}));
}

TEST_F(CommanderItemsTest, AnAccessoryPlacedOnTheOtherSlotOfTheDraftIsHidden) {
    Game::Instance().EquipmentItemsDefinitions = Game::List<EquipmentItem>{
        std::make_shared<EquipmentItem>(JsonNode(JsonObject{{"id", 25}, {"type", "Accessory"}})),
        std::make_shared<EquipmentItem>(JsonNode(JsonObject{{"id", 20}, {"type", "Accessory"}})), Weapon()};
    const CommanderEquipmentItem ring(boost::json::parse(R"({"id": 25})"));
    const CommanderEquipmentItem lowRing(boost::json::parse(R"({"id": 20})"));
    const CommanderEquipmentItem sabre(boost::json::parse(R"({"id": 3})"));
    // The draft maps an item id to the slot it takes. All three pieces are placed on slot 1, so
    // the answers below differ through the item and the slot asked for.
    const std::map<std::int32_t, std::int32_t> draft{{25, 1}, {20, 1}, {3, 1}};
    // The ring sits on slot 1 of the draft, so it is hidden while slot 2 is being filled;
    // otherwise one piece could be chosen for both slots. For its own slot it stays visible.
    EXPECT_TRUE(ring.ShouldHideAccessoryPreset(2, &draft));
    EXPECT_FALSE(ring.ShouldHideAccessoryPreset(1, &draft));
    // Also an accessory on slot 1, yet id 20 is not hidden where id 25 is: the type alone does not
    // decide.
    EXPECT_FALSE(lowRing.ShouldHideAccessoryPreset(2, &draft));
    EXPECT_FALSE(sabre.ShouldHideAccessoryPreset(2, &draft));
    // Without a draft nothing is placed, so nothing is hidden, and IsEquippedOnPreset likewise
    // answers false for null.
    EXPECT_FALSE(ring.ShouldHideAccessoryPreset(2, nullptr));
    EXPECT_TRUE(CommanderEquipmentItem::IsEquippedOnPreset(&draft, 25));
    EXPECT_FALSE(CommanderEquipmentItem::IsEquippedOnPreset(&draft, 26));
    EXPECT_FALSE(CommanderEquipmentItem::IsEquippedOnPreset(nullptr, 25));
}

TEST_F(CommanderItemsTest, TheUpgradeTimerDescribesThePieceTypeAndLevel) {
    // Replaces the fixture's lookup for this test, because the description needs a text with
    // placeholders to fill. The fixture's destructor puts the echoing lookup back.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "EquipmentUpgradeProcessBar") return "Upgrading {EQUIPMENT_TYPE} to {EQUIPMENT_LEVEL}";
        if (key == "EquipmentType_weapon") return "Weapon";
        return std::string(key);
    });
    Game::Instance().EquipmentItemsDefinitions = Game::List<EquipmentItem>{Weapon()};
    const UpgradeHeroEquipmentTimer timer(boost::json::parse(
        R"({"time_left": 30, "real_time": 60, "details": {"id": 3, "level": 3}, "helps_requested": 1})"));
    // The level comes directly from the details. The type takes a longer way: id 3 finds the
    // definition, its type "weapon" forms the key EquipmentType_weapon, and that term gives the
    // word.
    EXPECT_EQ(timer.Description(), "Upgrading Weapon to 3");
    EXPECT_EQ(timer.GetStringType(), "upgradeEquipment");
    EXPECT_EQ(timer.GetVideoAdStringType(), "equipment");
    EXPECT_TRUE(timer.isHelpRequested());
    // A piece the configuration does not define: no type name.
    const UpgradeHeroEquipmentTimer unknown(boost::json::parse(R"({"details": {"id": 9, "level": 2}})"));
    // The empty type name leaves its two surrounding spaces, so the double space is expected. The
    // level still shows, as it does not need a definition.
    EXPECT_EQ(unknown.Description(), "Upgrading  to 2");
    EXPECT_FALSE(unknown.isHelpRequested());
}

}  // namespace
}  // namespace bluegray
