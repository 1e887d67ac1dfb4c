// The troop catalogue's answer to the marches (MarchesTroopsPort). Main thread only.
#pragma once

#include "military/ports/marches_troops_port.hpp"

namespace bluegray::military {

class MarchesTroopsAnswers final : public MarchesTroopsPort {
  public:
    std::optional<TroopFigures> Figures(std::uint32_t tier, std::uint32_t type) const override;
    std::int64_t TotalTroops(std::uint32_t tier, std::uint32_t type) const override;
};

}  // namespace bluegray::military
