// What the list headers ask of the event rankings modal: claiming a leaderboard's reward from the
// claim button of a ranking header. Provided by the events subsystem; without it there is no
// leaderboard to claim and a press only logs. Main thread only.
#pragma once

#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

class SceneObject;

class EventRankingsPort {
  public:
    virtual ~EventRankingsPort() = default;
    // UIModalEventRankings::ClaimEventLeaderBoard: `button` is the claim button's scene object.
    virtual void ClaimEventLeaderBoard(const std::string& kvkScope, SceneObject* /*button*/) {
        log::Info("[ui] no event rankings to claim the {} reward from", kvkScope);
    }
};

}  // namespace bluegray
