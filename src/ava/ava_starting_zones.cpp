/*
 * Draws and removes the outlines of the two starting zones as the viewed map position changes.
 * AvAMapAnswers finds or adds the view component on the grid's object; the view decides by kingdom
 * and by its flag whether to build an outline object, whose AvAStartingZone owns one line per
 * zone. Objects are held through Weak references, so each use checks that the object still exists.
 */
#include "ava/ava_starting_zones.hpp"

#include <fmt/format.h>

#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "map/ports/map_view_port.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "platform/render/line_drawer.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::ava {
namespace {

// Reuses the object's RectTransform or adds one, so it can be called repeatedly on the same
// object. The scale is set back to one each time.
RectTransform& AvAZonePlaced(SceneObject& object, Vector2 at, float z) {
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) rect = object.AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->localZ = z;
    rect->localScale = Vector3::One();
    return *rect;
}

}  // namespace

void AvAStartingZoneLine::SetLine(SceneObject& outline, const std::vector<GridVector>& corners,
                                  const std::string& colorHex) {
    // Four corners are required, though only the first three are projected; the fourth follows
    // from them.
    if (corners.size() < 4) return;
    const MapViewPort& view = Ports::Get<MapViewPort>();
    const Vector3 w0 = view.GridToWorld(corners[0]);
    const Vector3 w1 = view.GridToWorld(corners[1]);
    const Vector3 w2 = view.GridToWorld(corners[2]);
    // The points are built only when no live line exists; a later call just moves the line to the
    // first corner. They are offsets from that corner, where the object is placed. With corners at
    // (0,0), (4,2) and (6,1) they are (0,0), (4,2), (6,1), (2,-1) and (0,0) again, which closes
    // the shape.
    LineDrawer* line = line_.Get();
    if (line == nullptr) {
        SceneObject* object = SceneObject::Create(fmt::format("AvALine-${}", colorHex), &outline);
        object->SetLayer(Layers::KingdomView);
        line = object->AddComponent<LineDrawer>();
        line->lineName = object->Name();
        // The map projects the zone's rectangle to a parallelogram, whose fourth corner less the
        // first is the third less the second.
        line->points = {Vector3{}, w1 - w0, w2 - w0, w2 - w1, Vector3{}};
        line->color = Utils::HexToColor(colorHex);
        line->width = kWidth;
        line->continuous = true;
        line->renderQueue = kRenderQueue;
        line->layer = Layers::KingdomView;
        line_ = Weak<LineDrawer>(line);
    }
    AvAZonePlaced(line->Object(), {w0.x, w0.y}, w0.z);
    line->textureScale = {kWidth, 1};
    line->alwaysVisible = true;
    line->fixedBrightness = true;
}

// Removes the whole scene object, not just its drawer. The namespace is spelled out because the
// plain name would find this method instead of the free function.
void AvAStartingZoneLine::Destroy() {
    if (LineDrawer* line = line_.Get()) bluegray::Destroy(&line->Object());
    line_ = {};
}

void AvAStartingZone::SetZone(SceneObject& parent, const AvAMapData& mapData, std::uint8_t zonePosition) {
    Object().SetParent(&parent);
    AvAZonePlaced(Object(), {}, -10);
    const auto colour = [](bool own) {
        return std::string(own ? AvAStartingZoneLine::kBlue : AvAStartingZoneLine::kRed);
    };
    if (mapData.BottomZoneCoords)
        _bottomLine.SetLine(Object(), *mapData.BottomZoneCoords, colour(zonePosition == 1));
    if (mapData.TopZoneCoords) _topLine.SetLine(Object(), *mapData.TopZoneCoords, colour(zonePosition == 2));
}

void AvAStartingZone::OnDestroy() {
    _topLine.Destroy();
    _bottomLine.Destroy();
}

// While an outline shows, the only possible change is its removal. Otherwise the flag is raised
// only once map data exists, so a call that comes too early is simply retried at the next border
// update.
void AvAStartingZonesView::CheckAvAStartingZones(GridVector gridPosition) {
    const bool inBattlefield = AvAMapHandler::IsAvAKingdom(gridPosition);
    if (_hasZonesBorders) {
        if (!inBattlefield) RemoveOutline();
        return;
    }
    const auto& event = Game::Instance().AvAEvent;
    if (!event || !event->MapData || !inBattlefield) return;
    _hasZonesBorders = true;
    SceneObject* outline = SceneObject::Create("AvA Starting Zones", &Object());
    _startingZone = Weak<SceneObject>(outline);
    outline->AddComponent<AvAStartingZone>()->SetZone(Object(), *event->MapData, event->ZonePosition);
}

// May be called with no outline present. Clearing the flag lets the next check inside a
// battlefield build the outline afresh.
void AvAStartingZonesView::RemoveOutline() {
    _hasZonesBorders = false;
    if (SceneObject* outline = _startingZone.Get()) bluegray::Destroy(outline);
    _startingZone = {};
}

void AvAStartingZonesView::OnDisable() {
    RemoveOutline();
}

void AvAMapAnswers::CheckAvAStartingZones(GridVector gridPosition, SceneObject& mapView) {
    auto* view = mapView.GetComponent<AvAStartingZonesView>();
    if (view == nullptr) view = mapView.AddComponent<AvAStartingZonesView>();
    view->CheckAvAStartingZones(gridPosition);
}

}  // namespace bluegray::ava
