// The alliance research records: parsing the configuration's definitions and the donation state,
// the research and expertise questions, and the donation chances computed from the clock.
#include "model/state/alliance_research_records.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/alliance_donations_bonus_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace json = tolerant_json;

// One pattern for the time texts parsed here: the two expertise times and the update time of the
// donation chances. T and Z are quoted because they are literal characters.
constexpr std::string_view kTimeFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

// The position is the research type's number, and the names also become part of localisation keys
// and icon names. A name inserted in the middle shifts all later ones, along with the icon tables
// that address types by number.
constexpr std::array<std::string_view, kAllianceResearchTypeCount> kTypeNames = {
    "None",
    "AllianceHelp",
    "GreaterAlliance",
    "Construction",
    "Research",
    "MonsterAttack",
    "CommanderXp",
    "MonsterMarchSpeed",
    "FoodGathering",
    "WoodGathering",
    "StoneGathering",
    "IronGathering",
    "SilverGathering",
    "TroopLoad",
    "GatheringMarchSpeed",
    "MonsterAttack2",
    "MonsterMarchSpeed2",
    "TroopHealing",
    "FoodGathering2",
    "WoodGathering2",
    "StoneGathering2",
    "IronGathering2",
    "SilverGathering2",
    "GreaterAlliance2",
    "InfantryAttack",
    "RangedAttack",
    "CavalryAttack",
    "SiegeAttack",
    "MonsterMarchSpeed3",
    "InfantryDefense",
    "RangedDefense",
    "CavalryDefense",
    "SiegeDefense",
    "RallyMarchSpeed",
    "InfantryHealth",
    "RangedHealth",
    "CavalryHealth",
    "SiegeHealth",
    "RallyMarchSpeed2",
    "InfantryHealthDebuff",
    "RangedHealthDebuff",
    "CavalryHealthDebuff",
    "SiegeHealthDebuff",
    "AllRallyCapacity",
    "FasterRallyPreparation",
    "TroopAttackExpertise",
    "MonsterMarchSpeedExpertise",
    "HospitalCapacityExpertise",
    "TroopDefenseExpertise",
    "MoreLordXpExpertise",
    "GatheringSpeedExpertise",
    "ResourcePointExpertise",
    "AllianceShieldExpertise",
};

// A missing node and a node of another kind both give null, so callers need one test for the two
// cases.
const JsonObject* AsObject(const JsonNode* node) {
    return node != nullptr ? node->if_object() : nullptr;
}

// A "donate" object: each member sets the resource and the amount, so the last one wins.
void ReadDonate(const JsonNode* node, std::int32_t& resourceId, std::int32_t& amount) {
    const JsonObject* donate = AsObject(node);
    // Without an object both outputs keep what the caller had in them.
    if (donate == nullptr) return;
    for (const auto& [key, value] : *donate) {
        // Both outputs are overwritten on each pass: entries "1": 50 and then "3": 20 end as
        // resource 3, amount 20.
        resourceId = json::KeyInt(key);
        amount = json::Int(&value, "donation amount");
    }
}

std::optional<Clock::TimePoint> ParseTime(std::string_view text) {
    return Utils::ParseExactUtc(text, kTimeFormat);
}

