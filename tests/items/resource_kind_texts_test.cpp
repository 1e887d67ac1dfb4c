// The texts, icons and effects of the gold, resource, chest, loot chest and game token kinds: a
// table of names per kind and chest type, the chest's amounts and bonus lines, and what an opened
// chest shows.
#include "items/kinds/resource_item_kinds.hpp"

#include <gtest/gtest.h>

#include "core/net/response.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "items/ports/item_tavern_port.hpp"
#include "model/config/config_tables.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_builders.hpp"

namespace bluegray {
namespace {

JsonNode ResourceJson(const std::string& text) {
    return boost::json::parse(text);
}

// Writes each call down as one line of text, so a test can compare the kind of chest, the number
// of items and the order of the calls in a single check.
struct RecordingCommanders : ItemCommandersPort {
    std::vector<std::string> opened;  // "equipment 2", "supplies none", ...
    void EquipmentChestOpened(const JsonArray* items) override {
        // A null list is a legal argument and is recorded as "none", which keeps it apart from an
        // empty list, recorded as 0.
        opened.push_back("equipment " + (items ? std::to_string(items->size()) : std::string("none")));
    }
    void SuppliesChestOpened(const JsonArray* items) override {
        opened.push_back("supplies " + (items ? std::to_string(items->size()) : std::string("none")));
    }
};

// Stands in for the tavern and keeps what it was handed: the modal's object name, a copy of the
// rewards and the flag. The copy matters because the list arrives by reference and is inspected
// only after the call has returned.
struct RecordingTavern : ItemTavernPort {
    std::vector<std::vector<ItemModel>> shown;
    std::vector<std::string> screens;
    // Starts as true so that the later check for false can pass only if the call really delivered
    // false.
    bool reopensTavern = true;
    void SetupTavernGifts(BaseScreen& modal, const std::vector<ItemModel>& rewards,
                          bool showTavernWhenHidden) override {
        screens.push_back(modal.Object().Name());
        shown.push_back(rewards);
        reopensTavern = showTavernWhenHidden;
    }
};

// Supplies the two ports that opened chests report to and a screen for the loot chest's modal. The
// tests share one Game, one handler and one term lookup, so the destructor undoes every change
// they make there.
class ResourceKindTextsTest : public testing::ItemWindowsTest {
  protected:
    ResourceKindTextsTest() {
        Ports::Provide<ItemCommandersPort>(commanders);
        Ports::Provide<ItemTavernPort>(tavern);
        // The tavern's gifts modal, which the store builds in the program.
        ScreenBuilders::Instance().Register(store_screens::TavernGifts, [](SceneObject& parent) {
            // A placeholder screen is enough, since the tests look only at the object's name and
            // at what the tavern port receives, not at the modal's content.
            return PlaceholderScreen::Build(store_screens::TavernGifts, parent);
        });
    }
    ~ResourceKindTextsTest() override {
        // Both ports refer to members of this fixture, so they are withdrawn while those members
        // still exist.
        Ports::Withdraw<ItemCommandersPort>(commanders);
        Ports::Withdraw<ItemTavernPort>(tavern);
        // Resetting takes the definitions away altogether, so chests in later tests find none and
        // add no bonus lines.
        Game::Instance().EquipmentItemsDefinitions.reset();
        Game::Instance().SupplyItemsDefinitions.reset();
        items.TemporaryItems.Clear();
        // Several tests install their own lookup and leave it in place. Putting the key-returning
        // one back here covers them even when an assertion ends a test early.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // Builds an item from its JSON alone. Chests that list other items by id are tested through a
    // loaded catalogue instead.
    std::shared_ptr<Item> Make(const std::string& json) { return items.GetInitItem(ResourceJson(json)); }
    RecordingCommanders commanders;
    RecordingTavern tavern;
};

TEST_F(ResourceKindTextsTest, TheNamesOfGoldResourcesAndTokens) {
    // The resource names are taken from the program's own table, at the index that the JSON gives
    // as resourceType, so the expected titles follow the table if a name changes there.
    const std::string& stone = ResourcesTypes::names()[1];
    const std::string& silver = ResourcesTypes::names()[5];
    // The fields are strings and not character pointers because some titles are joined at run
    // time. Amounts in titles are written in full, 25000 as "25,000", while the store display
    // shortens that one to "25k" and leaves 1000 as "1,000". An unknown or missing resource type
    // gives no icon and no name, so the title is the amount with its trailing space. Token prices
    // count hundredths: 1999 becomes "19.99$" and a missing price "0.00$".
    const struct {
        std::string json;
        std::string icon;
        std::string title;
        std::string description;
        std::string storeType;
        bool generic;
    } cases[] = {
        {R"({"category":"gold","amount":2500})", "gold_l", "2,500 Gold", "PacksReceiveGold 2,500 Gold",
         "2,500", true},
        {R"({"category":"resources","resourceType":1,"quantity":25000})", "stone_l", "25,000 " + stone,
         "ItemsResourceDescription", "25k", true},
        {R"({"category":"resources","resourceType":5,"quantity":1000})", "silver_l", "1,000 " + silver,
         "ItemsResourceDescription", "1,000", true},
        {R"({"category":"resources","resourceType":9,"quantity":10})", "", "10 ", "ItemsResourceDescription",
         "10", true},
        {R"({"category":"resources","quantity":10})", "", "10 ", "ItemsResourceDescription", "10", true},
        {R"({"category":"packGameToken","amount":1,"price":1999,"goldValue":2000})", "pack_game_token",
         "GameTokenTitle", "GameTokenDescription", "19.99$", false},
        {R"({"category":"packGameToken","price":499})", "pack_game_token", "GameTokenTitle",
         "GameTokenDescription", "4.99$", false},
        {R"({"category":"packGameToken"})", "pack_game_token", "GameTokenTitle", "GameTokenDescription",
         "0.00$", false},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Item> item = Make(c.json);
        // A null item would crash the calls below, so this one check ends the test while the
        // others only record a failure.
        ASSERT_NE(item, nullptr) << c.json;
        EXPECT_EQ(item->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(item->GetTitle(), c.title) << c.json;
        EXPECT_EQ(item->GetDescription(), c.description) << c.json;
        EXPECT_EQ(item->GetStoreTypeDisplay(), c.storeType) << c.json;
        EXPECT_EQ(item->CanUseGeneric(), c.generic) << c.json;
    }
    // A stand-alone gold amount under the looks of gold.
    const ItemGold shown(*Make(R"({"category":"resources","resourceType":1,"quantity":5})"), 300);
    // The title uses the 300 passed in, not the quantity 5 of the item it was built from. The
    // category, on the other hand, stays that of a resource.
    EXPECT_EQ(shown.GetTitle(), "300 Gold");
    EXPECT_EQ(shown.ItemCategory(), ItemCategory::Resource);
}

TEST_F(ResourceKindTextsTest, AmountsAndPricesFillTheirPlaceholders) {
    // Every term gets a placeholder of its own so that a value put into the wrong one shows up.
    // Keys that are not listed come back unchanged.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "ItemsResourceDescription") return "{AMOUNT} of {RESOURCE}";
        if (key == "GameTokenTitle") return "Token worth {AMOUNT}";
        if (key == "EquipmentChestDescription") return "{EQUIPMENT_AMOUNT} pieces";
        if (key == "SuppliesChestDescription") return "{SUPPLIES_AMOUNT} supplies";
        if (key == "commanderPartsChestSmallDescription") return "{AMOUNT} parts";
        return std::string(key);
    });
    // The description fills two placeholders from one item: the grouped amount and the resource's
    // name from the table.
    EXPECT_EQ(Make(R"({"category":"resources","resourceType":4,"quantity":12500})")->GetDescription(),
              "12,500 of " + ResourcesTypes::names()[4]);
    // For a token, AMOUNT stands for the formatted price and not for a number of tokens.
    EXPECT_EQ(Make(R"({"category":"packGameToken","price":1999})")->GetTitle(), "Token worth 19.99$");
    // rallyGearChest has no description of its own and uses the shared equipment term, which is
    // why that term's placeholder is the one being filled.
    EXPECT_EQ(
        Make(R"({"category":"equipmentChest","type":"rallyGearChest","amount":1500})")->GetDescription(),
        "1,500 pieces");
    EXPECT_EQ(
        Make(R"({"category":"suppliesChest","type":"suppliesChestLarge","amount":6})")->GetDescription(),
        "6 supplies");
    // Commander parts chests build the description key from their type, so the lookup answers for
    // the small chest by its full name.
    EXPECT_EQ(Make(R"({"category":"chest","type":"commanderPartsChestSmall","amount":4})")->GetDescription(),
              "4 parts");
}

TEST_F(ResourceKindTextsTest, TheNamesOfEachChestType) {
    // The category decides first: equipmentChest always gives HeroEquipment and suppliesChest
    // HeroSupplies, whatever the type says, and the type then picks icon and texts. Types without
    // a case of their own still get an icon: equipmentChestHuge takes equipmentChest3,
    // suppliesChestGiant and commanderPartsChestOdd take equipmentChest1. Numbered packs carry
    // their number into the keys, so speedUpPack3 gives SpeedUpPack3Title. A chest without a type
    // is None but shares its texts with resourcesPack.
    const struct {
        const char* json;
        ItemResourcePack::Type type;
        const char* icon;
        const char* title;
        const char* description;
    } cases[] = {
        {R"({"category":"chest"})", ItemResourcePack::Type::None, "resource_pack_l", "ResourcesPackItem",
         "ResourcesPackItemDetails"},
        {R"({"category":"chest","type":"resourcesPack"})", ItemResourcePack::Type::ResourcesChest,
         "wagon-resources", "ResourcesPackItem", "ResourcesPackItemDetails"},
        {R"({"category":"chest","type":"holidayPack"})", ItemResourcePack::Type::HolidayChest,
         "resource_pack_special", "HolidayPackTitle", "HolidayPackDescription"},
        {R"({"category":"chest","type":"easterChest"})", ItemResourcePack::Type::EasterChest, "chest_easter",
         "EasterChestTitle", "EasterChestkDescription"},
        {R"({"category":"chest","type":"resourcesPack2"})", ItemResourcePack::Type::ResourcesPack2,
         "wagon-resources", "ResourcePack2Title", "ResourcePack2Description"},
        {R"({"category":"chest","type":"speedUpPack3"})", ItemResourcePack::Type::SpeedUpPack3,
         "wagon-speedups", "SpeedUpPack3Title", "SpeedUpPack3Description"},
        {R"({"category":"equipmentChest","type":"easterGearChest"})", ItemResourcePack::Type::HeroEquipment,
         "shop_event_chest_easter", "easterGearChestTitle", "easterGearChestDescription"},
        {R"({"category":"equipmentChest","type":"equipmentChestSmall"})",
         ItemResourcePack::Type::HeroEquipment, "equipmentChest1", "equipmentChestSmallTitle",
         "EquipmentChestDescription"},
        {R"({"category":"equipmentChest","type":"equipmentChestMedium"})",
         ItemResourcePack::Type::HeroEquipment, "equipmentChest2", "equipmentChestMediumTitle",
         "EquipmentChestDescription"},
        {R"({"category":"equipmentChest","type":"equipmentChestConstruction"})",
         ItemResourcePack::Type::HeroEquipment, "item_construction_chest", "equipmentChestConstructionTitle",
         "equipmentChestConstructionDescription"},
        {R"({"category":"equipmentChest","type":"xmasGearChest"})", ItemResourcePack::Type::HeroEquipment,
         "equipmentChestXmasEquipment", "xmasGearChestTitle", "xmasGearChestDescription"},
        {R"({"category":"equipmentChest","type":"superWonderGearChest"})",
         ItemResourcePack::Type::HeroEquipment, "super_wonder_chest", "superWonderGearChestTitle",
         "superWonderGearChestDescription"},
        {R"({"category":"equipmentChest","type":"blackFridayGearChest"})",
         ItemResourcePack::Type::HeroEquipment, "black_friday_gear_chest", "blackFridayGearChestTitle",
         "blackFridayGearChestDescription"},
        {R"({"category":"equipmentChest","type":"rallyGearChest"})", ItemResourcePack::Type::HeroEquipment,
         "rallyGearChest", "rallyGearChestTitle", "EquipmentChestDescription"},
        {R"({"category":"equipmentChest","type":"equipmentChestHuge"})",
         ItemResourcePack::Type::HeroEquipment, "equipmentChest3", "equipmentChestHugeTitle",
         "EquipmentChestDescription"},
        {R"({"category":"suppliesChest","type":"suppliesChestSmall"})", ItemResourcePack::Type::HeroSupplies,
         "supplies_small_chest", "suppliesChestSmallTitle", "SuppliesChestDescription"},
        {R"({"category":"suppliesChest","type":"genericshopSuppliesChest"})",
         ItemResourcePack::Type::HeroSupplies, "supplies_small_chest", "genericshopSuppliesChestTitle",
         "genericshopSuppliesChestDescription"},
        {R"({"category":"suppliesChest","type":"fourthofjulyChest"})", ItemResourcePack::Type::HeroSupplies,
         "shop_event_chest_fourthofjuly", "fourthofjulyChestTitle", "fourthofjulyChestDescription"},
        {R"({"category":"suppliesChest","type":"halloweenChest"})", ItemResourcePack::Type::HeroSupplies,
         "shop_event_chest_halloween_supplies", "halloweenChestTitle", "halloweenChestDescription"},
        {R"({"category":"suppliesChest","type":"superSpringChest"})", ItemResourcePack::Type::HeroSupplies,
         "shop_event_chest_superwonder_supplies", "superSpringChestTitle", "superSpringChestDescription"},
        {R"({"category":"suppliesChest","type":"suppliesChestGiant"})", ItemResourcePack::Type::HeroSupplies,
         "equipmentChest1", "suppliesChestGiantTitle", "SuppliesChestDescription"},
        {R"({"category":"chest","type":"commanderPartsChestLarge"})",
         ItemResourcePack::Type::CommanderPartsChest, "equipmentChest3", "commanderPartsChestLargeTitle",
         "commanderPartsChestLargeDescription"},
        {R"({"category":"chest","type":"commanderPartsChestOdd"})",
         ItemResourcePack::Type::CommanderPartsChest, "equipmentChest1", "commanderPartsChestOddTitle",
         "commanderPartsChestOddDescription"},
        {R"({"category":"chest","type":"veldChest"})", ItemResourcePack::Type::VeldChest, "veld_reward_chest",
         "veldChestTitle", "veldChestDescription"},
    };
    for (const auto& c : cases) {
        // ChestType belongs to the chest class, so the item is cast to it. The cast yields null
        // both for a missing item and for one of another class, and the next line catches either.
        const auto pack = std::dynamic_pointer_cast<ItemResourcePack>(Make(c.json));
        ASSERT_NE(pack, nullptr) << c.json;
        EXPECT_EQ(pack->ChestType(), c.type) << c.json;
        EXPECT_EQ(pack->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(pack->GetTitle(), c.title) << c.json;
        EXPECT_EQ(pack->GetDescription(), c.description) << c.json;
        EXPECT_TRUE(pack->CanUseGeneric()) << c.json;
    }
    // This chest is sorted under commanders although its JSON category is "chest", so the type has
    // a say in the item category as well.
    EXPECT_EQ(Make(R"({"category":"chest","type":"commanderPartsChestLarge"})")->ItemCategory(),
              ItemCategory::Commander);
}

TEST_F(ResourceKindTextsTest, TheNamesOfEachLootChestType) {
    // Rarity changes the names of the generic shop chest: 2 gives the Rare set and 4 the Legendary
    // one. A type has to match exactly, so "thanksgiving" falls back to the generic names and only
    // "thanksgivingLootChest" has its own. In that row the icon is spelled Thanksgiving and the
    // text keys ThanksGiving, so neither can be derived from the other.
    const struct {
        const char* json;
        const char* icon;
        const char* title;
        const char* description;
    } cases[] = {
        {R"({"category":"lootChest","type":"genericshopLootChest","rarity":2})",
         "GenericShopLootChestRareItem", "GenericShopLootChestRareItemTitle",
         "GenericShopLootChestRareItemDescription"},
        {R"({"category":"lootChest","type":"genericshopLootChest","rarity":4})",
         "GenericShopLootChestLegendaryItem", "GenericShopLootChestLegendaryItemTitle",
         "GenericShopLootChestLegendaryItemDescription"},
        {R"({"category":"lootChest","type":"thanksgiving"})", "GenericShopLootChestItem",
         "GenericShopLootChestItemTitle", "GenericShopLootChestItemDescription"},
        {R"({"category":"lootChest","type":"thanksgivingLootChest"})", "ThanksgivingLootChestItem",
         "ThanksGivingLootChestItemTitle", "ThanksGivingLootChestItemDescription"},
        {R"({"category":"lootChest","type":"halloween"})", "HalloweenLootChestItem",
         "HalloweenLootChestItemTitle", "HalloweenLootChestItemDescription"},
        {R"({"category":"lootChest","type":"fortsAssaultGeneric"})", "FortsAssaultGenericLootChestItem",
         "FortsAssaultGenericLootChestItemTitle", "FortsAssaultGenericLootChestItemDescription"},
        {R"({"category":"lootChest","type":"stPatrickLootChest"})", "stPatrickLootChestItem",
         "stPatrickLootChestItemTitle", "stPatrickLootChestItemDescription"},
        {R"({"category":"lootChest","type":"superWonderEventCommandersLootChest"})",
         "superWonderEventCommandersLootChestItem", "superWonderEventCommandersLootChestItemTitle",
         "superWonderEventCommandersLootChestItemDescription"},
        {R"({"category":"lootChest"})", "GenericShopLootChestItem", "GenericShopLootChestItemTitle",
         "GenericShopLootChestItemDescription"},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Item> chest = Make(c.json);
        // Ends the test before a missing chest is dereferenced. The message names the row.
        ASSERT_NE(chest, nullptr) << c.json;
        EXPECT_EQ(chest->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(chest->GetTitle(), c.title) << c.json;
        EXPECT_EQ(chest->GetDescription(), c.description) << c.json;
    }
}

// A catalogue whose chests hold items listed before them: equipment 300 and 301, supply 310.
constexpr const char* kChestCatalogue = R"({
  "300": {"category": "equipmentPart", "equipmentId": 300},
  "301": {"category": "equipmentPart", "equipmentId": 301},
  "310": {"category": "supplyPart", "supplyId": 310},
  "320": {"category": "equipmentChest", "type": "equipmentChestSmall", "amount": 1, "equipmentItems": [{"id": 300, "amount": 1}]},
  "321": {"category": "equipmentChest", "type": "equipmentChestMedium", "amount": 2,
          "equipmentItems": [{"id": 300, "amount": 1}, {"id": 301, "amount": 1}]},
  "322": {"category": "suppliesChest", "type": "suppliesChestSmall", "amount": 1, "supplies": [{"id": 310}]},
  "323": {"category": "chest", "type": "resourcesPack1", "gameItems": [{"id": 300, "amount": 2}, {"id": 310, "amount": 1}]},
  "324": {"category": "equipmentChest", "type": "equipmentChestSmall", "amount": 1, "equipmentItems": [{"id": 301, "amount": 1}]}
})";

TEST_F(ResourceKindTextsTest, AChestOfOneCommanderItemListsItsBonusesUnderItsPlainTitle) {
    // Short texts replace the two shared descriptions, so the bonus lines that follow them are
    // easy to tell apart in the expected strings.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "EquipmentChestDescription") return "Gear";
        if (key == "SuppliesChestDescription") return "Supplies";
        return std::string(key);
    });
    // Only piece 300 gets a definition. 301 is left without one on purpose, which is what chest
    // 324 relies on.
    const JsonNode equipment =
        ResourceJson(R"([{"id": 300, "levels": [{"bonuses": {"12": 5, "30": 2.5}}]}])");
    // Here the levels form an object keyed by level, while the equipment above lists them in an
    // array. Both shapes have to yield their bonuses.
    const JsonNode supplies = ResourceJson(R"([{"id": 310, "levels": {"1": {"bonuses": {"7": 1}}}}])");
    Game::List<EquipmentItem> equipmentList;
    for (const JsonNode& d : equipment.get_array())
        equipmentList.push_back(std::make_shared<EquipmentItem>(JsonRef(d)));
    Game::List<SupplyItem> supplyList;
    for (const JsonNode& d : supplies.get_array())
        supplyList.push_back(std::make_shared<SupplyItem>(JsonRef(d)));
    // The tooltips look pieces up in these definitions, so they have to be in place before the
    // first tooltip is asked for.
    Game::Instance().EquipmentItemsDefinitions = std::move(equipmentList);
    Game::Instance().SupplyItemsDefinitions = std::move(supplyList);
    items.ItemDetails(ResourceJson(kChestCatalogue));
    // The chests come from the loaded catalogue, because their contents are ids that have to
    // resolve to other entries in it.
    const auto tooltip = [this](int id) { return items.GetItem(id)->GetTooltipDescription(); };
    // Chest 320 holds the single piece 300, whose bonuses 12 and 30 give one line each, in that
    // order. Whole values are printed without decimals, 5 as "5%", and 2.5 keeps its fraction.
    // Every line ends with a line break, the last one included.
    EXPECT_EQ(tooltip(320), "Gear\n" + BonusTypes::GetBonusLocalizedName(12) + " - 5%\n" +
                                BonusTypes::GetBonusLocalizedName(30) + " - 2.5%\n");
    // The line break after the description is there even when no bonus follows, so the text is
    // "Gear\n" and not "Gear".
    EXPECT_EQ(tooltip(321), "Gear\n") << "two pieces: no bonus lines";
    EXPECT_EQ(tooltip(324), "Gear\n") << "no definition for the piece";
    // Supplies take the same path through their own definitions, here with the one bonus found
    // under level "1".
    EXPECT_EQ(tooltip(322), "Supplies\n" + BonusTypes::GetBonusLocalizedName(7) + " - 1%\n");
    // A chest that is neither equipment nor supplies gets its description with no line break
    // added.
    EXPECT_EQ(tooltip(323), "ResourcePack1Description") << "other chests: the plain description";

