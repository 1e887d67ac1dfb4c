// The event system of the canvas interface: the selected object, pointer presses, drags, submit and
// cancel, and the hit testers (raycasters) that find what a pointer touches.
//
// Points of attention:
// - Pointer events go to the topmost hit: raycasters are ordered by their sort priority, then their
//   render priority, then the sorting order of their canvas (highest first); within one raycaster the
//   last drawn graphic (later in the tree) wins. Equal keys keep the order the raycasters were enabled in.
// - A pointer, submit or cancel event is handled by the first object at or above the target that has a
//   handler for it; an object that handles nothing lets the event pass up to its parent.
// - A click is delivered only when the press and the release land on the same handler.
// - Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

struct PointerEventData {
    Vector2 position;                // screen point
    Vector2 pressPosition;           // where the press began
    Vector2 delta;                   // movement since the last drag event
    Weak<SceneObject> pointerPress;  // the object whose handler took the press
    Weak<SceneObject> pointerDrag;
    Weak<SceneObject> hit;  // the object under the pointer
    bool used = false;
};

// Handler interfaces; a component implements those it answers.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(PointerEventData& e) = 0;
};
struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(PointerEventData& e) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

struct RaycastResult {
    Weak<SceneObject> object;
    int sortingOrder = 0;
    int depth = 0;         // draw order within its raycaster, higher is drawn later (on top)
    int sortingLayer = 0;  // the canvas's sorting layer: a higher one is drawn over every lower one
};

// A hit tester. The canvas one (GraphicRaycaster) tests the graphics of its canvas; other parts plug
// in their own by deriving and enabling it.
class Raycaster : public Component {
  public:
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }
    virtual int SortingOrder() const { return 0; }
    // Appends the hits at `screenPoint`, topmost first.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Tests the graphics of the canvas on its object (nested canvases without their own raycaster included).
class GraphicRaycaster : public Raycaster {
  public:
    int SortingOrder() const override;
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const override;
};

class EventSystem : public Component {
  public:
    // Which input module drives selection: touch clears selections that keyboard and gamepad keep.
    enum class InputModule { Touch, Standalone };

    // The event system of the running scene (the last one enabled), or none.
    static EventSystem* current();

    InputModule currentInputModule = InputModule::Touch;

    SceneObject* currentSelectedSceneObject() const { return selected_.Get(); }
    void SetSelectedSceneObject(SceneObject* object);

    // Every hit at `screenPoint`, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // A player's pointer: press, optional movement, release.
    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    bool IsPointerDown() const { return pointerDown_; }

    // The keys: submit and cancel go to the selected object.
    void Submit();
    void Cancel();

    // The first enabled component of interface `T` on `object` itself.
    template <typename T>
    static T* FirstOn(const SceneObject& object) {
        for (T* handler : object.GetComponents<T>()) {
            const auto* component = dynamic_cast<const Component*>(handler);
            if (component && component->IsActiveAndEnabled()) return handler;
        }
        return nullptr;
    }
    // The first object at or above `object` with an enabled component of interface `T`: that
    // component, with the object in `owner`.
    template <typename T>
    static T* HandlerFor(SceneObject* object, SceneObject** owner = nullptr) {
        for (SceneObject* at = object; at; at = at->Parent()) {
            if (T* handler = FirstOn<T>(*at)) {
                if (owner) *owner = at;
                return handler;
            }
        }
        if (owner) *owner = nullptr;
        return nullptr;
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Raycaster;
    static std::vector<Weak<Raycaster>>& Raycasters();

    Weak<SceneObject> selected_;
    PointerEventData pointer_;
    Weak<SceneObject> pressClick_;  // the click handler's object under the press
    bool pointerDown_ = false;
    bool dragging_ = false;
};

}  // namespace bluegray
