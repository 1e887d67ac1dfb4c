// The last two parts of the intro battle: eight battle slots around an object, one per compass
// direction (slot i faces 45 x i degrees, 0 towards +z, 90 towards +x), in which opponents register
// mutually; and the projectile helper of a shooting figure, which fires its effect at random
// intervals while the figure fights and reports each shot with the effect's start lifetime.
// Headless: the effects are stubs, the routines count down on the frame time. Main thread only.
//
// Points of attention:
// - The nearest slot keeps up to 22 degrees past its direction; the search tries c, c-1, c+1, c-2,
//   c+2, c-3, c+3 and never the opposite slot. A full ring refuses (-1) and drops an earlier
//   registration of the same opponent.
// - A second StartProjectile without a stop runs a second routine beside the first.
// - Coinciding points in GetPointInRangeFromPosition have no direction: the start point is returned.
#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/geometry.hpp"
#include "tutorial/intro/intro_random.hpp"
#include "tutorial/intro/map_objects.hpp"

namespace bluegray::tutorial::intro {

class MapObjectCollisionHelper {
  public:
    static constexpr int slotsCount = 8;
    struct PositionSlot {
        std::vector<MapObjectCollisionHelper*> listeners;
    };
    using MapObjectCollisionHelperEvent = std::function<void(MapObjectCollisionHelper&)>;

    MapObjectCollisionHelper() { Clear(); }
    // The component's disable: every slot emptied mutually, with events.
    void OnDisable() { ClearListeners(); }

    void Clear();
    void ClearListeners();
    void RegisterCollisionObject(MapObjectCollisionHelper& other);
    void UnRegisterCollisionObject(MapObjectCollisionHelper& other, bool callEvent);
    void CheckRegisteredObjectsDirection(MapObjectCollisionHelper& other);
    bool HasAnyRegisteredObject() const;
    bool HasRegisteredObject(const MapObjectCollisionHelper& other) const;
    int GetAvailableDirection(const MapObjectCollisionHelper& other) const;
    int GetClosestFreeDir(int dir) const;
    Vector3 GetTargetSafePositon(int dir, float radius) const;
    Vector3 GetTargetSafePositon(const MapObjectCollisionHelper& other) const;
    MapObjectCollisionHelper* GetTargetForBattle() const;
    Vector3 GetPointInRange(Vector3 startPos, float addDistance) const;
    Vector3 GetPointInRangeFromPosition(Vector3 crtPos, Vector3 targetPos, float addDistance) const;

    // The nearest slot to a compass angle (0..359).
    static int NearestSlot(int angle);
    const std::vector<PositionSlot>& Slots() const { return battleSlots; }

    std::vector<PositionSlot> battleSlots;
    std::vector<MapObjectCollisionHelperEvent> onRegister;
    std::vector<MapObjectCollisionHelperEvent> onUnregister;
    float radius = 0.5f;
    Vector3 localPosition;
    // The world position (the intro map root has no offset, so it is the local one unless set).
    Vector3 worldPosition;

  private:
    bool RemoveListener(const MapObjectCollisionHelper& other);
    static int Wrap(int index) { return ((index % slotsCount) + slotsCount) % slotsCount; }
};

// A particle effect as the battle reads it: start lifetime, active, turn about the vertical axis.
struct EffectStub {
    float startLifetime = 0.5f;
    bool active = false;
    float yRotation = 0;
    int plays = 0;
};

class MapObjectProjectileHelper {
  public:
    using ShotListener = std::function<void(float startLifetime)>;

    MapObjectProjectileHelper(MapObject& parent, IntroRandom& random, ShotListener onShot);

    void StartProjectile();
    void StopProjectile();
    // Advances every running routine by the frame time; nothing once the figure's object is gone.
    void Update(float dt);
    EffectStub& ProjectileRoot() { return parentObj->IsFar ? ProjectileRootFar : ProjectileRootClose; }
    MapObject& Parent() const { return *parentObj; }
    int RunningRoutines() const { return static_cast<int>(routines_.size()); }

    EffectStub ProjectileRootClose;
    EffectStub ProjectileRootFar{1.0f, false, 0, 0};
    float minDuration = 2;
    float maxDuration = 6;

  private:
    void Fire();
    MapObject* parentObj;
    IntroRandom* random_;
    ShotListener onShot_;
    std::vector<float> routines_;  // seconds left until each routine's next shot
};

}  // namespace bluegray::tutorial::intro
