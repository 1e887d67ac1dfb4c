// The game model: the client's picture of the logged-in player's world, one object for the life of
// the process. It holds what the server has told the client about the player and the definition
// tables the game configuration fills; loaders, push handlers and domain code read and write its
// fields directly.
//
// Points of attention:
// - ResetGameData empties the per-login collections before every re-login; everything else
//   survives and is overwritten by the next login's configuration and player data.
// - The time offset lives in the clock service (Clock::Offset), so the engine layer's countdowns
//   and this model share one value; no reset clears it.
// - No lock: fields are changed on the main thread only (pushes reach it through the main-thread
//   queue). Instance() is first called on the main thread.
// - "None" is a null pointer (records) or an empty optional (texts, JSON arrays); "empty" is a new
//   empty collection.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/config/queue_timer.hpp"
#include "model/config/store_pack_tables.hpp"
#include "model/items/ordered_table.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/compact_pairs.hpp"
#include "model/state/compact_text.hpp"
#include "model/state/grid_tile_set.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/resource.hpp"
#include "model/state/sorted_pairs.hpp"
#include "model/state/subscription_record.hpp"
#include "model/state/tavern_state.hpp"
#include "model/state/troops_data.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

// A reactive property seen by subscribers that must not write it.
template <typename T>
class ReadOnlyReactiveProperty {
  public:
    explicit ReadOnlyReactiveProperty(ReactiveProperty<T>& property) : property_(property) {}
    const T& Value() const { return property_.Value(); }
    Subscription Subscribe(std::function<void(const T&)> onValue) const {
        return property_.Subscribe(std::move(onValue));
    }

  private:
    ReactiveProperty<T>& property_;
};

class Game {
  public:
    static constexpr std::int32_t MAX_BUILDERS = 2;
    static constexpr std::int32_t MAX_RESEARCHES = 2;

    enum class ConnectivityPriority : std::int32_t { Facebook = 1, GooglePlay = 2 };
    enum class RateMyAppVersion : std::int32_t {
        DoNotShow = 0,
        StoreDefault = 1,
        StoreIntrusiveText = 2,
        StoreIntrusiveButton = 3,
        InAppDefault = 4,
        InAppIntrusiveText = 5,
        InAppIntrusiveButton = 6,
        Dynamic = 7,
    };

    // The one instance, made on first use.
    static Game& Instance();
    // A fresh model, as on first use (tests).
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Clears the per-login state.
    void ResetGameData();

    // The login reply's "user" object: refreshes the record of the same player, and starts a new
    // record when another player logs in (or when there is none yet).
    User& SetUserFromLogin(const JsonNode& userJson);

    // The resource in slot `resourceType` (0 to 5), or none.
    std::shared_ptr<Resource> getResource(std::int32_t resourceType) const;
    // Stores the resource in the slot of its own type (a type outside 0 to 5 is dropped and logged).
    void setResource(std::shared_ptr<Resource> resource);
    FortsHandler* GetFortsConfig(bool isSuperWonder) const;
    // The configuration's "superKingdom" node: the super kingdom's real id ("k"), displayed number
    // and name; its arena radius ("available") is the map domain's, read from the same node.
    void SetupSuperKingdom(const JsonNode& data);
    static std::unordered_map<std::uint32_t, std::shared_ptr<WonderTitle>>& GetWonderTitles(bool superWonder);

    void InitUpgradeTimers();
    void InitResearchTimers();
    // The alliance storage from an "allianceResources" object: every member (storage key to an
    // unsigned amount) into a new map.
    void SetAllianceStorageResources(const JsonNode& json);
    // The storage's "alliancePoints" (the alliance loyalty points); 0 when absent.
    static std::uint32_t GetAllianceLoyaltyPoints();
    // The alliance research's bonus of a type while the player is in an alliance; 0 otherwise.
    float GetAllianceResearchBonus(std::int32_t bonusType) const;
    // The research is in the economy tree (below 24; None as well).
    static bool IsEconomyRecommendedResearch(std::int32_t researchType) { return researchType < 24; }
    // The player record's battlefield kingdom pass; while it is active, the "kingdomPassBooster"
    // boost runs until it expires.
    void CheckAvAKingdomPass();
    // The events of m_GameEvents the lists show, in start order: running and announced ones, and
    // finished ones until their claim-by date (server time); a new list, empty for none.
    std::vector<std::shared_ptr<GameEvent>> ActiveGameEvents() const;

