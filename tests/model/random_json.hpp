// Random JSON for the loaders' damaged-document tests: any value, nested a few levels, with numbers at
// the edges of the integer ranges, unreadable dates and member names the loaders look for.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray::testing {

inline JsonNode RandomJson(std::mt19937& random, const std::vector<const char*>& names, const char* date,
                           int depth = 0) {
    switch (random() % (depth > 2 ? 6 : 8)) {
        case 0:
            return nullptr;
        case 1:
            return (random() & 1) != 0;
        case 2:
            return static_cast<std::int64_t>(random()) - (std::int64_t{1} << 31);
        case 3:
            return std::numeric_limits<std::uint64_t>::max() - random() % 3;
        case 4:
            return -1.5e300;
        case 5:
            return (random() & 1) ? date : "";
        case 6: {
            JsonArray a;
            for (unsigned i = random() % 4; i > 0; --i)
                a.push_back(RandomJson(random, names, date, depth + 1));
            return a;
        }
        default: {
            JsonObject o;
            for (unsigned i = random() % 4; i > 0; --i)
                o[names[random() % names.size()]] = RandomJson(random, names, date, depth + 1);
            return o;
        }
    }
}

}  // namespace bluegray::testing
