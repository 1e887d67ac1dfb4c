// The definition records that the game configuration fills, in their smallest form: each keeps the
// JSON node its table loader hands it, plus the fields that the loader itself computes or that the
// model reads. Their subsystems (city, research, map, commanders, alliance, quests, store, outside
// services) replace the kept node by their own parsed fields.
// Main thread only, like the model that holds them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

// ---- City and buildings
// The gold prices of finishing timers at once ("instantBuild": entries with "time" and "amount").
struct InstantBuildCosts {
    InstantBuildCosts() = default;
    explicit InstantBuildCosts(const JsonNode& instantBuild) : Json(instantBuild) {}
    JsonNode Json;
};
struct BuildRequirement {
    bool CanBuildMoreThanOne = false;
    bool CanDemolish = false;
    // Level number to the level's definition; none without "levels".
    std::optional<std::map<std::int32_t, JsonNode>> Levels;
};
// The "buildings" table: building type to its level definitions.
struct BuildRequirementsData {
    BuildRequirementsData() = default;
    // Keys are building types as number text (a non-numeric key reads as 0); bad values are errors.
    explicit BuildRequirementsData(const JsonNode& buildings);
    std::map<std::int32_t, BuildRequirement> Buildings;
    // The number of level entries of the type (0 when absent or without levels), at most 255.
    std::uint8_t GetMaxLevel(std::int32_t buildingType) const;
};
// The "researches" table: research type to its level definitions.
struct ResearchRequirementsData {
    ResearchRequirementsData() = default;
    explicit ResearchRequirementsData(const JsonNode& researches);
    std::map<std::int32_t, JsonNode> Researches;
};
struct Requirements {
    Requirements() = default;
    Requirements(BuildRequirementsData build, ResearchRequirementsData research)
        : Build(std::move(build)), Research(std::move(research)) {}
    BuildRequirementsData Build;
    ResearchRequirementsData Research;
};

// ---- Kingdom map
struct MonsterHandler {
    std::int32_t LastKilledMonsterLevel = 0;
    JsonNode Definitions;
};
// The monster tables of normal kingdoms and of the super-wonder kingdom.
struct Monsters {
    void InitDefault(const JsonNode& monstersHandler) { DefaultMonsters.Definitions = monstersHandler; }
    void InitSuperWonder(const JsonNode& monstersHandler) { SuperWonderMonsters.Definitions = monstersHandler; }
    MonsterHandler DefaultMonsters;
    MonsterHandler SuperWonderMonsters;
};
struct FortsHandler {
    FortsHandler() = default;
    explicit FortsHandler(const JsonNode& newForts) : Json(newForts) {}
    JsonNode Json;
};
struct ResourceTilesConfig {
    ResourceTilesConfig() = default;
    explicit ResourceTilesConfig(const JsonNode& dataObj) : Json(dataObj) {}
    JsonNode Json;
};
// The map search limits; built without data it holds the default limits (no node).
struct SearchMapConfig {
    SearchMapConfig() = default;
    explicit SearchMapConfig(const JsonNode& jsonNode) : Json(jsonNode) {}
    std::optional<JsonNode> Json;
};
struct Wonder {
    Wonder() = default;
    explicit Wonder(const JsonNode& node) : Json(node) {}
    JsonNode Json;
};
struct WonderTile {
    WonderTile() = default;
    WonderTile(std::int32_t kingdomType, const JsonNode& node) : KingdomType(kingdomType), Json(node) {}
    std::int32_t KingdomType = 0;
    JsonNode Json;
};
struct WonderTitle {
    WonderTitle() = default;
    explicit WonderTitle(const JsonNode& bonusesJson) : Json(bonusesJson) {}
    JsonNode Json;
};

// ---- Commanders
struct EquipmentItem {
    EquipmentItem() = default;
    explicit EquipmentItem(const JsonNode& jsonNode) : Json(jsonNode) {}
    JsonNode Json;
};
// An automatic-equipment purpose: bonus amounts to aim at, or (Skill) the skill-point order.
struct CommanderPurpose {
    enum class PurposeType : std::int32_t { Equipment = 1, Skill = 2 };
    CommanderPurpose() = default;
    // Equipment: the object is bonus type (integer key) to amount (unsigned); Skill: kept as it is.
    CommanderPurpose(std::string nameId, const JsonNode& objNode, PurposeType purposeType = PurposeType::Equipment);
    std::string NameId;
    PurposeType Type = PurposeType::Equipment;
    std::map<std::int32_t, std::uint32_t> AutoEquipBonuses;
    JsonNode AutoSkillPoints;
};
struct CommanderSetBonuses {
    CommanderSetBonuses() = default;
    CommanderSetBonuses(std::int32_t id, const JsonNode& bonuses) : Id(id), Bonuses(bonuses) {}
    std::int32_t Id = 0;
    JsonNode Bonuses;
};
struct SupplyItem {
    SupplyItem() = default;
    explicit SupplyItem(const JsonNode& jsonNode) : Json(jsonNode) {}
    JsonNode Json;
};

