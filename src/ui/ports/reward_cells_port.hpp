// What the shared widgets ask of the items subsystem's cells: a cell template (an object with the
// items' item cell, ui/widgets/item_cell.hpp) for the lists of rewards. Provided by the items
// subsystem; without it there is no cell and the lists log that their template is missing. Main
// thread only.
#pragma once

#include <string>

namespace bluegray {

class SceneObject;

class RewardCellsPort {
  public:
    virtual ~RewardCellsPort() = default;
    // A new item cell named `name` under `parent`, inactive; none without the items subsystem.
    virtual SceneObject* BuildItemCell(SceneObject& /*parent*/, const std::string& /*name*/) {
        return nullptr;
    }
    // The same with a lock and a claimed look, for prizes.
    virtual SceneObject* BuildPrizeItemCell(SceneObject& /*parent*/, const std::string& /*name*/) {
        return nullptr;
    }
};

}  // namespace bluegray
