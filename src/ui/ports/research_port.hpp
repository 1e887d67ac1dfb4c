// What the shared interface needs of the research subsystem: how many research queues the player
// can use, the college's window for a path to more research, and where its research tree shows a
// research (for a guide pointing at it). Provided by the research subsystem; without it the player
// has the one queue every player starts with, no college opens and no tree shows. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class ResearchPort {
  public:
    virtual ~ResearchPort() = default;

    // 1, or 2 with the second research queue.
    virtual int AvailableResearchesQueues() const { return 1; }
    // Hides every screen and shows the college's building window; false (nothing shown) when the
    // city has no college.
    virtual bool OpenCollegeWindow() { return false; }

    // The "/"-paths of the node of research `type` in the college's tree of `category`, of the
    // tree's scroll view and of the toggle group of the college's tabs, while the college's window
    // exists (all empty otherwise).
    struct CollegeTreePaths {
        std::string item;
        std::string scrollView;
        std::string tabs;
    };
    virtual CollegeTreePaths CollegeTreeItemPaths(std::int32_t /*category*/, std::int32_t /*type*/) const {
        return {};
    }
};

}  // namespace bluegray
