/*
 * Weighs owned items against a commander purpose and returns the best choices as plain lists. An
 * EquipmentPlanner indexes the definitions and owned levels when constructed, and
 * MakeEquipmentPlan then asks it for one piece per open slot. AssignSkillPoints walks a purpose's
 * entries while a budget lasts, reading levels through callbacks. The two filters drop light items
 * and sort the rest. The planner keeps references to the owned pieces and the purpose, and raw
 * pointers to the definitions, so all of these must outlive it.
 */
#include "commanders/ui/commander_auto_equip_rules.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "commanders/model/commander_extra_item_slot.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"

namespace bluegray::commander_auto_equip {
namespace {

// The character goes in as unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string AutoEquipLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The pointer returned is borrowed from the list and is null when no entry has the id.
template <typename Owned>
const Owned* AutoEquipFirstOwned(const std::vector<std::shared_ptr<Owned>>& owned, std::int32_t id) {
    for (const auto& item : owned)
        if (item && item->ItemId == id) return item.get();
    return nullptr;
}

}  // namespace

EquipmentPlanner::EquipmentPlanner(const commander_item_rules::Pieces& owned, const Definitions& definitions,
                                   const CommanderPurpose& purpose, std::uint32_t selectedCommander,
                                   bool useEquipmentFromOtherCommanders, AtHome atHome)
    : owned_(owned),
      purpose_(purpose),
      selected_(selectedCommander),
      fromOthers_(useEquipmentFromOtherCommanders),
      atHome_(std::move(atHome)) {
    // One id may have several definitions, so each id maps to a list.
    for (const auto& definition : definitions)
        if (definition) byId_[definition->ItemId].push_back(definition.get());
    // try_emplace keeps the first entry: with pieces of one id at levels 3 and 9, in that order,
    // both are weighed at level 3.
    for (const auto& piece : owned)
        if (piece) firstOwnedLevel_.try_emplace(piece->ItemId, piece->CurrentLevel);
}

// A free piece passes without asking about any commander. A worn one needs its wearer at home,
// even when that is the selected commander, and without an atHome callback no worn piece passes.
bool EquipmentPlanner::IsCandidate(const CommanderEquipmentItem& piece) const {
    if (piece.CommanderId == 0) return true;
    if (!atHome_ || !atHome_(piece.CommanderId)) return false;
    return piece.CommanderId == selected_ || fromOthers_;
}

std::shared_ptr<EquipmentItem> EquipmentPlanner::GetEquipmentBySlot(const std::string& slotType,
                                                                    std::int32_t slotId) const {
    // Only the slot's text is lowered; the definition's ItemType is compared as it stands, so it
    // matches only when it is already lower case.
    const std::string type = AutoEquipLower(slotType);
    std::vector<Candidate> candidates;
    for (const auto& piece : owned_) {
        if (!piece) continue;
        const auto found = byId_.find(piece->ItemId);
        if (found == byId_.end() || !IsCandidate(*piece)) continue;
        for (const EquipmentItem* definition : found->second) {
            if (definition->ItemType != type) continue;
            // This lookup finds an entry because the constructor went over the same owned list;
            // the list must not gain new ids while the planner is in use.
            const auto level = firstOwnedLevel_.find(piece->ItemId);
            candidates.push_back({definition, piece.get(), definition->WeightAt(level->second, purpose_)});
        }
    }
    const auto worn = [](const Candidate& c) { return c.piece->CommanderId != 0; };
    // With a worn piece of weight 8, a free one of weight 8 and a free one of weight 5, the order
    // is free 8, worn 8, free 5. Full ties keep the order of the owned list.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        if (a.weight != b.weight) return a.weight > b.weight;
        if (worn(a) != worn(b)) return !worn(a);
        return a.definition->ItemId > b.definition->ItemId;
    });
    // The slot number alone keeps paired slots apart, as no record of taken pieces is kept. With a
    // single candidate, slot 1 gets it and slot 2 gets nothing.
    const std::size_t index = slotId == 1 ? 0 : 1;
    if (candidates.size() <= index) return nullptr;
    const Candidate& chosen = candidates[index];
    auto item = std::make_shared<EquipmentItem>(*chosen.definition);
    item->ItemWeight = chosen.weight;
    item->IsEquipped = chosen.piece->CommanderId != 0;
    item->CommanderId = chosen.piece->CommanderId;
    // The slot's own spelling is stored, not the lowered text used for matching.
    item->ToBeEqOnSlotType = InternedText(slotType);
    item->ToBeEqOnSlotID = slotId;
    return item;
}