    // Server time minus device UTC time.
    Clock::Ticks TimeOffset() const { return Clock::Offset(); }
    void TimeOffset(Clock::Ticks offset) { Clock::SetOffset(offset); }
    // The chat language chosen in the local settings without its "language_" prefix.
    std::string ActiveLanguageChat() const;
    ReadOnlyReactiveProperty<std::int32_t> HelpRequestsRx() {
        return ReadOnlyReactiveProperty<std::int32_t>(_helpRequests);
    }
    std::int32_t HelpRequests() const { return _helpRequests.Value(); }
    static bool IsResourceTroveAvailable();
    // The achievement badge: an overall or category chest ready to collect, or a Completed
    // achievement; false without achievement data (model/state/achievement_records.cpp).
    bool CanShowAchievementNotification() const;

    // The main-scene controller's growth-fund flags, which the reset clears; set by the controller.
    static inline std::function<void()> ResetControllerGrowthFundFlags;

    template <typename T>
    using Ref = std::shared_ptr<T>;
    template <typename T>
    using List = std::vector<std::shared_ptr<T>>;

    // ---- Clock, login state and switches
    bool GameLoaded = false;
    bool GameEventsLoaded = false;
    bool IsDay0 = false;
    PackedTexts ExcludedMetrics;
    bool NewAdsSystem = true;
    bool IsVeldtrekActive = false;
    bool _isVeldtrekSceneLoading = false;
    std::optional<std::vector<Ref<PushSettingsItem>>> PushSettings;
    Game::RateMyAppVersion RateMyAppVersion = RateMyAppVersion::DoNotShow;
    std::unordered_map<std::int32_t, Ref<RateMyAppDayTriggers>> RateMyAppDynamicTriggers;
    ConnectivityPriority ConnectivityBehaviour = static_cast<ConnectivityPriority>(0);
    bool ForceGooglePlaySignIn = false;
    std::int32_t GooglePlaySignInQuestId = 0;
    bool IsAppTransparencyTrackingEnabled = false;
    bool AreCouponsHidden = false;
    bool IsKvkKillOn = false;
    std::int32_t ChooseSideABTestType = 1;

    // ---- Player and social
    Ref<bluegray::User> m_User;
    std::int32_t ActiveChatBubbleId = 0;
    std::optional<std::string> ReferralCode;
    Ref<JsonNode> ReferrerDetails;
    std::optional<std::string> StoreGroup;
    std::unordered_map<std::uint32_t, Ref<JsonNode>> ReferralRewards;
    std::uint32_t GoldRewardInvite = 0;
    std::optional<std::string> m_FBUserName;
    ReactiveProperty<std::optional<std::string>> FacebookUserName;
    std::vector<std::string> m_FacebookInvites;
    std::vector<std::string> m_FacebookInvitedTokens;
    std::int32_t FBGoldCollectedCount = 0;
    Ref<AchievementsData> m_AchievementsData;
    std::uint32_t m_TotalTroopsKilled = 0;
    std::uint32_t m_TotalMonstersKilled = 0;

