// Draw order of the walking figures against the building footprints.
#include "city/agents/agent_draw_sorting.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "city/agents/agent_city_view.hpp"
#include "city/agents/mask_layer.hpp"
#include "city/agents/pathfinding_agent.hpp"
#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

// Set when the wait in WaitForGameLoaded ends. Figures that start after that skip the wait and
// take the shared list at once.
bool AgentDrawSorting::isGameLoaded = false;
// Set at the end of Bake, so that of all the figures waiting for the game only the first to resume
// collects the footprints.
bool AgentDrawSorting::initialized = false;
Weak<SceneObject> AgentDrawSorting::urbanTiles;
Weak<SceneObject> AgentDrawSorting::ruralTiles;
// Urban footprints first, then rural. The order matters: the search gives equal distances to the
// earlier entry, and CachedShape uses the index in this list as its key.
std::vector<Weak<RectTransform>> AgentDrawSorting::buildings;

namespace {

// The z part of the cross product: 0 for parallel vectors, and in size the area of the
// parallelogram they span. (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

std::array<Vector2, 4> Corners(const RectTransform& footprint) {
    const std::array<Vector3, 4> world = footprint.GetWorldCorners();
    return {world[0].xy(), world[1].xy(), world[2].xy(), world[3].xy()};
}

// A footprint's world geometry as plain values, so that the search can test many positions without
// asking the rectangle again.
struct FootprintShape {
    std::array<Vector2, 4> corners;
    Vector2 centre;
    Vector2 low, high;  // the corners' bounding box
};

FootprintShape ShapeOf(const RectTransform& footprint) {
    FootprintShape shape{Corners(footprint), footprint.position().xy(), {}, {}};
    // The box grows from a real corner. Starting from zeros would pull the world origin into every
    // box and make BoxDistance too small.
    shape.low = shape.high = shape.corners[0];
    for (const Vector2 corner : shape.corners) {
        shape.low = {std::min(shape.low.x, corner.x), std::min(shape.low.y, corner.y)};
        shape.high = {std::max(shape.high.x, corner.x), std::max(shape.high.y, corner.y)};
    }
    return shape;
}

// No point of the footprint's edges is nearer than its bounding box.
float BoxDistance(const FootprintShape& shape, Vector2 position) {
    // On each axis the gap is 0 while the position lies within the box's range. With a box from x
    // 10 to 20, a position at x 4 gives 6; together with a gap of 8 in y the distance is 10.
    const float dx = std::max({shape.low.x - position.x, 0.0f, position.x - shape.high.x});
    const float dy = std::max({shape.low.y - position.y, 0.0f, position.y - shape.high.y});
    return std::sqrt(dx * dx + dy * dy);
}

// Footprints stand still while the figures walk, so within one frame every figure reads the same
// world shapes: each footprint's shape is worked out once a frame, by the first figure that asks.
// Without a running engine nothing is kept.
const FootprintShape& CachedShape(std::size_t index, const RectTransform& footprint) {
    // The footprint's address is only compared, never followed. It catches a list rebuilt within
    // the same frame, when an index may stand for another rectangle.
    struct Entry {
        std::int64_t frame = -1;
        const RectTransform* footprint = nullptr;
        FootprintShape shape;
    };
    static std::vector<Entry> entries;
    const Engine* engine = Engine::TryCurrent();
    const std::int64_t frame = engine != nullptr ? engine->FrameCount() : -1;
    // Growing the vector may move its entries, so a shape returned for one index must not be kept
    // across a call for another.
    if (index >= entries.size()) entries.resize(index + 1);
    Entry& entry = entries[index];
    if (frame < 0 || entry.frame != frame || entry.footprint != &footprint) {
        entry = {frame, &footprint, ShapeOf(footprint)};
    }
    return entry.shape;
}

// Follows the line from the position to the centre and returns the crossing with the first edge
// hit. For the square (0,0), (0,2), (2,2), (2,0) and the position (1,5), edge 0 is parallel and
// edge 1 is hit at (1,2), a distance of 3. With no edge crossed the position itself comes back,
// which makes the distance 0.
Vector2 Intersection(const FootprintShape& shape, Vector2 position) {
    const std::array<Vector2, 4>& c = shape.corners;
    for (int i = 0; i < 4; ++i) {
        if (auto crossing = AgentDrawSorting::GetIntersection(c[i], c[(i + 1) % 4], position, shape.centre))
            return *crossing;
    }
    return position;
}

// Holds the figure weakly, because the routine may run on the game manager and outlive the figure.
Routine WaitForGameLoaded(Weak<AgentDrawSorting> sorting) {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    // Set before the owner is checked, so the news that the game has loaded reaches later figures
    // even if this one is gone.
    AgentDrawSorting::isGameLoaded = true;
    AgentDrawSorting* owner = sorting.Get();
    if (owner == nullptr) co_return;
    if (!AgentDrawSorting::initialized) {
        owner->Bake();
    } else if (owner->buildingsView.empty()) {
        owner->buildingsView = AgentDrawSorting::buildings;
    }
}

}  // namespace

