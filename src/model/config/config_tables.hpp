// The definition records that the game configuration fills, in their smallest form: each keeps the
// fields its readers read (the alliance gifts, the VIP levels, the conversion path: compact fields
// only, each table within its own JSON text), or the JSON node its table loader hands it, plus the
// fields that the loader itself computes or that the model reads. Their subsystems (city, research,
// map, commanders, alliance, quests, store, outside services) replace a kept node by their own
// parsed fields; the city's and the map's tables are only declared here.
// The kept nodes are JsonRefs: they point into the session's configuration document rather than
// copy their part of it (a record made from a plain node holds its own copy).
// Main thread only, like the model that holds them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/text/interned_text.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/store_pack_tables.hpp"
#include "model/state/compact_pairs.hpp"
#include "model/state/compact_text.hpp"
#include "model/state/conversion_path_step.hpp"
#include "model/state/item_model.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/json/json.hpp"
#include "platform/json/json_ref.hpp"

namespace bluegray {

// ---- City and buildings (the city subsystem's own tables: city/model/)
class InstantBuildCosts;
class Requirements;
// The "researches" table: research type to its level definitions, one sorted array of references
// (the city's reader keeps each type's levels as their text, decoded when first read).
struct ResearchRequirementsData {
    ResearchRequirementsData() = default;
    // Each research type's level table, a copy of its own.
    explicit ResearchRequirementsData(const JsonNode& researches);
    SortedPairs<std::int32_t, JsonRef> Researches;
};
// ---- Kingdom map (the map subsystem's own tables: map/definitions/, read on the controller's
// configuration event)
class Monsters;
class FortsHandler;
class ResourceTilesConfig;
class SearchMapConfig;
class Wonder;
class WonderTile;
class WonderTitle;

// ---- Commanders: the item definitions, sets and purposes (model/config/commander_item_definitions.hpp)

// ---- Alliances
// One gift type of "allianceGifts": what the gift pages, the prize rows and the map's popups show
// of it, read from its entry as those readers read it (a missing key gives "" or 0, a value of
// another kind is logged and read as 0).
// The game keeps them by value, sorted by type (Game::AllianceGifts), in 40 bytes each.
struct AllianceGiftItem {
    AllianceGiftItem() = default;
    AllianceGiftItem(const JsonNode& obj, std::int32_t type);
    std::int32_t Type = 0;
    std::int32_t Level = 0;    // "level": the fort level that gives it
    std::int32_t Rarity = 0;   // "rarity"
    std::uint32_t Points = 0;  // "points"
    CompactText Name;          // "name"
    InternedText Icon;         // "icon": one of a few sprite names
};
// The alliance research definitions, donation settings and prizes: model/state/alliance_research_records.hpp.
struct ResourceCenterLevel {
    // "initialAmount" and "gatheringSpeed" of the node (missing: 0).
    ResourceCenterLevel() = default;
    ResourceCenterLevel(std::int32_t level, const JsonNode& jsonNode);
    std::int32_t Level = 0;
    std::uint32_t InitialAmount = 0;
    std::uint32_t GatheringSpeed = 0;
};
struct AllianceBuildingResources {
    std::vector<ResourceCenterLevel> StoneLevels;
    std::vector<ResourceCenterLevel> FoodLevels;
    std::vector<ResourceCenterLevel> WoodLevels;
    std::vector<ResourceCenterLevel> IronLevels;
    std::vector<ResourceCenterLevel> SilverLevels;
};

// ---- Quests, missions and achievements
struct ChapterBook {
    ChapterBook() = default;
    explicit ChapterBook(JsonRef chapterObjNode) : Json(std::move(chapterObjNode)) {}
    JsonRef Json;
};

// ---- Store, VIP and tavern
// The platform products and the packs of the configuration (GameStorePack, StorePackInfo):
// model/config/store_pack_tables.hpp.
enum class StoreTab : std::int32_t {
    Featured = 0,
    Promos = 1,
    ChainPromo = 2,
    Event = 3,
    ConversionPath = 4,
    DailyDeals = 5,
    Subscriptions = 6,
    PermanentEvents = 7,
    ResourcesGoldPacks = 8,
    MidweekMadness = 9,
    VIP = 10,
    BeginnerPacks = 11,
    WelcomeBackPacks = 12,
};
// A tab by its name (letter case ignored) or its number; none for anything else.
std::optional<StoreTab> ParseStoreTab(std::string_view text);
// What one VIP level of the configuration's "vipLevels" gives beyond the points that reach it
// (model/config/vip_level.cpp reads it): its bonuses by bonus type, the daily chest's and the VIP
// chest's contents (the chest's gold first, as item "61"), its privileges and the store pack that
// sells its VIP chest. A flag is set by its value being true (a key holding false sets nothing);
// BenefitKeys names every key of its "benefits", for the readers that ask whether one is there.
struct VipLevelDetails {
    CompactPairs<std::uint32_t, CompactText> Bonuses;
    std::vector<ItemModel> DailyChestItems;
    std::vector<ItemModel> VipChestItems;
    PackedTexts BenefitKeys;
    std::uint32_t FreeSpeedUp = 0;
    std::uint32_t DailyQuestsBonus = 0;
    std::uint32_t AllianceQuestsBonus = 0;
    std::uint32_t VipQuestsBonus = 0;
    std::uint32_t SilverChestsBonus = 0;
    std::uint32_t MaxStaminaBonus = 0;
    std::uint32_t GoldChestTimeReductionBonus = 0;
    std::uint32_t MarchSlot = 0;  // "benefits"."marchSlot"
    std::uint32_t StorePackId = 0;
    // The entry's own "marchSlot" (beside its benefits), which the march capacity counts.
    std::int32_t EntryMarchSlot = 0;
    bool AutoCompleteDailyQuests = false;
    bool AutoCompleteAllianceQuests = false;
    bool AutoCompleteVipQuests = false;
    bool CompleteAllQuests = false;
    bool CollectAllGifts = false;
    bool HasBenefit(std::string_view key) const { return BenefitKeys.contains(key); }
};
// One VIP level: its number, the points that reach it from the level below and, for a level that
// gives anything, its details apart (16 bytes for a level that gives nothing). The game keeps them
// by value, sorted by level (Game::VIPLevels).
struct VipLevel {
    VipLevel() = default;
    // The entry of level `level`; a value that is not an object gives an empty level.
    explicit VipLevel(const JsonNode& entry, std::uint32_t level = 0);
    std::uint32_t Level = 0;
    std::uint32_t PointsNedeed = 0;
    // The level's details; the shared empty details for a level that gives nothing.
    const VipLevelDetails& Details() const;
    // The details to fill, made first when the level has none.
    VipLevelDetails& EditDetails() { return details_ ? *details_ : details_.emplace(); }

