// The player's research queues as the game model holds them (Game::ResearchTimers: queue 1 or 2 to
// its running timer or none) and the questions windows, the HUD and the requests ask of them.
//
// Points of attention:
// - Queue 2 exists while the perk "secondResearch" is active; a timer the model still holds in a
//   queue above the available count (the perk ran out) is not counted anywhere: the idle count
//   counts the available queues only and is never below 0, so a slot is never reported free while
//   none is.
// - A timer whose time has run out still holds its queue until the finish push frees it; only
//   IsResearchInProgress looks at the time left.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/game.hpp"

namespace bluegray::military {

class ResearchQueues {
  public:
    explicit ResearchQueues(Game& game) : game_(game) {}
    static ResearchQueues Of() { return ResearchQueues(Game::Instance()); }

    // 2 with the perk "secondResearch", else 1.
    std::int32_t AvailableResearchesQueues() const;
    std::int32_t GetIdleResearchQueuesCount() const;
    bool HasResearchSlotAvailable() const { return GetIdleResearchQueuesCount() != 0; }
    // The lowest available queue without a timer; 0 when every available queue holds one.
    std::int32_t GetEmptySlotIndex() const;
    // The available queue's timer with the least time left (the lower queue on a tie); none when idle.
    std::shared_ptr<ResearchTimer> GetFastestResearchTimer() const;
    bool IsResearchInProgress() const;
    // Expires the queue's timer and empties the queue; nothing for an empty queue or another index.
    void FreeResearchTimer(std::int32_t index);
    // The timer held in the queue, or none.
    std::shared_ptr<ResearchTimer> Timer(std::int32_t index) const;

  private:
    Game& game_;
};

}  // namespace bluegray::military