    // ---- Economy and city
    std::uint32_t m_GoldAmount = 0;
    std::array<Ref<Resource>, 6> m_Resources{};
    std::array<Ref<Building>, 256> m_Buildings{};
    // Building type to the highest level among the placed buildings of that kind.
    std::unordered_map<std::int32_t, std::int32_t> m_BuildingsMaxLevel;
    bool hasUniversityBuilding = false;
    bool hasStorehouseBuilding = false;
    bool hasWatchtowerBuilding = false;
    bool hasMarketplaceBuilding = false;
    bool hasGoldMineBuilding = false;
    bool hasEmbassyBuilding = false;
    bool hasHallOfWarBuilding = false;
    std::unordered_map<std::int32_t, Ref<UpgradeBuildingTimer>> m_buildingTimers;
    Ref<InstantBuildCosts> m_InstantBuildCosts;
    Ref<bluegray::Requirements> m_Requirements;
    Ref<bluegray::BuildingCapacities> m_BuildingCapacities;
    std::uint32_t m_TrainCapacity = 0;
    std::uint32_t m_MarchSize = 0;
    std::int32_t m_ActiveMarchesCapacity = 0;
    std::uint32_t m_MarketplaceCapacity = 0;
    float m_MarketplaceTax = 0;
    float m_TradeMarchBaseSpeed = 0;
    std::uint32_t m_LimitJumpersResources = 0;
    Ref<bluegray::ActiveSkin> ActiveSkin;
    Ref<EmbassyBuildingDetails> EmbassyDetails;
    Ref<EmbassyBuildingDetails> WonderDetails;
    std::uint32_t m_dailyTasksPoints = 0;

    // ---- Timers
    Ref<TrainTroopsTimer> m_TrainTimer;
    Ref<HealTroopsTimer> m_HealTroopsTimer;
    Ref<bluegray::LiberateTroopsTimer> LiberateTroopsTimer;
    Ref<bluegray::DailyQuestTimer> m_DailyQuestTimer;
    Ref<bluegray::AllianceQuestTimer> m_AllianceQuestTimer;
    Ref<bluegray::VipQuestTimer> m_VipQuestTimer;
    Ref<bluegray::AllianceResearchDonationsTimer> m_AllianceResearchDonationsTimer;
    List<MarchTimer> m_MarchTimers;
    List<StartRallyTimer> m_StartRallyTimers;
    List<GatheringTimer> m_GatheringTimers;
    std::unordered_map<std::int32_t, Ref<ResearchTimer>> ResearchTimers;
    Ref<UpgradeHeroEquipmentTimer> UpgradeEquipmentTimer;
    Ref<bluegray::AllianceResearchTimer> AllianceResearchTimer;
    Ref<HealTroopsTimer> AvAHealTimer;
    ReactiveProperty<List<QueueTimer>> TimersWithHelpAvailableRx;

    // ---- Troops and research
    // JSON null until the first troop counts arrive.
    ReactiveProperty<JsonNode> UserTroops;
    Ref<TroopsData> UserTroopsData = std::make_shared<TroopsData>();
    Ref<JsonNode> UserTroopsJson;
    Ref<JsonNode> m_UserInjuredTroops;
    Ref<JsonNode> UserImprisonedTroops;
    Ref<JsonNode> UserAvAInjuredTroops;
    Ref<JsonNode> m_BattleRoyaleSelectedTroops;
    std::int32_t MaxTroopsTierLevel = 0;
    std::vector<TroopComparisonData> TroopStrongAgainst;
    std::vector<TroopComparisonData> TroopWeakAgainst;
    std::array<Ref<Research>, 128> m_Researches{};

    // ---- Boosts and perks (the item catalogue and the bonuses are the items subsystem's own)
    Ref<bluegray::Perks> m_Perks = std::make_shared<bluegray::Perks>();
    List<Booster> ActiveBoosts;
    // The running boosts' list operations (names compare exactly). A new booster goes at the end,
    // after the ones it replaces are removed; it runs on the main thread.
    // Replaces every booster of the same name.
    void AddActiveBoost(std::shared_ptr<Booster> booster);
    void RemoveActiveBooster(std::string_view name);
    // Removes every booster whose name contains `part` (none for an empty part).
    void RemoveActiveBoostersContaining(std::string_view part);
    // The first running booster of that name, or none.
    std::shared_ptr<Booster> FindActiveBooster(std::string_view name) const;
    // Replaces a running war frenzy; without one, the peace shield goes.
    void AddActiveBoostWarFrenzy(std::shared_ptr<Booster> booster);
    // Replaces every booster whose name contains the new one's (none for an empty name).
    void AddActiveBoostExpertise(std::shared_ptr<Booster> booster);
    List<Item> BlackMarketItems;
    std::uint32_t m_blackMarketRefreshesCount = 0;
    std::uint32_t m_blackMarketRefreshesStep = 0;
    std::uint32_t m_blackMarketRefreshesMaxCost = 0;
    std::uint32_t WarFrenzyBonusValue = 0;
    std::unordered_map<std::uint32_t, std::uint32_t> WarFrenzyDurations;
    List<Bookmark> m_Bookmarks;
    std::uint32_t m_BookmarksCapacity = 0;
    std::uint32_t m_MaxBookmarksCapacity = 0;

