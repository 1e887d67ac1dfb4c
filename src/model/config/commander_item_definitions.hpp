// The commander item definitions of the game configuration: equipment pieces ("heroEquipment") and
// supplies ("supplies"), with their level tables, the lookups of costs and durations by level, their
// names, icons and frames, and the weight the automatic-equip window gives them for a purpose; the
// equipment sets ("setBonuses") and the automatic-equip purposes ("autoEquip", "autoSkills").
// Built once per configuration load and shared read-only; only the working fields of the
// automatic-equip window change afterwards. Main thread only.
//
// Points of attention:
// - Levels count from 1: entry L-1 of Levels is level L, and holds both the price of the step from
//   L-1 to L and what the item gives at L.
// - Every lookup checks its index against MaxLevel and against the table's length: a shorter table
//   than MaxLevel answers 0 (and no bonuses) for the levels it lacks.
// - Numbers are read tolerantly; a bad value is logged and read as 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/interned_text.hpp"
#include "platform/assets/assets.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The items' rarity: Common 1, Rare 2, Epic 3, Legendary 4, None 99.
enum class ItemRarity : std::int32_t;

class CommanderPurpose;

// The bonuses of one level, (bonus type, percentage) in configuration order, or none when the level
// has no "bonuses" object (an empty object gives an empty list). Reads like an optional list; one
// bonus, the common case, is held in place, more in one block of their own, so that the thousands of
// levels of a live world's equipment take a few words each.
class CommanderLevelBonuses {
  public:
    using Bonus = std::pair<std::int32_t, float>;
    // The bonuses as read: a range that converts to a list.
    class View {
      public:
        View(const Bonus* first, std::size_t count) : first_(first), count_(count) {}
        const Bonus* begin() const { return first_; }
        const Bonus* end() const { return first_ + count_; }
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        const Bonus& operator[](std::size_t i) const { return first_[i]; }
        operator std::vector<Bonus>() const {
            return {begin(), end()};
        }  // NOLINT(google-explicit-constructor)
        friend bool operator==(const View& a, const std::vector<Bonus>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end());
        }

      private:
        const Bonus* first_;
        std::size_t count_;
    };

    // None.
    CommanderLevelBonuses() = default;
    // These, present (also when empty).
    explicit CommanderLevelBonuses(const std::vector<Bonus>& bonuses);
    CommanderLevelBonuses(const CommanderLevelBonuses& other);
    CommanderLevelBonuses(CommanderLevelBonuses&& other) noexcept;
    CommanderLevelBonuses& operator=(CommanderLevelBonuses other) noexcept;
    ~CommanderLevelBonuses();

    bool has_value() const { return present_; }
    explicit operator bool() const { return present_; }
    // The bonuses (empty when none).
    View operator*() const { return {data(), count_}; }
    struct Arrow {
        View view;
        const View* operator->() const { return &view; }
    };
    Arrow operator->() const { return {**this}; }

  private:
    const Bonus* data() const { return count_ > 1 ? many_ : &one_; }
    void swap(CommanderLevelBonuses& other) noexcept;

    union {
        Bonus one_{};  // count_ <= 1
        Bonus* many_;  // count_ > 1: an array of its own
    };
    std::uint32_t count_ = 0;
    bool present_ = false;
};

// One level of a commander item.
struct CommanderItemLevel {
    CommanderItemLevel() = default;
    explicit CommanderItemLevel(const JsonNode& json);
    std::int32_t UpgradeTime = 0;  // seconds of the upgrade that reaches this level
    std::int32_t SilverCost = 0;
    std::int32_t QuantityRequired = 0;
    std::int32_t Duration = 0;  // seconds a supply runs at this level
    // (bonus type, percentage) in configuration order; none when the level has no bonuses.
    CommanderLevelBonuses BonusesList;
};

// What equipment and supplies share: id, name, level table, rarity.
class CommanderItem {
  public:
    CommanderItem() = default;
    explicit CommanderItem(const JsonNode& json);
    virtual ~CommanderItem() = default;

    virtual std::string GetName() const { return {}; }
    virtual SpritePtr GetIconSprite() const { return nullptr; }
    virtual std::string GetIconSpriteName() const { return {}; }
    // "frame-talent-" and the rarity in lower case, from the interface atlas.
    virtual SpritePtr GetFrameSprite() const;
    std::string GetFrameSpriteName() const;
    // Sets ItemWeight for the purpose; none gives 0.
    virtual void SetItemWeight(const CommanderPurpose* /*purpose*/) {}
    // The weight the purpose gives this item at `level`, leaving ItemWeight as it is.
    float WeightAt(std::int32_t level, const CommanderPurpose& purpose) const {
        return WeightOf(*this, level, purpose);
    }

    // Copies needed for the step after currentLevel; 0 at or beyond MaxLevel.
    std::int32_t GetRequiredQuantity(std::int32_t currentLevel) const;
    // Copies needed to reach targetLevel; 0 beyond MaxLevel.
    std::int32_t GetItemsNeededForUpgrade(std::int32_t targetLevel) const;
    // Totals of the steps from itemLevel up to the level of index currentSelectedLevel (that is the
    // target level minus 1); 0 when the item is at MaxLevel, the target is below the item's level,
    // or the index is at or beyond MaxLevel.
    std::int32_t GetRequiredQuantityDynamic(std::int32_t currentSelectedLevel, std::int32_t itemLevel) const;
    std::int32_t GetRequiredSilverCostDynamic(std::int32_t currentSelectedLevel,
                                              std::int32_t itemLevel) const;
    std::int32_t GetRequiredTimeToUpgradeDynamic(std::int32_t currentSelectedLevel,
                                                 std::int32_t itemLevel) const;
    // itemsCount times the silver of that level; 0 below level 2.
    std::int32_t GetRequiredSilverCost(std::int32_t level, std::int32_t itemsCount) const;
    // The entry of a level from 1; none outside the table.
    const CommanderItemLevel* LevelEntry(std::int32_t level) const;
    // The sum of the values of that bonus type at a level from 1; 0 outside the table.
    float GetBonusValue(std::int32_t level, std::int32_t type) const;

