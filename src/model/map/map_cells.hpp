// The map's subscription cells: 8 x 16 grid units each, numbered row by row across the whole grid
// (2048 cells per row of kingdoms), and the window of cells kept subscribed around the view centre.
//
// Points of attention:
// - Cells off the grid (x outside 0..2047, y below 0) have no content and their ids would alias
//   real cells, so the window leaves them out.
// - The window lists cells nearest the centre cell first; equal distances keep the order of the
//   sweep (cell x ascending, then cell y ascending).
// Pure functions; any thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/state/grid_vector.hpp"

namespace bluegray::map_cells {

inline constexpr GridVector CellSize{8, 16};
inline constexpr std::int32_t CellsPerRow = 2048;

struct CellPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const CellPoint&, const CellPoint&) = default;
};

CellPoint GridToCell(GridVector position);
std::int64_t GetCellId(CellPoint cell);
// A cell that holds map content: x in 0..2047 and y from 0 on.
bool IsOnGrid(CellPoint cell);
// 2 x the grid view's buffer size + 2 x the cell size.
GridVector BufferSize(GridVector gridBuffer);

// (first, second): the smallest cell x with the largest cell y, and the largest x with the smallest y.
std::pair<CellPoint, CellPoint> SubscribedCellsCorners(GridVector centre, GridVector gridBuffer);
// The on-grid cells of the window, nearest the centre cell first.
std::vector<CellPoint> WindowCells(GridVector centre, GridVector gridBuffer);

struct WindowChange {
    std::vector<CellPoint> added;    // in window order
    std::vector<CellPoint> removed;  // in the order they were subscribed
};
WindowChange Difference(const std::vector<CellPoint>& subscribed, const std::vector<CellPoint>& window);

// Whether the grid view's reference point `reference` has moved far enough from the last window
// centre `last` for the window to be recomputed.
bool NeedsRecompute(GridVector reference, GridVector gridBuffer, GridVector last);

}  // namespace bluegray::map_cells
