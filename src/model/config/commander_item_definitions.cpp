/*
 * Turns configuration JSON into the definitions of commander equipment, supplies, set bonuses and
 * purposes, and works out costs, bonuses and weights from them. Levels count from 1 while the
 * table counts from 0, and LevelEntry is the place where one becomes the other; a level without an
 * entry contributes zero. SetItemWeight joins three sources: the definition, the player's owned
 * item in Game and the purpose's weights. Its result is stored in the item, so it has to be called
 * again when one of them changes.
 */
#include "model/config/commander_item_definitions.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "foundation/engine/resources_helper.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

using tolerant_json::Float;
using tolerant_json::Int;
using tolerant_json::KeyInt;
using tolerant_json::Member;
using tolerant_json::Text;
using tolerant_json::UInt;

// The values of an object, or the elements of an array, in document order; nothing for any other node.
template <typename Visit>
void EachValue(const JsonNode* node, Visit visit) {
    if (node == nullptr) return;
    if (node->is_object()) {
        for (const auto& [key, value] : node->get_object()) visit(value);
    } else if (node->is_array()) {
        for (const auto& value : node->get_array()) visit(value);
    }
}

// A bonus key: a whole decimal number; none for any other text.
std::optional<std::int32_t> BonusId(std::string_view key) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The number must fill the whole key: "12a" stops early and is refused, and so is 3000000000,
    // which does not fit 32 bits. A leading minus is accepted, a leading plus or space is not.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

const char* RarityName(ItemRarity rarity) {
    // The constructor casts whatever number the configuration holds, so values outside 1 to 4 can
    // arrive here; 7, for example, ends as "none".
    switch (static_cast<std::int32_t>(rarity)) {
        case 1:
            return "common";
        case 2:
            return "rare";
        case 3:
            return "epic";
        case 4:
            return "legendary";
        default:
            return "none";
    }
}

SpritePtr EquipmentAtlasSprite(const std::string& name) {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    // Without the resources helper callers get a null sprite and have to cope with it.
    if (resources == nullptr) return nullptr;
    return ResourcesHelper::CreateSpriteFromWidgetSpriteData(resources->HeroEquipmentAtlas, name);
}

// Walks the list and returns the first match, skipping null entries. The shared pointer keeps the
// definition alive for the caller even if the list is replaced meanwhile.
template <typename Definition>
std::shared_ptr<const Definition> FindDefinition(const std::optional<Game::List<Definition>>& definitions,
                                                 std::int32_t id) {
    if (!definitions) return nullptr;
    for (const auto& definition : *definitions) {
        if (definition && definition->ItemId == id) return definition;
    }
    return nullptr;
}

// The result points into an item the list owns, so use it at once and do not keep it past a change
// of the list.
template <typename Owned>
const Owned* FirstOwned(const Game::List<Owned>& owned, std::int32_t id) {
    for (const auto& item : owned) {
        if (item && item->ItemId == id) return item.get();
    }
    return nullptr;
}

}  // namespace

CommanderItemLevel::CommanderItemLevel(const JsonNode& json)
    : UpgradeTime(Int(Member(json, "time"), "a commander item level's time")),
      SilverCost(Int(Member(json, "silver"), "a commander item level's silver")),
      QuantityRequired(Int(Member(json, "requirements"), "a commander item level's requirements")),
      Duration(Int(Member(json, "duration"), "a commander item level's duration")) {
    const JsonNode* bonuses = Member(json, "bonuses");
    // Missing and empty differ: without an object the list keeps its default state, while an empty
    // object goes on and gives a list of no bonuses with present_ set.
    if (bonuses == nullptr || !bonuses->is_object()) return;
    std::vector<CommanderLevelBonuses::Bonus> list;
    list.reserve(bonuses->get_object().size());
    for (const auto& [id, value] : bonuses->get_object()) {
        const auto type = BonusId(id);
        // One bad key costs just its own bonus; the others of the level are still read.
        if (!type) {
            log::Warn("[config] a commander item's bonus \"{}\" skipped: not a bonus id",
                      std::string_view(id));
            continue;
        }
        list.emplace_back(*type, Float(&value, "a commander item bonus"));
    }
    BonusesList = CommanderLevelBonuses(list);
}

