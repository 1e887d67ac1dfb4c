// The cell geometry and the subscription window.
#include "model/map/map_cells.hpp"

#include <algorithm>
#include <cmath>

namespace bluegray::map_cells {

// Floors instead of truncating, so positions just below zero get a negative cell that IsOnGrid can
// reject: {-3, 20} gives {-1, 1}, where a plain cast would give x 0.
CellPoint GridToCell(GridVector position) {
    return {static_cast<std::int32_t>(std::floor(position.x / CellSize.x)),
            static_cast<std::int32_t>(std::floor(position.y / CellSize.y))};
}

// Widened to 64 bits before the multiplication. {3, 2} gives 4099; off-grid {-1, 1} would give
// 2047, the id of {2047, 0}.
std::int64_t GetCellId(CellPoint cell) {
    return static_cast<std::int64_t>(cell.y) * CellsPerRow + cell.x;
}

bool IsOnGrid(CellPoint cell) {
    return cell.x >= 0 && cell.x < CellsPerRow && cell.y >= 0;
}

GridVector BufferSize(GridVector gridBuffer) {
    return {2 * gridBuffer.x + 2 * CellSize.x, 2 * gridBuffer.y + 2 * CellSize.y};
}

// With centre {100, 200} and buffer {10, 20}, b is {36, 72}; x spans 82 to 118 and y 164 to 236,
// so the corners are {10, 14} and {14, 10}.
std::pair<CellPoint, CellPoint> SubscribedCellsCorners(GridVector centre, GridVector gridBuffer) {
    const GridVector b = BufferSize(gridBuffer);
    const float cx = std::trunc(centre.x);
    const float cy = std::trunc(centre.y);
    return {GridToCell({cx - b.x / 2, cy + b.y / 2}), GridToCell({cx + b.x / 2, cy - b.y / 2})};
}

std::vector<CellPoint> WindowCells(GridVector centre, GridVector gridBuffer) {
    const auto [first, second] = SubscribedCellsCorners(centre, gridBuffer);
    const CellPoint middle = GridToCell(centre);
    struct Entry {
        CellPoint cell;
        double distance;
    };
    std::vector<Entry> entries;
    for (std::int32_t x = first.x; x <= second.x; ++x) {
        for (std::int32_t y = second.y; y <= first.y; ++y) {
            const CellPoint cell{x, y};
            if (!IsOnGrid(cell)) continue;
            entries.push_back({cell, std::hypot(double(x - middle.x), double(y - middle.y))});
        }
    }
    // The sort must be stable: equally distant cells otherwise lose the sweep order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
    std::vector<CellPoint> cells;
    cells.reserve(entries.size());
    for (const Entry& e : entries) cells.push_back(e.cell);
    return cells;
}

WindowChange Difference(const std::vector<CellPoint>& subscribed, const std::vector<CellPoint>& window) {
    WindowChange change;
    const auto has = [](const std::vector<CellPoint>& list, CellPoint cell) {
        return std::find(list.begin(), list.end(), cell) != list.end();
    };
    for (const CellPoint& cell : window) {
        if (!has(subscribed, cell)) change.added.push_back(cell);
    }
    for (const CellPoint& cell : subscribed) {
        if (!has(window, cell)) change.removed.push_back(cell);
    }
    return change;
}

// Half of b is the buffer plus one cell, so the tests reduce to distances from the last centre: x
// grown by more than g.x / 2 or shrunk by more than 4, or y changed by more than 8 either way. The
// comparisons are strict, so a move of exactly 8 in y does not trigger.
bool NeedsRecompute(GridVector p, GridVector g, GridVector c) {
    const GridVector b = BufferSize(g);
    return p.x + g.x / 2 + 8 > c.x + b.x / 2 || p.x - g.x - 4 < c.x - b.x / 2 ||
           p.y + g.y + 8 > c.y + b.y / 2 || p.y - g.y - 8 < c.y - b.y / 2;
}

}  // namespace bluegray::map_cells
