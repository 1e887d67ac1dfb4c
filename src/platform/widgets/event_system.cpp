/*
 * Turns pointer positions and key presses into calls on component handlers. Raycasters list
 * themselves while enabled, and RaycastAll merges their hits into one topmost-first order.
 * PointerDown records who took the press, who may take the click and who may take a drag;
 * PointerMove and PointerUp work from that record and do nothing without a press. Handlers can
 * destroy objects or change the selection, so targets are kept as weak references and read again
 * between calls. Submit and Cancel skip the hit test and use the selected object.
 */
#include "platform/widgets/event_system.hpp"

#include <algorithm>
#include <optional>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/player_action.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {
// How far a pressed pointer moves before the press becomes a drag, in pixels.
constexpr float kDragThreshold = 10;

Weak<EventSystem>& CurrentSystem() {
    static Weak<EventSystem> system;
    return system;
}

// A mask keeps a touch outside its rectangle from its children, as it keeps them from the screen
// there: a row scrolled out of a list takes no touch meant for what lies over it.
bool MaskClips(const SceneObject& object, Vector2 point) {
    const Mask* mask = object.GetComponent<Mask>();
    const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
    // A disabled mask clips nothing, and neither does one on an object without a RectTransform.
    if ((mask == nullptr || !mask->Enabled()) && (rectMask == nullptr || !rectMask->Enabled())) return false;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    const Canvas* canvas = Canvas::Of(object);
    const std::optional<Vector3> world =
        canvas ? canvas->ScreenToWorld(point) : std::optional<Vector3>(Vector3{point.x, point.y, 0});
    // A point the canvas can't map to the world counts as clipped. Without a canvas the screen
    // point itself serves as the world point.
    return !world || !rect->ContainsWorldPoint(*world);
}

// Pre-order walk, the draw order: a parent is drawn before its children, earlier siblings first.
void CollectHits(const SceneObject& object, const Canvas& home, Vector2 point, int& depth,
                 std::vector<RaycastResult>& hits) {
    if (!object.ActiveSelf()) return;
    // The home canvas is exempt, or the walk would stop at its own root. A nested canvas with an
    // enabled raycaster is skipped with its whole subtree, since its graphics would otherwise be
    // reported twice.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested != &home) {
        if (!nested->Enabled()) return;
        const GraphicRaycaster* own = object.GetComponent<GraphicRaycaster>();
        if (own && own->Enabled()) return;  // that canvas answers for itself
    }
    // Passed by reference, so the count runs on across siblings and subtrees and no two objects of
    // one walk share a depth.
    ++depth;
    if (const Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->Raycast(point)) {
        const Canvas* canvas = Canvas::Of(object);
        hits.push_back({Weak<SceneObject>(const_cast<SceneObject*>(&object)),
                        canvas ? canvas->EffectiveSortingOrder() : 0, depth,
                        canvas ? canvas->EffectiveSortingLayer() : 0});
    }
    // Checked after the object's own graphic, so a mask limits its descendants but not itself.
    if (MaskClips(object, point)) return;
    for (const SceneObject* child : object.Children()) CollectHits(*child, home, point, depth, hits);
}
}  // namespace

std::vector<Weak<Raycaster>>& EventSystem::Raycasters() {
    static std::vector<Weak<Raycaster>> raycasters;
    return raycasters;
}

void Raycaster::OnEnable() {
    auto& list = EventSystem::Raycasters();
    // Removing the old entry first keeps the list free of duplicates and moves a re-enabled
    // raycaster to the end; RaycastAll uses that position as its last tie-break. Expired entries
    // go at the same time.
    std::erase_if(list, [this](const Weak<Raycaster>& r) { return !r || r.Get() == this; });
    list.emplace_back(this);
}

void Raycaster::OnDisable() {
    std::erase_if(EventSystem::Raycasters(),
                  [this](const Weak<Raycaster>& r) { return !r || r.Get() == this; });
}

