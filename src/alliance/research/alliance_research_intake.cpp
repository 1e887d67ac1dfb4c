/*
 * Copies the server's research JSON into the records held by Game. Levels and expertise arrive as
 * type, then level, then entry; each type is matched with its configured definition, whose Player
 * part takes the state. The donation record keeps the last reply's chance and gold price beside
 * the current ones, so that a failed donation can be rolled back to them. The donation functions
 * raise their event themselves, while the level, expertise and bonus functions only write and
 * leave any event to the caller.
 */
#include "alliance/research/alliance_research_intake.hpp"

#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray::alliance_research {
namespace {

namespace json = tolerant_json;

// Gives null both for an absent node and for one that is not an object, so callers need a single
// check.
const JsonObject* AsObject(const JsonNode* node) {
    return node != nullptr ? node->if_object() : nullptr;
}

// A definition that is present but null counts as missing too. `what` only words the log line.
std::shared_ptr<AllianceResearch> Research(std::string_view typeKey, const char* what) {
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(json::KeyInt(typeKey));
    if (found == definitions.end() || !found->second) {
        log::Warn("[alliance] {} names the research {}, which the configuration lacks; left out", what,
                  typeKey);
        return nullptr;
    }
    return found->second;
}

// "recommended": true makes this research the recommended one; false clears a recommendation of
// this research only.
void ApplyRecommended(const JsonNode& entry, AllianceResearchType type, bool isExpertise) {
    // An entry without the member leaves the current recommendation alone.
    const JsonNode* recommended = json::Member(entry, "recommended");
    if (recommended == nullptr) return;
    Game& game = Game::Instance();
    // Both branches below read Type, so an empty record is created first.
    if (!game.RecommendedResearch) game.RecommendedResearch = std::make_shared<RecommendedAllianceResearch>();
    if (recommended->is_bool() && recommended->get_bool()) {
        if (game.RecommendedResearch->Type != type)
            game.RecommendedResearch = std::make_shared<RecommendedAllianceResearch>(type, isExpertise);
    } else if (game.RecommendedResearch->Type == type) {
        // A default record, not a null pointer, stands for "nothing recommended".
        game.RecommendedResearch = std::make_shared<RecommendedAllianceResearch>();
    }
}

// The level key names the level being worked towards, so the completed level is one less: key 5
// stores 4, keys 1 and 0 store 0. With a MaxLevel of 10, key 11 stores 10 and marks the research
// as finished.
void ReadLevel(AllianceResearch& research, std::int32_t level, const JsonNode& entry) {
    AllianceResearchPlayer& player = research.Player;
    player.UpdateResearchLevel(level >= 2 ? level - 1 : 0);
    if (level > research.Config.MaxLevel) {
        player.UpdateResearchMaxLevel(true);
        // back() on an empty list is undefined, so a research configured without levels gets no
        // bonus or benefit here.
        if (!research.Config.Levels.empty()) {
            const AllianceResearchLevel& last = research.Config.Levels.back();
            // Past the last level there is no further step, so -1 goes where the other branch
            // passes the next level's own bonus.
            if (last.HasBonus) player.SetCurrentLevelBonus(last.TotalBonus, -1);
            if (last.HasBenefit) player.SetCurrentLevelBenefit(last.TotalBenefit, -1);
        }
    } else {
        const AllianceResearchLevel& next = research.GetResearchNextLevel();
        if (next.HasBonus) player.SetCurrentLevelBonus(next.TotalBonus, next.Bonus);
        if (next.HasBenefit) player.SetCurrentLevelBenefit(next.TotalBenefit, next.Benefit);
        if (const JsonNode* points = json::Member(entry, "researchPoints"))
            player.UpdateResearchPoints(json::Int(points, "researchPoints"));
    }
    ApplyRecommended(entry, research.Config.Type, false);
}

// Linear search of the catalogue by expertise id; without a match the name is empty and the
// booster is still added under it.
std::string ExpertiseBoosterName(std::int32_t type) {
    for (const auto& item : BoosterCatalogue::AllianceExpertiseBoosterItemsData()) {
        if (item && item->ExpertiseId == type) return item->Name;
    }
    return {};
}

// Unlike ReadLevel, the key is stored as the level itself: key 3 stores 3. The finished flag is
// rewritten on each call, so with a MaxLevel of 10 key 11 sets it and key 10 clears it.
void ReadExpertiseLevel(AllianceResearch& research, std::int32_t type, std::int32_t level,
                        const JsonNode& entry) {
    AllianceResearchPlayer& player = research.Player;
    player.UpdateExpertiseLevel(level);
    player.UpdateExpertiseMaxLevel(research.Config.MaxLevel < level);
    if (level <= research.Config.MaxLevel) {
        if (const JsonNode* points = json::Member(entry, "researchPoints"))
            player.UpdateExpertiseResearchPoints(json::Int(points, "researchPoints"));
    }
    ApplyRecommended(entry, research.Config.Type, true);
    if (const JsonNode* activated = json::Member(entry, "lastActivatedAt")) {
        // Stored before the end is worked out, because the sum below starts from the player's
        // ExpertiseActivatedAt.
        player.SetExpertiseLastActivatedTime(json::Text(activated));
        std::uint32_t duration = 0;
        // Levels is indexed from 0, so level 3 uses Levels[2]. Level 0 would wrap to a huge index
        // here, which the test of level >= 1 rules out before any access.
        const auto index = static_cast<std::size_t>(level - 1);
        if (level >= 1 && index < research.Config.Levels.size() && research.Config.Levels[index].Expertise)
            duration = research.Config.Levels[index].Expertise->Duration;
        // The duration is in seconds: an activation at 12:00 with 3600 ends at 13:00. At 12:30 the
        // booster is added; at 13:00 exactly it already counts as spent. A level without an
        // Expertise record keeps duration 0 and so ends at its activation.
        const Clock::TimePoint end = player.ExpertiseActivatedAt + Seconds(duration);
        // A spent activation: its resource and resource centre are not read.
        if (end <= Clock::ServerNow()) return;
        Game::Instance().AddActiveBoostExpertise(
            std::make_shared<Booster>(ExpertiseBoosterName(type), static_cast<std::uint32_t>(type), end));
    }
    // Reached for a running activation and also for an entry without "lastActivatedAt".
    if (const JsonNode* resource = json::Member(entry, "resourceType"))
        player.SetExpertiseResource(json::Int(resource, "resourceType"));
    if (const JsonNode* building = json::Member(entry, "buildingExpiredAt"))
        player.SetExpertiseBuildingExpireAt(json::Text(building));
}

}  // namespace

