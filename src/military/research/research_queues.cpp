/*
 * Answers questions about research queues by probing the model's timer map at indexes 1 up to the
 * available count. That count is asked of the perk port on each call and nothing is cached, so
 * answers follow a perk change at once. Timer folds a missing map entry and a null pointer into
 * one empty result, and the counting and searching methods rest on it.
 */
#include "military/research/research_queues.hpp"

#include <algorithm>

#include "foundation/engine/ports.hpp"
#include "military/ports/military_store_port.hpp"

namespace bluegray::military {

std::int32_t ResearchQueues::AvailableResearchesQueues() const {
    return Ports::Get<MilitaryStorePort>().IsPerkAvailable("secondResearch") ? 2 : 1;
}

std::shared_ptr<ResearchTimer> ResearchQueues::Timer(std::int32_t index) const {
    const auto found = game_.ResearchTimers.find(index);
    return found == game_.ResearchTimers.end() ? nullptr : found->second;
}

// With two queues available and a timer in queue 1, busy is 1 and the answer is 1.
std::int32_t ResearchQueues::GetIdleResearchQueuesCount() const {
    const std::int32_t available = AvailableResearchesQueues();
    std::int32_t busy = 0;
    for (std::int32_t index = 1; index <= available; ++index) {
        if (Timer(index)) ++busy;
    }
    return std::max(available - busy, 0);
}

std::int32_t ResearchQueues::GetEmptySlotIndex() const {
    const std::int32_t available = AvailableResearchesQueues();
    for (std::int32_t index = 1; index <= available; ++index) {
        if (!Timer(index)) return index;
    }
    return 0;
}

std::shared_ptr<ResearchTimer> ResearchQueues::GetFastestResearchTimer() const {
    std::shared_ptr<ResearchTimer> fastest;
    std::int32_t fastestLeft = 0;
    const std::int32_t available = AvailableResearchesQueues();
    for (std::int32_t index = 1; index <= available; ++index) {
        std::shared_ptr<ResearchTimer> timer = Timer(index);
        if (!timer) continue;
        const std::int32_t left = timer->TimeLeft();
        // The test for no timer yet must come first: fastestLeft starts at 0, which no positive
        // time would beat. With 300 left in queue 1 and 120 in queue 2, queue 2 wins.
        if (!fastest || left < fastestLeft) {
            fastest = std::move(timer);
            fastestLeft = left;
        }
    }
    return fastest;
}

bool ResearchQueues::IsResearchInProgress() const {
    const std::int32_t available = AvailableResearchesQueues();
    for (std::int32_t index = 1; index <= available; ++index) {
        if (const auto timer = Timer(index); timer && timer->TimeLeft() > 0) return true;
    }
    return false;
}

// The index is not held against the available count, so a timer left in queue 2 after the perk
// ended can still be freed.
void ResearchQueues::FreeResearchTimer(std::int32_t index) {
    const auto found = game_.ResearchTimers.find(index);
    if (found == game_.ResearchTimers.end() || !found->second) return;
    // Expire before letting go, as others may share this timer. The map entry stays with a null
    // pointer, which Timer reports like a missing one.
    found->second->ExpireTimer();
    found->second = nullptr;
}

}  // namespace bluegray::military