// Clears both flags along with the list, so the next figures wait for the game again and one of
// them bakes anew.
void AgentDrawSorting::ResetShared() {
    isGameLoaded = false;
    initialized = false;
    urbanTiles.Reset();
    ruralTiles.Reset();
    buildings.clear();
}

// Copies the shared list only into an empty view. The copy does not follow later rebuilds; the
// search itself reads the shared list.
void AgentDrawSorting::TakeSharedList() {
    if (buildingsView.empty()) buildingsView = buildings;
}

void AgentDrawSorting::Start() {
    if (objectToMove.Get() == nullptr) objectToMove = GetComponent<RectTransform>();
    if (const PathfindingAgent* agent = GetComponent<PathfindingAgent>()) {
        if (const Image* image = agent->GetImage()) _maskLayer = image->GetComponent<MaskLayer>();
    }
    // Starts from the present place, so that the first Update does not take the distance from the
    // origin for a step.
    if (const RectTransform* moving = objectToMove.Get()) previousPosition = moving->position();
    if (isGameLoaded) {
        TakeSharedList();
        return;
    }
    // The wait runs on the game manager, so it goes on while the figure's object is inactive.
    Component* host = GameManager::Instance();
    // Without a usable game manager the figure hosts the wait itself.
    if (host == nullptr || !host->IsActiveAndEnabled()) host = this;
    host->StartRoutine(WaitForGameLoaded(Weak<AgentDrawSorting>(this)));
}

void AgentDrawSorting::Update() {
    const RectTransform* moving = objectToMove.Get();
    if (moving == nullptr) return;
    const Vector3 position = moving->position();
    // The axes are compared one by one, and z counts here although the sorting itself uses only x
    // and y.
    if (std::fabs(position.x - previousPosition.x) > 0.0001f ||
        std::fabs(position.y - previousPosition.y) > 0.0001f ||
        std::fabs(position.z - previousPosition.z) > 0.0001f) {
        UpdateDrawOrder();
    }
    // Stored after small moves too, so steps below the threshold do not add up to an update later.
    previousPosition = position;
}

// Looks for the tile groups under the figure's grandparent, so it must run before SortToBuilding
// moves the figure under a tile. That holds because nothing is found while the shared list is
// empty. Later rebuilds use the remembered groups and do not repeat this lookup.
void AgentDrawSorting::Bake() {
    const SceneObject* parent = Object().Parent();
    const SceneObject* root = parent != nullptr ? parent->Parent() : nullptr;
    urbanTiles = root != nullptr ? root->Find("Urban Tiles") : nullptr;
    ruralTiles = root != nullptr ? root->Find("Rural Tiles") : nullptr;
    ExtractAllBuildings();
    TakeSharedList();
    initialized = true;
}

void AgentDrawSorting::ExtractAllBuildings() {
    std::vector<Weak<RectTransform>> all = ExtractBuildings(urbanTiles.Get());
    std::vector<Weak<RectTransform>> rural = ExtractBuildings(ruralTiles.Get());
    all.insert(all.end(), rural.begin(), rural.end());
    buildings = std::move(all);
}

