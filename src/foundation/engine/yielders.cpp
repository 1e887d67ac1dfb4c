#include "foundation/engine/yielders.hpp"

#include <cmath>
#include <limits>
#include <map>

namespace bluegray {

const bluegray::EndOfFrame Yielders::EndOfFrame{};

const WaitSeconds& Yielders::Get(float seconds) {
    static std::map<float, WaitSeconds> timeInterval;
    // A map cannot hold NaN as a key; such a wait never ends anyway.
    static const WaitSeconds never(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(seconds)) return never;
    auto it = timeInterval.find(seconds);
    if (it == timeInterval.end()) it = timeInterval.emplace(seconds, WaitSeconds(seconds)).first;
    return it->second;
}

}  // namespace bluegray
