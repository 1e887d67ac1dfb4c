// The choices of the automatic equip window, without a scene: the equipment plan (the best owned
// piece for each open equipment slot of a commander, for a purpose), the skill points a skill
// purpose spends within a budget, and the filter lists of owned pieces and supplies that suit a
// purpose. All choosing happens here; the server only receives the result. Main thread only.
//
// Points of attention:
// - The plan works on copies of the definitions, each marked with its wearer and the slot it goes
//   to: the configuration's definitions stay as they are.
// - Candidates are ordered by weight, then pieces nobody wears before worn ones, then item id, all
//   descending; slot number 1 takes the first, any other number the second.
// - A piece worn by a commander who is away (or unknown) is never a candidate.
// - The definitions are looked up by id once per plan, not once per owned piece and slot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "commanders/ui/commander_item_rules.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class CommanderExtraItemSlot;
class CommanderPurpose;
class EquipmentItem;
struct AutoSkillPoint;

namespace commander_auto_equip {

using Definitions = std::vector<std::shared_ptr<EquipmentItem>>;
// Whether the commander of that id exists and is at home.
using AtHome = std::function<bool(std::uint32_t commanderId)>;

struct EquipmentPlan {
    Definitions ToBeEquippedItems;
    // Those of the chosen pieces that another commander wears.
    Definitions ToBeUnEquippedItems;
};

// The best pieces for one purpose among the owned ones.
class EquipmentPlanner {
  public:
    EquipmentPlanner(const commander_item_rules::Pieces& owned, const Definitions& definitions,
                     const CommanderPurpose& purpose, std::uint32_t selectedCommander,
                     bool useEquipmentFromOtherCommanders, AtHome atHome);

    // The piece chosen for a slot (its type as the slot names it, any case), marked with the
    // slot's type and number; none when no candidate is left for that number.
    std::shared_ptr<EquipmentItem> GetEquipmentBySlot(const std::string& slotType, std::int32_t slotId) const;

  private:
    struct Candidate {
        const EquipmentItem* definition;
        const CommanderEquipmentItem* piece;
        float weight;
    };
    bool IsCandidate(const CommanderEquipmentItem& piece) const;

    const commander_item_rules::Pieces& owned_;
    const CommanderPurpose& purpose_;
    std::uint32_t selected_;
    bool fromOthers_;
    AtHome atHome_;
    std::unordered_map<std::int32_t, std::vector<const EquipmentItem*>> byId_;
    std::unordered_map<std::int32_t, std::int32_t> firstOwnedLevel_;
};

// The plan for the open equipment slots, in the order of `slots`; in the Equipment view the pieces
// another commander wears are listed for taking off as well.
EquipmentPlan MakeEquipmentPlan(const std::vector<std::shared_ptr<CommanderExtraItemSlot>>& slots,
                                const EquipmentPlanner& planner, commander_item_rules::ItemsView view,
                                std::uint32_t selectedCommander);

// ---- the skill purpose ----

struct SkillAssignment {
    JsonObject skillPoints;  // skill id (text) → the points given (text)
    bool budgetRanOut = false;
};
// Spends `budget` points along the purpose's entries: an entry is skipped when its skill is at its
// maximum or already at the entry's points; otherwise it asks for its points (capped at the
// maximum) and gets what the budget still holds. `onGiven` runs for each entry that got points,
// before the next entry reads its level.
SkillAssignment AssignSkillPoints(const std::vector<AutoSkillPoint>& entries, std::int32_t budget,
                                  const std::function<std::int32_t(std::int32_t skill)>& currentLevel,
                                  const std::function<std::int32_t(std::int32_t skill)>& maxLevel,
                                  const std::function<void(std::int32_t skill, std::int32_t given)>& onGiven);

// ---- the filter purpose ----

// Pieces of weight 1 or more for the purpose, heaviest first, then by item id descending; each is
// the first owned piece of its id.
commander_item_rules::Pieces FilterEquipment(const commander_item_rules::Pieces& candidates,
                                             const commander_item_rules::Pieces& owned,
                                             const CommanderPurpose& purpose);
// Supplies of weight 5 or more at their own level, heaviest first, then by item id descending.
commander_item_rules::Stacks FilterSupplies(const commander_item_rules::Stacks& sorted,
                                            const CommanderPurpose& purpose);

// "{0} ({1})" with the filter button's text and the count.
std::string FilterButtonText(const std::string& filterTerm, std::size_t count);

}  // namespace commander_auto_equip
}  // namespace bluegray
