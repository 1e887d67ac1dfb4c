// The boost item kind: one class for every boost of the booster catalogue. Its configuration
// category is its booster name; Quantity is the boost's duration in seconds.
//
// Points of attention:
// - Before a use, HandleBoostIfPossible asks to confirm replacing a running boost of the same name
//   or of a conflicting troop kind, refuses a peace shield the conditions forbid, and refuses the
//   alliance donations boost outside an alliance; it runs the use at once, after a confirmation, or
//   not at all.
// - After the server accepted a use, AfterUseItem records the new booster for its full duration
//   from now and removes the conflicting troop boosts: at most one troop bonus, at most one troop
//   debuff, and none of the six beside the anti-scout boost.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/item.hpp"

namespace bluegray {

class ItemBoost final : public ItemKindOf<ItemBoost, BaseItemBoost> {
  public:
    explicit ItemBoost(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    // The order index is the booster's place in the booster catalogue (-1 when it has none).
    explicit ItemBoost(const JsonNode& itemObject);

    // The booster name; empty without a typed definition.
    std::string BoostName() const;
    std::uint32_t BonusValue() const;

    std::string GetStoreTypeDisplay() const override;
    bool CanUseMultiple() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Records the boost and removes the boosts it excludes; then hides the top screen.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;

    // The check before a use: runs `action` at once, after a confirmation, or not at all.
    void HandleBoostIfPossible(std::function<void()> action);

    bool IsPeaceShield() const;
    bool IsTroopAttackBooster() const;
    bool IsTroopDefenseBooster() const;
    bool IsAntiscoutBooster() const;
    bool IsTroopAttackDebuffBooster() const;
    bool IsTroopDefenseDebuffBooster() const;
    bool IsTroopHealthBooster() const;
    bool IsTroopHealthDebuffBooster() const;

    // The kinds a troop boost conflicts with, in the order they are removed after a use; empty for
    // a boost that conflicts only with its own name.
    static const std::vector<std::string_view>& ConflictingKinds(std::string_view boostName);
};

}  // namespace bluegray
