// The game model's construction, reset and the few operations of its own.
#include "model/state/game.hpp"

#include <algorithm>

#include "foundation/format/date_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/referral_gold.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

// The constructor copies this table into LanguageChatNames with std::copy, which checks no bounds,
// so both sizes must change together. A declared size larger than the list would leave null
// pointers, from which no std::string may be made.
constexpr std::array<const char*, 41> kLanguageChatNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hungarian",
};

// The names of the table above without twelve of them, in the same order. Positions therefore
// differ: Basque is at 2 above and at 1 here, so an index into one table must not be used in the
// other.
constexpr std::array<const char*, 29> kWebGLLanguageChatNames = {
    "Afrikaans",  "Basque",    "Catalan", "Czech",      "Danish",    "Dutch",         "English", "Estonian",
    "Faroese",    "Finnish",   "French",  "German",     "Icelandic", "Indonesian",    "Italian", "Latvian",
    "Lithuanian", "Norwegian", "Polish",  "Portuguese", "Romanian",  "SerboCroatian", "Slovak",  "Slovenian",
    "Spanish",    "Swedish",   "Turkish", "Vietnamese", "Hungarian",
};

}  // namespace

Game& Game::Instance() {
    BLUEGRAY_MAIN_THREAD_ONLY("Game::Instance");
    // The constructor runs inside the first call, so nothing it reaches may call Instance() again:
    // re-entering a static's initialisation is undefined.
    static Game game;
    return game;
}

Game::Game() {
    // The handler looks up UserTroopsData at each call, so it follows a replaced object, but the
    // pointer must never be null when troop counts arrive.
    userTroopsSubscription_ =
        UserTroops.Subscribe([this](const JsonNode& troops) { UserTroopsData->UpdateFromJson(troops); });

    // The two tables mirror each other and must be changed together: infantry is strong against
    // cavalry here, so cavalry lists infantry below. Siege has no row here because no type is weak
    // against it.
    TroopStrongAgainst = {
        {TroopTypes::INFANTRY, {TroopTypes::CAVALRY, TroopTypes::SIEGE}},
        {TroopTypes::RANGED, {TroopTypes::INFANTRY, TroopTypes::SIEGE}},
        {TroopTypes::CAVALRY, {TroopTypes::RANGED, TroopTypes::SIEGE}},
    };
    TroopWeakAgainst = {
        {TroopTypes::INFANTRY, {TroopTypes::RANGED}},
        {TroopTypes::RANGED, {TroopTypes::CAVALRY}},
        {TroopTypes::CAVALRY, {TroopTypes::INFANTRY}},
        {TroopTypes::SIEGE, {TroopTypes::INFANTRY, TroopTypes::RANGED, TroopTypes::CAVALRY}},
    };

    std::copy(kLanguageChatNames.begin(), kLanguageChatNames.end(), LanguageChatNames.begin());
    std::copy(kWebGLLanguageChatNames.begin(), kWebGLLanguageChatNames.end(), WebGLLanguageChatNames.begin());

    // Kept in the language of this moment; a later language change does not touch them.
    RankNames[0].clear();
    // The index is the rank itself, so slot 0 stays empty, and rank 3 takes the term
    // "AllianceRank3Name".
    for (int rank = 1; rank <= 5; ++rank) {
        RankNames[static_cast<std::size_t>(rank)] =
            texts::Term("AllianceRank" + std::to_string(rank) + "Name");
    }
}

Game::~Game() = default;

// Some of the fields cleared here are static, such as KingdomLandmarks and AllianceGifts, so a
// reset of one Game object empties them for every other. m_User is kept, as SetUserFromLogin
// compares the next login with it.
void Game::ResetGameData() {
    m_MarchTimers = {};
    m_GatheringTimers = {};
    m_StartRallyTimers = {};

    m_TrainTimer = nullptr;
    m_DailyQuestTimer = nullptr;

    m_Buildings = {};

    hasMarketplaceBuilding = false;
    hasGoldMineBuilding = false;
    hasEmbassyBuilding = false;
    hasHallOfWarBuilding = false;
    hasUniversityBuilding = false;
    hasStorehouseBuilding = false;
    hasWatchtowerBuilding = false;

    ActiveBoosts = {};
    _mOffensiveRallies = {};
    m_DefensiveRallies = {};
    m_Landmarks = {};

    KingdomLandmarks = {};
    LandmarkBonuses = {};

    ReferralRewards = {};
    SetReferralRewardOrder({});
    // Leaves a present but empty text; assigning {} would make the optional hold none.
    ReferralCode = std::string();
    ReferrerDetails = nullptr;

    PlayerAllianceGifts = {};
    PlayerSubscriptions = {};
    StorePacks = JsonArray();
    ClaimedGrowthFundPrizes = {};
    ClaimedMonsterGrowthFundPrizes = {};

    // The hook is empty until the controller sets it, and calling an empty std::function throws.
    if (ResetControllerGrowthFundFlags) {
        ResetControllerGrowthFundFlags();
    }

    // The player's own requests have no counter, so the list is replaced directly. The alliance's
    // list goes through its setter, which also brings the counter to 0.
    m_UserHelpRequests = JsonArray();
    // The members' requests of the last login are not the next login's to help.
    SetAllianceHelpsRequested(JsonArray());

    InitUpgradeTimers();
    InitResearchTimers();

    AllianceGifts = {};
    // A new object, not a cleared one: whoever still holds the old pointer keeps the old perks.
    m_Perks = std::make_shared<bluegray::Perks>();
    FinishedAddingPerks = false;

    GameLoaded = false;
}