    // ---- Commanders
    Ref<bluegray::HeroHandler> HeroHandler = std::make_shared<bluegray::HeroHandler>();
    Ref<bluegray::CommandersHandler> CommandersHandler;
    std::uint32_t MayorCommaderId = 0;
    std::uint32_t DefenderCommanderId = 0;
    bool MultipleHeroesEnabled = false;
    std::optional<List<EquipmentItem>> EquipmentItemsDefinitions;
    List<CommanderEquipmentItem> CommanderEquipmentItems;
    List<CommanderPurpose> CommanderAutoEquipPurposes;
    List<CommanderPurpose> CommanderAutoSkillPurposes;
    List<bluegray::CommanderSetBonuses> CommanderSetsBonuses;
    Ref<CommanderEquipmentItem> ItemJustEquipped;
    List<CommanderEquipmentItem> ItemsEquipped;
    Ref<CommanderEquipmentItem> _itemAlreadyEquipped;
    bool _equippedItemWasUnequipped = false;
    std::optional<List<SupplyItem>> SupplyItemsDefinitions;
    List<CommanderSupplyItem> CommanderSupplyItems;
    bool HasNewSupplies = false;

    // ---- Alliance
    List<Alliance> m_Alliances;
    JsonArray m_UserHelpRequests;
    JsonArray _AllianceHelpRequests;
    ReactiveProperty<std::int32_t> _helpRequests{0};
    std::int32_t m_AlliancePoints = 0;
    std::int32_t m_HelpAlliancePoints = 0;
    List<AllianceRecruitmentUser> AllianceApplications;
    List<AllianceRecruitmentUser> AllianceInvites;
    std::unordered_map<std::int32_t, std::int32_t> AllianceBonuses;
    std::uint32_t AllianceGiftLevel = 0;
    std::uint32_t AllianceGiftPointsCurrent = 0;
    std::uint32_t AllianceGiftPointsRequired = 0;
    List<AllianceGift> PlayerAllianceGifts;
    std::unordered_map<std::int32_t, Ref<AllianceResearch>> AllianceResearchDefinitions;
    Ref<bluegray::AllianceResearchSettings> AllianceResearchSettings;
    std::unordered_map<std::string, std::uint32_t> AllianceResearchCurrentResources;
    Ref<bluegray::AllianceResearchDonated> AllianceResearchDonated;
    Ref<bluegray::AllianceResearchInProgress> AllianceResearchInProgress;
    Ref<RecommendedAllianceResearch> RecommendedResearch = std::make_shared<RecommendedAllianceResearch>();
    Clock::TimePoint AllianceResearchDonatedServerUpdatedAt = kMinDateTime;
    std::vector<std::int32_t> ActiveAllianceExpertisesIds;
    Ref<DonationPrizes> DonationPrizesConfig;
    Ref<AllianceBuildingResources> ResourceCenterResources = std::make_shared<AllianceBuildingResources>();
    std::optional<JsonArray> AllianceEventMembers;

    // ---- Marches, rallies and reinforcements
    std::unordered_map<std::uint64_t, Ref<Rally>> _mOffensiveRallies;
    std::unordered_map<std::uint64_t, Ref<Rally>> m_DefensiveRallies;
    Ref<Rally> SelectedRally;
    Ref<ReinforcementsManager> Reinforcements = std::make_shared<ReinforcementsManager>();
    std::unordered_map<std::int32_t, Ref<JsonNode>> MarchPresets;
    List<MarchPreset> MarchPresetsList;
    std::vector<std::uint64_t> RegisteredUsers;
    std::uint64_t MembersPower = 0;