// A single bonus is held in place, and an array is allocated from two on. count_ alone tells which
// union member is live, so it must change together with the union.
CommanderLevelBonuses::CommanderLevelBonuses(const std::vector<Bonus>& bonuses)
    : count_(static_cast<std::uint32_t>(bonuses.size())), present_(true) {
    if (count_ > 1) {
        many_ = new Bonus[count_];
        std::copy(bonuses.begin(), bonuses.end(), many_);
    } else if (count_ == 1) {
        one_ = bonuses.front();
    }
}

CommanderLevelBonuses::CommanderLevelBonuses(const CommanderLevelBonuses& other)
    : count_(other.count_), present_(other.present_) {
    // The array is copied element by element; sharing the pointer would make two destructors
    // delete it.
    if (count_ > 1) {
        many_ = new Bonus[count_];
        std::copy(other.many_, other.many_ + count_, many_);
    } else {
        one_ = other.one_;
    }
}

CommanderLevelBonuses::CommanderLevelBonuses(CommanderLevelBonuses&& other) noexcept {
    // Relies on the members' default values being the empty state: after the swap the source holds
    // that, and its destructor has no array to free.
    swap(other);
}

// The argument is already a copy or a moved value, so a failed allocation happens before this
// object is touched, and self-assignment needs no test. The old array is freed along with the
// argument.
CommanderLevelBonuses& CommanderLevelBonuses::operator=(CommanderLevelBonuses other) noexcept {
    swap(other);
    return *this;
}

CommanderLevelBonuses::~CommanderLevelBonuses() {
    // The limit has to match the constructors': with one bonus or none the union holds no pointer
    // to delete.
    if (count_ > 1) delete[] many_;
}

void CommanderLevelBonuses::swap(CommanderLevelBonuses& other) noexcept {
    // The union is swapped as whichever member each side holds.
    using Held = std::pair<Bonus, Bonus*>;
    const auto take = [](const CommanderLevelBonuses& from) {
        return from.count_ > 1 ? Held{Bonus{}, from.many_} : Held{from.one_, nullptr};
    };
    const auto put = [](CommanderLevelBonuses& to, const Held& held) {
        if (to.count_ > 1)
            to.many_ = held.second;
        else
            to.one_ = held.first;
    };
    // Both sides are read before the counts are swapped and written after, as count_ decides which
    // member is meant. If this holds three bonuses and the other one, this ends with count 1 and
    // the bonus in one_, and the other with count 3 and the array.
    const auto mine = take(*this);
    const auto theirs = take(other);
    std::swap(count_, other.count_);
    std::swap(present_, other.present_);
    put(*this, theirs);
    put(other, mine);
}

CommanderItem::CommanderItem(const JsonNode& json)
    : Name(Text(Member(json, "name"))),
      ItemId(Int(Member(json, "id"), "a commander item's id")),
      MaxLevel(Int(Member(json, "maxLevel"), "a commander item's maxLevel")) {
    if (const JsonNode* rarity = Member(json, "rarity"))
        Rarity = static_cast<ItemRarity>(Int(rarity, "a commander item's rarity"));
    if (const JsonNode* levels = Member(json, "levels");
        levels && (levels->is_object() || levels->is_array())) {
        // Set just when the configuration has a table, so an item without one keeps Levels empty
        // and LevelEntry answers null for it.
        Levels.emplace();
        // Every equipment piece and supply keeps its table for the whole run: no room to spare.
        Levels->reserve(levels->is_object() ? levels->get_object().size() : levels->get_array().size());
        // Position decides the level: the first value becomes level 1. The keys of an object are
        // not looked at, so reordering the configuration would shift the levels.
        EachValue(levels, [&](const JsonNode& level) { Levels->emplace_back(level); });
    }
}

std::string CommanderItem::GetFrameSpriteName() const {
    return std::string("frame-talent-") + RarityName(Rarity);
}

SpritePtr CommanderItem::GetFrameSprite() const {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    return resources != nullptr ? resources->UIAtlas.GetSprite(GetFrameSpriteName()) : nullptr;
}

