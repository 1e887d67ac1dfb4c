/*
 * Seats opponents in the slots around a map object and times the shots of a shooting figure.
 * Registering turns the angle to the opponent into a nearest slot, searches outward for a place
 * and then registers back on the other side; unregistering mirrors this. The slots hold bare
 * pointers, so an object must leave its opponents' rings before it is destroyed. The projectile
 * helper works apart from the slots: it counts down timers in Update and fires when one runs out.
 */
#include "tutorial/intro/battle_slots.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/text/geometry_utils.hpp"

namespace bluegray::tutorial::intro {
namespace {

Vector3 SlotDirection(int slot) {
    const float radians = static_cast<float>(45 * slot) * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(radians), 0, std::cos(radians)};
}

// The search order around a slot: c, c-1, c+1, c-2, c+2, c-3, c+3.
constexpr int kOffsets[] = {0, -1, 1, -2, 2, -3, 3};

}  // namespace

// Empties this ring alone: no events, and the opponents keep their entries for this object.
void MapObjectCollisionHelper::Clear() {
    battleSlots.assign(slotsCount, PositionSlot{});
}

void MapObjectCollisionHelper::ClearListeners() {
    // Each call takes the front entry out, which ends the inner loop; sizes are read afresh
    // because event listeners run in between and may change the ring.
    for (std::size_t i = 0; i < battleSlots.size(); ++i)
        while (i < battleSlots.size() && !battleSlots[i].listeners.empty())
            UnRegisterCollisionObject(*battleSlots[i].listeners.front(), true);
    if (battleSlots.size() < static_cast<std::size_t>(slotsCount)) Clear();
}

int MapObjectCollisionHelper::NearestSlot(int a) {
    const int lower = a / 45;
    const int upper = (lower + 1) % slotsCount;
    // 350 lies 35 past slot 7 but 10 short of slot 0, so 0 wins; 22 stays at slot 0 and 23 goes to
    // 1.
    return (45 * upper - a + 360) % 360 < a % 45 ? upper : lower;
}

int MapObjectCollisionHelper::GetAvailableDirection(const MapObjectCollisionHelper& other) const {
    const int angle = zolt::ZOLT_Utils::GetDirectionXZ(localPosition, other.localPosition);
    const int c = NearestSlot(angle);
    for (const int offset : kOffsets) {
        const int slot = Wrap(c + offset);
        const auto& listeners = battleSlots[static_cast<std::size_t>(slot)].listeners;
        if (listeners.empty() || listeners.front() == &other) return slot;
    }
    return -1;
}

bool MapObjectCollisionHelper::RemoveListener(const MapObjectCollisionHelper& other) {
    for (PositionSlot& slot : battleSlots) {
        const auto it = std::find(slot.listeners.begin(), slot.listeners.end(), &other);
        if (it != slot.listeners.end()) {
            slot.listeners.erase(it);
            return true;
        }
    }
    return false;
}

void MapObjectCollisionHelper::RegisterCollisionObject(MapObjectCollisionHelper& other) {
    const int d = GetAvailableDirection(other);
    const bool had = HasRegisteredObject(other);
    if (had) RemoveListener(other);
    if (d == -1) return;
    battleSlots[static_cast<std::size_t>(d)].listeners.push_back(&other);
    // An opponent already known only changes slot, and this ends the mutual calls: A registers B,
    // B registers A, and A, finding B present, stops here.
    if (had) return;
    for (const auto& listener : onRegister) listener(other);
    other.RegisterCollisionObject(*this);
}

void MapObjectCollisionHelper::UnRegisterCollisionObject(MapObjectCollisionHelper& other, bool callEvent) {
    // The entry goes before the events and the call back, so the mutual calls end once neither
    // side holds the other.
    if (!RemoveListener(other)) return;
    if (!callEvent) return;
    for (const auto& listener : onUnregister) listener(other);
    if (other.HasRegisteredObject(*this)) other.UnRegisterCollisionObject(*this, true);
}

void MapObjectCollisionHelper::CheckRegisteredObjectsDirection(MapObjectCollisionHelper& other) {
    if (!HasRegisteredObject(other)) return;
    // For a registered opponent the result is -1 only when it sits opposite the new direction and
    // others hold the seven slots searched; it then loses its place.
    const int d = GetAvailableDirection(other);
    RemoveListener(other);
    if (d != -1) battleSlots[static_cast<std::size_t>(d)].listeners.push_back(&other);
}

