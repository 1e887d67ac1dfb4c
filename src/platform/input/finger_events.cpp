/*
 * Keeps one probe and three events for the whole process, each made on first use, so they are
 * ready whichever caller comes first.
 */
#include "platform/input/finger_events.hpp"

#include <utility>

namespace bluegray {
namespace {

struct ProbeSlot {
    const void* owner = nullptr;
    FingerEvents::Probe probe;
};

ProbeSlot& Slot() {
    static ProbeSlot slot;
    return slot;
}

}  // namespace

void FingerEvents::SetProbe(const void* owner, Probe probe) {
    Slot() = {owner, std::move(probe)};
}

void FingerEvents::ClearProbe(const void* owner) {
    // When another owner has set its probe since, a late clear from the earlier one must leave it
    // in place.
    if (Slot().owner == owner) Slot() = {};
}

SceneObject* FingerEvents::ProbeAt(Vector2 screenPoint) {
    return Slot().probe ? Slot().probe(screenPoint) : nullptr;
}

Event<Vector2>& FingerEvents::Down() {
    static Event<Vector2> event;
    return event;
}

Event<Vector2>& FingerEvents::Move() {
    static Event<Vector2> event;
    return event;
}

Event<Vector2>& FingerEvents::Up() {
    static Event<Vector2> event;
    return event;
}

}  // namespace bluegray
