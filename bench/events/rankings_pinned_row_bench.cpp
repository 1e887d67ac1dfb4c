// The rankings list's pinned row while a board of 100 players, 10 alliances and 5 kingdoms (with
// their headers) scrolls over 60 frames, 13 rows in view: the baseline asks at each cell fill
// whether any active cell holds the player's data index (a scan of the active cells, as the list
// answers it), the other form tests the visible range once a frame. Both must show and hide the
// pinned row on the same frames, checked once before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "events/ui/event_rankings_rules.hpp"

namespace bluegray {
namespace {

constexpr int kRankingsFrames = 60;
constexpr int kRankingsVisible = 13;
constexpr std::uint32_t kPlayerRank = 57;

std::vector<event_rankings::UIEventRankingData> RankingsBoard() {
    event_rankings::Boards boards;
    for (int k = 0; k < 5; ++k) boards.kingdoms.push_back(std::make_shared<KingdomDataModel>());
    for (int a = 0; a < 10; ++a) boards.alliances.push_back(std::make_shared<Alliance>());
    for (std::uint32_t rank = 1; rank <= 100; ++rank) {
        auto member = std::make_shared<AllianceMember>();
        member->Rank = rank;
        member->UserId = rank == kPlayerRank ? 7 : 1000 + rank;
        boards.users.push_back(member);
    }
    return event_rankings::BuildBoards(boards, nullptr, 0, 7).rows;
}

// The first visible row of each frame: down the board and back.
std::vector<int> RankingsScroll(int rows) {
    std::vector<int> firsts;
    const int last = rows - kRankingsVisible;
    for (int frame = 0; frame < kRankingsFrames; ++frame) {
        const int half = kRankingsFrames / 2;
        const int step = frame < half ? frame : kRankingsFrames - frame;
        firsts.push_back(std::min(last, step * last / half));
    }
    return firsts;
}

// The pinned row's state after each frame, checked at every fill of a player's cell.
std::vector<bool> PerCellFill(const std::vector<event_rankings::UIEventRankingData>& rows,
                              const std::vector<int>& firsts) {
    std::vector<int> active;
    std::vector<bool> shown;
    bool pinned = false;
    const int index = static_cast<int>(kPlayerRank) - 1;
    for (int first : firsts) {
        std::vector<int> now;
        for (int i = first; i < first + kRankingsVisible; ++i) now.push_back(i);
        for (int i : now) {
            if (std::find(active.begin(), active.end(), i) != active.end()) continue;
            active.push_back(i);  // the cell is filled and joins the active ones
            if (rows[static_cast<std::size_t>(i)].Type !=
                event_rankings::UIEventRankingData::DataType::AllianceMember)
                continue;
            const bool visible = std::find(active.begin(), active.end(), index) != active.end();
            if (!visible && !pinned)
                pinned = true;
            else if (visible && pinned)
                pinned = false;
        }
        std::erase_if(active, [&](int i) { return i < first || i >= first + kRankingsVisible; });
        // A frame with no fill keeps the state: check once more as the frame ends, as the list does.
        const bool visible = std::find(active.begin(), active.end(), index) != active.end();
        if (visible && pinned) pinned = false;
        if (!visible && !pinned) pinned = true;
        shown.push_back(pinned);
    }
    return shown;
}

// The same by one range test a frame.
std::vector<bool> PerFrame(const std::vector<int>& firsts) {
    std::vector<bool> shown;
    const int index = static_cast<int>(kPlayerRank) - 1;
    for (int first : firsts) shown.push_back(!(index >= first && index < first + kRankingsVisible));
    return shown;
}

void BM_PinnedRowCheckedPerCellFill(benchmark::State& state) {
    const auto rows = RankingsBoard();
    const auto firsts = RankingsScroll(static_cast<int>(rows.size()));
    if (PerCellFill(rows, firsts) != PerFrame(firsts)) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(PerCellFill(rows, firsts));
}
BENCHMARK(BM_PinnedRowCheckedPerCellFill);

void BM_PinnedRowVisibleRangeOncePerFrame(benchmark::State& state) {
    const auto rows = RankingsBoard();
    const auto firsts = RankingsScroll(static_cast<int>(rows.size()));
    for (auto _ : state) benchmark::DoNotOptimize(PerFrame(firsts));
}
BENCHMARK(BM_PinnedRowVisibleRangeOncePerFrame);

}  // namespace
}  // namespace bluegray