    // Set directly in the table so that chest 320 counts as temporary. Its tooltip title must
    // still be the plain one.
    items.TemporaryItems.Set("320", "2030-01-01T00:00:00.000Z");
    EXPECT_EQ(items.GetItem(320)->GetTooltipTitle(), "equipmentChestSmallTitle") << "never marked temporary";

    // GetNumberOfItemsObtained is called through the chest class, so the catalogue's item is cast
    // first. All ids passed in belong to chests, since the result of the cast is not checked.
    const auto count = [this](int id) {
        return std::dynamic_pointer_cast<ItemResourcePack>(items.GetItem(id))->GetNumberOfItemsObtained();
    };
    EXPECT_EQ(count(321), 2) << "the equipment count";
    // Chest 323 lists amounts of 2 and 1, which would add up to 3. The answer 2 shows that entries
    // are counted and not their amounts.
    EXPECT_EQ(count(323), 2) << "the number of items";
    // A supplies chest answers 0 even though its amount is 1 and it lists one supply, so callers
    // cannot use this number for supplies.
    EXPECT_EQ(count(322), 0);
}

TEST_F(ResourceKindTextsTest, AnOpenedCommanderChestShowsWhatTheReplyLists) {
    // Plays the reply to a use without a server: the text becomes the response's message and the
    // chest handles it as after a use of one.
    const auto use = [](const std::shared_ptr<Item>& chest, const char* reply) {
        Response response;
        response.SetMessage(ResourceJson(reply));
        chest->AfterUseItem(chest, 1, response);
    };
    // One chest of each kind is enough, because it is the reply that changes between uses. The
    // resource chest is the control that must report nothing.
    const std::shared_ptr<Item> gear = Make(R"({"category":"equipmentChest","type":"equipmentChestSmall"})");
    const std::shared_ptr<Item> supplies =
        Make(R"({"category":"suppliesChest","type":"suppliesChestSmall"})");
    const std::shared_ptr<Item> resources = Make(R"({"category":"chest","type":"resourcesPack"})");
    use(gear, R"({"chestEquipment":[{"id":1},{"id":2}]})");
    // The reply lists supplies, but an equipment chest looks only for chestEquipment. It still
    // reports the opening, with a null list.
    use(gear, R"({"supplies":[{"id":1}]})");
    use(supplies, R"({"supplies":[{"id":1}]})");
    // The member is present but is an object and not a list, so it counts as missing and is passed
    // on as null.
    use(supplies, R"({"supplies":{"id":1}})");
    use(resources, R"({"chestEquipment":[{"id":1}],"supplies":[{"id":1}]})");
    // Five uses leave four records. The resource chest adds none, although its reply carried both
    // lists.
    EXPECT_EQ(commanders.opened,
              (std::vector<std::string>{"equipment 2", "equipment none", "supplies 1", "supplies none"}));
}

