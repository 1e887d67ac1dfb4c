// The automatic equip window's plan for one commander with 300 owned pieces and 500 definitions
// over its 7 equipment slots: the plain scan, which for every slot walks every owned piece against
// every definition and looks each candidate's weight up by walking the owned pieces again, beside
// the planner, which looks the definitions and the owned levels up by id once per plan. Both give
// the same plan, checked before timing; the target is under 5 ms a plan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/ui/commander_auto_equip_rules.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"

namespace bluegray {
namespace {

namespace auto_equip = commander_auto_equip;
using Pieces = commander_item_rules::Pieces;
using Slots = std::vector<std::shared_ptr<CommanderExtraItemSlot>>;
using Placed = std::vector<std::pair<std::int32_t, std::int32_t>>;

constexpr std::uint32_t kSelected = 7;
constexpr std::uint32_t kAtHome = 8;
constexpr std::uint32_t kAway = 9;
const char* const kTypes[] = {"helmet", "bodyarmor", "boots", "gauntlet", "weapon", "accessory"};

struct World {
    auto_equip::Definitions definitions;
    Pieces owned;
    Slots slots;
    CommanderPurpose purpose;
};

// Definition d has type d % 6 and three levels of two bonuses; the player owns 300 of the 500 ids,
// a seventh of them worn by a commander at home and an eleventh by one away.
World MakeWorld() {
    World world;
    std::mt19937 random(42);
    std::uniform_int_distribution<int> bonus(1, 20);
    for (int id = 1; id <= 500; ++id) {
        boost::json::array levels;
        for (int level = 1; level <= 3; ++level)
            levels.push_back(boost::json::object{
                {"bonuses", boost::json::object{{std::to_string(10 + id % 5), bonus(random) * level},
                                                {std::to_string(20 + id % 3), bonus(random)}}}});
        world.definitions.push_back(std::make_shared<EquipmentItem>(boost::json::value(
            boost::json::object{{"id", id}, {"type", kTypes[id % 6]}, {"maxLevel", 3}, {"levels", levels}})));
    }
    std::vector<int> ids(500);
    std::iota(ids.begin(), ids.end(), 1);
    std::shuffle(ids.begin(), ids.end(), random);
    for (int i = 0; i < 300; ++i) {
        auto piece = std::make_shared<CommanderEquipmentItem>();
        piece->ItemId = ids[static_cast<std::size_t>(i)];
        piece->CurrentLevel = 1 + i % 3;
        if (i % 7 == 0 || i % 11 == 0) {
            piece->CommanderId = i % 7 == 0 ? kAtHome : kAway;
            piece->SlotId = 1;
            piece->IsEquipped = true;
        }
        world.owned.push_back(std::move(piece));
    }
    for (const char* type : {"Helmet", "BodyArmor", "Boots", "Gauntlet", "Weapon", "Accessory"})
        world.slots.push_back(std::make_shared<CommanderEquipmentSlot>(type, 1, kSelected));
    world.slots.push_back(std::make_shared<CommanderEquipmentSlot>("Accessory", 2, kSelected));
    world.purpose = CommanderPurpose("Fight", boost::json::value(boost::json::object{
                                                  {"10", 5}, {"12", 3}, {"14", 2}, {"20", 4}, {"22", 1}}));
    return world;
}

bool ScanAtHome(std::uint32_t id) {
    return id == kSelected || id == kAtHome;
}

// The plan as first written: every owned piece against every definition for each slot, and each
// candidate's weight from the first owned piece of its id, found by walking the owned pieces.
Placed ScanPlan(const World& world, bool fromOthers) {
    struct Candidate {
        const EquipmentItem* definition;
        const CommanderEquipmentItem* piece;
        float weight;
    };
    Placed placed;
    for (const auto& slot : world.slots) {
        std::string type = slot->SlotType;
        std::transform(type.begin(), type.end(), type.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::vector<Candidate> candidates;
        for (const auto& piece : world.owned) {
            for (const auto& definition : world.definitions) {
                if (definition->ItemId != piece->ItemId || definition->ItemType != type) continue;
                const bool worn = piece->CommanderId != 0;
                if (worn &&
                    !(ScanAtHome(piece->CommanderId) && (piece->CommanderId == kSelected || fromOthers)))
                    continue;
                const CommanderEquipmentItem* first = nullptr;
                for (const auto& owned : world.owned)
                    if (owned->ItemId == definition->ItemId) {
                        first = owned.get();
                        break;
                    }
                candidates.push_back(
                    {definition.get(), piece.get(),
                     first != nullptr ? definition->WeightAt(first->CurrentLevel, world.purpose) : 0});
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.weight != b.weight) return a.weight > b.weight;
            const bool wornA = a.piece->CommanderId != 0, wornB = b.piece->CommanderId != 0;
            if (wornA != wornB) return !wornA;
            return a.definition->ItemId > b.definition->ItemId;
        });
        const std::size_t index = slot->SlotID == 1 ? 0 : 1;
        if (candidates.size() > index)
            placed.emplace_back(candidates[index].definition->ItemId, slot->SlotID);
    }
    return placed;
}

Placed PlannerPlan(const World& world, bool fromOthers) {
    const auto_equip::EquipmentPlanner planner(world.owned, world.definitions, world.purpose, kSelected,
                                               fromOthers, &ScanAtHome);
    const auto_equip::EquipmentPlan plan = auto_equip::MakeEquipmentPlan(
        world.slots, planner, commander_item_rules::ItemsView::Equipment, kSelected);
    Placed placed;
    for (const auto& item : plan.ToBeEquippedItems) placed.emplace_back(item->ItemId, item->ToBeEqOnSlotID);
    return placed;
}

bool SamePlans(const World& world, benchmark::State& state) {
    for (const bool fromOthers : {false, true}) {
        const Placed scan = ScanPlan(world, fromOthers);
        if (scan.size() != 7 || scan != PlannerPlan(world, fromOthers)) {
            state.SkipWithError("the planner's plan differs from the scan's");
            return false;
        }
    }
    return true;
}

void BM_AutoEquipPlanScan(benchmark::State& state) {
    const World world = MakeWorld();
    if (!SamePlans(world, state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(ScanPlan(world, state.range(0) != 0));
}
BENCHMARK(BM_AutoEquipPlanScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AutoEquipPlanById(benchmark::State& state) {
    const World world = MakeWorld();
    if (!SamePlans(world, state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(PlannerPlan(world, state.range(0) != 0));
}
BENCHMARK(BM_AutoEquipPlanById)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