int GraphicRaycaster::SortingOrder() const {
    const Canvas* canvas = Canvas::Of(Object());
    return canvas ? canvas->EffectiveSortingOrder() : 0;
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const {
    const Canvas* canvas = Object().GetComponent<Canvas>();
    if (!canvas || !canvas->IsDrawn()) return;
    std::vector<RaycastResult> own;
    int depth = 0;
    CollectHits(Object(), *canvas, screenPoint, depth, own);
    // Nested canvases can carry their own layer and order, so depth decides only between equals: a
    // hit of order 10 at depth 2 comes before one of order 0 at depth 5.
    std::stable_sort(own.begin(), own.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    hits.insert(hits.end(), own.begin(), own.end());
}

EventSystem* EventSystem::current() {
    return CurrentSystem().Get();
}

void EventSystem::OnEnable() {
    CurrentSystem() = Weak<EventSystem>(this);
}

void EventSystem::OnDisable() {
    // If another event system was enabled since, it is the current one and must stay so.
    if (CurrentSystem().Get() == this) CurrentSystem().Reset();
}

void EventSystem::SetSelectedSceneObject(SceneObject* object) {
    SceneObject* old = selected_.Get();
    if (old == object) return;
    // Stored before any handler runs, so a deselect handler that asks for the selection already
    // sees the new object.
    selected_ = Weak<SceneObject>(object);
    if (old) {
        for (IDeselectHandler* handler : old->GetComponents<IDeselectHandler>()) handler->OnDeselect();
    }
    // A deselect handler may have selected something else. That nested call has sent its own
    // events, so this one must not announce an object that is no longer selected.
    if (object && selected_.Get() == object) {
        for (ISelectHandler* handler : object->GetComponents<ISelectHandler>()) handler->OnSelect();
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Ranked {
        RaycastResult hit;
        int sortPriority;
        int renderPriority;
        std::size_t caster;
    };
    std::vector<Ranked> ranked;
    const auto casters = Raycasters();  // a copy: hit tests must not change the list, but be safe
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const Raycaster* caster = casters[i].Get();
        if (!caster || !caster->Enabled() || !caster->Object().ActiveInHierarchy()) continue;
        std::vector<RaycastResult> hits;
        caster->Raycast(screenPoint, hits);
        for (auto& hit : hits)
            ranked.push_back({hit, caster->SortOrderPriority(), caster->RenderOrderPriority(), i});
    }
    // Hits of one raycaster with equal layer and order compare as equal, so the stable sort keeps
    // the topmost-first order their raycaster gave them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.sortPriority != b.sortPriority) return a.sortPriority > b.sortPriority;
        if (a.renderPriority != b.renderPriority) return a.renderPriority > b.renderPriority;
        if (a.hit.sortingLayer != b.hit.sortingLayer) return a.hit.sortingLayer > b.hit.sortingLayer;
        if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
        if (a.caster != b.caster) return a.caster > b.caster;  // enabled later: drawn later
        return false;
    });
    std::vector<RaycastResult> result;
    result.reserve(ranked.size());
    for (auto& r : ranked) result.push_back(r.hit);
    return result;
}

