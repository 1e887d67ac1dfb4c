// What the troop operations tell the new-player tutorial: a training has finished
// (GameTutorial::SendEventForOnFinishTrainTimer, the tutorial's event "CloseSpeedupModalEvent"),
// sent only while the tutorial is active. Provided by the tutorial subsystem; without it there is
// no tutorial to tell. Main thread only.
#pragma once

namespace bluegray::military {

class MilitaryTutorialPort {
  public:
    virtual ~MilitaryTutorialPort() = default;

    virtual bool IsGameTutorialActive() const { return false; }
    virtual void SendEventForOnFinishTrainTimer() {}
};

}  // namespace bluegray::military