EquipmentPlan MakeEquipmentPlan(const std::vector<std::shared_ptr<CommanderExtraItemSlot>>& slots,
                                const EquipmentPlanner& planner, commander_item_rules::ItemsView view,
                                std::uint32_t selectedCommander) {
    EquipmentPlan plan;
    for (const auto& slot : slots) {
        if (!slot || dynamic_cast<const CommanderEquipmentSlot*>(slot.get()) == nullptr ||
            !slot->IsUnlocked())
            continue;
        auto item = planner.GetEquipmentBySlot(slot->SlotType, slot->SlotID);
        if (!item) continue;
        // Both lists share one object, so this push has to come before the move below empties the
        // pointer.
        if (view == commander_item_rules::ItemsView::Equipment && item->CommanderId != 0 &&
            item->CommanderId != selectedCommander)
            plan.ToBeUnEquippedItems.push_back(item);
        plan.ToBeEquippedItems.push_back(std::move(item));
    }
    return plan;
}

SkillAssignment AssignSkillPoints(
    const std::vector<AutoSkillPoint>& entries, std::int32_t budget,
    const std::function<std::int32_t(std::int32_t skill)>& currentLevel,
    const std::function<std::int32_t(std::int32_t skill)>& maxLevel,
    const std::function<void(std::int32_t skill, std::int32_t given)>& onGiven) {
    SkillAssignment result;
    std::int32_t left = budget;
    // Nothing to spend is not reported as running out: the flag stays false.
    if (left <= 0) return result;
    std::map<std::int32_t, std::int32_t> given;
    std::vector<std::int32_t> order;
    for (const AutoSkillPoint& entry : entries) {
        const std::int32_t max = maxLevel(entry.Id);
        const std::int32_t current = currentLevel(entry.Id);
        if (current >= max || current >= entry.Points) continue;
        // At level 2 with a maximum of 8, an entry of 7 points would reach 9, so it asks for 6.
        const std::int32_t add = current + entry.Points > max ? max - current : entry.Points;
        const std::int32_t giving = std::min(add, left);
        if (giving >= 1) {
            // A skill may occur in several entries: its points add up, while its place in the
            // order comes from the first gift.
            if (given.find(entry.Id) == given.end()) order.push_back(entry.Id);
            given[entry.Id] += giving;
            if (onGiven) onGiven(entry.Id, giving);
        }
        // The full request is subtracted, not the part given, so a shortfall shows as a negative
        // rest. With 5 left and 6 asked, 5 are given and the rest is -1. A rest of exactly 0 does
        // not set the flag until a later entry still wants points.
        left -= add;
        if (left < 0) {
            result.budgetRanOut = true;
            break;
        }
    }
    for (const std::int32_t skill : order)
        result.skillPoints[std::to_string(skill)] = std::to_string(given[skill]);
    return result;
}

commander_item_rules::Pieces FilterEquipment(const commander_item_rules::Pieces& candidates,
                                             const commander_item_rules::Pieces& owned,
                                             const CommanderPurpose& purpose) {
    struct Weighed {
        std::int32_t id;
        float weight;
    };
    std::vector<Weighed> kept;
    for (const auto& piece : candidates) {
        const EquipmentItem* definition = piece ? piece->GetItemDefinition() : nullptr;
        if (definition == nullptr) continue;
        const CommanderEquipmentItem* first = AutoEquipFirstOwned(owned, piece->ItemId);
        // An id that is not among the owned pieces weighs 0 and is dropped below, so the final
        // loop finds a piece for each kept id.
        const float weight = first != nullptr ? definition->WeightAt(first->CurrentLevel, purpose) : 0;
        if (weight >= 1) kept.push_back({piece->ItemId, weight});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Weighed& a, const Weighed& b) {
        if (a.weight != b.weight) return a.weight > b.weight;
        return a.id > b.id;
    });
    commander_item_rules::Pieces filtered;
    for (const Weighed& item : kept) {
        for (const auto& piece : owned) {
            if (piece && piece->ItemId == item.id) {
                filtered.push_back(piece);
                break;
            }
        }
    }
    return filtered;
}

commander_item_rules::Stacks FilterSupplies(const commander_item_rules::Stacks& sorted,
                                            const CommanderPurpose& purpose) {
    commander_item_rules::Stacks kept;
    // The weighing comes first because the sort below reads ItemWeight from the stacks themselves.
    for (const auto& stack : sorted)
        if (stack && stack->SetItemWeight(&purpose) >= 5) kept.push_back(stack);
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        if (a->ItemWeight != b->ItemWeight) return a->ItemWeight > b->ItemWeight;
        return a->ItemId > b->ItemId;
    });
    return kept;
}

// A term "Attack" with 3 matches gives "Attack (3)".
std::string FilterButtonText(const std::string& filterTerm, std::size_t count) {
    return fmt::format("{} ({})", filterTerm, count);
}

}  // namespace bluegray::commander_auto_equip