// Fractions of a second are cut off, so RemainingSeconds counts in whole seconds.
std::int64_t UnixSeconds(Clock::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// A level at an index, or an empty level past either end (a research without levels, a level
// above the last).
const AllianceResearchLevel& LevelAt(const std::vector<AllianceResearchLevel>& levels, std::int32_t index) {
    // Static because a reference is returned: the empty level has to outlive the call.
    static const AllianceResearchLevel empty;
    if (levels.empty()) return empty;
    const auto last = static_cast<std::int32_t>(levels.size()) - 1;
    // The index is held to the list: with three levels, -1 gives the first and 3 gives the last.
    // The empty level comes back only when the list has no entries.
    return levels[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

std::string TermOrEmpty(const std::string& key) {
    return texts::Term(key);
}

// The JSON text of an id: a text as it stands, anything else serialised.
std::string IdText(const JsonNode& id) {
    // Copying the text avoids the quotes that serialize would put around it; the number 12 becomes
    // "12".
    if (const boost::json::string* text = id.if_string()) return std::string(text->data(), text->size());
    return boost::json::serialize(id);
}

// Spreads prize lists keyed by a rank or a range of ranks over one map entry per rank, so a lookup
// by rank needs no range search.
void ReadPrizes(const JsonNode* node, std::map<std::uint32_t, std::vector<std::string>>& prizes) {
    const JsonObject* object = AsObject(node);
    if (object == nullptr) return;
    for (const auto& [keyView, value] : *object) {
        std::string key(keyView);
        const auto notQuote = [](char c) { return c != '"'; };
        // Strips quote characters from both ends of the key, since they would stand in the way of
        // the number parsing below. A key made of nothing but quotes ends up empty.
        key.erase(key.begin(), std::find_if(key.begin(), key.end(), notQuote));
        key.erase(std::find_if(key.rbegin(), key.rend(), notQuote).base(), key.end());
        // "4-10" gives first 4 and last 10. Without a dash, substr takes the whole key and both
        // ends are the same rank.
        const auto dash = key.find('-');
        const std::int32_t first = json::KeyInt(key.substr(0, dash));
        const std::int32_t last =
            json::KeyInt(dash == std::string::npos ? key : key.substr(key.rfind('-') + 1));
        // The order of the tests matters: once first is not negative and last is not below it, the
        // subtraction cannot overflow. The width limit keeps one bad key from filling the map with
        // millions of entries.
        if (first < 0 || last < first || last - first > 10000) {
            log::Warn("[alliance] the donation prize ranks \"{}\" are unreadable; left out", key);
            continue;
        }
        // The list may stay empty when there are no readable items; the ranks still get their
        // entries, so a rank being present does not mean it has prizes.
        std::vector<std::string> ids;
        if (const JsonNode* items = json::Member(value, "items"); items != nullptr && items->is_array()) {
            for (const JsonNode& item : items->get_array()) {
                if (const JsonNode* id = json::Member(item, "id")) ids.push_back(IdText(*id));
            }
        }
        // Each rank gets its own copy, so "4-10" writes seven entries. Where ranges overlap, the
        // one read later replaces the earlier list.
        for (std::int32_t rank = first; rank <= last; ++rank) prizes[static_cast<std::uint32_t>(rank)] = ids;
    }
}

}  // namespace

// A number outside the table gives an empty view. The views point at string literals, so callers
// may keep them.
std::string_view AllianceResearchTypeName(std::int32_t type) {
    if (type < 0 || type >= kAllianceResearchTypeCount) return {};
    return kTypeNames[static_cast<std::size_t>(type)];
}

// ---- Definitions

ExpertiseActivateData::ExpertiseActivateData(const JsonNode& node)
    : AlliancePoints(json::Int(json::Member(node, "alliancePoints"), "alliancePoints")),
      ResearchPoints(json::Int(json::Member(node, "researchPoints"), "researchPoints")) {
    if (const JsonObject* resources = AsObject(json::Member(node, "resources"))) {
        // Keyed by the resource number, so two keys that parse to the same number leave the later
        // amount.
        for (const auto& [key, value] : *resources)
            ResourceRequirements[json::KeyInt(key)] = json::Int(&value, "activation resource");
    }
}

AllianceExpertise::AllianceExpertise(const JsonNode& node)
    : Bonus(json::Int(json::Member(node, "bonus"), "expertise bonus")),
      Duration(json::UInt(json::Member(node, "duration"), "expertise duration")),
      Cooldown(json::UInt(json::Member(node, "cooldown"), "expertise cooldown")) {
    ReadDonate(json::Member(node, "donate"), DonateResourceId, DonateResourceAmount);
    // Stays unset without the key, which lets callers tell an expertise without activation data
    // from one whose costs are zero.
    if (const JsonNode* activate = json::Member(node, "activate")) ActivateData.emplace(*activate);
}

AllianceResearchLevel::AllianceResearchLevel(const JsonNode& node)
    : TimeToComplete(json::Int(json::Member(node, "timeToComplete"), "timeToComplete")),
      Bonus(json::Int(json::Member(node, "bonus"), "bonus")),
      Benefit(json::Int(json::Member(node, "benefits"), "benefits")),
      TotalBonus(json::Int(json::Member(node, "totalBonus"), "totalBonus")),
      TotalBenefit(json::Int(json::Member(node, "totalBenefits"), "totalBenefits")),
      BonusId(json::Int(json::Member(node, "bonusId"), "bonusId")) {
    ReadDonate(json::Member(node, "donate"), DonateResourceId, DonateResourceAmount);
    if (const JsonObject* requirements = AsObject(json::Member(node, "requirements"))) {
        // Prerequisites are keyed by research number, the same number IsLocked uses to find the
        // other research in Game's definitions.
        std::vector<std::pair<std::int32_t, std::int32_t>> entries;
        entries.reserve(requirements->size());
        for (const auto& [key, value] : *requirements)
            entries.emplace_back(json::KeyInt(key), json::Int(&value, "required level"));
        PrerequisitesRequirements = decltype(PrerequisitesRequirements)::FromEntries(std::move(entries));
    }
    // LevelRequirements is set whenever startResearch is present, even if it names no resources;
    // without the key it stays unset.
    if (const JsonNode* start = json::Member(node, "startResearch")) {
        Requirements requirements;
        requirements.ResearchPointsRequirements =
            json::Int(json::Member(start, "researchPoints"), "researchPoints");
        if (const JsonObject* resources = AsObject(json::Member(start, "resources"))) {
            // Resource keys stay text here, interned, unlike the activation resources, whose keys
            // are parsed to numbers.
            std::vector<std::pair<InternedText, std::int32_t>> entries;
            entries.reserve(resources->size());
            for (const auto& [key, value] : *resources)
                entries.emplace_back(InternedText(key), json::Int(&value, "start resource"));
            requirements.ResourceRequirements =
                decltype(requirements.ResourceRequirements)::FromEntries(std::move(entries));
        }
        LevelRequirements = std::move(requirements);
    }
    if (const JsonNode* expertise = json::Member(node, "expertise")) Expertise.emplace(*expertise);
    // Both flags come from this level's own step, not from the running totals: a level with bonus
    // 0 and total bonus 30 has HasBonus false.
    HasBenefit = Benefit != 0;
    HasBonus = Bonus != 0;
}

AllianceResearchConfig::AllianceResearchConfig(const JsonNode& node, std::string_view researchId) {
    if (const JsonObject* levels = AsObject(&node)) {
        Levels.reserve(levels->size());  // one definition per research of the alliance, kept all run
        // The key is not looked at: the first entry becomes level 1, the second level 2. The
        // configuration therefore has to list the levels in ascending order.
        for (const auto& [key, value] : *levels) Levels.emplace_back(value);
    }
    MaxLevel = static_cast<std::int32_t>(Levels.size());
    // An empty id leaves ResearchId and Type at their defaults.
    if (!researchId.empty()) {
        ResearchId = static_cast<std::uint32_t>(json::KeyInt(researchId));
        // The number is cast without a range check; the name and icon lookups do their own and
        // return empty results for a type they do not know.
        Type = static_cast<AllianceResearchType>(ResearchId);
    }
}

// Built once on the first call and then shared by reference. Types up to 44 derive their icon from
// the type name; the exceptions and the expertises are written over that.
const std::array<std::string, kAllianceResearchTypeCount>& AllianceResearchConfig::Icons() {
    static const auto icons = [] {
        std::array<std::string, kAllianceResearchTypeCount> table{};
        // Starts at 1, so the entry of type 0 stays an empty string.
        for (std::int32_t type = 1; type <= 44; ++type) {
            std::string name(kTypeNames[static_cast<std::size_t>(type)]);
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
            // Later tiers share the icon of the first: MonsterAttack2 becomes monsterAttack, the
            // same as MonsterAttack.
            if (name.back() == '2' || name.back() == '3') name.pop_back();
            table[static_cast<std::size_t>(type)] = name;
        }
        // Icons whose names do not follow from the type name. They are set after the loop, which
        // would otherwise overwrite them.
        table[3] = "constructionSpeed";
        table[4] = "researchSpeed";
        table[17] = "troopsHealing";
        table[44] = "fasterRallyPrep";
        const char* expertises[] = {"research_troop_attack",          "research_monster_march_speed",
                                    "hospitalCapacityBuff",           "research_troop_defense",
                                    "research_alliance_commander_xp", "gatheringSpeed",
                                    "resource_center_icon",           "alliance_peaceShield"};
        // The names fill entries 45 to 52 and must stay in the order of the expertises in
        // kTypeNames.
        for (std::size_t i = 0; i < 8; ++i) table[45 + i] = expertises[i];
        return table;
    }();
    return icons;
}

// Shares the icon names up to 44 but has its own for the expertises: type 45 is
// expertise_troop_attack here and research_troop_attack in Icons. Its first call runs Icons, so
// Icons must not call back into this list while it is being built.
const std::array<std::pair<std::string, std::string>, kAllianceResearchTypeCount>&
AllianceResearchConfig::SpriteNameAtlasList() {
    static const auto list = [] {
        static constexpr const char* kAtlas = "ResearchAtlas";
        std::array<std::pair<std::string, std::string>, kAllianceResearchTypeCount> table{};
        for (std::size_t type = 0; type <= 44; ++type) table[type] = {Icons()[type], kAtlas};
        const char* expertises[] = {"expertise_troop_attack",      "expertise_tech_monster_march",
                                    "expertise_hospital_capacity", "expertise_unit_defense",
                                    "expertise_commander_xp",      "expertise_gathering_speed",
                                    "expertise_resource_point",    "expertise_alliance_shield"};
        for (std::size_t i = 0; i < 8; ++i) table[45 + i] = {expertises[i], kAtlas};
        return table;
    }();
    return list;
}

std::string AllianceResearchConfig::GetAllianceResearchIconName(AllianceResearchType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= kAllianceResearchTypeCount) return {};
    return Icons()[static_cast<std::size_t>(index)];
}

std::pair<std::string, std::string> AllianceResearchConfig::GetAllianceResearchIconAtlasPair(
    AllianceResearchType type) {
    return GetAllianceResearchIconAtlasPair(static_cast<std::int32_t>(type));
}

std::pair<std::string, std::string> AllianceResearchConfig::GetAllianceResearchIconAtlasPair(
    std::int32_t index) {
    // Out of range gives two empty strings, while type 0 gives an empty sprite name with the atlas
    // still filled in, so test the sprite name and not the atlas.
    if (index < 0 || index >= kAllianceResearchTypeCount) return {};
    return SpriteNameAtlasList()[static_cast<std::size_t>(index)];
}

// ---- Progress

void AllianceResearchPlayer::EndResearchInProgress() {
    // Besides this research's flag it clears Game's record of the running research, without
    // checking that the record belongs to this one.
    ResearchInProgress = false;
    Game::Instance().AllianceResearchInProgress = nullptr;
}

// Total bonuses include the level still to be gained, so that level's share is taken off: total 30
// and next 10 give 20. A next of -1 means there is nothing to take off, and the total stands.
void AllianceResearchPlayer::SetCurrentLevelBonus(std::int32_t totalBonus, std::int32_t nextBonus) {
    CurrentLevelBonus = totalBonus - (nextBonus == -1 ? 0 : nextBonus);
}

void AllianceResearchPlayer::SetCurrentLevelBenefit(std::int32_t totalBenefit, std::int32_t nextBenefit) {
    CurrentLevelBenefit = totalBenefit - (nextBenefit == -1 ? 0 : nextBenefit);
}

// A text that does not parse keeps the earlier time. While the time equals kMinDateTime, the
// expertise counts as not activated.
void AllianceResearchPlayer::SetExpertiseLastActivatedTime(std::string_view text) {
    if (const auto time = ParseTime(text)) ExpertiseActivatedAt = *time;
}

// Once set, this time takes precedence over activation time plus duration in both expiry methods.
void AllianceResearchPlayer::SetExpertiseBuildingExpireAt(std::string_view text) {
    if (const auto time = ParseTime(text)) ResourceCenterExpireAt = *time;
}

// ---- The research

AllianceResearch::AllianceResearch(const JsonNode& node, std::string_view researchId)
    : Config(node, researchId) {
    if (Config.Levels.empty()) {
        log::Warn("[alliance] the alliance research {} has no level", researchId);
        // The object stays usable: the level getters fall back to the empty level, and MaxLevel 0
        // keeps IsLocked from reporting a lock.
        return;
    }
    const AllianceResearchLevel& first = Config.Levels.front();
    // Seeds the figures as they are before the first level is gained: a first level with total
    // bonus 5 and bonus 5 starts at 0.
    Player.SetCurrentLevelBonus(first.TotalBonus, first.Bonus);
    Player.SetCurrentLevelBenefit(first.TotalBenefit, first.Benefit);
}

// The key is put together from the type name, so type 3 looks up
// AllianceResearchConstructionTitle. Renaming an entry of kTypeNames means renaming its
// localisation keys too.
std::string AllianceResearch::GetResearchTitle() const {
    return TermOrEmpty("AllianceResearch" +
                       std::string(AllianceResearchTypeName(static_cast<std::int32_t>(Config.Type))) +
                       "Title");
}

std::string AllianceResearch::GetResearchDescription() const {
    return TermOrEmpty("AllianceResearch" +
                       std::string(AllianceResearchTypeName(static_cast<std::int32_t>(Config.Type))) +
                       "Description");
}

const AllianceResearchLevel& AllianceResearch::GetResearchNextLevel() const {
    // Levels count from 1 and the list from 0, so the current level is already the index of the
    // next one: at level 2 this is the third entry. At the last level the index is clamped and
    // that level comes back again.
    return LevelAt(Config.Levels, Player.CurrentLevel);
}

const AllianceResearchLevel& AllianceResearch::GetCurrentResearchLevel() const {
    // At level 0 the index is -1 and is clamped to the first entry, so callers must look at
    // CurrentLevel to know whether a level has been reached.
    return LevelAt(Config.Levels, Player.CurrentLevel - 1);
}

ResearchState AllianceResearch::GetState() const {
    // The maximum is tested first, so a finished research is not reported as locked. Below the
    // maximum a lock takes precedence over progress.
    if (Player.ResearchAtMaxLevel)
        return Player.ResearchInProgress ? ResearchState::InProgress : ResearchState::MaxLevel;
    if (IsLocked()) return ResearchState::Locked;
    return Player.ResearchInProgress ? ResearchState::InProgress : ResearchState::Active;
}

bool AllianceResearch::IsLocked() const {
    // At the maximum GetResearchNextLevel would hand back the last level, and its prerequisites
    // would be tested again for a research that has nothing left to unlock.
    if (Player.CurrentLevel >= Config.MaxLevel) return false;
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    for (const auto& [type, level] : GetResearchNextLevel().PrerequisitesRequirements) {
        const auto found = definitions.find(type);
        // A research missing from the definitions counts as level 0, so any requirement of 1 or
        // more locks. The definitions must be loaded before the answer means anything.
        const std::int32_t reached =
            found != definitions.end() && found->second ? found->second->Player.CurrentLevel : 0;
        // All prerequisites must be met: a required 3 against a reached 2 locks, whatever the
        // others say.
        if (reached < level) return true;
    }
    return false;
}

// Tests a range of the enum, so a new expertise has to be declared between these two to be
// recognised.
bool AllianceResearch::HasExpertise() const {
    const auto type = static_cast<std::int32_t>(Config.Type);
    return type >= static_cast<std::int32_t>(AllianceResearchType::TroopAttackExpertise) &&
           type <= static_cast<std::int32_t>(AllianceResearchType::AllianceShieldExpertise);
}

const AllianceExpertise& AllianceResearch::GetCurrentExpertiseLevel() const {
    // Returned by reference when the level carries no expertise, so callers need no null check and
    // get the default duration and cooldown.
    static const AllianceExpertise none;
    const AllianceResearchLevel& level = LevelAt(Config.Levels, GetCurrentExpertiseLevelIndex());
    return level.Expertise ? *level.Expertise : none;
}

std::int32_t AllianceResearch::GetCurrentExpertiseLevelIndex() const {
    // Levels 0 and 1 both map to the first entry, and 3 maps to index 2; before the first
    // expertise level this shows the first level's figures.
    return Player.CurrentExpertiseLevel > 0 ? Player.CurrentExpertiseLevel - 1 : 0;
}

Clock::TimePoint AllianceResearch::GetExpertiseExpireAt() const {
    // A known expiry of the resource center wins over the computed one. Otherwise a duration of
    // 3600 ends one hour after activation.
    if (Player.ResourceCenterExpireAt != kMinDateTime) return Player.ResourceCenterExpireAt;
    return Player.ExpertiseActivatedAt + Seconds(GetCurrentExpertiseLevel().Duration);
}

bool AllianceResearch::IsExpertiseActive() const {
    // Needed even when a resource center expiry is set, since the expiry method does not look at
    // whether there was an activation. The comparison below is strict, so the expertise is already
    // over at the very second it expires.
    if (Player.ExpertiseActivatedAt == kMinDateTime) return false;
    return GetExpertiseExpireAt() > Clock::ServerNow();
}

Clock::TimePoint AllianceResearch::GetExpertiseCooldownExpireAt() const {
    const AllianceExpertise& expertise = GetCurrentExpertiseLevel();
    if (Player.ResourceCenterExpireAt != kMinDateTime)
        return Player.ResourceCenterExpireAt + Seconds(expertise.Cooldown);
    // The cooldown begins when the effect ends: duration 3600 and cooldown 7200 end 10800 seconds
    // after activation. The sum is taken in 64 bits so that two large counts cannot wrap.
    return Player.ExpertiseActivatedAt + Seconds(std::int64_t{expertise.Duration} + expertise.Cooldown);
}

// Covers the whole span from activation to the end of the cooldown, so it also holds while the
// expertise is still running; check IsExpertiseActive first to tell the two apart.
bool AllianceResearch::IsExpertiseInCooldown() const {
    if (Player.ExpertiseActivatedAt == kMinDateTime) return false;
    return GetExpertiseCooldownExpireAt() > Clock::ServerNow();
}

// ---- The running research

AllianceResearchInProgress::AllianceResearchInProgress(const JsonNode& node)
    : ResearchType(json::Int(json::Member(node, "type"), "research type")),
      ResearchLevel(json::Int(json::Member(node, "level"), "research level")) {
    Game& game = Game::Instance();
    if (const JsonNode* timeLeft = json::Member(node, "time_left")) {
        ResearchTimeLeft = json::Int(timeLeft, "time_left");
        // The definitions have to be loaded before this record is built, or the research does not
        // get its progress flag. A time_left of 0 clears the flag.
        const auto found = game.AllianceResearchDefinitions.find(ResearchType);
        if (found != game.AllianceResearchDefinitions.end() && found->second)
            found->second->Player.SetIsInProgress(ResearchTimeLeft > 0);
        // Turns the remaining time into a fixed moment on the server's clock, so it stays
        // meaningful however much later it is read.
        ResearchExpireAt = Clock::ServerNow() + Seconds(ResearchTimeLeft);
    }
    try {
        game.AllianceResearchTimer = std::make_shared<bluegray::AllianceResearchTimer>(node);
    } catch (const std::exception& error) {
        log::Warn("[alliance] the running alliance research has no timer: {}", error.what());
        // A throw leaves the assignment above undone, so without this line the timer of an earlier
        // research would stay in place.
        game.AllianceResearchTimer = nullptr;
    }
}

// ---- Donations

AllianceResearchDonated::Chance::Chance(const JsonNode& node)
    : m_ServerChanceAmount(json::Int(json::Member(node, "amount"), "chance amount")),
      m_UpdatedAtString(json::Text(json::Member(node, "updatedAt"))) {
    // The update time lives in Game and not in this object, so building a Chance moves the base of
    // the refill computation for every other one. A text that does not parse keeps the earlier
    // time.
    if (const auto time = ParseTime(m_UpdatedAtString))
        Game::Instance().AllianceResearchDonatedServerUpdatedAt = *time;
}

std::int32_t AllianceResearchDonated::Chance::SecondsFromPoints() const {
    // Amounts are in thousandths of a chance, and each left-over thousandth stands for 1.8 seconds
    // of refill: 2500 leaves 500, which is 900 seconds. Multiplying first matters, as 9 / 5 alone
    // would be 1 in integers.
    return (m_ServerChanceAmount % 1000) * 9 / 5;
}

std::int32_t AllianceResearchDonated::Chance::ChanceAmount() const {
    const Game& game = Game::Instance();
    // Without settings the maximum is 0, and so is the result.
    const std::int32_t maximum =
        game.AllianceResearchSettings ? game.AllianceResearchSettings->GetMaxDonateChances() : 0;
    const double elapsed =
        std::chrono::duration<double>(Clock::ServerNow() - game.AllianceResearchDonatedServerUpdatedAt)
            .count();
    // The server's 2500 holds two whole chances; the other 500 count as time already waited. With
    // a refill period of 1800 seconds and 1000 seconds elapsed, (1000 + 900) / 1800 rounds down to
    // 1, giving 3 chances.
    const std::int32_t whole = m_ServerChanceAmount / 1000;
    m_ChanceAmount = whole;
    if (whole < maximum) {
        // A server time a little ahead of the device's refills nothing rather than taking chances away.
        const double refilled = std::max(0.0, std::floor((elapsed + SecondsFromPoints()) / kRefillSeconds));
        // The comparison is made in floating point before the cast, so a very long elapsed time
        // ends at the maximum instead of overflowing the integer.
        if (whole + refilled < maximum) return whole + static_cast<std::int32_t>(refilled);
    }
    // Also reached when the server's amount is already at or above the maximum: 12000 with a
    // maximum of 10 gives 10.
    return maximum;
}

// The moment the chance now filling would have started from nothing: for an amount of 2500, 900
// seconds before the update time.
Clock::TimePoint AllianceResearchDonated::Chance::InitialTime() const {
    return Game::Instance().AllianceResearchDonatedServerUpdatedAt - Seconds(SecondsFromPoints());
}

std::int32_t AllianceResearchDonated::Chance::RemainingSeconds() const {
    // With a period of 1800 seconds, 2000 passed leave 200 into the current one, so 1600 remain.
    // On an exact multiple the result is the full period, not 0.
    const std::int64_t passed = UnixSeconds(Clock::ServerNow()) - UnixSeconds(InitialTime());
    // The remainder keeps the sign of a negative difference (an update time ahead of the clock):
    // held to one refill period.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kRefillSeconds - passed % kRefillSeconds, 0, kRefillSeconds));
}

bool AllianceResearchDonated::Chance::HasTimer() const {
    // Asks about the one timer held by Game, so the answer is the same for every Chance.
    return Game::Instance().m_AllianceResearchDonationsTimer != nullptr;
}

void AllianceResearchDonated::Chance::UpdateServerChance(std::int32_t newValue) {
    // Amount and time belong together: keeping the old time would count the seconds before this
    // update a second time. The new value is in thousandths, like the server's.
    Game::Instance().AllianceResearchDonatedServerUpdatedAt = Clock::ServerNow();
    m_ServerChanceAmount = newValue;
}

AllianceResearchDonated::AllianceResearchDonated() {
    // The time is shared through Game, so creating an empty record also discards the update time
    // of any earlier donation state.
    Game::Instance().AllianceResearchDonatedServerUpdatedAt = kMinDateTime;
}

AllianceResearchDonated::AllianceResearchDonated(const JsonNode& node) {
    if (const JsonNode* points = json::Member(node, "researchPoints"))
        DonatedPoints = json::Int(points, "researchPoints");
    if (const JsonNode* gold = json::Member(node, "goldAmount")) GoldAmount = json::Int(gold, "goldAmount");
    // Building the Chance also sets the shared update time. Without the key that time stays as it
    // was, unlike in the default constructor.
    if (const JsonNode* chance = json::Member(node, "chance")) DonateChances = Chance(*chance);
}

void AllianceResearchDonated::UpdateDonatedPoints(const std::vector<std::int32_t>& criticalMultipliers,
                                                  std::int32_t donationsCount) {
    const auto& settings = Game::Instance().AllianceResearchSettings;
    const std::int32_t points =
        settings && settings->AllianceDefaultRewards ? settings->AllianceDefaultRewards->ResearchPoints : 0;
    // The multipliers hold one entry per critical donation; the others count once. With 20 points,
    // 5 donations and multipliers 2 and 5, that is 60 + 40 + 100 = 200. There must not be more
    // multipliers than donations, or this product turns negative.
    DonatedPoints += points * (donationsCount - static_cast<std::int32_t>(criticalMultipliers.size()));
    for (const std::int32_t multiplier : criticalMultipliers) DonatedPoints += multiplier * points;
}

void AllianceResearchDonated::UpdateChance(const JsonNode& data) {
    // The key here is "chances", while the constructor reads "chance". Without it the current
    // chances are kept.
    if (const JsonNode* chances = json::Member(data, "chances")) DonateChances = Chance(*chances);
}

// ---- Settings

AllianceResearchCriticalChances::AllianceResearchCriticalChances(const JsonNode& node) {
    const JsonObject* table = AsObject(&node);
    if (table == nullptr) return;
    for (const auto& [key, value] : *table) {
        // The key is a percentage and the value its multiplier. The two lists are filled in step,
        // so one index addresses a pair in both.
        chance.push_back(static_cast<std::uint32_t>(json::KeyInt(key)));
        amount.push_back(json::UInt(&value, "critical multiplier"));
    }
}

// Walks the summed percentages until they pass r, which is expected from 0 up to but not including
// 1. Chances 70, 20 and 10 with amounts 1, 2 and 5 give 2 for r = 0.75, since 0.7 is not above it
// and 0.9 is.
std::uint32_t AllianceResearchCriticalChances::GetRandomAlliancePointsAmount(float r) const {
    if (amount.empty()) return 0;
    float sum = 0;
    for (std::size_t i = 0; i < chance.size() && i < amount.size(); ++i) {
        sum += static_cast<float>(chance[i]) / 100.0f;
        if (r < sum) return amount[i];
    }
    // Reached when the percentages add up to less than 100 or rounding leaves the sum just below
    // r; the remainder goes to the last amount.
    return amount.back();
}

// Draws from the caller's generator and advances it, so the same seed repeats the same sequence of
// amounts.
std::uint32_t AllianceResearchCriticalChances::GetRandomAlliancePointsAmount(std::mt19937& source) const {
    return GetRandomAlliancePointsAmount(std::uniform_real_distribution<float>(0.0f, 1.0f)(source));
}

AllianceResearchSettings::AllianceResearchSettings(const JsonNode& node)
    : StoragePercent(json::Float(json::Member(node, "storagePercent"), "storagePercent")),
      MaxDonateChances(json::Int(json::Member(node, "maxChancesPerDay"), "maxChancesPerDay")) {
    if (const JsonNode* gold = json::Member(node, "gold")) {
        GoldToDonate = Gold{json::Int(json::Member(gold, "amount"), "gold amount"),
                            json::Int(json::Member(gold, "increaseBy"), "gold increaseBy")};
    }
    if (const JsonNode* rewards = json::Member(node, "defaultRewards")) {
        // The values are given by position, so their order must follow the members of the struct.
        AllianceDefaultRewards =
            DefaultRewards{json::Int(json::Member(rewards, "researchPoints"), "researchPoints"),
                           json::Int64(json::Member(rewards, "loyaltyPoints"), "loyaltyPoints")};
    }
    if (const JsonNode* capacity = json::Member(node, "defaultStorageCapacity")) {
        // The key doubles as the label for the reader, so a bad amount can be traced to its
        // resource.
        const auto read = [capacity](const char* key) {
            return json::Int64(json::Member(capacity, key), key);
        };
        // Also by position: iron, food, wood, stone, silver. All five share one type, so a swapped
        // pair would compile and mix up the capacities.
        AllianceDefaultStorageCapacity =
            DefaultStorageCapacity{read("iron"), read("food"), read("wood"), read("stone"), read("silver")};
    }
    if (const JsonNode* critical = json::Member(node, "criticalChances")) CriticalChances.emplace(*critical);
}

std::int32_t AllianceResearchSettings::GetMaxDonateChances() const {
    // Asked for on each call, so a changed bonus shows in the next ChanceAmount without new
    // settings.
    const float bonus = Ports::Get<AllianceDonationsBonusPort>().AllianceDonationsCapacityBonus();
    // The fraction of the bonus is dropped: a base of 20 with a bonus of 2.9 gives 22.
    return MaxDonateChances + static_cast<std::int32_t>(std::trunc(bonus));
}

// The two tables are read independently; if one is missing, its map stays empty and the other is
// still filled.
DonationPrizes::DonationPrizes(const JsonNode& data) {
    ReadPrizes(json::Member(data, "daily"), DailyPrizes);
    ReadPrizes(json::Member(data, "weekly"), WeeklyPrizes);
}

}  // namespace bluegray
