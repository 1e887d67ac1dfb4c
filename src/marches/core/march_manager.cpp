/*
 * Holds the march figures of the kingdom map from creation to removal. AddMarch builds or
 * refreshes a figure by march id, Update moves the active ones and takes away those that have
 * arrived, and CleanMarchesNotInView drops those outside a cell rectangle. The ordered list
 * m_Marches and the lookup byId_ describe the same figures, so AddMarch and RemoveMarch change
 * both together. No figure can be made until kingdomContainer is set.
 */
#include "marches/core/march_manager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/engine/ports.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/core/march_figure.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::march_figures {
namespace {

// Adds the RectTransform that MakeFigure and March::Place later fetch with GetComponent; a part
// made without it would not be moved.
SceneObject* FigurePart(const std::string& name, SceneObject* parent, Vector2 size) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    object->SetLayer(Layers::KingdomView);
    return object;
}

}  // namespace

std::shared_ptr<LineMaterial> MarchManager::DefaultLineMaterial() {
    auto material = std::make_shared<LineMaterial>();
    material->texture = "march_line";
    return material;
}

// The first manager to awake stays the instance; a second one does not replace it.
void MarchManager::Awake() {
    if (Instance.Get() == nullptr) Instance = this;
}

// Only the registered manager clears the instance, so destroying another one leaves it in place.
void MarchManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// Builds the figure without a record: it has no route or position until SetMarch. Returns null
// without a container.
March* MarchManager::MakeFigure(std::uint64_t id) {
    RectTransform* container = kingdomContainer.Get();
    if (container == nullptr) return nullptr;
    SceneObject* object = FigurePart("March " + std::to_string(id), &container->Object(), {1, 1});
    object->SetTag(March::kTag);
    auto* march = object->AddComponent<March>();
    auto* line = object->AddComponent<MarchLine>();
    SceneObject* drawn = FigurePart("Linie", object, {1, 1});
    line->line = drawn->AddComponent<LineRenderer>();
    line->lineMaterial = figureLineMaterial;
    march->marchLine = line;
    SceneObject* moving = FigurePart("Figure", object, {72, 72});
    Image* sprite = moving->AddComponent<Image>();
    // The image takes no taps itself; they go to the separate collider. At 96 units against the
    // sprite's 72, that reaches 12 units further on each side.
    sprite->raycastTarget = false;
    march->marchSprite = sprite;
    march->animator = moving->GetComponent<RectTransform>();
    march->marchAnimator = moving->AddComponent<Animator>();
    SceneObject* tap = FigurePart("Collider", object, {96, 96});
    auto* collider = tap->AddComponent<BoxCollider>();
    collider->size = {96, 96, 1};
    // Starts off, and SetSpriteCollidersState switches it on for figures near the screen.
    collider->SetEnabled(false);
    march->marchCollider = collider;
    return march;
}

March* MarchManager::FindMarch(std::uint64_t id) const {
    const auto found = byId_.find(id);
    return found != byId_.end() ? found->second : nullptr;
}

void MarchManager::AddMarch(const JsonNode& json) {
    const auto& user = Game::Instance().m_User;
    AddMarch(std::make_shared<MarchCacheResource>(json, user ? user.get() : nullptr));
}

// A new id gets a figure. A known id is refreshed only by a time stamp that is not empty and
// differs from the stored one: with "5" stored, another "5" or an empty stamp is ignored and "6"
// restarts the figure with the new record. Stamps are compared for equality only, not for which is
// later.
void MarchManager::AddMarch(std::shared_ptr<MarchCacheResource> record) {
    RectTransform* container = kingdomContainer.Get();
    if (!record || container == nullptr) return;
    March* march = FindMarch(record->MarchID);
    if (march == nullptr) {
        march = MakeFigure(record->MarchID);
        if (march == nullptr) return;
        m_Marches.push_back(march);
        byId_[record->MarchID] = march;
    } else if (record->TimeStamp.empty() ||
               (march->cacheResource && march->cacheResource->TimeStamp == record->TimeStamp)) {
        return;
    }
    march->SetMarch(*container, std::move(record));
    march->StartMarch();
}

