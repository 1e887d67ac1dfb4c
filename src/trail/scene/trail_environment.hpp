// The landscape the party walks through: strips of scenery that follow the trail camera each at
// its own share of the camera's movement and never run out (each keeps a copy on either side and,
// a strip width further, jumps and shows the next picture of its cycle), the road's colliders, the
// graves after a death, and the colour grade of the world for day, night and storm. One per trail
// scene, registered in the service locator while it exists; the strips reach it there.
//
// Points of attention:
// - Strips move only while the party object moves (`PartyMotion::IsMoving`): a standing party
//   leaves them standing even when the camera moves.
// - Two numberings: the list of strips is sorted by the strips' object names and a position in it
//   finds the road strip for graves (4); a strip's own `_layerIndex` picks its picture cycle and
//   marks the road (4) for colliders.
// - `UpdateMilesLeft` notifies even an unchanged value; each notification checks whether the
//   active event's scene object should come (its triggering mile in walk seconds ahead, within a
//   mile when a walk hour is longer than that). One object stands at a time: a new one removes
//   the last, and a strip carrying one stops wrapping. An event that comes already reached gets
//   its object at once.
// - A landmark event without a scene object of its own takes the generic one of event 2; the
//   first landmark (event 1) has none.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "trail/scene/event_assets.hpp"

namespace bluegray {
class SpriteRenderer;
}

namespace bluegray::ZOLT::Veldtrek {

class ParallaxLayer;
class UIComponentGrave;

// Whether the party object is moving now (its march sets it; the strips read it).
struct PartyMotion {
    static inline bool IsMoving = false;
};

struct LayerSprites {
    std::vector<std::string> Sprites;
};
// Layer number to its picture cycle.
using EnvironmentSprites = std::map<std::int32_t, LayerSprites>;
// A road picture to the template of its colliders.
using RoadColliders = std::map<std::string, Weak<SceneObject>>;

class TrailEnvironment : public Component {
  public:
    // The list position of the road strip, where graves stand.
    static constexpr std::size_t kRoadLayerPosition = 4;
    // The strip layer number of the road.
    static constexpr std::int32_t kRoadLayerIndex = 4;

    EnvironmentSprites _environmentSprites;
    RoadColliders _roadColliders;
    std::vector<Weak<UIComponentGrave>> _graves;

    ReactiveProperty<std::int32_t>& MilesLeftObservable() { return _milesLeft; }
    void UpdateMilesLeft(std::int32_t milesLeft);

    // The next picture of a strip's cycle after `spriteIndex`, and its index (wrapping to 0).
    std::pair<std::string, std::int32_t> GetLayerSpriteData(std::int32_t layerIndex,
                                                            std::int32_t spriteIndex) const;
    // A new copy of the picture's collider object under `parent`; none without one.
    SceneObject* GetRoadCollider(const std::string& picture, SceneObject& parent) const;
    void AddParallaxLayer(ParallaxLayer& layer);
    const std::vector<Weak<ParallaxLayer>>& ParallaxLayers() const { return _parallaxLayers; }
    // The left copy of the strip at list position `layer`; none when there is no such strip.
    SceneObject* GetEnvironmentLayer(std::size_t layer) const;
    // Which template pictures which event, on which strip (scene content).
    EventSceneDefinition _eventSceneDefinition;
    const EventSceneDefinition& GetEventSceneDefinition() const { return _eventSceneDefinition; }
    UIEventAsset* LastEventAsset() const { return _lastEventAsset.Get(); }
    bool HasEventAsset() const { return _lastEventAsset.Get() != nullptr; }
    // Places the active event's scene object once the party is within its triggering mile:
    // started for each notification of the miles left, it runs as a routine of the environment
    // (an addressable template loads first).
    void CheckForUpcomingEvent(std::int32_t milesLeft);
    // When the object of an event `milesLeft` miles ahead comes: 0 for now, the game seconds to
    // wait within this mile, or a negative value for not in this mile. The object comes
    // `triggeringSeconds` of walk before the party arrives (each mile is one walk hour of
    // `hourSeconds`), and at once at the event itself; without an hour length, only there.
    static double SecondsUntilInSight(std::int32_t triggeringSeconds, std::int32_t milesLeft,
                                      float hourSeconds);
    // The event's scene object fades and goes a second later; the storm, which only an event
    // brings, goes with it.
    void DestroyLastEventAsset();
    static constexpr std::int32_t kGenericLandmarkEventId = 2;

    // A grave of type `choiceId` on the road, a second later, under the party's last figure.
    void ShowGrave(std::int32_t choiceId);
    void ShowGraveO1() { ShowGrave(1); }
    void ShowGraveO2() { ShowGrave(2); }
    // Every grave on the road goes, each 5 s later.
    void RemoveGraves();

    // The figure a grave goes under: the party's last active character figure (none while the
    // party has none).
    static inline std::function<SceneObject*()> LastActiveFigure;

    // The scene's landscape: strips of scenery, the road, the grade and the environment service.
    static TrailEnvironment* Build();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Routine RunCheckForUpcomingEvent(std::int32_t milesLeft);
    Routine PlaceReachedEventWhenActive();
    Routine RunShowGrave(std::int32_t choiceId);
    Routine DestroyAfter(Weak<SceneObject> object, float seconds);

    ReactiveProperty<std::int32_t> _milesLeft{0};
    Subscription milesLeftChanged_;
    std::set<std::string> _instantiatedEventAssets;
    Weak<UIEventAsset> _lastEventAsset;
    std::vector<Weak<ParallaxLayer>> _parallaxLayers;
};

}  // namespace bluegray::ZOLT::Veldtrek
