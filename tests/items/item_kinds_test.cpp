// What each item kind reads from its configuration object.
#include <gtest/gtest.h>

#include "foundation/format/duration_format.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/loot_crate_key.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {
namespace {

// Lets the tables keep their configuration objects as raw strings.
JsonNode Parse(const std::string& text) {
    return boost::json::parse(text);
}

// Creates an item the way the handler does, from its configuration object, and casts it to the
// expected kind. A category that leads to another kind makes the cast null, which is reported
// together with the JSON. The check is an EXPECT because gtest's ASSERT macros can't be used in a
// function that returns a value. The handler is local, so the item has to live on without it.
template <typename Kind>
std::shared_ptr<Kind> Make(const std::string& json) {
    ItemsHandler items;
    auto item = std::dynamic_pointer_cast<Kind>(items.GetInitItem(Parse(json)));
    EXPECT_NE(item, nullptr) << json;
    return item;
}

// The order is 70 for the normal type, with the four special types following as 71 to 74. Type
// names are matched with their letter case, so "Research" falls back to Normal and 70 where
// "research" gives 72.
TEST(ItemKindsTest, ASpeedUpsTypeSetsItsOrder) {
    const struct {
        const char* type;
        ItemSpeedUp::Type expected;
        std::int32_t order;
    } rows[] = {
        {"", ItemSpeedUp::Type::Normal, 70},
        {"upgrade", ItemSpeedUp::Type::Upgrade, 71},
        {"research", ItemSpeedUp::Type::Research, 72},
        {"train", ItemSpeedUp::Type::Train, 73},
        {"healTroops", ItemSpeedUp::Type::HealTroops, 74},
        {"Research", ItemSpeedUp::Type::Normal, 70},
    };
    for (const auto& row : rows) {
        const auto item = Make<ItemSpeedUp>(
            std::string(R"({"category": "speedUp", "seconds": 3600, "type": ")") + row.type + "\"}");
        EXPECT_EQ(item->SpeedUpType(), row.expected) << row.type;
        EXPECT_EQ(item->OrderIndex(), row.order) << row.type;
        EXPECT_EQ(item->Quantity(), 3600u);
    }
    // A speed-up without "seconds" has a quantity of 0. A boost in the same position has 1, as its
    // own test below shows.
    EXPECT_EQ(Make<ItemSpeedUp>(R"({"category": "speedUp"})")->Quantity(), 0u);
}

// The icon of a typed speed-up follows from its type alone in these rows. For the normal type the
// length decides: 6, 10 and 12 hours (21600, 36000 and 43200 seconds) take the special icon, and
// one hour takes speedup_l.
TEST(ItemKindsTest, ASpeedUpsNamesIconAndButtonsFollowItsTypeAndLength) {
    const struct {
        const char* type;
        std::uint32_t seconds;
        const char* icon;
        std::string title;  // the friendly duration stands for {TIME}
        const char* description;
    } rows[] = {
        {"research", 3600, "speedup_research", "{TIME} ResearchSpeedUpTitle", "ResearchSpeedUpDescription"},
        {"train", 300, "speedup_train", "{TIME} TrainSpeedUpTitle", "TrainSpeedUpDescription"},
        {"upgrade", 900, "speedup_construction", "{TIME} UpgradeSpeedUpTitle", "UpgradeSpeedUpDescription"},
        {"healTroops", 60, "speedup_heal", "{TIME} HealTroopsSpeedUpTitle", "HealTroopsSpeedUpDescription"},
        {"", 21600, "speedup_special", "SpeedUpTitleMin", "SpeedUpDescriptionMin"},
        {"", 36000, "speedup_special", "SpeedUpTitleMin", "SpeedUpDescriptionMin"},
        {"", 43200, "speedup_special", "SpeedUpTitleMin", "SpeedUpDescriptionMin"},
        {"", 3600, "speedup_l", "SpeedUpTitleMin", "SpeedUpDescriptionMin"},
    };
    for (const auto& row : rows) {
        const auto item =
            Make<ItemSpeedUp>(std::string(R"({"category": "speedUp", "seconds": )") +
                              std::to_string(row.seconds) + R"(, "type": ")" + row.type + "\"}");
        // The expected duration comes from the same formatter that the item is compared against,
        // so these rows check where the time is placed and not how it is written.
        const std::string time = Utils::FormatTimeFriendly(static_cast<float>(row.seconds));
        std::string title = row.title;
        // The marker {TIME} is six characters long, hence the 6. Only typed rows carry it, because
        // their titles put the duration in front of the term; the normal title is the term itself
        // and shows a duration only if the term contains the marker.
        if (title.starts_with("{TIME}")) title.replace(0, 6, time);
        EXPECT_EQ(item->GetIconSpriteName(), row.icon) << row.type << row.seconds;
        EXPECT_EQ(item->GetTitle(), title) << row.type << row.seconds;
        EXPECT_EQ(item->GetTitle("en"), title) << row.type << row.seconds;
        EXPECT_EQ(item->GetDescription(), row.description) << row.type << row.seconds;
        EXPECT_EQ(item->GetStoreTypeDisplay(),
                  Utils::FormatTimeFriendlyShort(static_cast<float>(row.seconds)));
        // A speed-up refuses both the generic and the multiple use, whatever its type or length in
        // this table.
        EXPECT_FALSE(item->CanUseGeneric());
        EXPECT_FALSE(item->CanUseMultiple());
    }
    // The duration goes where a term asks for it.
    const auto general = Make<ItemSpeedUp>(R"({"category": "speedUp", "seconds": 3600})");
    const auto typed = Make<ItemSpeedUp>(R"({"category": "speedUp", "seconds": 3600, "type": "train"})");
    const std::string hour = Utils::FormatTimeFriendly(3600);
    // This lookup returns the key followed by the marker, which makes the replacement inside a
    // term visible. The earlier rows could not show it, since there a term is just its key.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key) + ":{TIME}"; });
    EXPECT_EQ(general->GetTitle(), "SpeedUpTitleMin:" + hour);
    EXPECT_EQ(general->GetDescription(), "SpeedUpDescriptionMin:" + hour);
    EXPECT_EQ(typed->GetDescription(), "TrainSpeedUpDescription:" + hour);
    // The lookup is shared by the whole process. The one that returns the bare key is put back so
    // that later tests can go on comparing texts with keys.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

// A speed-up's title in another language than the current one takes that language's terms.
TEST(ItemKindsTest, ASpeedUpsTitleIsInTheLanguageAsked) {
    Localization& localization = Localization::Instance();
    // The two terms differ on purpose: the typed one has no marker and gets the duration put in
    // front, the general one contains the marker and has it replaced. Both must work in the
    // language asked for.
    localization.ImportCsv(
        "Key,English [en],German [de]\nTrainSpeedUpTitle,Training,Ausbildung\n"
        "SpeedUpTitleMin,{TIME} speed-up,{TIME} Beschleunigung\n");
    ASSERT_TRUE(localization.SetLanguage("English"));
    // An empty lookup takes the key-returning function out of the way, so that the texts come from
    // the table imported above.
    texts::SetTermLookup({});
    const auto typed = Make<ItemSpeedUp>(R"({"category": "speedUp", "seconds": 3600, "type": "train"})");
    const auto general = Make<ItemSpeedUp>(R"({"category": "speedUp", "seconds": 3600})");
    const std::string hour = Utils::FormatTimeFriendly(3600);
    EXPECT_EQ(typed->GetTitle(), hour + " Training");
    EXPECT_EQ(typed->GetTitle("en"), hour + " Training");
    // The current language is still English here, so the German title shows that the argument wins
    // over the current setting.
    EXPECT_EQ(typed->GetTitle("de"), hour + " Ausbildung");
    EXPECT_EQ(general->GetTitle("de"), hour + " Beschleunigung");
    // A language the table lacks has no text.
    EXPECT_EQ(typed->GetTitle("fr"), hour + " ");
    // Both the table and the lookup are shared state, so the table is emptied and the lookup put
    // back before the next test.
    localization.Clear();
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

// A boost takes its name from its category and its quantity from "seconds". The name also decides
// where it is listed: the attack booster and the shield fall under War, the donation capacity
// under Special.
TEST(ItemKindsTest, ABoostReadsItsNameDurationValueAndWeight) {
    const auto attack = Make<ItemBoost>(
        R"({"category": "troopAttackBooster", "seconds": 7200, "bonusValue": 20, "weight": 3})");
    EXPECT_EQ(attack->BoostName(), "troopAttackBooster");
    EXPECT_EQ(attack->Quantity(), 7200u);
    EXPECT_EQ(attack->TypedData()->BonusValue, 20u);
    EXPECT_EQ(attack->Weight(), 3);
    EXPECT_EQ(attack->ItemCategory(), ItemCategory::War);
    const auto shield = Make<ItemBoost>(R"({"category": "peaceShield"})");
    EXPECT_EQ(shield->Quantity(), 1u);  // without "seconds"
    EXPECT_EQ(shield->ItemCategory(), ItemCategory::War);
    // The expected order adds up to 198.
    EXPECT_EQ(shield->OrderIndex(), 18 + 180);
    EXPECT_EQ(Make<ItemBoost>(R"({"category": "allianceDonationsCapacity"})")->ItemCategory(),
              ItemCategory::Special);
}

// An item of the beginner type becomes temporary once the game has a start time for beginner
// teleports. The type alone is not enough, and the start time has no effect on an advanced
// teleport.
TEST(ItemKindsTest, ATeleportIsTemporaryOnlyWhenBeginnerTeleportsHaveAStartTime) {
    Game& game = Game::Instance();
    // The start time lives in the shared Game object, so it is saved here and put back after the
    // last check that depends on it.
    const auto saved = game.BeginnerTeleportStartTime;
    // kMinDateTime stands for no start time. The value set further down lies 50 years later, which
    // is enough to count as one.
    game.BeginnerTeleportStartTime = kMinDateTime;
    const auto beginner = Make<ItemTeleport>(
        R"({"category": "teleport", "type": "beginner", "available": 86400, "weight": 2})");
    EXPECT_EQ(beginner->TypedData()->TeleportType, ItemTeleport::Type::Beginner);
    EXPECT_EQ(beginner->TypedData()->Available, 86400u);
    EXPECT_EQ(beginner->Weight(), 2);
    EXPECT_EQ(beginner->Quantity(), 1u);
    EXPECT_FALSE(beginner->IsTemporary());
    game.BeginnerTeleportStartTime = kMinDateTime + std::chrono::hours(24 * 365 * 50);
    EXPECT_TRUE(Make<ItemTeleport>(R"({"category": "teleport", "type": "beginner"})")->IsTemporary());
    EXPECT_FALSE(Make<ItemTeleport>(R"({"category": "teleport", "type": "advanced"})")->IsTemporary());
    game.BeginnerTeleportStartTime = saved;
    // Type names are matched with their letter case here too: "Beginner" gives None, although
    // "beginner" was recognised above.
    const struct {
        const char* type;
        ItemTeleport::Type expected;
    } rows[] = {{"advanced", ItemTeleport::Type::Advanced},
                {"random", ItemTeleport::Type::Random},
                {"super", ItemTeleport::Type::Super},
                {"Beginner", ItemTeleport::Type::None}};
    for (const auto& row : rows) {
        EXPECT_EQ(Make<ItemTeleport>(std::string(R"({"category": "teleport", "type": ")") + row.type + "\"}")
                      ->TypedData()
                      ->TeleportType,
                  row.expected)
            << row.type;
    }
}

// The type is a free text that several rules could claim, so their order matters.
// "easterGearChest" contains "easter" but has to come out as equipment, with order 9 + 120 = 129
// and not the 122 of an Easter chest.
TEST(ItemKindsTest, APacksTypeIsClassifiedByTheFirstRuleThatMatches) {
    using T = ItemResourcePack::Type;
    // An unknown type has order 0, the same as a resources chest, so both end up at 120. That is
    // why the rows check the type as well as the order.
    const struct {
        const char* type;
        T expected;
        std::int32_t order;  // within the kind, before the category's 120
    } rows[] = {
        {"resourcesPack", T::ResourcesChest, 0},
        {"holidayPack", T::HolidayChest, 1},
        {"easterChest", T::EasterChest, 2},
        {"resourcesPack2", T::ResourcesPack2, 4},
        {"speedUpPack3", T::SpeedUpPack3, 8},
        {"easterGearChest", T::HeroEquipment, 9},  // equipment before "easter" alone
        {"superWonderGearChest", T::HeroEquipment, 9},
        {"rallyGearChest", T::HeroEquipment, 9},
        {"superSupplyChest", T::HeroSupplies, 10},
        {"halloweenChest", T::HeroSupplies, 10},
        {"commanderPartsChestLarge", T::CommanderPartsChest, 11},
        {"veldChest", T::VeldChest, 12},
        {"resourcespack", T::None, 0},  // letter case counts
        {"mysteryBox", T::None, 0},
    };
    for (const auto& row : rows) {
        const auto pack = Make<ItemResourcePack>(
            std::string(R"({"category": "chest", "amount": 4, "type": ")") + row.type + "\"}");
        EXPECT_EQ(pack->TypedData()->ChestType, row.expected) << row.type;
        EXPECT_EQ(pack->OrderIndex(), row.order + 120) << row.type;
        // The text from the configuration is kept as it came, even for types that no rule
        // recognises, so nothing is lost when the classification gives None.
        EXPECT_EQ(pack->TypedData()->serverChestType, row.type);
    }
    // The same "amount" field ends up in different places. An equipment chest stores it as
    // chestItemsAmount, a supplies chest as chestsuppliesAmount with the item count left at 0.
    const auto equipment = Make<ItemResourcePack>(
        R"({"category": "equipmentChest", "type": "equipmentChestMedium", "amount": 3})");
    EXPECT_EQ(equipment->TypedData()->chestItemsAmount, 3);
    EXPECT_EQ(equipment->ItemCategory(), ItemCategory::Treasure);
    const auto supplies =
        Make<ItemResourcePack>(R"({"category": "suppliesChest", "type": "suppliesChestLarge", "amount": 2})");
    EXPECT_EQ(supplies->TypedData()->chestsuppliesAmount, 2);
    EXPECT_EQ(supplies->TypedData()->chestItemsAmount, 0);
    // The type can move a pack to another category: the commander parts chest is listed under
    // Commander. It has no "amount", which reads as 0.
    const auto parts = Make<ItemResourcePack>(R"({"category": "chest", "type": "commanderPartsChestSmall"})");
    EXPECT_EQ(parts->ItemCategory(), ItemCategory::Commander);
    EXPECT_EQ(parts->TypedData()->chestItemsAmount, 0);
    const auto none = Make<ItemResourcePack>(R"({"category": "chest"})");
    EXPECT_EQ(none->TypedData()->ChestType, T::None);
    EXPECT_EQ(none->TypedData()->serverChestType, "");
}

// The three fields treat letter case differently. "Grind" and "shop" show that the type may start
// with a capital or a small letter, while "gRIND" is not recognised. The rarity "RARE" is not
// recognised either, but the event "CHRISTMAS" is. An unknown event falls back to Generic.
TEST(ItemKindsTest, ATokenReadsItsTypeRarityAndTheme) {
    const struct {
        const char* json;
        TokenType type;
        TokenRarity rarity;
        EventTheme theme;
    } rows[] = {
        {R"({"type": "shop", "tokenRarity": "common", "event": "halloween"})", TokenType::Shop,
         TokenRarity::Common, static_cast<EventTheme>(1)},
        {R"({"type": "Grind", "event": "CHRISTMAS"})", TokenType::Grind, TokenRarity::None,
         static_cast<EventTheme>(2)},
        {R"({"type": "gRIND", "tokenRarity": "RARE", "event": "stpatrick"})", TokenType::None,
         TokenRarity::None, static_cast<EventTheme>(5)},
        {R"({"type": "immigrate", "tokenRarity": "rare", "event": "veldtrek"})", TokenType::Immigrate,
         TokenRarity::Rare, static_cast<EventTheme>(21)},
        {R"({"event": "nothing"})", TokenType::None, TokenRarity::None, EventTheme::Generic},
    };
    for (const auto& row : rows) {
        JsonNode object = Parse(row.json);
        // The category is the same for all rows, so it is added here and the table stays short.
        // Make takes text, which is why the handler is called directly on the finished object.
        object.as_object()["category"] = "token";
        ItemsHandler items;
        const auto token = std::dynamic_pointer_cast<ItemToken>(items.GetInitItem(object));
        // ASSERT is possible here, unlike in Make, because a test body returns nothing. It stops
        // before a null token is used.
        ASSERT_NE(token, nullptr);
        EXPECT_EQ(token->TypedData()->TokenType, row.type) << row.json;
        EXPECT_EQ(token->TypedData()->TokenRarity, row.rarity) << row.json;
        EXPECT_EQ(token->TypedData()->EventTheme, row.theme) << row.json;
        EXPECT_EQ(token->ItemCategory(), ItemCategory::Token);
    }
}

// The configuration says side 2 in each row, yet the double-sided avatars report side 3, so the id
// overrides the field. For the other ids the side is taken from the configuration.
TEST(ItemKindsTest, AnAvatarsThemeNumberAndSideFollowFromItsId) {
    const struct {
        const char* id;
        ItemVanityAvatar::Vanity vanity;
        std::int32_t no, avatarId, side;
        bool doubleSided;
    } rows[] = {
        {"624", ItemVanityAvatar::Vanity::StPatrick, 1, 8, 2, false},
        {"627", ItemVanityAvatar::Vanity::StPatrick, 2, 9, 2, false},
        {"2176", ItemVanityAvatar::Vanity::Wof, 0, 15, 3, true},
        {"2182", ItemVanityAvatar::Vanity::Easter, 0, 16, 3, true},
        {"2200", ItemVanityAvatar::Vanity::FathersDay, 0, 18, 3, true},
        {"2202", ItemVanityAvatar::Vanity::Default, 0, 19, 3, true},
        {"700", ItemVanityAvatar::Vanity::Default, 0, 0, 2, false},
    };
    for (const auto& row : rows) {
        const auto avatar = Make<ItemVanityAvatar>(
            std::string(R"({"category": "vanityAvatar", "side": 2, "id": ")") + row.id + "\"}");
        const BaseItemVanityAvatar& data = *avatar->TypedData();
        EXPECT_EQ(data.VanityType, row.vanity) << row.id;
        EXPECT_EQ(data.No, row.no) << row.id;
        EXPECT_EQ(data.AvatarId, row.avatarId) << row.id;
        EXPECT_EQ(data.Side, row.side) << row.id;
        EXPECT_EQ(data.DoubleSided, row.doubleSided) << row.id;
    }
}

// A chat bubble is selected when its id equals the active id in Game, and a castle skin is
// permanent when it has no duration. The bubble ids are given once as text and once as a number,
// and both forms are read.
TEST(ItemKindsTest, ChatBubblesAndCastleSkins) {
    Game& game = Game::Instance();
    game.ActiveChatBubbleId = 623;
    const auto patrick = Make<ItemChatBubble>(R"({"category": "vanityChat", "id": "623"})");
    EXPECT_EQ(patrick->TypedData()->VanityType, ItemChatBubble::Vanity::StPatrick);
    EXPECT_TRUE(patrick->TypedData()->IsSelected);
    const auto other = Make<ItemChatBubble>(R"({"category": "vanityChat", "id": 700})");
    EXPECT_EQ(other->TypedData()->VanityType, ItemChatBubble::Vanity::Default);
    EXPECT_FALSE(other->TypedData()->IsSelected);
    EXPECT_FALSE(ItemChatBubble::DefaultBubble()->TypedData()->IsSelected);
    // An active id of 0 means that the default bubble is in use. The default bubble is asked for
    // again after the change, and it must now report itself as selected where it did not before.
    // This also leaves the shared state without a special bubble.
    game.ActiveChatBubbleId = 0;
    EXPECT_TRUE(ItemChatBubble::DefaultBubble()->TypedData()->IsSelected);
    EXPECT_EQ(ItemChatBubble::DefaultBubble()->ItemCategory(), ItemCategory::VanityChat);

    // The skin has a duration of 172800 seconds, two days, so it is not permanent and its quantity
    // is that duration. The gold skin further down has no "seconds", which makes it permanent with
    // a quantity of 0.
    const auto timed = Make<ItemCastleSkin>(
        R"({"category": "castleSkin", "type": "winter", "seconds": 172800, "bonusValue": 5, "bonusType": 13, "counterBonusType": 14})");
    const BaseItemCastleSkin& skin = *timed->TypedData();
    EXPECT_FALSE(skin.IsPermanent);
    EXPECT_FALSE(skin.IsDefaultSkin);
    EXPECT_EQ(skin.Quantity, 172800u);
    EXPECT_EQ(skin.SkinType, "winter");
    EXPECT_EQ(skin.BonusValue, 5u);
    EXPECT_EQ(skin.BonusType, 13);
    EXPECT_EQ(skin.CounterBonusType, 14);
    const auto permanent = Make<ItemCastleSkin>(R"({"category": "castleSkin", "type": "gold"})");
    EXPECT_TRUE(permanent->TypedData()->IsPermanent);
    EXPECT_EQ(permanent->Quantity(), 0u);
    EXPECT_EQ(permanent->ItemCategory(), ItemCategory::None);
    const auto look = ItemCastleSkin::DefaultSkin();
    EXPECT_TRUE(look->TypedData()->IsDefaultSkin);
    EXPECT_TRUE(look->TypedData()->IsPermanent);
    EXPECT_EQ(look->Id(), "");
}

// Shows which field each kind takes its quantity from and what it falls back to. vipPoints reads
// "amount" and ignores "seconds", vipTime does the opposite, and marchRecall stays at 1 even with
// an amount of 9.
TEST(ItemKindsTest, QuantitiesOfTheOtherKinds) {
    const struct {
        const char* json;
        std::uint32_t quantity;
    } rows[] = {
        {R"({"category": "marchSpeedUp", "multiplier": 0.29})", 28},  // 28.999... truncated
        {R"({"category": "marchSpeedUp", "multiplier": 0.7})", 70},
        {R"({"category": "marchSpeedUp", "multiplier": "0.5"})", 50},
        {R"({"category": "lordXp"})", 1},
        {R"({"category": "lordXp", "amount": 5000})", 5000},
        {R"({"category": "vipPoints", "amount": 1001, "seconds": 5})", 1001},
        {R"({"category": "vipTime", "amount": 5, "seconds": 86400})", 86400},
        {R"({"category": "vipPoints"})", 1},
        {R"({"category": "resources", "resourceType": 1, "quantity": 25000})", 25000},
        {R"({"category": "gold", "amount": 500})", 500},
        {R"({"category": "bookOfWar"})", 0},
        {R"({"category": "marchRecall", "amount": 9})", 1},
        {R"({"category": "heroStamina", "amount": "1500"})", 1500},
        {R"({"category": "bookmarkSlots", "amount": -5})", 0},  // a sign reads as 0
    };
    ItemsHandler items;
    for (const auto& row : rows) {
        const auto item = items.GetInitItem(Parse(row.json));
        // Stops at a category that the handler can't turn into an item, before the quantity is
        // read through a null pointer.
        ASSERT_NE(item, nullptr) << row.json;
        EXPECT_EQ(item->Quantity(), row.quantity) << row.json;
    }
}

// Goes through the remaining kinds with one or two fields each, including what they hold when a
// field is missing or has an unknown value.
TEST(ItemKindsTest, TheOtherKindsFields) {
    const auto resource =
        Make<ItemResource>(R"({"category": "resources", "resourceType": 5, "quantity": 10})");
    EXPECT_EQ(resource->TypedData()->Type, 5);
    // The order of a resource is 60 plus its type, so type 5 gives 65. Type 9 is outside the known
    // range and falls back to 60 instead of 69.
    EXPECT_EQ(resource->OrderIndex(), 65);
    EXPECT_EQ(Make<ItemResource>(R"({"category": "resources", "resourceType": 9})")->OrderIndex(), 60);

    const auto fort = Make<ItemSummonMapFort>(R"({"category": "fortMap", "type": 20, "level": 2})");
    EXPECT_EQ(fort->TypedData()->Type, 20);
    EXPECT_EQ(fort->TypedData()->Level, 2u);

    const auto troop = Make<ItemTroop>(R"({"category": "troopsItem", "type": 3, "tier": 2, "amount": 100})");
    EXPECT_EQ(troop->TypedData()->Type, 3);
    EXPECT_EQ(troop->TypedData()->Tier, 2);
    EXPECT_EQ(troop->TypedData()->TroopAmount, 100u);

    const auto token = Make<ItemPackGameToken>(R"({"category": "packGameToken", "price": 1999})");
    EXPECT_EQ(token->TypedData()->Price, 1999);
    // The gold value is not derived from the price: without a field of its own it stays 0, even
    // though the price is 1999.
    EXPECT_EQ(token->TypedData()->GoldValue, 0);

    const auto castle = Make<ItemUpgradeCastle>(R"({"category": "instantUpgrade", "level": 12})");
    EXPECT_EQ(castle->Level(), 12);
    // The category text from the configuration is kept next to the parsed level, so the item can
    // still name its category in the server's own words.
    EXPECT_EQ(castle->ServerCategory(), "instantUpgrade");
    const auto research =
        Make<ItemInstantResearch>(R"({"category": "instantResearch", "type": 7, "level": 3})");
    EXPECT_EQ(research->TypedData()->ResearchType, 7);
    EXPECT_EQ(research->Level(), 3);

    EXPECT_EQ(Make<ItemSupplyPart>(R"({"category": "supplyPart", "supplyId": 9})")->SupplyId(), 9);
    // A missing id reads as 0, so for a part 0 can mean that the configuration named no equipment.
    EXPECT_EQ(Make<ItemEquipmentPart>(R"({"category": "equipmentPart"})")->EquipmentId(), 0);
    EXPECT_EQ(Make<ItemLootChest>(R"({"category": "lootChest"})")->TypedData()->Type, "");
    EXPECT_EQ(Make<ItemLootCrateKey>(R"({"category": "lootCrateKey", "type": "GOLD"})")->KeyType(),
              ItemLootCrateKey::Type::Gold);
    EXPECT_EQ(Make<ItemLootCrateKey>(R"({"category": "lootCrateKey", "type": "SILVER"})")->KeyType(),
              ItemLootCrateKey::Type::Silver);
    EXPECT_EQ(Make<ItemRefreshQuests>(R"({"category": "refreshMissions", "type": "alliance"})")
                  ->TypedData()
                  ->QuestType,
              ItemRefreshQuests::Type::Alliance);
    // An unknown quest type gives None and still produces an item; it does not make the creation
    // fail.
    EXPECT_EQ(Make<ItemRefreshQuests>(R"({"category": "refreshMissions", "type": "weekly"})")
                  ->TypedData()
                  ->QuestType,
              ItemRefreshQuests::Type::None);
    const auto frame =
        Make<ItemVanityFrame>(R"({"category": "vanityFrame", "side": 1, "frameId": 4, "id": "90"})");
    // The frame number comes from "frameId" and not from "id": the result has to be 4 here, not
    // 90.
    EXPECT_EQ(frame->TypedData()->FrameId, 4);
    EXPECT_EQ(frame->TypedData()->Side, 1);

    const auto part = Make<ItemCommanderTalentPart>(
        R"({"category": "commanderTalentParts", "icon": 12, "obtain": ["tavern"], "convert": 55})");
    EXPECT_EQ(part->TypedData()->TalentIconID, 12u);
    EXPECT_EQ(part->ConvertItemID(), 55u);
    // The configuration lists the tavern alone, but the part reports three origins. The comparison
    // covers their order too, so the listed origin has to come before the conversion and the black
    // market.
    EXPECT_EQ(part->HowToObtain(), (std::vector<ItemOrigin>{ItemOrigin::Tavern, ItemOrigin::ConvertItem,
                                                            ItemOrigin::BlackMarket}));

    // The gold of a reward: a definition of its own, in the other item's category.
    const ItemGold reward(*resource, 250);
    EXPECT_EQ(reward.Quantity(), 250u);
    EXPECT_EQ(reward.ItemCategory(), ItemCategory::Resource);
    // The reward takes over the category of the resource but must not share its definition.
    // Otherwise its 250 gold would be written into the resource item, which was made with a
    // quantity of 10.
    EXPECT_NE(reward.itemData, resource->itemData);
}

// The kinds are built directly around a plain BaseItem here, without the handler, so the
// definition is not of the type they expect. TypedData then gives null, and the accessors have to
// cope with that: the speed-up reports Normal and the boost an empty name.
TEST(ItemKindsTest, AKindAroundAPlainDefinitionHasNoTypedView) {
    const auto data = std::make_shared<BaseItem>();
    const ItemSpeedUp speedUp(data);
    EXPECT_EQ(speedUp.TypedData(), nullptr);
    EXPECT_EQ(speedUp.SpeedUpType(), ItemSpeedUp::Type::Normal);
    EXPECT_EQ(ItemBoost(data).BoostName(), "");
}

}  // namespace
}  // namespace bluegray