    // ---- Events
    List<GameEvent> m_GameEvents;
    List<GameEvent> CalendarEvents;
    std::optional<List<ShopEvent>> ShopEvents;
    Ref<SuperWonderGameEvent> SuperWonderEvent;
    Ref<GameEventGlobalBuff> EventGlobalBuff;
    Ref<AvAGameEvent> AvAEvent;
    List<AllianceMember> UserEventLeaderboard;
    List<Alliance> AllianceEventLeaderboard;
    List<KingdomDataModel> KingdomEventLeaderboard;
    List<AllianceMember> UserSuperWonderEventLeaderboard;
    List<Alliance> AllianceSuperWonderEventLeaderboard;
    List<Alliance> AllianceTimeSuperWonderEventLeaderboard;
    List<AllianceMember> KingdomSuperWonderEventLeaderboard;

    // ---- Quests, chapters and daily rewards
    std::unordered_map<std::int32_t, Ref<CityQuest>> CollectingQuestsInProgress;
    std::unordered_map<std::int32_t, Ref<CityQuest>> CollectedOkQuests;
    std::int32_t CurrentChapterBookIndex = 1;
    std::unordered_map<std::int32_t, Ref<ChapterBook>> ChapterBookDefinitions;
    std::unordered_map<std::uint32_t, std::uint64_t> ChapterBookTaskCounters;
    std::optional<JsonArray> m_DailyReward;
    std::int32_t m_CurrentDayInARow = 0;
    std::int32_t m_CurrentDayInARowForDailyReward = 0;
    std::int32_t m_CurrentRewardIdToBeCollectedForDailyReward = 0;
    bool m_IsDailyBonusAvailable = false;

    // ---- Mail and chat
    std::int32_t m_UnreadConversations = 0;
    std::int32_t m_UnreadReports = 0;
    std::int32_t m_UnreadSystemMessages = 0;
    // The loaded threads by thread id and the system messages by id, each in the mail domain's
    // display order (newest first after its sort), and the unread threads per mail category.
    OrderedTable<std::uint32_t, Ref<MailThread>> MailThreads;
    OrderedTable<std::uint32_t, Ref<MailThreadSystemMessage>> MailThreadSystemMessages;
    std::unordered_map<std::int32_t, std::int32_t> MailsThreadUnreadCounter;
    std::array<std::string, 41> LanguageChatNames;
    std::array<std::string, 29> WebGLLanguageChatNames;
    std::unordered_map<std::string, std::string> GameLanguages;
    std::array<std::string, 6> RankNames;

    // ---- Store, VIP, subscriptions and offers
    Ref<bluegray::VIPState> VipState;
    std::unordered_map<std::int32_t, Ref<store::Subscription>> PlayerSubscriptions;
    // The platform products of the configured packs, their ids in one string.
    GameStorePackList GameStorePacks;
    std::map<StoreTab, std::int32_t> StoreTabsOrder;
    JsonArray StorePacks;
    List<IAPProduct> GameProducts;
    List<IAPStoreProduct> m_InAppPurchaseStoreItems;
    std::unordered_map<std::int32_t, List<IAPStoreProduct>> m_InAppPurchaseStoreItemsTierType;
    // The configured packs in the configuration's order, each kept as its text until read, and
    // found by internal id (Find): one table, as a live world has thousands of packs.
    StorePackTable m_storePacksInfo;
    bool IsStoreVisible = false;
    std::int32_t PromosDisplayMode = 0;
    std::vector<std::uint32_t> ClaimedGrowthFundPrizes;
    std::vector<std::uint32_t> ClaimedMonsterGrowthFundPrizes;
    Ref<bluegray::TavernState> TavernState = std::make_shared<bluegray::TavernState>();
    List<AppsFlyerEvent> m_AppsFlyerEvents;
    Clock::TimePoint LastViewedVideoAd = kMinDateTime;
    Clock::Ticks VideoAdsInterval{};
    std::int32_t VideoAdsMinTimer = 0;
    std::int32_t VideoAdsMaxTimer = 0;
    float VideoAdsSpeedupPercent = 0;

