// The trail's landmarks: the handler that loads a landmark's picture (its template, by the address
// "{id}/Landmark.prefab" of the addressable catalogue) under itself when the party reaches it, the
// trigger on the way into a landmark that the oxen walk into, what every landmark picture shares
// (the rewards step, the party's stat numbers) and the animations its choices play.
//
// Points of attention:
// - One load per landmark at a time: a second request while the first loads or arrives loads
//   nothing; the arrival's rewards step clears the pending ids, a failed load its own id (logged
//   "Failed to load asset {id}/Landmark.prefab"), so a later request tries again.
// - A landmark whose rewards were claimed opens no rewards modal.
// - The stat numbers over the landmark stay while the outcome overlay shows an outcome.
// - A landmark event that comes already reached (the trail read again after a restart) opens its
//   picture again, a frame later.
// - The handler is registered in the service locator while it exists. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "trail/model/trail_records.hpp"
#include "trail/party/floating_number.hpp"

namespace bluegray::ZOLT::Veldtrek {

class ActiveEvent;
class LandmarkAsset;

// What the catalogue holds at a template's address: how to build the template under a parent.
struct SceneTemplate {
    std::function<SceneObject*(SceneObject& parent)> build;
};

class LandmarkHandler : public Component {
  public:
    static std::string Address(std::int32_t landmarkId) {
        return std::to_string(landmarkId) + "/Landmark.prefab";
    }

    LandmarkAsset* ActiveLandmarkAsset() const { return active_.Get(); }
    void SetActiveLandmarkAsset(LandmarkAsset* asset) { active_ = Weak<LandmarkAsset>(asset); }
    // Starts loading the template of the landmark event `landmarkId`; its arrival follows.
    void GetLandmarkAsset(std::int32_t landmarkId);
    void ClearLandmarkAssets() { _loadingLandmarks.clear(); }
    // Releases the last template loaded (the instance goes and its load is given back).
    void UnloadLandmarkAsset();
    bool IsLoading(std::int32_t landmarkId) const { return _loadingLandmarks.count(landmarkId) != 0; }
    SceneObject* LastInstantiatedLandmark() const { return _lastInstantiatedLandmark.Get(); }

    // The scene's handler, with the templates of the trail's landmarks in the catalogue.
    static LandmarkHandler* Build();
    // The catalogue's templates of the landmarks 2, 3, 4 and 9 (registered once).
    static void RegisterTemplates();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Loaded(std::int32_t landmarkId, AssetLoad& load);
    Routine GetLandmarkAssetNextFrame(std::int32_t landmarkId);

    Weak<LandmarkAsset> active_;
    Weak<SceneObject> _lastInstantiatedLandmark;
    AssetLoadHandle lastLoad_;
    AssetLoadHandle lastLoadPending_;
    std::map<std::int32_t, bool> _loadingLandmarks;
};

// On the way into a landmark: the oxen in it start the landmark of the active event once the party
// has reached it.
class LandmarkTrigger : public Component {
  public:
    static constexpr const char* kOxTag = "Ox";

  protected:
    void Update() override;

  private:
    Routine Reached();
    const ActiveEvent* startedFor_ = nullptr;
};

// A landmark's choice animation: started, it runs by itself; the landmark polls IsPlaying.
class LandmarkAnimation : public Component {
  public:
    virtual void Play(bool hideOnPlayEnd) = 0;
    virtual bool IsPlaying() const = 0;
};

// A clip of the choice's outcome, played at twice its speed; it holds its last frame.
class LandmarkEventAnimation : public LandmarkAnimation {
  public:
    float _clipLength = 2;
    void Play(bool hideOnPlayEnd) override;
    bool IsPlaying() const override { return time_ < length_; }

  protected:
    void Update() override;

  private:
    float time_ = 0;
    float length_ = 0;
};

// The party's figures at a landmark: the living members shown for `_animationDuration` seconds.
class LandmarkCharactersAnimation : public LandmarkAnimation {
  public:
    std::vector<Weak<SceneObject>> _characters;
    float _animationDuration = 4;

    void Play(bool hideOnPlayEnd) override;
    bool IsPlaying() const override { return isPlaying_; }
    void FadeHideCharacters();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void DisableCharacters();
    Subscription _timerObservable;
    bool isPlaying_ = false;
};

class LandmarkAsset : public Component {
  public:
    std::optional<FloatingNumber::Look> _damageNumber = FloatingNumber::Look{};
    Weak<SceneObject> _rewardsModal;

    // The arrival; the base is the rewards step (the modal unless the rewards were claimed).
    virtual Routine EnterLandmark();
    virtual void ExitLandmark() = 0;
    // The chosen outcome's animation; the base waits one frame.
    virtual Routine WaitForOutcome(std::int32_t choiceId);
    // Opens the rewards modal on the landmark of the trail's trigger mile, not claimed.
    Routine ShowRewardsModal();
    // Floats each change that is not 0 over the landmark and punches the header's food or money.
    void UpdatePartyStats(const std::vector<std::pair<std::string, std::int32_t>>& stats);
    // The landmark of this picture: the one at the landmark event's trigger mile minus 1.
    std::optional<VeldtrekLandmark> Landmark() const;

  private:
    Routine ShowStatNumber(std::string key, std::int32_t value);
    Routine KeepWhileOutcomeShows(Weak<FloatingNumber> number);
};

}  // namespace bluegray::ZOLT::Veldtrek
