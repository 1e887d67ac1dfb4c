/*
 * Reads a troop and its costs from the configuration and works out which tiers the player's
 * research opens. CanTrain, CanUpgrade and MaxLevelForUpgrade share one path:
 * GetResearchTypeForTier turns tier and type into a research number, and CheckIfHasResearch looks
 * up its level in the game state. Their answers are worked out on each call, so they follow the
 * research as it changes.
 */
#include "military/troops/troop.hpp"

#include "military/military_json.hpp"
#include "military/troops/troop_types.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray::military {

TroopCosts::TroopCosts(const JsonNode& resources)
    : Food(json::UInt(json::Member(resources, "food"), "food")),
      Wood(json::UInt(json::Member(resources, "wood"), "wood")),
      Iron(json::UInt(json::Member(resources, "iron"), "iron")),
      Stone(json::UInt(json::Member(resources, "stone"), "stone")),
      Silver(json::UInt(json::Member(resources, "silver"), "silver")) {}

std::uint32_t TroopCosts::Of(std::int32_t resourceId) const {
    switch (resourceId) {
        case 1:
            return Stone;
        case 2:
            return Wood;
        case 3:
            return Iron;
        case 4:
            return Food;
        case 5:
            return Silver;
        default:
            return 0;
    }
}

// A cost stays unset, not zero, when its requirements or their "resources" are absent.
// ResourcesForTrain is not filled here; that takes a call to CalculateTrainResources.
Troop::Troop(const JsonNode& troopObject) {
    Type = json::UInt(json::Member(troopObject, "type"), "troop type");
    Tier = json::UInt(json::Member(troopObject, "tier"), "troop tier");
    Attack = json::UInt(json::Member(troopObject, "attack"), "attack");
    Defense = json::UInt(json::Member(troopObject, "defense"), "defense");
    Health = json::UInt(json::Member(troopObject, "health"), "health");
    Speed = json::UInt(json::Member(troopObject, "speed"), "speed");
    RealSpeed = json::Float(json::Member(troopObject, "realSpeed"), "realSpeed");
    Upkeep = json::UInt(json::Member(troopObject, "upkeep"), "upkeep");
    Power = json::UInt(json::Member(troopObject, "power"), "power");
    Load = json::UInt(json::Member(troopObject, "load"), "load");
    if (const JsonNode* train = json::Member(troopObject, "trainRequirements")) {
        if (const JsonNode* resources = json::Member(train, "resources"))
            ResourcesNeededToTrain.emplace(*resources);
        if (const JsonNode* time = json::Member(train, "time"))
            TimeNeededToTrain = json::UInt(time, "training time");
    }
    if (const JsonNode* heal = json::Member(troopObject, "healRequirements")) {
        if (const JsonNode* resources = json::Member(heal, "resources"))
            ResourcesNeededToHeal.emplace(*resources);
        if (const JsonNode* time = json::Member(heal, "time"))
            TimeNeededToHeal = json::Double(time, "healing time");
    }
    if (const JsonNode* liberate = json::Member(troopObject, "liberateRequirements")) {
        if (const JsonNode* passes = json::Member(liberate, "liberationPass"))
            LiberateCost = json::UInt(passes, "liberationPass");
    }
}

// Sets the ratings alone: both costs stay unset, and the times and the liberation cost stay 0.
Troop::Troop(std::uint32_t type, std::uint32_t tier, std::uint32_t attack, std::uint32_t defense,
             std::uint32_t health, std::uint32_t speed, float realSpeed, std::uint32_t upkeep,
             std::uint32_t power, std::uint32_t load)
    : Type(type),
      Tier(tier),
      Attack(attack),
      Defense(defense),
      Health(health),
      Speed(speed),
      Upkeep(upkeep),
      Power(power),
      Load(load),
      RealSpeed(realSpeed) {}

std::optional<std::string> Troop::Name() const {
    if (!TroopTypes::IsType(Type)) return std::nullopt;
    return texts::Term(
        TroopTypes::TierNameTerm(static_cast<std::int32_t>(Tier), static_cast<std::int32_t>(Type)));
}

std::optional<std::string> Troop::TypeName() const {
    if (!TroopTypes::IsType(Type)) return std::nullopt;
    return TroopTypes::names(static_cast<std::int32_t>(Type));
}

// A tier's four researches follow the type order, so an offset is enough: tier 2 of type 1 is 1 +
// 17 = 18, Military_Pikemen, and tier 3 of type 3 is 3 + 23 = 26, Military_Templars.
std::int32_t Troop::GetResearchTypeForTier(std::int64_t tier, std::int64_t troopType) {
    if (!TroopTypes::IsType(troopType)) return 0;
    const auto type = static_cast<std::int32_t>(troopType);
    switch (tier) {
        case 2:
            return type + 17;
        case 3:
            return type + 23;
        case 4:
            return type + 29;
        case 5: {
            // The tier 5 numbers are not consecutive, hence a table. Types start at 1, so entry 0
            // just fills the first place, and the IsType check above keeps other types from
            // indexing it.
            static constexpr std::int32_t kTier5[] = {0, 66, 69, 63, 70};
            return kTier5[type];
        }
        default:
            return 0;
    }
}

// The list may be shorter than the research number or hold an empty slot; both count as not
// researched.
bool Troop::CheckIfHasResearch(std::int32_t researchType) {
    const auto& researches = Game::Instance().m_Researches;
    if (researchType < 0 || static_cast<std::size_t>(researchType) >= researches.size()) return false;
    const auto& research = researches[static_cast<std::size_t>(researchType)];
    return research && research->level != 0;
}

// Tier 1 needs no research and is answered before the type is looked at.
bool Troop::CanTrain() const {
    if (Tier == 1) return true;
    if (Tier < 2 || Tier > 5) return false;
    const std::int32_t research = GetResearchTypeForTier(Tier, Type);
    return research != 0 && CheckIfHasResearch(research);
}

// Asks about the tier above, so tier 4 is the last that can pass: tier 5 is the highest with a
// research.
bool Troop::CanUpgrade() const {
    if (Tier < 1 || Tier > 4) return false;
    const std::int32_t research = GetResearchTypeForTier(Tier + 1, Type);
    return research != 0 && CheckIfHasResearch(research);
}

// Checks each higher tier on its own, so it can go further than CanUpgrade. A tier 1 troop of type
// 1 with research 24 but not 18 gets 3 here if MaxKnownTier reaches it, while CanUpgrade is false.
// With nothing researched the result is the troop's own tier.
std::uint32_t Troop::MaxLevelForUpgrade() const {
    std::uint32_t highest = Tier;
    for (std::uint32_t tier = Tier + 1; tier <= static_cast<std::uint32_t>(TroopTypes::MaxKnownTier);
         ++tier) {
        const std::int32_t research = GetResearchTypeForTier(tier, Type);
        if (research != 0 && CheckIfHasResearch(research)) highest = tier;
    }
    return highest;
}

// Without a training cost the map keeps what it held. Otherwise it is replaced and has all five
// ids, including those that cost 0.
void Troop::CalculateTrainResources() {
    if (!ResourcesNeededToTrain) return;
    std::map<std::int32_t, std::uint32_t> costs;
    for (const std::int32_t id : TroopCosts::kResourceIds) costs[id] = ResourcesNeededToTrain->Of(id);
    ResourcesForTrain = std::move(costs);
}

}  // namespace bluegray::military
