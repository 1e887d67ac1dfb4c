/*
 * Steps a clip through preparing, prepared and playing, driven by Update once per frame. Play is
 * refused until preparation has ended, and both the clip's natural end and FinishNow go through
 * ReachEnd.
 */
#include "platform/standins/video_player.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray {

void VideoPlayer::Prepare() {
    calls.push_back("prepare");
    if (!clip) {
        log::Warn("video: nothing to prepare");
        return;
    }
    prepared_ = false;
    preparing_ = true;
    framesPrepared_ = 0;
}

void VideoPlayer::Play() {
    calls.push_back("play");
    if (!prepared_) {
        log::Warn("video: play before the clip is prepared");
        return;
    }
    playing_ = true;
}

void VideoPlayer::Stop() {
    calls.push_back("stop");
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::FinishNow() {
    if (!playing_) return;
    ReachEnd();
}

void VideoPlayer::ReachEnd() {
    // Cleared before the notice, so a listener may call Play again from inside it.
    playing_ = false;
    if (clip) time_ = clip->length;
    loopPointReached.Invoke(*this);
}

void VideoPlayer::Update() {
    // The cues are read here, so a test may set them in the frame Prepare was called.
    if (preparing_ && !neverPrepares && ++framesPrepared_ >= prepareFrames) {
        preparing_ = false;
        prepared_ = true;
        prepareCompleted.Invoke();
    }
    // A listener that calls Play from prepareCompleted gets its first step in this same frame.
    if (playing_ && clip) {
        // With a length of 2.0 and frames of 0.75, the third step gives 2.25, and ReachEnd sets
        // the time back to 2.0.
        time_ += Engine::Current().DeltaTime();
        if (time_ >= clip->length) ReachEnd();
    }
}

}  // namespace bluegray