namespace {
// Compares whole JSON values, so a request that differs in one field is not found and the list
// stays as it is. Of several equal entries only the first goes.
void GameRemoveFirstEqual(JsonArray& list, const JsonNode& json) {
    const auto it = std::find(list.begin(), list.end(), json);
    if (it != list.end()) list.erase(it);
}
}  // namespace

void Game::RemoveUserHelpRequest(const JsonNode& json) {
    GameRemoveFirstEqual(m_UserHelpRequests, json);
}

// The list is replaced before the counter is set, so a subscriber that reads the list on the
// change finds the new one. The counter must be set after each change to the list, as here and in
// the two methods below.
void Game::SetAllianceHelpsRequested(JsonArray helpsRequested) {
    _AllianceHelpRequests = std::move(helpsRequested);
    _helpRequests.SetValue(static_cast<std::int32_t>(_AllianceHelpRequests.size()));
}

void Game::AddAllianceHelpRequest(const JsonNode& json) {
    _AllianceHelpRequests.push_back(json);
    _helpRequests.SetValue(static_cast<std::int32_t>(_AllianceHelpRequests.size()));
}

void Game::RemoveAllianceHelpRequest(const JsonNode& json) {
    GameRemoveFirstEqual(_AllianceHelpRequests, json);
    _helpRequests.SetValue(static_cast<std::int32_t>(_AllianceHelpRequests.size()));
}

// A refresh keeps the same User object, so pointers to it held elsewhere stay current. Another
// account gets a new object, and such pointers then still show the previous player.
User& Game::SetUserFromLogin(const JsonNode& userJson) {
    // With a record present, a reply without an "id" counts as the same player.
    bool samePlayer = m_User != nullptr;
    if (samePlayer) {
        if (const JsonNode* id = DictionaryExtensions::GetValue(userJson, "id")) {
            try {
                samePlayer = ConvertJson::ToUInt64(id) == m_User->Id;
            } catch (const std::exception&) {
                // An id that cannot be read counts as another account, so the old record is not
                // mixed with data of an unknown player.
                samePlayer = false;
            }
        }
    }
    if (samePlayer) {
        m_User->UpdateUserData(userJson);
    } else {
        // Another account: nothing of the previous player's record may carry over.
        m_User = std::make_shared<bluegray::User>(userJson);
    }
    return *m_User;
}

// Null means either a type outside the slots or a slot not yet filled. The range is checked before
// the cast, since -1 as std::size_t would be a huge index.
std::shared_ptr<Resource> Game::getResource(std::int32_t resourceType) const {
    if (resourceType < 0 || resourceType >= static_cast<std::int32_t>(m_Resources.size())) {
        return nullptr;
    }
    return m_Resources[static_cast<std::size_t>(resourceType)];
}

void Game::setResource(std::shared_ptr<Resource> resource) {
    if (!resource) {
        return;
    }
    const std::int32_t type = resource->Type();
    if (type < 0 || type >= static_cast<std::int32_t>(m_Resources.size())) {
        log::Warn("Resource of type {} has no slot; dropped", type);
        return;
    }
    // Replaces the slot's earlier resource; holders of the old pointer keep the old object and see
    // no later changes.
    m_Resources[static_cast<std::size_t>(type)] = std::move(resource);
}

// Both kinds of wonder get the same table. Forts keeps ownership, so the pointer is null until
// Forts is set and must not be kept after Forts is replaced.
FortsHandler* Game::GetFortsConfig(bool /*isSuperWonder*/) const {
    return Forts.get();
}

