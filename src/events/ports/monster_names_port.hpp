// What the store's monster growth fund asks of the events: the name of the monster of a level in a
// normal kingdom, in the current event theme, as the event rows name it. Provided by the events
// subsystem; without it (or for a level no monster has) the name is empty. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class MonsterNamesPort {
  public:
    virtual ~MonsterNamesPort() = default;
    virtual std::string MonsterNameByLevel(std::int32_t /*level*/) const { return {}; }
};

}  // namespace bluegray
