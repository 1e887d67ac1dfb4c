// What the bonuses and the boosters window ask of the events: the event-wide buffs, and for the
// boosters window's event-buff tab whether they are a super-wonder event's and whether its button to
// the super kingdom applies. Provided by the events subsystem; without it there are none. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class GlobalBuffsPort {
  public:
    struct Buff {
        std::string Name;
        std::int32_t TypeId = -1;  // the bonus type the buff adds to; -1 for none
        std::uint32_t BonusValue = 0;
    };

    virtual ~GlobalBuffsPort() = default;

    // There is a buff, and for a super-wonder event the event runs and the city stands in its kingdom.
    virtual bool CanUseGlobalBuffs() const { return false; }
    // Every buff, in the event's order.
    virtual std::vector<Buff> GlobalBuffs() const { return {}; }
    // `current` plus the value of the buff named by `bonusName` (first letter lowered, then "Buff")
    // while its event runs; else `current`.
    virtual float GetGlobalBuffsValue(std::string_view /*bonusName*/, float current) const { return current; }
    // The boosters window's event-buff tab: whether event-wide buffs exist, whether they are a
    // super-wonder event's, and whether its button to the super kingdom applies (the event runs and
    // the castle is elsewhere); the button moves the map there (ItemMapPort).
    virtual bool HasGlobalBuffs() const { return false; }
    virtual bool IsSuperWonderBuffs() const { return false; }
    virtual bool ShowsSuperKingdomButton() const { return false; }
    // An event buff allows teleporting with marches out / lifts the forests' slow-down.
    virtual bool HasTeleportBuff() const { return false; }
    virtual bool HasNoForestSlowBuff() const { return false; }
};

}  // namespace bluegray
