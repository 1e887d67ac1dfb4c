// What the talent windows show of one talent slot, without a scene: the talent window's areas,
// buttons, parts bar and bonus rows, and the conversion window's counts and controls (universal
// parts turned into the talent's own). Main thread only.
//
// Points of attention:
// - A talent that is not active shows the requirement of level 1 for the first slot (recruiting)
//   and of level 2 for the others (the first upgrade after a promotion unlocks the slot).
// - The conversion counts one universal part per missing talent part; what is typed is read as a
//   whole number, at least 0 and at most what is owned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace bluegray {

class CommanderTalent;

namespace talent_windows {

struct UpgradeLook {
    bool lockedArea = false;      // talentLockedArea and its header: the talent is not active
    std::string lockedTerm;       // "FirstTalentNotActiveDesc" / "TalentNotActiveDesc", empty when active
    bool upgradable = false;      // upgrade, exchange and get-more buttons, the next level's number
    bool upgradeArea = false;     // the parts bar under the talent
    std::int32_t shownLevel = 0;  // the level beside the bar
    std::int32_t partsOwned = 0;
    std::int32_t partsNeeded = 0;  // the bar's end
    bool canUpgrade = false;       // the upgrade button takes taps
};

// The talent in slot `slot` (0-based) with `owned` of its parts.
UpgradeLook UpgradeLookFor(const CommanderTalent& talent, std::int32_t slot, std::int32_t owned);

struct ExchangeLook {
    bool shown = false;
    bool interactable = false;
    std::int32_t count = 0;
};
// The exchange button for the universal part's owned count (none: no universal counterpart).
ExchangeLook ExchangeLookFor(const UpgradeLook& look, std::optional<std::int32_t> universalOwned);

struct BonusRow {
    std::int32_t bonusType = 0;  // a bonus row: its type; a benefit row: 0 with the key
    std::string benefitKey;
    std::int32_t value = 0;
    std::int32_t next = 0;  // 0: no next value is shown
};
// The current level's bonuses, then its benefits, each with the next level's value while the
// talent is active and below its top.
std::vector<BonusRow> BonusRows(const CommanderTalent& talent);

// The conversion window's counts and controls for one showing.
class Conversion {
  public:
    // `partsRequired` none at the talent's top; `universalOwned` none without a universal part.
    Conversion(std::int32_t partsOwned, std::optional<std::int32_t> partsRequired,
               std::optional<std::int32_t> universalOwned);

    std::int32_t Owned() const { return owned_; }
    std::int32_t Selected() const { return selected_; }
    // The missing parts as the needed text shows them (at least 0).
    std::int32_t MissingShown() const { return missingShown_; }
    // What the amount button selects: the missing parts, at most the owned universal parts.
    std::int32_t Needed() const { return needed_ > 0 ? needed_ : 0; }

    bool MinusOn() const { return selected_ > 0; }
    bool PlusOn() const { return selected_ < owned_; }
    bool AmountOn() const { return Needed() > 0; }
    bool ConfirmOn() const { return selected_ > 0; }
    std::string AmountLabel() const { return fmt::format("+{}", Needed()); }

    void Minus();
    void Plus();
    void SetAmount();
    void Input(std::string_view text);
    void Clear() { selected_ = 0; }

  private:
    std::int32_t owned_ = 0;
    std::int32_t selected_ = 0;
    std::int32_t needed_ = 0;
    std::int32_t missingShown_ = 0;
};

}  // namespace talent_windows
}  // namespace bluegray