void EventSystem::PointerDown(Vector2 screenPoint) {
    const auto hits = RaycastAll(screenPoint);
    SceneObject* hit = hits.empty() ? nullptr : hits.front().object.Get();
    // Each press starts from a fresh record, so nothing from the previous press or drag carries
    // over.
    pointer_ = PointerEventData{};
    pointer_.position = pointer_.pressPosition = screenPoint;
    pointer_.hit = Weak<SceneObject>(hit);
    pointerDown_ = true;
    dragging_ = false;

    SceneObject* selectable = nullptr;
    HandlerFor<ISelectHandler>(hit, &selectable);
    // The selection changes before the press is delivered. A press with nothing selectable at or
    // above the hit clears it.
    if (selectable != currentSelectedSceneObject()) SetSelectedSceneObject(selectable);

    SceneObject* owner = nullptr;
    if (auto* down = HandlerFor<IPointerDownHandler>(hit, &owner)) {
        pointer_.pointerPress = Weak<SceneObject>(owner);
        down->OnPointerDown(pointer_);
    }
    SceneObject* clickOwner = nullptr;
    HandlerFor<IPointerClickHandler>(hit, &clickOwner);
    // Kept apart from pointerPress, because the object that handles the press may lie below the
    // one that handles the click. PointerUp compares against this one.
    pressClick_ = Weak<SceneObject>(clickOwner);
    // With no press handler the click's object stands in, so PointerUp still has a place to look
    // for a release handler.
    if (!pointer_.pointerPress) pointer_.pointerPress = Weak<SceneObject>(clickOwner);
    SceneObject* dragOwner = nullptr;
    HandlerFor<IDragHandler>(hit, &dragOwner);
    pointer_.pointerDrag = Weak<SceneObject>(dragOwner);
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    if (!pointerDown_) return;
    // Covers this one step only: after two moves of 6 pixels in one direction the first OnDrag
    // gets a delta of 6, though the pointer is 12 from pressPosition.
    pointer_.delta = screenPoint - pointer_.position;
    pointer_.position = screenPoint;
    SceneObject* drag = pointer_.pointerDrag.Get();
    if (!drag) return;
    if (!dragging_) {
        const Vector2 moved = screenPoint - pointer_.pressPosition;
        // Compares squares to avoid a root. A move of (6, 8) gives 100, which is not below 100, so
        // it starts the drag.
        if (moved.x * moved.x + moved.y * moved.y < kDragThreshold * kDragThreshold) return;
        dragging_ = true;
        if (auto* begin = HandlerFor<IBeginDragHandler>(drag)) begin->OnBeginDrag(pointer_);
    }
    // Read again because OnBeginDrag may have destroyed the object. The move that starts a drag
    // also delivers its first OnDrag.
    if (SceneObject* still = pointer_.pointerDrag.Get()) {
        if (auto* handler = HandlerFor<IDragHandler>(still)) handler->OnDrag(pointer_);
    }
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    if (!pointerDown_) return;
    // A release at a new place counts as a last move, so a quick swipe can begin, drag and end
    // within this call.
    if (screenPoint.x != pointer_.position.x || screenPoint.y != pointer_.position.y)
        PointerMove(screenPoint);
    pointer_.position = screenPoint;
    // Cleared before the handlers run, so they see the pointer as released.
    pointerDown_ = false;
    // The release goes to the object that took the press, wherever the pointer is now, and comes
    // before the end of a drag.
    if (SceneObject* press = pointer_.pointerPress.Get()) {
        if (auto* up = HandlerFor<IPointerUpHandler>(press)) up->OnPointerUp(pointer_);
    }
    if (dragging_) {
        dragging_ = false;
        if (SceneObject* drag = pointer_.pointerDrag.Get()) {
            if (auto* end = HandlerFor<IEndDragHandler>(drag)) end->OnEndDrag(pointer_);
        }
        return;  // a drag is not a click
    }
    const auto hits = RaycastAll(screenPoint);
    SceneObject* hit = hits.empty() ? nullptr : hits.front().object.Get();
    SceneObject* clickOwner = nullptr;
    auto* click = HandlerFor<IPointerClickHandler>(hit, &clickOwner);
    // Compares the objects that own the handlers, so pressing a button's label and releasing on
    // its background is still a click if both lead up to the same button.
    if (click && clickOwner == pressClick_.Get()) click->OnPointerClick(pointer_);
}

void EventSystem::Submit() {
    // Runs even when nothing is selected.
    PlayerAction::Stamp();
    if (SceneObject* selected = currentSelectedSceneObject()) {
        // Looks on the selected object alone; unlike pointer events, the key is not passed up to
        // its parents.
        if (auto* handler = FirstOn<ISubmitHandler>(*selected)) {
            PointerEventData data;
            handler->OnSubmit(data);
        }
    }
}

void EventSystem::Cancel() {
    if (SceneObject* selected = currentSelectedSceneObject()) {
        // As in Submit, only the selected object is asked, and the event data is blank because no
        // pointer is involved.
        if (auto* handler = FirstOn<ICancelHandler>(*selected)) {
            PointerEventData data;
            handler->OnCancel(data);
        }
    }
}

}  // namespace bluegray
