// The troop stats modal ("Modal - Troop Stats"): one troop kind's name, type and picture, the types
// it is strong and weak against, how many the player owns in all, its upkeep, power and load, four
// star ratings, and the percentage bonuses that improve it now (hero skills, then research). The
// barracks panel opens it. Every showing rebuilds it from the current model; without a troop set a
// showing changes nothing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/ports/military_screens.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Image;
class Text;
}  // namespace bluegray

namespace bluegray::military {

class Troop;
class UIBarracksTroopItem;

class UIModalTroopStats : public BaseScreen {
  public:
    static constexpr const char* kScreenName = military_screens::TroopStats;

    Weak<Text> _troopName, _troopType, _owned, _upkeep, _power, _load;
    Weak<UIBarracksTroopItem> _troopItem;
    Weak<Image> _troopTypeIcon;
    std::vector<Weak<Image>> _strongAgainstIcons, _weakAgainstIcons;
    Weak<SceneObject> _attackStars, _defenseStars, _healthStars, _speedStars;
    Weak<SceneObject> _scrollContent;
    std::string _starActiveSprite = "commander-star";
    std::string _starInactiveSprite = "commander-star-inactive";

    void Set(std::shared_ptr<Troop> troop) { _troop = std::move(troop); }
    const std::shared_ptr<Troop>& ShownTroop() const { return _troop; }

    // Home, injured and out in marches and gatherings.
    static std::int64_t CalculateTotalTroops(std::uint32_t tier, std::uint32_t type);
    void SetStars(SceneObject* container, std::uint32_t rating) const;
    void AddCommanderBonus(std::int32_t skillId);
    void AddResearchBonus(std::int32_t researchType);
    void AddBonusRow(const std::string& text, const std::string& detailsText);

    void OnShow() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void Refresh();

    std::shared_ptr<Troop> _troop;
};

}  // namespace bluegray::military