// ---- Alliances
struct AllianceGiftItem {
    AllianceGiftItem() = default;
    AllianceGiftItem(const JsonNode& obj, std::int32_t type) : Type(type), Json(obj) {}
    std::int32_t Type = 0;
    JsonNode Json;
};
// Built by the loader from (definition, research id text).
struct AllianceResearch {
    std::string Title;
    std::string Id{};
    JsonNode Json{};
    std::string GetResearchTitle() const { return Title; }
};
struct AllianceResearchSettings {
    AllianceResearchSettings() = default;
    // "maxChancesPerDay" gives the maximum donation chances.
    explicit AllianceResearchSettings(const JsonNode& json);
    std::int32_t MaxDonateChances = 0;
    JsonNode Json;
    std::int32_t GetMaxDonateChances() const { return MaxDonateChances; }
};
struct DonationPrizes {
    DonationPrizes() = default;
    explicit DonationPrizes(const JsonNode& data) : Json(data) {}
    JsonNode Json;
};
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
    explicit ChapterBook(const JsonNode& chapterObjNode) : Json(chapterObjNode) {}
    JsonNode Json;
};

// ---- Store, VIP and tavern
struct GameStorePack {
    GameStorePack() = default;
    GameStorePack(std::string externalId, std::int32_t internalId, bool isAutoRenewableSubscription)
        : ExternalId(std::move(externalId)), InternalId(internalId),
          IsAutoRenewableSubscription(isAutoRenewableSubscription) {}
    std::string ExternalId;  // the platform store's product id
    std::int32_t InternalId = -1;
    bool IsAutoRenewableSubscription = false;
};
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
struct StorePackInfo {
    StorePackInfo() = default;
    explicit StorePackInfo(const JsonNode& node) : Json(node) {}
    JsonNode Json;
};
struct VipLevel {
    VipLevel() = default;
    explicit VipLevel(const JsonNode& obj) : Json(obj) {}
    JsonNode Json;
};
struct ConversionPathStep {
    ConversionPathStep() = default;
    explicit ConversionPathStep(const JsonNode& node) : Json(node) {}
    std::uint8_t Step = 0;  // its position in the offer, from 1
    JsonNode Json;
};

// ---- Outside services
// One scored attribution action of the value-player score.
struct AppsFlyerEvent {
    enum class EventName : std::int32_t {
        None = 0, collectQuest, startResearch, startTrain, readConversation, readReport, readSystemMessage,
        useHeroSkillPoints, requestHelp, helpAll, freeTeleport, changeName, connectFacebook, sendChatMessage,
        activateVip, purchaseStoreItem, connectEmail, replyConversation, startConversation, collectDailyTask,
        startUpgrade, collectDailyTaskChest, tapCommandersButton, collectDailyQuest, startMarch,
        collectTavernChest, readThreads, collectVipPoints, instantBuild, collectAllianceQuest, claimEventPrize,
        collectGift, collectVipQuest, tapCityChat, donateToResearch, videoAd, allianceClearGift, commanderEquip,
        chapterCollectTask, startHeal, collectChapter, useItems, getAllianceDetails, blackMarketRefresh, vipShopBuy,
        instantTrain, blackMarketPurchaseItem, changePlayerAvatar, changePlayerFrame, instantResearch,
        commanderAutoEquip, commanderUpgradeEquipment, bookmarkSave, changeCountryFlag, chatTranslateMessage,
        commanderUpgradeTalent, commanderInstantUpgradeEquipment, startRally, startLiberate, commanderEquipSupply,
        validateTransaction, claimGoldSocialLink, collectDailySubscription, tapStoreButton, signIn,
    };
    // The name as written (letter case counts); an unknown one gives None.
    AppsFlyerEvent() = default;
    AppsFlyerEvent(std::string_view name, std::int32_t count, std::int32_t points);
    static EventName ParseName(std::string_view name);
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
    explicit RateMyAppDayTriggers(const JsonNode& jsonNode) : Json(jsonNode) {}
    JsonNode Json;
};

}  // namespace bluegray
