/*
 * Works out how many marches the player may run, how many are running and whether a castle's level
 * allows an attack. The capacity is computed from research, castle and VIP level, and a routine
 * stores it in the Game model once the castle is there. The counting functions work on a
 * SlotCounts snapshot that CurrentSlotCounts gathers from the controller, the model and the
 * commanders port. The overloads without arguments take such a snapshot and pass it on, so the
 * rules themselves stay free of global state.
 */
#include "marches/core/march_slots.hpp"

#include <algorithm>
#include <string>

#include "city/ports/city_castle_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "commanders/ports/marches_commanders_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "model/state/rally.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray::march_slots {
namespace {

// Used both as the index into m_Researches and as the type given to GetTotalBenefits, so the two
// must keep the same numbering.
constexpr std::int32_t kCombatMarchSlot = 38;
constexpr std::int32_t kCastleType = 1;
constexpr std::int32_t kAttackLevelRange = 10;

// An empty entry counts as level 0. The type indexes the array directly and must lie within it.
std::int32_t ResearchLevel(const Game& game, std::int32_t type) {
    const auto& research = game.m_Researches[static_cast<std::size_t>(type)];
    return research ? research->level : 0;
}

// Slots add up over the levels reached. If levels 1, 2 and 3 grant 0, 1 and 1, VIP level 2 has 1
// slot and level 3 has 2.
std::int32_t VipMarchSlots(std::int32_t vipLevel) {
    std::int32_t total = 0;
    for (const VipLevel& definition : Game::VIPLevels) {
        if (static_cast<std::int64_t>(definition.Level) > vipLevel) continue;
        total += definition.Details().EntryMarchSlot;
    }
    return total;
}

}  // namespace

// No value means the castle is not loaded yet, which callers must tell apart from a capacity of 0.
// With 2 from research, 1 from the castle and 1 from an active VIP level the result is 4; with the
// VIP state inactive it is 3.
std::optional<std::int32_t> ComputeMarchesCapacity(const Game& game) {
    const auto& castle = game.m_Buildings[0];
    if (!castle) return std::nullopt;
    std::int32_t capacity = static_cast<std::int32_t>(Ports::Get<CityResearchPort>().GetTotalBenefits(
                                kCombatMarchSlot, ResearchLevel(game, kCombatMarchSlot))) +
                            Ports::Get<CityCastlePort>().ActiveMarchesCapacity(castle->Level());
    if (game.VipState && game.VipState->IsActive) capacity += VipMarchSlots(game.VipState->Level);
    return capacity;
}

// Only starts the routine, which may still be waiting when this returns, so do not count on the
// new capacity right after the call. The game is held by reference and must outlive the routine.
void UpdateMarchesCapacity(Game& game) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Warn("[marches] march capacity not worked out: no routine host (no main-scene controller)");
        return;
    }
    host->StartRoutine(IUpdateMarchesCapacity(game));
}

Routine IUpdateMarchesCapacity(Game& game) {
    Game* model = &game;
    // Waits until the castle's entry is filled, so this may be called before the buildings have
    // arrived. The lambda copies a pointer to the model rather than referring to the routine's
    // parameter.
    co_await WaitUntil([model] { return static_cast<bool>(model->m_Buildings[0]); });
    const std::optional<std::int32_t> capacity = ComputeMarchesCapacity(game);
    if (!capacity) co_return;
    // Stored before the event fires, because CurrentSlotCounts reads the capacity from here and a
    // listener would otherwise see the old one.
    game.m_ActiveMarchesCapacity = *capacity;
    log::Debug("[marches] active march capacity {}", *capacity);
    // The march button counts against the new capacity (MarchManager listens).
    GameManager::UpdateMarchCount.Invoke();
}

// Finds the castle by its type, not by its position. Without one the level is 0, which the attack
// check then uses as the player's level.
std::int32_t CastleLevel(const Game& game) {
    for (const auto& building : game.m_Buildings) {
        if (building && building->Type() == kCastleType) return building->Level();
    }
    return 0;
}

