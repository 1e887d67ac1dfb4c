// The events button's children of "mightyGeneral" parents over 300 events with 20 parents: the
// baseline rebuilds the listed events for every parent and scans them for its children, as the
// button's rules read; the one-pass form lists once and indexes the children by parent id. Both
// must find the same children for every parent, checked once before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "hud/events/events_button.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

using events_button::Events;

// An event with fixed rewards and a leaderboard prize.
struct BadgeEvent : GameEvent {
    std::int32_t ClaimableRewardsCount = 0;
    bool PlayerClaimableLeaderBoardPrize = false;
    std::int32_t GetClaimableRewardsCount() const override { return ClaimableRewardsCount; }
    bool HasPlayerClaimableLeaderBoardPrize() const override { return PlayerClaimableLeaderBoardPrize; }
};

constexpr int kEvents = 300;
constexpr int kParents = 20;

Events MakeEvents() {
    Events events;
    const Clock::TimePoint start = Clock::UtcNow();
    for (int i = 0; i < kEvents; ++i) {
        auto e = std::make_shared<BadgeEvent>();
        e->Id = i + 1;
        e->GameEventScope = GameEvent::EventScope::UserEvent;
        e->FinishDate = start + std::chrono::hours(i % 7 == 0 ? -1 : 5);
        e->ClaimByDate = start + std::chrono::hours(i % 3 == 0 ? -1 : 5);
        e->StartDate = start - std::chrono::minutes((i * 37) % 500);
        e->ClaimableRewardsCount = i % 4;
        e->PlayerClaimableLeaderBoardPrize = i % 5 == 0;
        if (i < kParents) {
            e->Type = "mightyGeneral";
        } else {
            e->Type = "killTroops";
            e->ParentEventId = 1 + i % kParents;
        }
        events.push_back(std::move(e));
    }
    return events;
}

// Parent id -> its children, in list order.
using Children = std::map<std::int32_t, std::vector<std::int32_t>>;

// As the rules read: the listed events are made anew for every parent and scanned for its children.
Children AsWritten(const Events& events, Clock::TimePoint now) {
    Children children;
    for (const auto& parent : events) {
        if (parent->Type != "mightyGeneral") continue;
        const Events listed = events_button::ListedEvents(&events, now);
        auto& list = children[parent->Id];
        for (const auto& e : listed) {
            if (e->ParentEventId == parent->Id && e->Id != parent->Id) list.push_back(e->Id);
        }
    }
    return children;
}

// Listed once; every event filed under its parent in one pass.
Children OnePass(const Events& events, Clock::TimePoint now) {
    const Events listed = events_button::ListedEvents(&events, now);
    std::map<std::int32_t, std::vector<std::int32_t>> byParent;
    for (const auto& e : listed) {
        if (e->ParentEventId != 0 && e->ParentEventId != e->Id) byParent[e->ParentEventId].push_back(e->Id);
    }
    Children children;
    for (const auto& parent : events) {
        if (parent->Type != "mightyGeneral") continue;
        children[parent->Id] = byParent[parent->Id];
    }
    return children;
}

void CheckSame(const Events& events, Clock::TimePoint now) {
    if (AsWritten(events, now) != OnePass(events, now)) std::abort();
    // The badge's own one-pass sum of the children agrees with the scan as well.
    const auto sums = events_button::ChildRewardsByParent(events);
    for (const auto& parent : events) {
        if (parent->Type != "mightyGeneral") continue;
        std::int32_t scanned = 0;
        for (const auto& e : events) {
            if (e->ParentEventId != parent->Id || e->Id == parent->Id) continue;
            scanned += e->GetClaimableRewardsCount();
            if (events_button::HasPlayerLeaderboardPrize(e.get()) ||
                events_button::HasAllianceLeaderboardPrize(e.get()))
                ++scanned;
        }
        const auto found = sums.find(parent->Id);
        if ((found == sums.end() ? 0 : found->second) != scanned) std::abort();
    }
}

void BM_ChildrenAsWritten(benchmark::State& state) {
    const Events events = MakeEvents();
    const Clock::TimePoint now = Clock::UtcNow();
    CheckSame(events, now);
    for (auto _ : state) benchmark::DoNotOptimize(AsWritten(events, now));
    state.counters["events"] = kEvents;
    state.counters["parents"] = kParents;
}
BENCHMARK(BM_ChildrenAsWritten)->Unit(benchmark::kMicrosecond);

void BM_ChildrenOnePassIndex(benchmark::State& state) {
    const Events events = MakeEvents();
    const Clock::TimePoint now = Clock::UtcNow();
    CheckSame(events, now);
    for (auto _ : state) benchmark::DoNotOptimize(OnePass(events, now));
    state.counters["events"] = kEvents;
    state.counters["parents"] = kParents;
}
BENCHMARK(BM_ChildrenOnePassIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bluegray
