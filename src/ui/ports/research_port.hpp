// What the shared interface needs of the research subsystem: how many research queues the player
// can use, and the college's window for a path to more research. Provided by the research subsystem;
// without it the player has the one queue every player starts with and no college opens. Main thread
// only.
#pragma once

namespace bluegray {

class ResearchPort {
  public:
    virtual ~ResearchPort() = default;

    // 1, or 2 with the second research queue.
    virtual int AvailableResearchesQueues() const { return 1; }
    // Hides every screen and shows the college's building window; false (nothing shown) when the
    // city has no college.
    virtual bool OpenCollegeWindow() { return false; }
};

}  // namespace bluegray
