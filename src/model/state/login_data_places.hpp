// Where each key of the login's data is read: for each message, its keys in the order its loader
// reads them, one name per place. The model's loaders read their own rows at these places
// (PlayerDataLoader, the controller's intake of the init and post-init data), and each domain's
// reader names the place of its key (LoginDataReader), so that the order is written once, here:
//
//     context.ReadLoginData({{"buildings", login_places::player::Buildings, &ShowBuildings}});
//
// A new key takes the place of its row in the loader's order; a place read by no one costs nothing.
#pragma once

namespace bluegray::login_places {

// The "player" object of the init data, in the player data loader's order.
namespace player {
enum Place : int {
    ActiveSkin = 1,                // "activeSkin"
    UpgradeTimers = 2,             // "upgradeTimer", "upgrade2Timer"
    ShouldShowRateMyApp = 3,       // "shouldShowRateMyApp"
    CounterCollection = 4,         // "counterCollection"
    Chapters = 5,                  // "chapters"
    ChooseSideABTestType = 6,      // "chooseSideABTestType"
    GrowthFund = 7,                // "growthFund"
    MonsterGrowthFund = 8,         // "monsterGrowthFund"
    ShouldShowRateMyAppGift = 9,   // "shouldShowRateMyAppGift"
    ReferralCode = 10,             // "referralCode"
    KvkKillOn = 11,                // "kvkKillOn"
    StoreGroup = 12,               // "storeGroup"
    Referrer = 13,                 // "referrer"
    KingdomPass = 14,              // "kingdomPass"
    Titles = 15,                   // "titles"
    Description = 16,              // "description"
    TroopsKilled = 17,             // "troopsKilled"
    AllianceKingdom = 18,          // "allianceKingdom"
    AllianceGiftLevel = 19,        // "allianceGiftLevel"
    AllianceGifts = 20,            // "allianceGifts"
    AllianceResearch = 21,         // "allianceResearch"
    AllianceExpertises = 22,       // "allianceExpertises"
    KilledMonsterLevels = 23,      // "killedMonsterLevelByType", "killedMonsterLevel"
    Embassy = 24,                  // "embassy"
    FacebookInviteTokens = 25,     // "facebookInviteTokens"
    GrowthFundPrizes = 26,         // "growthFundPrizes"
    MonsterGrowthFundPrizes = 27,  // "monsterGrowthFundPrizes"
    PromoPackDisplay = 28,         // "promoPackDisplay"
    Counters = 29,                 // "counters"
    Boosts = 30,                   // "boosts"
    Vip = 31,                      // "vip"
    HelpsRequested = 32,           // "helpsRequested"
    RepetitiveQuestsTimer = 33,    // "repetitiveQuestsTimer"
    EventPoints = 34,              // the events' points (no key)
    Ads = 35,                      // "ads"
    Supplies = 36,                 // "supplies"
    Equipment = 37,                // "equipment"
    UpgradeEquipmentTimer = 38,    // "upgradeEquipmentTimer"
    EventsInterface = 39,          // the events' interface (no key)
    CreatedAt = 40,                // "createdAt"
    FbUserId = 41,                 // "fbUserId"
    FbConnected = 42,              // "fbConnected"
    AppleUserId = 43,              // "appleUserId"
    GpUserId = 44,                 // "gpUserId"
    AccountEmail = 45,             // "accountEmail"
    InitCounters = 46,             // "initCounters"
    Buildings = 47,                // "buildings"
    Items = 48,                    // "items"
    DailyBonus = 49,               // "dailyBonus"
    Gold = 50,                     // "gold"
    TrainCapacity = 51,            // "trainCapacity"
    DailyQuests = 52,              // "dailyQuests"
    Points = 53,                   // "points"
    AllianceQuests = 54,           // "allianceQuests"
    VipQuests = 55,                // "vipQuests"
    HealTroopsTimer = 56,          // "healTroopsTimer"
    LiberateTroopsTimer = 57,      // "liberateTroopsTimer"
    ActiveMarches = 58,            // "activeMarches"
    FacebookInvites = 59,          // "facebookInvites"
    SocialLinks = 60,              // "socialLinks"
    IncomingMarches = 61,          // "incomingMarches"
    Gatherings = 62,               // "gatherings"
    AllianceGathering = 63,        // "allianceGathering"
    FbGoldReceived = 64,           // "fbGoldReceived"
    FbGoldCollected = 65,          // "fbGoldCollected"
    AlliancePoints = 66,           // "alliancePoints"
    BlockedUsers = 67,             // "blockedUsers"
    Stamina = 68,                  // "stamina"
    BookmarkCapacity = 69,         // "bookmarkCapacity"
    CountryCode = 70,              // "countryCode"
    TutorialTypes = 71,            // "tutorialTypes"
    Subscriptions = 72,            // "subscriptions"
    OnboardingType = 73,           // "onboardingType"
    DailyQuestsTimer = 74,         // "dailyQuestsTimer"
    AllianceQuestsTimer = 75,      // "allianceQuestsTimer"
    VipQuestsTimer = 76,           // "vipQuestsTimer"
    ActiveChatBubbleId = 77,       // "activeChatBubbleId"
    Commanders = 78,               // "commanders"
    CommanderRoles = 79,           // "commanderRoles"
    Presets = 80,                  // "presets"
    LootCrates = 81,               // "lootCrates"
    ReinforcementsSent = 82,       // "reinforcementsSent"
    ReinforcementsReceived = 83,   // "reinforcementsReceived"
    VipShop = 84,                  // "vipShop"
    AllianceBonuses = 85,          // "allianceBonuses"
    UnreadThreads = 86,            // "unreadThreads"
    AllianceName = 87,             // "allianceName"
    AllianceCountryCode = 88,      // "allianceCountryCode"
    KingdomId = 89,                // "kingdomId"
};
}  // namespace player

// The init data, around the player object.
namespace init {
enum Place : int {
    Landmarks = 1,          // "landmarks" (the map's)
    Device = 2,             // "device"
    Player = 3,             // "player" (read by the player data loader, places above)
    WelcomeBackLetter = 4,  // "welcomeBackLetter" (the mail's)
};
}  // namespace init

// The post-init data.
namespace post_init {
enum Place : int {
    Bookmarks = 1,             // "bookmarks" (the map's)
    BlackMarket = 2,           // "blackMarket" (the items')
    ConversionPath = 3,        // "conversionPath" (the store's)
    TroopsImprisoned = 4,      // "troopsImprisoned"
    AllianceApplications = 5,  // "allianceApplications" (the alliance's)
};
}  // namespace post_init

}  // namespace bluegray::login_places