// Level 1 is element 0. Zero, negative levels, levels past the table and a missing table give
// null, so callers must test the result. The pointer is good for as long as Levels is not changed.
const CommanderItemLevel* CommanderItem::LevelEntry(std::int32_t level) const {
    if (!Levels || level < 1 || static_cast<std::size_t>(level) > Levels->size()) return nullptr;
    return &(*Levels)[static_cast<std::size_t>(level - 1)];
}

// Takes the level the item has now: at level 4 of 10 it reads the entry of level 5, and at level
// 10 it gives 0.
std::int32_t CommanderItem::GetRequiredQuantity(std::int32_t currentLevel) const {
    if (currentLevel >= MaxLevel) return 0;
    const CommanderItemLevel* next = LevelEntry(currentLevel + 1);
    return next ? next->QuantityRequired : 0;
}

std::int32_t CommanderItem::GetItemsNeededForUpgrade(std::int32_t targetLevel) const {
    // Takes the level to be reached, not the present one, so the limit is shifted by one: a target
    // of 5 gives the same result as GetRequiredQuantity(4).
    if (targetLevel - 1 >= MaxLevel) return 0;
    const CommanderItemLevel* entry = LevelEntry(targetLevel);
    return entry ? entry->QuantityRequired : 0;
}

// Adds up one field over several upgrades. The loop includes the chosen level's own index, so the
// sum reaches one level beyond it: with the item at 3 and 5 chosen, indices 3, 4 and 5 add the
// entries of levels 4, 5 and 6. With both at 3 it is the next upgrade alone.
template <typename Field>
std::int32_t CommanderItem::Dynamic(std::int32_t currentSelectedLevel, std::int32_t itemLevel,
                                    Field field) const {
    // An item at its top level has no further step, and a choice below the item's level has none
    // to add.
    if (itemLevel == MaxLevel || currentSelectedLevel < itemLevel) return 0;
    if (currentSelectedLevel >= MaxLevel) return 0;
    std::int64_t total = 0;
    // Index i is level i + 1: the steps from the item's level up to the chosen one.
    for (std::int32_t index = std::max(itemLevel, 0); index <= currentSelectedLevel; ++index) {
        if (const CommanderItemLevel* entry = LevelEntry(index + 1)) total += field(*entry);
    }
    // Summed in 64 bits and limited at the end: two steps of 1500000000 give 3000000000, returned
    // as 2147483647 and not as a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

std::int32_t CommanderItem::GetRequiredQuantityDynamic(std::int32_t currentSelectedLevel,
                                                       std::int32_t itemLevel) const {
    return Dynamic(currentSelectedLevel, itemLevel,
                   [](const CommanderItemLevel& l) { return l.QuantityRequired; });
}

std::int32_t CommanderItem::GetRequiredSilverCostDynamic(std::int32_t currentSelectedLevel,
                                                         std::int32_t itemLevel) const {
    return Dynamic(currentSelectedLevel, itemLevel, [](const CommanderItemLevel& l) { return l.SilverCost; });
}

std::int32_t CommanderItem::GetRequiredTimeToUpgradeDynamic(std::int32_t currentSelectedLevel,
                                                            std::int32_t itemLevel) const {
    return Dynamic(currentSelectedLevel, itemLevel,
                   [](const CommanderItemLevel& l) { return l.UpgradeTime; });
}

std::int32_t CommanderItem::GetRequiredSilverCost(std::int32_t level, std::int32_t itemsCount) const {
    // Levels below 2 cost nothing here, even if the entry of level 1 names a silver cost.
    if (level < 2) return 0;
    const CommanderItemLevel* entry = LevelEntry(level);
    if (entry == nullptr) return 0;
    // The entry's silver is charged per item: 20 items at 150 give 3000. The product is formed in
    // 64 bits so that it can be limited before the cast.
    const std::int64_t total = std::int64_t{itemsCount} * entry->SilverCost;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

float CommanderItem::GetBonusValue(std::int32_t level, std::int32_t type) const {
    const CommanderItemLevel* entry = LevelEntry(level);
    if (entry == nullptr || !entry->BonusesList) return 0;
    float total = 0;
    for (const auto& [bonus, value] : *entry->BonusesList) {
        // Equal ids add up. They can occur although the object's keys differ, since "1" and "01"
        // both read as 1.
        if (bonus == type) total += value;
    }
    return total;
}

float CommanderItem::WeightOf(const CommanderItem& item, std::int32_t level,
                              const CommanderPurpose& purpose) {
    const CommanderItemLevel* entry = item.LevelEntry(level);
    // A purpose built from skill points has no AutoEquipBonuses, so each item weighs 0 for it.
    if (entry == nullptr || !entry->BonusesList || !purpose.AutoEquipBonuses) return 0;
    float weight = 0;
    for (const auto& [bonus, value] : *entry->BonusesList) {
        const auto found = purpose.AutoEquipBonuses->find(bonus);
        // Bonuses the purpose does not list add nothing. A bonus of 25 with weight 4 and one of 50
        // with weight 2 give 0.25 * 4 + 0.5 * 2 = 2.
        if (found != purpose.AutoEquipBonuses->end())
            weight += value / 100.0f * static_cast<float>(found->second);
    }
    return weight;
}

EquipmentItem::EquipmentItem(const JsonNode& json)
    : CommanderItem(json), Set(Int(Member(json, "set"), "an equipment's set")) {
    std::string type = Text(Member(json, "type"));
    // Lower case makes "Helmet" and "helmet" the same type, and GetDefaultIconSprite builds a
    // sprite name from it. The unsigned char matters, as tolower is undefined for negative values
    // other than EOF.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ItemType = InternedText(type);
}

std::string EquipmentItem::GetName() const {
    // The shown name is looked up by id; the Name read from the configuration is not used here.
    return texts::Term(fmt::format("EquipmentItem{}", ItemId));
}

std::string EquipmentItem::GetDescription() const {
    return texts::Term(fmt::format("EquipmentItem{}Description", ItemId));
}

std::string EquipmentItem::GetIconSpriteName() const {
    return fmt::format("commander_equipment_{}", ItemId);
}

SpritePtr EquipmentItem::GetIconSprite() const {
    return EquipmentAtlasSprite(GetIconSpriteName());
}

SpritePtr EquipmentItem::GetDefaultIconSprite() const {
    // Named by type, not by id, so pieces of the same type share this picture.
    return EquipmentAtlasSprite("commander_equipment_" + ItemType.str());
}

void EquipmentItem::SetItemWeight(const CommanderPurpose* purpose) {
    // Cleared first, so a null purpose or an item the player does not own ends at 0 and not at the
    // weight from an earlier call.
    ItemWeight = 0;
    if (purpose == nullptr) return;
    const CommanderEquipmentItem* owned = FirstOwned(Game::Instance().CommanderEquipmentItems, ItemId);
    if (owned != nullptr) ItemWeight = WeightOf(*this, owned->CurrentLevel, *purpose);
}

SupplyItem::SupplyItem(const JsonNode& json)
    : CommanderItem(json), Duration(Int(Member(json, "duration"), "a supply's duration")) {}

std::string SupplyItem::GetName() const {
    return texts::Term(fmt::format("SupplyItem{}", ItemId));
}

std::string SupplyItem::GetIconSpriteName() const {
    return fmt::format("commander_supplies_{}", ItemId);
}

SpritePtr SupplyItem::GetIconSprite() const {
    return EquipmentAtlasSprite(GetIconSpriteName());
}

// Follows the same rules as the equipment's weight, but takes the level from the player's
// supplies.
void SupplyItem::SetItemWeight(const CommanderPurpose* purpose) {
    ItemWeight = 0;
    if (purpose == nullptr) return;
    const CommanderSupplyItem* owned = FirstOwned(Game::Instance().CommanderSupplyItems, ItemId);
    if (owned != nullptr) ItemWeight = WeightOf(*this, owned->CurrentLevel, *purpose);
}

float SupplyItem::GetOriginalTimeForLevel(std::int32_t index) const {
    // The index counts from 0, so index 0 reads level 1. The time comes from the level's entry,
    // not from the supply's own Duration; an index outside the table gives 0.
    const CommanderItemLevel* entry = LevelEntry(index + 1);
    return entry ? static_cast<float>(entry->Duration) : 0.0f;
}

float SupplyItem::GetRealTimeForLevel(std::int32_t index, float suppliesActiveTimeBonus) const {
    const float base = GetOriginalTimeForLevel(index);
    // The bonus is a fraction, not a percentage: 600 with 0.25 gives 600 + 150 = 750.
    return base + base * suppliesActiveTimeBonus;
}

std::string SupplyItem::ToString() const {
    std::string levels;
    if (Levels) {
        for (const CommanderItemLevel& level : *Levels) {
            levels += fmt::format("{}{{time={}, silver={}, requirements={}, duration={}}}",
                                  levels.empty() ? "" : ", ", level.UpgradeTime, level.SilverCost,
                                  level.QuantityRequired, level.Duration);
        }
    }
    return fmt::format(
        "[SuppliesItemDefinition: SuppliesId={0}, Name={1}, MaxLevel={2}, Duration={3}, Levels={4}]", ItemId,
        Name, MaxLevel, Duration, "[" + levels + "]");
}

CommanderSetItemsBonuses::CommanderSetItemsBonuses(std::int32_t itemsCount, const JsonNode& bonuses)
    : ItemsCount(itemsCount) {
    if (!bonuses.is_object()) return;
    // Here the later of two keys that read as the same number replaces the earlier, while in a
    // level's list such bonuses add up.
    for (const auto& [id, value] : bonuses.get_object())
        Bonuses.insert_or_assign(KeyInt(id), Float(&value, "a set bonus"));
}

CommanderSetBonuses::CommanderSetBonuses(std::int32_t id, const JsonNode& bonuses) : SetId(id) {
    if (!bonuses.is_object()) return;
    // Each key is a number of items worn and its value the bonuses for it: keys "2" and "4" give
    // two entries. They stay in document order and are not sorted by count.
    for (const auto& [count, tier] : bonuses.get_object())
        BonusesPerItemsCount.emplace_back(KeyInt(count), tier);
}

AutoSkillPoint::AutoSkillPoint(const JsonNode& json)
    : Id(Int(Member(json, "skill"), "an automatic skill's id")),
      Points(Int(Member(json, "points"), "an automatic skill's points")) {}

CommanderPurpose::CommanderPurpose(std::string nameId, const JsonNode& objNode) : NameId(std::move(nameId)) {
    // Created before the node is checked, so a purpose with an unusable node has an empty map and
    // not an absent one; WeightOf gives 0 for both.
    AutoEquipBonuses.emplace();
    if (!objNode.is_object()) return;
    for (const auto& [bonus, weight] : objNode.get_object())
        AutoEquipBonuses->insert_or_assign(KeyInt(bonus), UInt(&weight, "a purpose's weight"));
}

CommanderPurpose::CommanderPurpose(std::string nameId, const JsonNode& objNode, Type purposeType)
    : NameId(std::move(nameId)) {
    // For another type both the points and the equipment weights stay unset, so readers have to
    // test them before use.
    if (purposeType != Type::Skill) return;
    AutoSkillPoints.emplace();
    EachValue(&objNode, [&](const JsonNode& point) { AutoSkillPoints->emplace_back(point); });
}

std::string CommanderPurpose::GetName() const {
    return texts::Term("AutoequipPurpose" + NameId);
}

std::shared_ptr<const EquipmentItem> FindEquipmentItemDefinition(std::int32_t id) {
    return FindDefinition(Game::Instance().EquipmentItemsDefinitions, id);
}

std::shared_ptr<const SupplyItem> FindSupplyItemDefinition(std::int32_t id) {
    return FindDefinition(Game::Instance().SupplyItemsDefinitions, id);
}

// Null means that no set has this id. The pointer belongs to Game's list, so do not keep it across
// a reload of the configuration.
const CommanderSetBonuses* FindCommanderSetBonuses(std::int32_t setId) {
    for (const auto& set : Game::Instance().CommanderSetsBonuses) {
        if (set && set->SetId == setId) return set.get();
    }
    return nullptr;
}

}  // namespace bluegray