void SetAllianceResearchData(const JsonNode& data) {
    Game& game = Game::Instance();
    if (const JsonNode* donated = json::Member(data, "todayDonated")) {
        // The record is replaced whole, so the fallback chance and price kept in the old one go
        // with it. The event follows at once, before the timer and the levels of the same body are
        // read.
        game.AllianceResearchDonated = std::make_shared<AllianceResearchDonated>(*donated);
        InvokeDonationsRefresh();
    }
    if (const JsonNode* timer = json::Member(data, "allianceResearchTimer"))
        game.AllianceResearchInProgress = std::make_shared<AllianceResearchInProgress>(*timer);
    if (const JsonNode* levels = json::Member(data, "allianceResearches")) SetAllianceResearchInfo(*levels);
}

void SetAllianceResearchInfo(const JsonNode& levels) {
    const JsonObject* types = AsObject(&levels);
    if (types == nullptr) {
        log::Warn("[alliance] the alliance research levels are not an object; nothing read");
        return;
    }
    for (const auto& [typeKey, entries] : *types) {
        const auto research = Research(typeKey, "the research levels");
        const JsonObject* byLevel = AsObject(&entries);
        // Only the faulty type is skipped; the loop goes on with the others.
        if (!research || byLevel == nullptr) continue;
        for (const auto& [levelKey, entry] : *byLevel) ReadLevel(*research, json::KeyInt(levelKey), entry);
    }
}

void SetAllianceExpertiseInfo(const JsonNode& data) {
    const JsonObject* types = AsObject(&data);
    if (types == nullptr) {
        log::Warn("[alliance] the alliance expertise state is not an object; nothing read");
        return;
    }
    for (const auto& [typeKey, entries] : *types) {
        const auto research = Research(typeKey, "the expertise state");
        const JsonObject* byLevel = AsObject(&entries);
        if (!research || byLevel == nullptr) continue;
        // The type key is parsed again because the booster needs the number as its expertise id.
        for (const auto& [levelKey, entry] : *byLevel)
            ReadExpertiseLevel(*research, json::KeyInt(typeKey), json::KeyInt(levelKey), entry);
    }
}

void SetValidatedAllianceResearchDonated() {
    Game& game = Game::Instance();
    if (!game.AllianceResearchDonated)
        game.AllianceResearchDonated = std::make_shared<AllianceResearchDonated>();
    AllianceResearchDonated& donated = *game.AllianceResearchDonated;
    if (donated.ChanceReceived) {
        // The chance is rebuilt from the raw JSON of the last successful reply and then dropped,
        // so a second failure in a row finds nothing to restore and keeps the current chances.
        donated.DonateChances = AllianceResearchDonated::Chance(*donated.ChanceReceived);
        donated.ChanceReceived.reset();
    }
    // Zero means that no price has been received. The received price is kept, so it can be
    // restored after each failure: with 50 received, GoldAmount returns to 50.
    if (donated.GoldReceived != 0) donated.GoldAmount = donated.GoldReceived;
    InvokeDonationsRefresh();
}

void RefreshAllianceBonuses(const JsonNode& body) {
    const JsonNode* bonuses = json::Member(body, "allianceBonuses");
    if (bonuses == nullptr || bonuses->is_null()) return;
    const JsonObject* object = AsObject(bonuses);
    if (object == nullptr) {
        log::Warn("[alliance] the alliance bonuses are not an object; they stay as they were");
        return;
    }
    auto& table = Game::Instance().AllianceBonuses;
    // Cleared only after the new value has proved to be an object, so a malformed body keeps the
    // old bonuses. An empty object leaves the table empty; {"3": 5, "4": 0} leaves only 3 with 5.
    table.clear();
    for (const auto& [key, value] : *object) {
        const std::int32_t amount = json::Int(&value, "alliance bonus");
        if (amount >= 1) table[json::KeyInt(key)] = amount;
    }
}

// The controller is found by search on first use (it stores no instance of its own).
void InvokeDonationsRefresh() {
    if (GameManager* manager = GameManager::Instance())
        manager->instanceEvents.UpdateAllianceResearchDonations.Invoke();
}

void InvokeOnRefreshAllianceResearch() {
    if (GameManager* manager = GameManager::Instance())
        manager->instanceEvents.OnRefreshAllianceResearch.Invoke();
}

}  // namespace bluegray::alliance_research
