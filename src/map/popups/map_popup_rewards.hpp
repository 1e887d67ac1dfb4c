// The row of reward cells the tile popups show (the loot a monster or fort may give, the items of a
// super-kingdom resource tile): item cells with their names, side by side from the left in a frame
// that scrolls sideways once they no longer fit. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class IItemCell;
class Item;
class ScrollRect;
class SceneObject;

namespace map_popup_rewards {

// A row of `size` at `at` under `parent`; its cells go into the scroll view's content, drawn at
// `cellScale` of their own size (a cell with its name is 225 x 240 at scale 1).
ScrollRect* MakeRow(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                    float cellScale = 1.0f);
// Empties the row and scrolls it back to its start.
void Clear(ScrollRect& row);
// A new cell after the row's last one, shown; none without the items' cells.
IItemCell* AddCell(ScrollRect& row, const std::string& name);
// A cell of a catalogue item, shown without an amount; an unknown item adds nothing.
bool AddItem(ScrollRect& row, const std::shared_ptr<Item>& item);
// A cell of a reward that is no catalogue item: its title and icon, no amount, rarity None.
bool AddSimple(ScrollRect& row, const std::string& title, const std::string& icon);
// The number of cells in the row.
int CellCount(const ScrollRect& row);

}  // namespace map_popup_rewards
}  // namespace bluegray
