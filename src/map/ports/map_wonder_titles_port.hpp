// What the profile asks of the wonder titles of the configuration: the bonus list of one title of
// the normal or the super wonders, as (bonus type, percent) pairs (-1: all resources). Provided by
// the kingdom map, which reads the title tables; without it no title has bonuses. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace bluegray {

class MapWonderTitlesPort {
  public:
    using Bonuses = std::vector<std::pair<std::int32_t, std::int32_t>>;
    virtual ~MapWonderTitlesPort() = default;
    // None when the table is missing or empty, or holds no record for the title.
    virtual std::optional<Bonuses> TitleBonuses(bool /*superWonder*/, std::uint32_t /*titleId*/) const {
        return std::nullopt;
    }
};

}  // namespace bluegray