    // ---- Kingdom map
    Ref<KingdomsHandler> m_Kingdoms;
    Ref<KingdomData> SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
    // The map domain's tables (map/definitions/): none until its configuration reader has run.
    Ref<bluegray::Monsters> Monsters;
    Ref<FortsHandler> Forts;
    std::unordered_map<std::uint32_t, std::vector<Ref<Landmark>>> m_Landmarks;
    std::uint16_t LandmarkRadius = 0;
    std::uint16_t WarZoneRadius = 50;
    std::uint16_t MiniWonderForestRadius = 7;
    std::optional<std::vector<std::pair<MapCacheResource::ResourceType, std::int32_t>>> AttackableTilesLevels;
    Ref<bluegray::ResourceTilesConfig> ResourceTilesConfig;
    Ref<bluegray::SearchMapConfig> SearchMapConfig;
    Clock::TimePoint BeginnerTeleportStartTime = kMinDateTime;
    Ref<WorldTile> ClosestLowLevelMonster;
    GridVector ClosestLowLevelMonsterPosition;
    List<Wonder> Wonders;
    List<WonderTile> WonderTiles;
    std::unordered_map<GridVector, Ref<WarZoneArea>, GridVectorHash> SessionCachedTiles;
    // The wonder footprints and forest rings (kingdom-local positions), filled once after loading.
    GridTileSet KingdomForestTiles;
    GridTileSet SuperKingdomForestTiles;
    GridTileSet KingdomWonderMarginTiles;
    GridTileSet SuperKingdomWonderMarginTiles;
    List<MiniMapWonder> MiniMapWonders;
    List<MiniMapBuilding> MiniMapBuildings;

    // ---- Static fields (one copy for the process)
    static inline std::uint8_t constructionMaxLevel = 0;
    static inline std::vector<ConversionPathStep> ConversionPathSteps;
    static inline Ref<bluegray::CurrentConversionPathStep> CurrentConversionPathStep;
    static inline std::vector<Ref<Landmark>> KingdomLandmarks;
    static inline CompactPairs<std::uint32_t, LandmarkBonus> LandmarkBonuses;
    static inline SortedRecords<AllianceGiftItem, &AllianceGiftItem::Type> AllianceGifts;
    static inline SortedRecords<VipLevel, &VipLevel::Level> VIPLevels;
    static inline std::unordered_map<std::uint32_t, std::uint32_t> GrowthFundLevelDefinition;
    static inline std::optional<std::string> GrowthFundPackId;
    static inline bool ShouldShowGrowthFundNotification = false;
    static inline std::unordered_map<std::uint32_t, std::uint32_t> MonsterGrowthFundLevelDefinition;
    static inline std::optional<std::string> MonsterGrowthFundPackId;
    static inline bool ShouldShowMonsterGrowthFundNotification = false;
    static inline std::unordered_map<std::uint32_t, std::uint32_t> ResourceTroveBonusesAmount;
    static inline bool ShouldShowResourceTroveNotification = false;
    static inline Clock::TimePoint UserLoginDateTime = kMinDateTime;
    static inline std::unordered_map<std::uint32_t, Ref<WonderTitle>> wonderTitles;
    static inline std::unordered_map<std::uint32_t, Ref<WonderTitle>> superWonderTitles;
    static inline bool ActiveTileSuperWonder = false;
    static inline bool FinishedAddingPerks = false;
    static inline bool ItemUpgradeCastleInUse = false;
    static inline bool ItemInstantResearchInUse = false;

