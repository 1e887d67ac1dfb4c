// What the item cells ask of the commanders: the address of the talent medal of the commander that
// owns the talent whose talent-part item has that id. Provided by the commanders subsystem; without
// it no item is a commander's talent part, and the cell shows the item's own icon. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bluegray {

class ItemCellsPort {
  public:
    virtual ~ItemCellsPort() = default;
    virtual std::optional<std::string> TalentImagePathOfTalentPart(std::uint32_t /*itemId*/) const {
        return std::nullopt;
    }
};

}  // namespace bluegray