  private:
    HeapOptional<VipLevelDetails> details_;
};
// One configured step of the conversion path, read from its entry as the store reads a step
// (ReadConversionPathStep); 32 bytes and its rewards.
struct ConversionPathStep {
    ConversionPathStep() = default;
    explicit ConversionPathStep(const JsonNode& node);
    std::uint8_t Step = 0;  // its position in the offer, from 1
    ConversionPathStepType StepType = ConversionPathStepType::None;
    std::int32_t Amount = 0;
    std::int32_t GoldValue = 0;
    CompactArray<std::pair<CompactText, std::uint32_t>> Rewards;
    // The step as the store's record of it.
    ConversionPathStepRecord Record() const;
};

// ---- Outside services
// One scored attribution action of the value-player score.
struct AppsFlyerEvent {
    enum class EventName : std::int32_t {
        None = 0,
        collectQuest,
        startResearch,
        startTrain,
        readConversation,
        readReport,
        readSystemMessage,
        useHeroSkillPoints,
        requestHelp,
        helpAll,
        freeTeleport,
        changeName,
        connectFacebook,
        sendChatMessage,
        activateVip,
        purchaseStoreItem,
        connectEmail,
        replyConversation,
        startConversation,
        collectDailyTask,
        startUpgrade,
        collectDailyTaskChest,
        tapCommandersButton,
        collectDailyQuest,
        startMarch,
        collectTavernChest,
        readThreads,
        collectVipPoints,
        instantBuild,
        collectAllianceQuest,
        claimEventPrize,
        collectGift,
        collectVipQuest,
        tapCityChat,
        donateToResearch,
        videoAd,
        allianceClearGift,
        commanderEquip,
        chapterCollectTask,
        startHeal,
        collectChapter,
        useItems,
        getAllianceDetails,
        blackMarketRefresh,
        vipShopBuy,
        instantTrain,
        blackMarketPurchaseItem,
        changePlayerAvatar,
        changePlayerFrame,
        instantResearch,
        commanderAutoEquip,
        commanderUpgradeEquipment,
        bookmarkSave,
        changeCountryFlag,
        chatTranslateMessage,
        commanderUpgradeTalent,
        commanderInstantUpgradeEquipment,
        startRally,
        startLiberate,
        commanderEquipSupply,
        validateTransaction,
        claimGoldSocialLink,
        collectDailySubscription,
        tapStoreButton,
        signIn,
    };
    // The name as written (letter case counts); an unknown one gives None.
    AppsFlyerEvent() = default;
    AppsFlyerEvent(std::string_view name, std::int32_t count, std::int32_t points);
    static EventName ParseName(std::string_view name);
    // The name of `name` as written ("collectQuest"); "None" for None and for a value past the last.
    static std::string_view NameOf(EventName name);
    // How many names there are, None included (the values run from 0 to NameCount() - 1).
    static std::int32_t NameCount();
    EventName Name = EventName::None;
    std::int32_t Count = 0;
    std::int32_t Points = 0;
};
// The attribution manager's share of the configuration.
struct AppsFlyerManager {
    static inline std::int32_t ThresholdValue = 0;
};
struct RateMyAppDayTriggers {
    RateMyAppDayTriggers() = default;
    explicit RateMyAppDayTriggers(JsonRef jsonNode) : Json(std::move(jsonNode)) {}
    JsonRef Json;
};

}  // namespace bluegray
