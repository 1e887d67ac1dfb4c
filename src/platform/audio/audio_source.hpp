// The engine's audio, headless: clips are names with a length, an audio source is a component that
// "plays" by recording what it was asked to play, and the haptics player records its patterns.
// Tests read the recorders to learn what the player would have heard and felt. Main thread only.
//
// Points of attention:
// - As with the engine's audio, a source that is disabled (or on an inactive object) plays nothing:
//   Play and PlayOneShot are then ignored and only logged at debug level.
// - Volume is kept within 0 to 1, so fades that step past either end stop at the end.
// - Disabling a source stops what it plays, as the engine does.
#pragma once

#include "platform/scene/component.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bluegray {

struct AudioClip {
    std::string name;
    double length = 0;  // seconds
};

// What the audio sources were asked to do, in order.
class AudioRecorder {
  public:
    enum class Kind { Play, PlayOneShot, Stop };
    struct Entry {
        Kind kind;
        std::string source;  // the source's object name
        std::string clip;    // empty for Stop
        float volume;        // the source's volume at the call
    };

    static AudioRecorder& Instance();

    void Add(Entry entry) { entries_.push_back(std::move(entry)); }
    const std::vector<Entry>& Entries() const { return entries_; }
    // The clip names of the entries of one kind, in order.
    std::vector<std::string> Clips(Kind kind) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
};

class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsPlaying() const { return playing_; }

    // Plays `clip` from the start (the source's own clip).
    void Play();
    // Stops the clip and the one-shots (recorded when anything was sounding).
    void Stop();
    // Plays `oneShot` once beside whatever the source plays.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot);

  protected:
    void OnDisable() override;

  private:
    bool CanPlay(const char* what) const;

    float volume_ = 1.0f;
    bool playing_ = false;
    bool oneShots_ = false;  // one-shots were played since the last stop
};

// The platform's haptic feedback: one global enabled flag; with it off nothing is played.
class HapticsPlayer {
  public:
    enum class Pattern { Selection, Failure, Success, LightImpact };

    static HapticsPlayer& Instance();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void Play(Pattern pattern);

    const std::vector<Pattern>& Played() const { return played_; }
    void Clear() { played_.clear(); }

  private:
    bool enabled_ = true;
    std::vector<Pattern> played_;
};

}  // namespace bluegray
