/*
 * Plays the intro sounds through two weakly held sources; a call does nothing when its source is
 * gone, and disabling the component silences the march.
 */
#include "foundation/engine/sound_manager_intro.hpp"

namespace bluegray {

void SoundManagerIntro::Awake() {
    ZOLT::Singleton<SoundManagerIntro>::Awake();
    if (AudioSource* longs = audioSourceLongs.Get()) longsInitialVolume = longs->Volume();
}

void SoundManagerIntro::OnDisable() {
    StopMarchSound();
}

void SoundManagerIntro::PlayMarchSound() {
    if (AudioSource* longs = audioSourceLongs.Get()) longs->PlayOneShot(horsesMarchSound);
}

void SoundManagerIntro::StopMarchSound() {
    if (AudioSource* longs = audioSourceLongs.Get()) longs->Stop();
}

void SoundManagerIntro::PlayRandom(const std::vector<Clip>& clips) {
    AudioSource* sfx = audioSourceSFX.Get();
    if (sfx == nullptr || clips.empty()) return;
    // Both bounds are inclusive, hence the - 1; on an empty list it would wrap to the largest
    // size_t, so the check above must stay first.
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    sfx->PlayOneShot(clips[pick(random_)]);
}

}  // namespace bluegray