TEST_F(ResourceKindTextsTest, AnOpenedLootChestShowsItsRewardsInTheTavernGifts) {
    const std::shared_ptr<Item> chest = Make(R"({"category":"lootChest","type":"halloween"})");
    Response reply;
    // Ids may arrive as text or as numbers and end up as text either way. The amount "2" is read
    // as 2, "lots" cannot be read and drops its reward, and a missing amount is kept as 0.
    reply.SetMessage(ResourceJson(
        R"({"lootItems":[{"id":"104","amount":3},{"id":105,"amount":"2"},{"id":106,"amount":"lots"},{"id":"107"}]})"));
    chest->AfterUseItem(chest, 1, reply);
    // The modal is opened over the following frames, so the tavern has received nothing to check
    // until these steps have run.
    Steps(4);
    // Has to hold before the first entries are read below, since both recordings would otherwise
    // be empty.
    ASSERT_EQ(tavern.shown.size(), 1u);
    EXPECT_EQ(tavern.screens.front(), "Modal - Tavern Gifts");
    // The flag arrives as false, so closing the gifts after a chest does not ask for the tavern to
    // be shown.
    EXPECT_FALSE(tavern.reopensTavern);
    std::vector<std::pair<std::string, std::uint64_t>> rewards;
    // Only id and amount are compared, so each reward is reduced to that pair. The vector keeps
    // the order in which the tavern received them.
    for (const ItemModel& reward : tavern.shown.front()) rewards.emplace_back(reward.Id, reward.Amount);
    EXPECT_EQ(rewards,
              (std::vector<std::pair<std::string, std::uint64_t>>{{"104", 3}, {"105", 2}, {"107", 0}}))
        << "in the reply's order; a reward whose amount is unreadable is left out";

    // A response without any message must still open the modal. The recording grows to two
    // entries, and the second one is an empty list.
    chest->AfterUseItem(chest, 1, Response{});
    Steps(4);
    ASSERT_EQ(tavern.shown.size(), 2u);
    EXPECT_TRUE(tavern.shown.back().empty()) << "no rewards listed: an empty modal";
}

}  // namespace
}  // namespace bluegray