// Takes one corner rectangle per city tile. A missing group or a missing city view gives an empty
// list.
std::vector<Weak<RectTransform>> AgentDrawSorting::ExtractBuildings(SceneObject* tileGroup) {
    std::vector<Weak<RectTransform>> found;
    if (tileGroup == nullptr) return found;
    AgentCityView* city = AgentCityView::Current();
    for (SceneObject* tile : tileGroup->Children()) {
        if (city == nullptr || !city->IsCityTile(*tile)) continue;
        // Required even for the fort and wall tiles: a tile without it is skipped before its
        // special corners are looked at.
        SceneObject* normal = tile->Find("Normal Corners");
        if (normal == nullptr) continue;
        SceneObject* holder = normal;
        // These two tiles use their own corner object when they have one and otherwise keep the
        // normal one. The name is tested for containing the text, not for being equal to it.
        if (tile->Name().find("Tile 0 - 1") != std::string::npos) {
            if (SceneObject* fort = tile->Find("Fort Corners")) {
                holder = fort;
                fortParent = fort->GetComponent<RectTransform>();
            }
        } else if (tile->Name().find("Tile 1 - 2") != std::string::npos) {
            if (SceneObject* wall = tile->Find("Wall Corners")) {
                holder = wall;
                wallParent = wall->GetComponent<RectTransform>();
            }
        }
        if (RectTransform* rect = holder->GetComponent<RectTransform>()) found.emplace_back(rect);
    }
    return found;
}

// When no footprint is found, the figure keeps its parent and its place in the drawing order.
void AgentDrawSorting::UpdateDrawOrder() {
    const RectTransform* moving = objectToMove.Get();
    if (moving == nullptr) return;
    const Vector2 p = moving->position().xy();
    RectTransform* found = FindClosestBuilding(p);
    nearest = found;
    if (found != nullptr) SortToBuilding(*found, IsAbove(p, *found));
}

// Null when the list is empty, and also for the one update in which a destroyed footprint made the
// list be rebuilt.
RectTransform* AgentDrawSorting::FindClosestBuilding(Vector2 position) {
    const std::vector<Weak<RectTransform>> closest = FindFourClosestBuildings(buildings, position);
    return closest.empty() ? nullptr : closest.front().Get();
}

std::vector<Weak<RectTransform>> AgentDrawSorting::FindFourClosestBuildings(
    std::vector<Weak<RectTransform>>& list, Vector2 position) {
    closestBuildings.clear();
    // One slot more than the four kept, so that an insertion can push the last value out without a
    // bounds check.
    std::array<float, 5> distances;
    distances.fill(std::numeric_limits<float>::max());
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Weak<RectTransform>& entry = list[index];
        const RectTransform* footprint = entry.Get();
        if (footprint == nullptr) {
            // A tile went away: no footprint for this update, and a fresh list for the next.
            list.clear();
            // This refills the shared list, which may be the very list being walked. The loop's
            // references into it are then invalid, so the method returns at once.
            ExtractAllBuildings();
            closestBuildings.clear();
            return closestBuildings;
        }
        const FootprintShape& shape = CachedShape(index, *footprint);
        // A footprint whose box lies beyond the fourth nearest cannot be among the four; the margin,
        // far above rounding, keeps a footprint at that very distance in the comparison.
        if (closestBuildings.size() == 4 && BoxDistance(shape, position) > distances[3] * 1.0001f + 1e-4f)
            continue;
        const float d = Length(position - Intersection(shape, position));
        // Moves past entries that are nearer or equally near, so a tie leaves the earlier
        // footprint in front.
        std::size_t at = 0;
        while (at < closestBuildings.size() && !(distances[at] > d)) ++at;
        if (at >= 4) continue;
        closestBuildings.insert(closestBuildings.begin() + static_cast<std::ptrdiff_t>(at), entry);
        // Makes room at the insertion point, from the back because the ranges overlap. With
        // distances 2, 5, 7, 9 and a new 6, the point is 2 and the result 2, 5, 6, 7, 9; the
        // footprint at 9 is then dropped.
        std::copy_backward(distances.begin() + static_cast<std::ptrdiff_t>(at), distances.begin() + 4,
                           distances.end());
        distances[at] = d;
        if (closestBuildings.size() == 5) closestBuildings.pop_back();
    }
    return closestBuildings;
}

