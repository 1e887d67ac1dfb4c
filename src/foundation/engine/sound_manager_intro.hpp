// The small sound player of the intro battle scene: the horses' march on a source for long sounds,
// and rifle and cannon shots picked at random on the effects source. Main thread only.
#pragma once

#include "foundation/engine/singleton.hpp"
#include "platform/audio/audio_source.hpp"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace bluegray {

class SoundManagerIntro : public ZOLT::Singleton<SoundManagerIntro> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    Weak<AudioSource> audioSourceSFX;
    Weak<AudioSource> audioSourceLongs;
    Clip horsesMarchSound;
    std::vector<Clip> rifleShots;
    std::vector<Clip> canonShots;
    float longsInitialVolume = 0;

    void PlayMarchSound();
    void StopMarchSound();
    void PlayRifleSound() { PlayRandom(rifleShots); }
    void PlayCannonSound() { PlayRandom(canonShots); }

    // The source of the random shot choice (tests fix it).
    void Seed(std::uint32_t seed) { random_.seed(seed); }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void PlayRandom(const std::vector<Clip>& clips);

    std::mt19937 random_{std::random_device{}()};
};

}  // namespace bluegray
