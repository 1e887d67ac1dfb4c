// Video playback, a platform service: a clip is prepared, then played to its end, with the
// playback time and the end-of-clip notice. This platform has no video decoder: the stand-in
// "plays" a clip of the given length in game time, frame by frame, and draws nothing. Tests cue it
// (preparation that takes frames or never ends, an end at once). Main thread only.
//
// Points of attention:
// - Preparation ends on a later frame, never inside Prepare, as on a device.
// - The end-of-clip notice fires once per playback; playback stops there.
// - Every call is recorded in `calls` for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

class VideoPlayer : public Component {
  public:
    std::shared_ptr<VideoClip> clip;
    Event<> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;

    // Stand-in cues: frames until preparation ends, or never.
    int prepareFrames = 1;
    bool neverPrepares = false;
    std::vector<std::string> calls;

    void Prepare();
    bool IsPrepared() const { return prepared_; }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds played of the clip.
    double time() const { return time_; }
    // Ends the playback now, as the clip's last frame would.
    void FinishNow();

  protected:
    void Update() override;

  private:
    void ReachEnd();

    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    int framesPrepared_ = 0;
    double time_ = 0;
};

}  // namespace bluegray