    // ---- Properties named otherwise than their fields. (Where a property's name is also a type's,
    // such as User or Perks, code uses the field.)
    auto& FBUserName() { return m_FBUserName; }
    const auto& FBUserName() const { return m_FBUserName; }
    auto& FacebookInvites() { return m_FacebookInvites; }
    const auto& FacebookInvites() const { return m_FacebookInvites; }
    auto& FacebookInvitedTokens() { return m_FacebookInvitedTokens; }
    const auto& FacebookInvitedTokens() const { return m_FacebookInvitedTokens; }
    auto& TotalTroopsKilled() { return m_TotalTroopsKilled; }
    const auto& TotalTroopsKilled() const { return m_TotalTroopsKilled; }
    auto& TotalMonstersKilled() { return m_TotalMonstersKilled; }
    const auto& TotalMonstersKilled() const { return m_TotalMonstersKilled; }
    auto& GoldAmount() { return m_GoldAmount; }
    const auto& GoldAmount() const { return m_GoldAmount; }
    auto& BuildingTimers() { return m_buildingTimers; }
    const auto& BuildingTimers() const { return m_buildingTimers; }
    auto& TrainCapacity() { return m_TrainCapacity; }
    const auto& TrainCapacity() const { return m_TrainCapacity; }
    const auto& MarchSize() const { return m_MarchSize; }
    auto& ActiveMarchesCapacity() { return m_ActiveMarchesCapacity; }
    const auto& ActiveMarchesCapacity() const { return m_ActiveMarchesCapacity; }
    auto& MarketplaceCapacity() { return m_MarketplaceCapacity; }
    const auto& MarketplaceCapacity() const { return m_MarketplaceCapacity; }
    auto& MarketplaceTax() { return m_MarketplaceTax; }
    const auto& MarketplaceTax() const { return m_MarketplaceTax; }
    auto& TradeMarchBaseSpeed() { return m_TradeMarchBaseSpeed; }
    const auto& TradeMarchBaseSpeed() const { return m_TradeMarchBaseSpeed; }
    auto& LimitJumpersResources() { return m_LimitJumpersResources; }
    const auto& LimitJumpersResources() const { return m_LimitJumpersResources; }
    auto& DailyTasksPoints() { return m_dailyTasksPoints; }
    const auto& DailyTasksPoints() const { return m_dailyTasksPoints; }
    auto& TrainTimer() { return m_TrainTimer; }
    const auto& TrainTimer() const { return m_TrainTimer; }
    auto& HealTimer() { return m_HealTroopsTimer; }
    const auto& HealTimer() const { return m_HealTroopsTimer; }
    auto& MarchTimers() { return m_MarchTimers; }
    const auto& MarchTimers() const { return m_MarchTimers; }
    auto& StartRallyTimers() { return m_StartRallyTimers; }
    const auto& StartRallyTimers() const { return m_StartRallyTimers; }
    auto& GatheringTimers() { return m_GatheringTimers; }
    const auto& GatheringTimers() const { return m_GatheringTimers; }
    auto& UserInjuredTroops() { return m_UserInjuredTroops; }
    const auto& UserInjuredTroops() const { return m_UserInjuredTroops; }
    auto& BattleRoyaleSelectedTroops() { return m_BattleRoyaleSelectedTroops; }
    const auto& BattleRoyaleSelectedTroops() const { return m_BattleRoyaleSelectedTroops; }
    auto& Researches() { return m_Researches; }
    const auto& Researches() const { return m_Researches; }
    auto& BlackMarketRefreshesCount() { return m_blackMarketRefreshesCount; }
    const auto& BlackMarketRefreshesCount() const { return m_blackMarketRefreshesCount; }
    auto& BlackMarketRefreshesStep() { return m_blackMarketRefreshesStep; }
    const auto& BlackMarketRefreshesStep() const { return m_blackMarketRefreshesStep; }
    auto& BlackMarketRefreshesMaxCost() { return m_blackMarketRefreshesMaxCost; }
    const auto& BlackMarketRefreshesMaxCost() const { return m_blackMarketRefreshesMaxCost; }
    auto& Bookmarks() { return m_Bookmarks; }
    const auto& Bookmarks() const { return m_Bookmarks; }
    auto& BookmarksCapacity() { return m_BookmarksCapacity; }
    const auto& BookmarksCapacity() const { return m_BookmarksCapacity; }
    auto& MaxBookmarksCapacity() { return m_MaxBookmarksCapacity; }
    const auto& MaxBookmarksCapacity() const { return m_MaxBookmarksCapacity; }
    auto& Alliances() { return m_Alliances; }
    const auto& Alliances() const { return m_Alliances; }
    auto& UserHelpRequests() { return m_UserHelpRequests; }
    // The help lists: the player's own requests and the other members' requests the player can
    // still help; HelpRequests always counts the latter.
    void AddUserHelpRequest(const JsonNode& json) { m_UserHelpRequests.push_back(json); }
    void RemoveUserHelpRequest(const JsonNode& json);
    void SetAllianceHelpsRequested(JsonArray helpsRequested);
    const JsonArray& GetAllianceHelpRequests() const { return _AllianceHelpRequests; }
    void AddAllianceHelpRequest(const JsonNode& json);
    void RemoveAllianceHelpRequest(const JsonNode& json);
    bool CanHelpAlliance() const { return !_AllianceHelpRequests.empty(); }
    const auto& UserHelpRequests() const { return m_UserHelpRequests; }
    auto& AlliancePoints() { return m_AlliancePoints; }
    const auto& AlliancePoints() const { return m_AlliancePoints; }
    auto& HelpAlliancePoints() { return m_HelpAlliancePoints; }
    const auto& HelpAlliancePoints() const { return m_HelpAlliancePoints; }
    auto& OffensiveRallies() { return _mOffensiveRallies; }
    const auto& OffensiveRallies() const { return _mOffensiveRallies; }
    auto& DefensiveRallies() { return m_DefensiveRallies; }
    const auto& DefensiveRallies() const { return m_DefensiveRallies; }
    auto& GameEvents() { return m_GameEvents; }
    const auto& GameEvents() const { return m_GameEvents; }
    auto& DailyRewards() { return m_DailyReward; }
    const auto& DailyRewards() const { return m_DailyReward; }
    auto& CurrentDayInARow() { return m_CurrentDayInARow; }
    const auto& CurrentDayInARow() const { return m_CurrentDayInARow; }
    auto& CurrentDayInARowForDailyReward() { return m_CurrentDayInARowForDailyReward; }
    const auto& CurrentDayInARowForDailyReward() const { return m_CurrentDayInARowForDailyReward; }
    auto& CurrentRewardToBeCollectedForDailyReward() { return m_CurrentRewardIdToBeCollectedForDailyReward; }
    const auto& CurrentRewardToBeCollectedForDailyReward() const {
        return m_CurrentRewardIdToBeCollectedForDailyReward;
    }
    auto& isDailyBonusAvailable() { return m_IsDailyBonusAvailable; }
    const auto& isDailyBonusAvailable() const { return m_IsDailyBonusAvailable; }
    auto& UnreadConversations() { return m_UnreadConversations; }
    const auto& UnreadConversations() const { return m_UnreadConversations; }
    auto& UnreadReports() { return m_UnreadReports; }
    const auto& UnreadReports() const { return m_UnreadReports; }
    auto& UnreadSystemMessages() { return m_UnreadSystemMessages; }
    const auto& UnreadSystemMessages() const { return m_UnreadSystemMessages; }
    auto& InAppPurchaseStoreItems() { return m_InAppPurchaseStoreItems; }
    const auto& InAppPurchaseStoreItems() const { return m_InAppPurchaseStoreItems; }
    auto& InAppPurchaseStoreItemsTierTypes() { return m_InAppPurchaseStoreItemsTierType; }
    const auto& InAppPurchaseStoreItemsTierTypes() const { return m_InAppPurchaseStoreItemsTierType; }
    auto& StorePacksInfo() { return m_storePacksInfo; }
    const auto& StorePacksInfo() const { return m_storePacksInfo; }
    auto& AppsFlyerEvents() { return m_AppsFlyerEvents; }
    const auto& AppsFlyerEvents() const { return m_AppsFlyerEvents; }
    auto& Kingdoms() { return m_Kingdoms; }
    const auto& Kingdoms() const { return m_Kingdoms; }
    auto& Landmarks() { return m_Landmarks; }
    const auto& Landmarks() const { return m_Landmarks; }

  private:
    Subscription userTroopsSubscription_;  // declared last: disposed before the property it watches
};

}  // namespace bluegray