// The pointer is looked up before it is dereferenced, so one that is not listed is ignored. The id
// must be read from the record before Destroy, as byId_ is keyed by it.
void MarchManager::RemoveMarch(March* march) {
    const auto at = std::find(m_Marches.begin(), m_Marches.end(), march);
    if (at == m_Marches.end()) return;
    m_Marches.erase(at);
    if (march->cacheResource) byId_.erase(march->cacheResource->MarchID);
    Destroy(&march->Object());
}

void MarchManager::ClearMarches() {
    while (!m_Marches.empty()) RemoveMarch(m_Marches.front());
}

void MarchManager::Update() {
    MapViewPort& view = Ports::Get<MapViewPort>();
    // The index advances only past figures that stay. Removing B from A, B, C at index 1 moves C
    // into index 1, and stepping on would skip it.
    for (std::size_t i = 0; i < m_Marches.size();) {
        March* march = m_Marches[i];
        // A march that completes in this UpdateMarch is still listed afterwards. It stands on its
        // destination until the next Update finds it inactive.
        if (march->IsActive) {
            march->UpdateMarch();
            ++i;
            continue;
        }
        // Copied before RemoveMarch, since the figure and its record must not be read through
        // `march` after that.
        const GridVector destination =
            march->cacheResource ? march->cacheResource->DestinationCoord : GridVector{};
        RemoveMarch(march);
        if (view.IsGridLive()) view.HighlightTileAt(destination, 3);
    }
}

// `first` is the left corner with the larger y, and the rectangle extends right and down from it.
// From (10, 50) and (30, 20) come left 10, right 30, top 50 and bottom 20.
void MarchManager::CleanMarchesNotInView(map_cells::CellPoint first, map_cells::CellPoint second) {
    const std::int32_t width = std::abs(first.x - second.x);
    const std::int32_t height = std::abs(first.y - second.y);
    const std::int32_t left = first.x;
    const std::int32_t right = first.x + width;
    const std::int32_t top = first.y;
    const std::int32_t bottom = first.y - height;
    // Collected first and removed afterwards, because RemoveMarch erases from m_Marches and would
    // invalidate the iteration over it.
    std::vector<March*> gone;
    for (March* march : m_Marches) {
        if (!march->cacheResource) continue;
        const map_cells::CellPoint a = map_cells::GridToCell(march->cacheResource->CoordInitMarch);
        const map_cells::CellPoint b = map_cells::GridToCell(march->cacheResource->DestinationCoord);
        const std::int32_t minX = std::min(a.x, b.x);
        const std::int32_t maxX = std::max(a.x, b.x);
        const std::int32_t minY = std::min(a.y, b.y);
        const std::int32_t maxY = std::max(a.y, b.y);
        // Tests the box around both ends, not the line itself, so a diagonal march that only
        // passes near a corner may be kept. Touching an edge counts as in view: with right at 30,
        // a march from x = 30 stays and one from x = 31 goes.
        if (minX > right || maxY < bottom || maxX < left || minY > top) gone.push_back(march);
    }
    for (March* march : gone) RemoveMarch(march);
}

// `screen` is the full size, so a centre x of 1000 and a width of 800 cover 600 to 1400. Switching
// on affects only figures inside that area. Switching off reaches every figure, so one that has
// moved out since is not left tappable.
void MarchManager::SetSpriteCollidersState(bool on, Vector3 centre, Vector2 screen) {
    for (March* march : m_Marches) {
        const Vector2 at = march->AnimatedPosition();
        if (std::fabs(at.x - centre.x) <= screen.x / 2 && std::fabs(at.y - centre.y) <= screen.y / 2)
            march->SetColliderState(on);
        else if (!on)
            march->SetColliderState(false);
    }
}

}  // namespace bluegray::march_figures