// These texts go into the attack-limit metric and the log, so a changed spelling changes the
// reported data. A value without a name, possible because types are cast from numbers, comes back
// as its number.
std::string MarchTypeName(March::Type type) {
    switch (type) {
        case March::Type::RallyFortStart:
            return "RallyFortStart";
        case March::Type::RallyStart:
            return "RallyStart";
        case March::Type::None:
            return "None";
        case March::Type::Attack:
            return "Attack";
        case March::Type::Return:
            return "Return";
        case March::Type::Gather:
            return "Gather";
        case March::Type::Scout:
            return "Scout";
        case March::Type::ScoutReturn:
            return "ScoutReturn";
        case March::Type::ReturningAttack:
            return "ReturningAttack";
        case March::Type::Trade:
            return "Trade";
        case March::Type::ReturningTrade:
            return "ReturningTrade";
        case March::Type::AttackMonster:
            return "AttackMonster";
        case March::Type::ReturningAttackMonster:
            return "ReturningAttackMonster";
        case March::Type::Reinforce:
            return "Reinforce";
        case March::Type::ReturningReinforce:
            return "ReturningReinforce";
        case March::Type::RallyJoin:
            return "RallyJoin";
        case March::Type::Rally:
            return "Rally";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// The range includes both ends: with a castle of level 15, targets from 5 to 25 are allowed, while
// 4 and 26 are refused. The metric needs a controller, but the answer does not depend on it.
bool CanAttackTargetBasedOnLevelLimit(const Game& game, std::int32_t targetLevel, March::Type marchType) {
    const std::int32_t level = CastleLevel(game);
    if (targetLevel >= level - kAttackLevelRange && targetLevel <= level + kAttackLevelRange) return true;
    if (GameManager* controller = GameManager::Instance()) {
        JsonObject parameters;
        parameters["userLevel"] = level;
        parameters["targetLevel"] = targetLevel;
        parameters["marchType"] = MarchTypeName(marchType);
        controller->LogMetric("AttackLimit", parameters);
    }
    log::Info("[marches] castle level {} may not {} a castle of level {}", level, MarchTypeName(marchType),
              targetLevel);
    return false;
}

// Rally marches are left out of the first term because the rally itself is counted in the last.
// Two plain marches, one gathering, one reinforcement and one joined rally make 5.
std::int32_t NrOfActiveMarches(const SlotCounts& counts) {
    return counts.marchesWithoutRally + counts.gatherings + counts.reinforcementsSent +
           counts.offensiveRalliesInvolved;
}

// Starts from allMarches, so a lone rally-join march counts as activity even though
// NrOfActiveMarches gives 0 for it. A rally and its march may both be in this sum, so only the
// test against 0 is meaningful.
bool HasActiveMarches(const SlotCounts& counts) {
    return counts.allMarches + counts.gatherings + counts.reinforcementsSent +
               counts.offensiveRalliesInvolved >
           0;
}

std::int32_t OffensiveRalliesInvolved(const Game& game) {
    std::int32_t count = 0;
    for (const auto& [id, rally] : game.OffensiveRallies()) {
        if (rally && rally->CountsAsMarch) ++count;
    }
    return count;
}

// With multiple heroes the unlocked commanders cap the capacity too: 5 slots and 3 commanders give
// 3.
std::int32_t MyActiveMarchesCapacity(const SlotCounts& counts) {
    if (counts.multipleHeroesEnabled) return std::min(counts.capacity, counts.unlockedCommanders);
    return counts.capacity;
}

// The smaller of the free slots and the free commanders: capacity 5 with 3 active leaves 2, but
// one available commander makes it 1. The result is negative when more marches run than the
// capacity allows, so test for greater than 0 rather than for not equal to 0.
std::int32_t NrOfAvailableMarchesLeft(const SlotCounts& counts) {
    return std::min(MyActiveMarchesCapacity(counts) - NrOfActiveMarches(counts), counts.availableCommanders);
}

SlotCounts CurrentSlotCounts() {
    const Game& game = Game::Instance();
    SlotCounts counts;
    // Without a controller the march and gathering counts keep their initial values, and the rest
    // is still filled in.
    if (GameManager* found = GameManager::Instance()) {
        GameManager& controller = *found;
        for (const auto& march : controller.PlayerMarchesInfo()) {
            if (!march) continue;
            ++counts.allMarches;
            if (march->MarchType() != March::Type::RallyJoin && march->MarchType() != March::Type::Rally)
                ++counts.marchesWithoutRally;
        }
        counts.gatherings = static_cast<std::int32_t>(controller.PlayerGatheringsInfo().size());
    }
    // A rally the player leads or joined holds a slot of its own (the rally join march does not).
    counts.offensiveRalliesInvolved = OffensiveRalliesInvolved(game);
    // Every reinforcement sent holds a march slot.
    if (game.Reinforcements)
        counts.reinforcementsSent = static_cast<std::int32_t>(game.Reinforcements->ReinforcementsSent.size());
    // The value last stored by IUpdateMarchesCapacity; nothing is recomputed here.
    counts.capacity = game.m_ActiveMarchesCapacity;
    counts.multipleHeroesEnabled = game.MultipleHeroesEnabled;
    const auto& commanders = Ports::Get<MarchesCommandersPort>();
    counts.unlockedCommanders = commanders.NrOfUnlockedCommanders();
    counts.availableCommanders = commanders.NrOfAvailableCommanders();
    return counts;
}

std::int32_t NrOfAvailableMarchesLeft() {
    // One snapshot feeds both the result and the log, so the logged parts agree with the returned
    // number.
    const SlotCounts counts = CurrentSlotCounts();
    const std::int32_t left = NrOfAvailableMarchesLeft(counts);
    log::Debug(
        "[MarchManager] Marches without rally: {}\n[MarchManager] Player gatherings: {}\n[MarchManager] "
        "Active "
        "reinforcements: {}\n[MarchManager] Offensive Rallies involved: {}\n[MarchManager] Active march "
        "capacity: {}\n[MarchManager] Started marches: {}\n[MarchManager] Available commanders: {}\n"
        "[MarchManager] Available marches: {}",
        counts.marchesWithoutRally, counts.gatherings, counts.reinforcementsSent,
        counts.offensiveRalliesInvolved, MyActiveMarchesCapacity(counts), NrOfActiveMarches(counts),
        counts.availableCommanders, left);
    return left;
}

bool HasActiveMarches() {
    return HasActiveMarches(CurrentSlotCounts());
}

// The button gets the number of slots in use, not the number left. While the tutorial runs it is
// left as it is.
void CheckMarchMenuButton() {
    if (Ports::Get<TutorialPort>().IsTutorialActive()) return;
    Ports::Get<HudPort>().UpdateMarchMenuButton(NrOfActiveMarches(CurrentSlotCounts()));
}

}  // namespace bluegray::march_slots
