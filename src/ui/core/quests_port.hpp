// What the shared interface needs of the quests subsystem: moving the chapter book on once the
// player has closed a chapter's rewards. Provided by the quests subsystem through the service
// locator (see provided_port.hpp); without it there is no chapter book. Main thread only.
#pragma once

namespace bluegray {

class QuestsPort {
public:
    virtual ~QuestsPort() = default;

    virtual void OnHideChapterRewardPopup() {}
};

}  // namespace bluegray