bool MapObjectCollisionHelper::HasAnyRegisteredObject() const {
    return std::any_of(battleSlots.begin(), battleSlots.end(),
                       [](const PositionSlot& slot) { return !slot.listeners.empty(); });
}

bool MapObjectCollisionHelper::HasRegisteredObject(const MapObjectCollisionHelper& other) const {
    return std::any_of(battleSlots.begin(), battleSlots.end(), [&other](const PositionSlot& slot) {
        return std::find(slot.listeners.begin(), slot.listeners.end(), &other) != slot.listeners.end();
    });
}

// With slots 0 and 7 taken, 0 gives 1. A search without success gives dir back, so the result
// alone does not prove the slot free.
int MapObjectCollisionHelper::GetClosestFreeDir(int dir) const {
    if (dir < 0 || dir >= slotsCount) return dir;
    for (const int offset : kOffsets) {
        const int slot = Wrap(dir + offset);
        if (battleSlots[static_cast<std::size_t>(slot)].listeners.empty()) return slot;
    }
    return dir;
}

// The two circles just touch there: radii 0.5 and 0.5 put slot 2 one unit along +x.
Vector3 MapObjectCollisionHelper::GetTargetSafePositon(int dir, float otherRadius) const {
    return localPosition + SlotDirection(dir) * (radius + otherRadius);
}

Vector3 MapObjectCollisionHelper::GetTargetSafePositon(const MapObjectCollisionHelper& other) const {
    for (std::size_t i = 0; i < battleSlots.size(); ++i) {
        const auto& listeners = battleSlots[i].listeners;
        if (std::find(listeners.begin(), listeners.end(), &other) != listeners.end())
            return GetTargetSafePositon(static_cast<int>(i), other.radius);
    }
    return {};
}

// The first occupied slot counting from 0 decides, not the nearest opponent.
MapObjectCollisionHelper* MapObjectCollisionHelper::GetTargetForBattle() const {
    for (const PositionSlot& slot : battleSlots)
        if (!slot.listeners.empty()) return slot.listeners.front();
    return nullptr;
}

Vector3 MapObjectCollisionHelper::GetPointInRange(Vector3 startPos, float addDistance) const {
    return GetPointInRangeFromPosition(worldPosition, startPos, addDistance);
}

Vector3 MapObjectCollisionHelper::GetPointInRangeFromPosition(Vector3 crtPos, Vector3 targetPos,
                                                              float addDistance) const {
    const Vector3 delta = targetPos - crtPos;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    if (length <= 0) return crtPos;
    // The distance depends on radius and addDistance alone: with 0.5 and 0.5 a target 4 away is
    // scaled by 1/4, and one 0.5 away is passed by half a unit.
    return crtPos + delta * ((radius + addDistance) / length);
}

// ---- MapObjectProjectileHelper ----

MapObjectProjectileHelper::MapObjectProjectileHelper(MapObject& parent, IntroRandom& random,
                                                     ShotListener onShot)
    : parentObj(&parent), random_(&random), onShot_(std::move(onShot)) {
    StopProjectile();
}

void MapObjectProjectileHelper::StopProjectile() {
    routines_.clear();
    ProjectileRootClose.active = false;
    ProjectileRootFar.active = false;
}

void MapObjectProjectileHelper::StartProjectile() {
    if (!parentObj->CanSpawnProjectile) return;
    // The first shot comes after 0 to maxDuration seconds, without the minimum that later gaps
    // keep.
    routines_.push_back(random_->Range(0.0f, maxDuration));
}

void MapObjectProjectileHelper::Fire() {
    EffectStub& effect = ProjectileRoot();
    if (onShot_) onShot_(effect.startLifetime);
    effect.active = false;
    effect.yRotation = static_cast<float>(parentObj->CurrentOrientation);
    effect.active = true;
    ++effect.plays;
}

void MapObjectProjectileHelper::Update(float dt) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        routines_[i] -= dt;
        // A long frame can owe several shots. The size is checked again because the shot listener
        // may stop the projectile and empty the list.
        while (i < routines_.size() && routines_[i] <= 0) {
            Fire();
            // Adding keeps the overshoot: at -0.2 a gap of 3 leaves 2.8. The gaps must be above 0
            // for the loop to end.
            if (i < routines_.size()) routines_[i] += random_->Range(minDuration, maxDuration);
        }
    }
}

}  // namespace bluegray::tutorial::intro
