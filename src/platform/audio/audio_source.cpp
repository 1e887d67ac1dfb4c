/*
 * Stands in for sound and haptics by keeping flags and appending to shared recorders. Play and
 * PlayOneShot first pass CanPlay, while Stop does not, so it still works when OnDisable calls it.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

#include <algorithm>

namespace bluegray {

AudioRecorder& AudioRecorder::Instance() {
    static AudioRecorder recorder;
    return recorder;
}

std::vector<std::string> AudioRecorder::Clips(Kind kind) const {
    std::vector<std::string> clips;
    for (const Entry& entry : entries_) {
        if (entry.kind == kind) clips.push_back(entry.clip);
    }
    return clips;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    log::Debug("audio source {}: {} ignored, the source is disabled", Object().Name(), what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // A source without a clip is recorded with an empty clip name but does not count as playing.
    // The flag stays set until Stop or a later Play changes it; the clip's length plays no part.
    playing_ = clip != nullptr;
    AudioRecorder::Instance().Add(
        {AudioRecorder::Kind::Play, Object().Name(), clip ? clip->name : std::string(), volume_});
}

void AudioSource::Stop() {
    // Remembered before the flags are cleared, so a second Stop in a row, or disabling a silent
    // source, records nothing.
    const bool was = playing_ || oneShots_;
    playing_ = false;
    oneShots_ = false;
    if (was) AudioRecorder::Instance().Add({AudioRecorder::Kind::Stop, Object().Name(), {}, volume_});
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot) {
    if (oneShot == nullptr || !CanPlay("PlayOneShot")) return;
    oneShots_ = true;
    AudioRecorder::Instance().Add(
        {AudioRecorder::Kind::PlayOneShot, Object().Name(), oneShot->name, volume_});
}

void AudioSource::OnDisable() {
    Stop();
}

HapticsPlayer& HapticsPlayer::Instance() {
    static HapticsPlayer player;
    return player;
}

void HapticsPlayer::Play(Pattern pattern) {
    // Patterns asked for while disabled are dropped, not kept for later.
    if (enabled_) played_.push_back(pattern);
}

}  // namespace bluegray
