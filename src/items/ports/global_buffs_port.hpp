// What the bonuses ask of the events: the event-wide buffs. Provided by the events subsystem;
// without it there are none. Main thread only.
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
};

}  // namespace bluegray