void Game::SetupSuperKingdom(const JsonNode& data) {
    SuperKingdom = std::make_shared<KingdomData>(
        ConvertJson::ToInt32(DictionaryExtensions::GetValue(data, "k")),
        ConvertJson::ToInt32(DictionaryExtensions::GetValue(data, "displayedId")),
        ConvertJson::ToString(DictionaryExtensions::GetValue(data, "name")));
}

// The maps are static, so a change through the returned reference is seen by the whole process.
std::unordered_map<std::uint32_t, std::shared_ptr<WonderTitle>>& Game::GetWonderTitles(bool superWonder) {
    return superWonder ? superWonderTitles : wonderTitles;
}

// Assigning through [] creates the entries, so keys 1 and 2 exist with a null timer. Code that
// finds a key must still check the pointer. The research timers below work the same way.
void Game::InitUpgradeTimers() {
    m_buildingTimers[1] = nullptr;
    m_buildingTimers[2] = nullptr;
}

void Game::InitResearchTimers() {
    ResearchTimers[1] = nullptr;
    ResearchTimers[2] = nullptr;
}

void Game::SetAllianceStorageResources(const JsonNode& json) {
    // The amounts are gathered in a new map that replaces the old one at the end, so a key the
    // server no longer sends disappears instead of keeping its last amount.
    std::unordered_map<std::string, std::uint32_t> storage;
    if (const JsonObject* object = json.if_object()) {
        for (const auto& [key, value] : *object)
            storage.insert_or_assign(std::string(key),
                                     tolerant_json::UInt(&value, "alliance storage amount"));
    } else {
        log::Warn("[alliance] the alliance storage is not an object; it is taken as empty");
    }
    AllianceResearchCurrentResources = std::move(storage);
}

std::uint32_t Game::GetAllianceLoyaltyPoints() {
    const auto& storage = Instance().AllianceResearchCurrentResources;
    const auto found = storage.find("alliancePoints");
    return found == storage.end() ? 0 : found->second;
}

float Game::GetAllianceResearchBonus(std::int32_t bonusType) const {
    // The reset leaves AllianceBonuses filled, so without this check a player outside an alliance
    // could still get its bonuses.
    if (!m_User || !m_User->IsInAlliance()) return 0;
    const auto found = AllianceBonuses.find(bonusType);
    return found == AllianceBonuses.end() ? 0.0f : static_cast<float>(found->second);
}

std::vector<std::shared_ptr<GameEvent>> Game::ActiveGameEvents() const {
    // The server time is read at each call, so a kept list grows stale as events pass their
    // claim-by date.
    return ListedUntilClaimBy(&m_GameEvents, Clock::ServerNow());
}

void Game::CheckAvAKingdomPass() {
    if (!m_User) return;
    // The pass is set up from the player record first, since the lines below read its state and
    // expiry.
    m_User->SetKingdomPass();
    if (!m_User->KingdomPass.IsActive) return;
    // The pass shows among the boosts for the whole seconds it has left.
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(m_User->KingdomPass.ExpireAt - Clock::ServerNow());
    // The cast to seconds drops the fraction, so 90.7 seconds give 90. A pass already past its
    // expiry gives a negative count, which must be raised to 0 first: -3 as an unsigned 32-bit
    // number would be 4294967293 seconds.
    const auto seconds = static_cast<std::uint32_t>(std::max<std::int64_t>(0, left.count()));
    // Adding replaces a booster of the same name, so repeated checks leave one pass booster with
    // the fresh time.
    AddActiveBoost(std::make_shared<Booster>(
        seconds, 0u, std::string(Booster::Name(Booster::CustomBoosters::kingdomPassBooster)), false));
}

std::string Game::ActiveLanguageChat() const {
    std::string selected = Settings::Instance().GetString("selectedLanguageChat");
    constexpr std::string_view kPrefix = "language_";
    // Searching backwards from position 0 matches only at the start. "language_English" becomes
    // "English", and a value without the prefix is returned unchanged.
    if (selected.rfind(kPrefix, 0) == 0) {
        selected.erase(0, kPrefix.size());
    }
    return selected;
}

bool Game::IsResourceTroveAvailable() {
    const auto& items = Instance().m_InAppPurchaseStoreItems;
    // Null entries are skipped, and an empty product list gives false.
    return std::any_of(items.begin(), items.end(), [](const std::shared_ptr<IAPStoreProduct>& product) {
        return product && product->StoreSection == StoreSection::ResourceTrove;
    });
}

}  // namespace bluegray