// Works the shape out afresh and does not touch the per-frame cache.
Vector2 AgentDrawSorting::ReturnIntersection(const RectTransform& footprint, Vector2 position) {
    return Intersection(ShapeOf(footprint), position);
}

bool AgentDrawSorting::IsAbove(Vector2 position, const RectTransform& footprint) {
    const std::array<Vector2, 4> c = Corners(footprint);
    const Vector2 centre = footprint.position().xy();
    int nearestEdge = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = c[i];
        const Vector2 b = c[(i + 1) % 4];
        // The position lies outside when the line to the centre crosses an edge, and that edge
        // settles the answer.
        if (HasIntersection(a, b, position, centre)) return i == 0 || i == 3;
        // Reached for every edge only when none is crossed, as for a position inside. In a square
        // from 0 to 2, the point (1.8, 1) is 1.8, 1, 0.2 and 1 away from edges 0 to 3, so edge 2
        // wins and the answer is false.
        const float d = DistancePointToLine(position, a, b);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearestEdge = i;
        }
    }
    return nearestEdge == 0 || nearestEdge == 3;
}

void AgentDrawSorting::SortToBuilding(RectTransform& footprint, bool isAbove) {
    RectTransform* moving = objectToMove.Get();
    SceneObject* tile = footprint.Object().Parent();
    if (moving == nullptr || tile == nullptr) return;
    SceneObject& agent = moving->Object();
    if (agent.Parent() != tile) {
        // The world position is put back after the change of parent, so the figure does not jump
        // when it goes to another tile.
        const Vector3 world = moving->position();
        agent.SetParent(tile);
        moving->SetPosition(world);
    }
    // Counted after the figure has joined the tile, so it includes the figure. With 6 children
    // half is 3: from index 0 to 2 a figure in front moves to the end, and from 4 or 5 one behind
    // moves to the start. A figure already on the proper side is not reordered.
    const std::size_t half = tile->ChildCount() / 2;
    const std::size_t at = agent.SiblingIndex();
    if (at < half && isAbove) {
        agent.SetAsLastSibling();
    } else if (half < at && !isAbove) {
        agent.SetAsFirstSibling();
    }
}

bool AgentDrawSorting::HasIntersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    return GetIntersection(p1, p2, q1, q2).has_value();
}

// Solves p1 + r * t = q1 + s * u. Both t and u must lie from 0 to 1, ends included, so segments
// that merely touch at an end point count as crossing.
std::optional<Vector2> AgentDrawSorting::GetIntersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    const Vector2 r = p2 - p1;
    const Vector2 s = q2 - q1;
    const float d = Cross(r, s);
    // Zero for parallel segments and for one without length. Segments lying on the same line also
    // give no point, even when they overlap.
    if (d == 0) return std::nullopt;
    const float t = Cross(s, p1 - q1) / d;
    const float u = Cross(r, p1 - q1) / d;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return p1 + r * t;
}

// Divides the area spanned by the line and the point by the line's length: for (0,0) to (4,0) and
// the point (1,3) that is 12 / 4 = 3. The line counts as endless, so (9,3) also gives 3.
float AgentDrawSorting::DistancePointToLine(Vector2 point, Vector2 lineStart, Vector2 lineEnd) {
    const Vector2 line = lineEnd - lineStart;
    const float length = Length(line);
    // Both ends coincide, so the distance to that point is used and the division by zero avoided.
    if (length == 0) return Length(point - lineStart);
    return std::fabs(Cross(line, point - lineStart)) / length;
}

}  // namespace bluegray