    std::string Name;
    std::int32_t ItemId = 0;
    std::int32_t MaxLevel = 0;
    std::optional<std::vector<CommanderItemLevel>> Levels;
    ItemRarity Rarity{2};
    float ItemWeight = 0;

  protected:
    // ItemWeight from the bonuses of the level entry of `level` and the purpose's weights.
    static float WeightOf(const CommanderItem& item, std::int32_t level, const CommanderPurpose& purpose);

  private:
    template <typename Field>
    std::int32_t Dynamic(std::int32_t currentSelectedLevel, std::int32_t itemLevel, Field field) const;
};

// One equipment piece.
class EquipmentItem : public CommanderItem {
  public:
    EquipmentItem() = default;
    explicit EquipmentItem(const JsonNode& json);

    // The term "EquipmentItem<id>".
    std::string GetName() const override;
    // "commander_equipment_<id>" of the commander-equipment atlas.
    SpritePtr GetIconSprite() const override;
    std::string GetIconSpriteName() const override;
    // The weight of the first owned piece of this id at its level.
    void SetItemWeight(const CommanderPurpose* purpose) override;
    // The term "EquipmentItem<id>Description".
    std::string GetDescription() const;
    // "commander_equipment_<type>": the empty-slot picture of the piece's slot type.
    SpritePtr GetDefaultIconSprite() const;

    // Lower case: "helmet", "bodyarmor", "weapon", "gauntlet", "boots", "accessory" (one shared copy
    // of each, for the thousands of pieces of a live world).
    InternedText ItemType;
    std::int32_t Set = 0;  // 0 for none
    // Working values of the automatic-equip window.
    bool IsEquipped = false;
    std::uint32_t CommanderId = 0;
    InternedText ToBeEqOnSlotType;
    std::int32_t ToBeEqOnSlotID = 0;
};

// One supply.
class SupplyItem : public CommanderItem {
  public:
    SupplyItem() = default;
    explicit SupplyItem(const JsonNode& json);

    // The term "SupplyItem<id>".
    std::string GetName() const override;
    // "commander_supplies_<id>" of the commander-equipment atlas.
    SpritePtr GetIconSprite() const override;
    std::string GetIconSpriteName() const override;
    // The weight of the first owned supply of this id at its level.
    void SetItemWeight(const CommanderPurpose* purpose) override;
    // The running time of the level of zero-based index `index`; 0 outside the table.
    float GetOriginalTimeForLevel(std::int32_t index) const;
    // That time lengthened by the player's supplies active-time bonus, given as a fraction (the
    // bonus percentage divided by 100).
    float GetRealTimeForLevel(std::int32_t index, float suppliesActiveTimeBonus) const;
    // The diagnostic text.
    std::string ToString() const;

    std::int32_t Duration = 0;
};

// One tier of an equipment set: the bonuses of wearing at least ItemsCount of its pieces.
struct CommanderSetItemsBonuses {
    CommanderSetItemsBonuses() = default;
    CommanderSetItemsBonuses(std::int32_t itemsCount, const JsonNode& bonuses);
    std::int32_t ItemsCount = 0;
    std::map<std::int32_t, float> Bonuses;
};

// One equipment set and its tiers in configuration order.
struct CommanderSetBonuses {
    CommanderSetBonuses() = default;
    CommanderSetBonuses(std::int32_t id, const JsonNode& bonuses);
    std::int32_t SetId = 0;
    std::vector<CommanderSetItemsBonuses> BonusesPerItemsCount;
};

// One skill point assignment of a skill purpose.
struct AutoSkillPoint {
    AutoSkillPoint() = default;
    explicit AutoSkillPoint(const JsonNode& json);
    std::int32_t Id = 0;
    std::int32_t Points = 0;
};

// An automatic-equip purpose: bonus weights (equipment) or skill points to assign (skill).
class CommanderPurpose {
  public:
    enum class Type : std::int32_t { None = 0, Equipment = 1, Skill = 2, Filter = 3 };
    CommanderPurpose() = default;
    // An equipment purpose: one weight per key (a bonus id) of the object.
    CommanderPurpose(std::string nameId, const JsonNode& objNode);
    // Skill: the object's values are {"skill", "points"}; any other type keeps only the name.
    CommanderPurpose(std::string nameId, const JsonNode& objNode, Type purposeType);
    // The term "AutoequipPurpose" + NameId; empty when the localisation lacks it.
    std::string GetName() const;

    std::string NameId;
    std::optional<std::map<std::int32_t, std::uint32_t>> AutoEquipBonuses;
    std::optional<std::vector<AutoSkillPoint>> AutoSkillPoints;
};

// The definitions of the current configuration (Game's lists); none when absent.
std::shared_ptr<const EquipmentItem> FindEquipmentItemDefinition(std::int32_t id);
std::shared_ptr<const SupplyItem> FindSupplyItemDefinition(std::int32_t id);
// The first set of that id of the current configuration; none when absent.
const CommanderSetBonuses* FindCommanderSetBonuses(std::int32_t setId);

}  // namespace bluegray
