// The city's path graph: nearest way point, A* search, and the middle-ground and walls masks.
#include "city/agents/pathfinding_system.hpp"

#include <cstdio>
#include <limits>
#include <memory>

#include "city/agents/agent_city_view.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/local_atlases.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

namespace {

constexpr int WallsBuildingType = 2;

// A mask without its picture is not drawn: a bare image would lay a blank rectangle over the city.
void ShowSprite(Image* image, const SpritePtr& sprite) {
    if (image == nullptr) return;
    image->SetEnabled(sprite != nullptr);
    if (!sprite) {
        image->spriteName.clear();
        return;
    }
    image->spriteName = RemoveClone(sprite->name);
    image->atlasName = sprite->texture;
}

// The level picture of the walls: "walls_1" to "walls_6" give 1 to 6, any other name 0.
int WallsLevelPicture(const std::string& name) {
    static constexpr std::string_view prefix = "walls_";
    // Exactly one character may follow the prefix, so "walls_" and "walls_12" both give 0;
    // "walls_7" passes here and is turned down by the digit range below.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '6' ? digit - '0' : 0;
}

Routine WaitForUserThenSetSide(Weak<PathfindingSystem> system) {
    while (Game::Instance().m_User == nullptr) co_await NextFrame{};
    // Looked up after the wait, as the city view may have gone while no user was there.
    PathfindingSystem* owner = system.Get();
    if (owner == nullptr) co_return;
    if (Game::Instance().m_User->GetPlayerSide() == PlayerSide::North) {
        owner->SetNorth();
    } else {
        owner->SetSouth();
    }
}

}  // namespace

// ---- PathfindingOpenSet ----

void PathfindingOpenSet::Add(PathfindingNode* node) {
    // A node already in the set keeps its slot, so adding it again changes neither the count nor
    // the order.
    if (node == nullptr || Contains(node)) return;
    std::size_t slot;
    if (!free_.empty()) {
        // With A, B and C in slots 0 to 2, removing A and then C leaves 0 and 2 free; D then takes
        // slot 2 and is visited after B.
        slot = free_.back();
        free_.pop_back();
        slots_[slot] = node;
    } else {
        slot = slots_.size();
        slots_.push_back(node);
    }
    index_.emplace(node, slot);
}

void PathfindingOpenSet::Remove(const PathfindingNode* node) {
    auto it = index_.find(node);
    if (it == index_.end()) return;
    // The slot is emptied and not erased, because erasing would shift the later members and make
    // their entries in index_ wrong.
    slots_[it->second] = nullptr;
    free_.push_back(it->second);
    index_.erase(it);
}

// ---- searches ----

PathfindingNode* PathfindingSystem::FindClosestNode(Vector3 position, bool shouldBuild) const {
    float best = std::numeric_limits<float>::max();
    PathfindingNode* closest = nullptr;
    for (PathfindingNode* node : pathfindingNodes) {
        if (node == nullptr) continue;
        const float distance = Distance(position, node->Position());
        // With a node at distance 4 that cannot be built from and one at 6 that can, shouldBuild
        // picks the second and a plain search the first. If no node qualifies, the result stays
        // null.
        if (distance < best && (!shouldBuild || node->CanBuildFrom)) {
            best = distance;
            closest = node;
        }
    }
    return closest;
}

std::optional<PathfindingSystem::Path> PathfindingSystem::StartPathfinding(const RectTransform* start,
                                                                           const RectTransform* target,
                                                                           bool shouldBuild) const {
    if (start == nullptr || target == nullptr) return std::nullopt;
    // The start may be any node; shouldBuild narrows the choice of the target alone.
    PathfindingNode* startNode = FindClosestNode(start->position(), false);
    PathfindingNode* targetNode = FindClosestNode(target->position(), shouldBuild);
    if (startNode == nullptr || targetNode == nullptr) return std::nullopt;
    return AStar(startNode, targetNode);
}

std::optional<PathfindingSystem::Path> PathfindingSystem::AStar(PathfindingNode* start,
                                                                PathfindingNode* target) const {
    if (start == nullptr || target == nullptr) return std::nullopt;
    // gScore holds the cost from the start, and fScore adds the straight line to the target. Steps
    // cost their straight-line length too, so apart from rounding the estimate does not exceed
    // what is left to walk. That is why a closed node need not be opened again; other step costs
    // would have to keep to this.
    PathfindingOpenSet openSet;
    std::unordered_map<const PathfindingNode*, bool> closedSet;
    Predecessors cameFrom;
    Scores gScore;
    Scores fScore;
    openSet.Add(start);
    gScore[start] = 0;
    fScore[start] = HeuristicCostEstimate(start, target);

    while (!openSet.Empty()) {
        PathfindingNode* current = GetLowestFScore(openSet, fScore);
        if (current == nullptr) break;  // every open node has an f value; kept for safety
        // The target is tested when it is taken from the open set and not when it is first seen,
        // since a cheaper way to it may turn up while it is still open. If start and target are
        // the same node, the first round returns a path of that one node.
        if (current == target) return ReconstructPath(cameFrom, target);
        openSet.Remove(current);
        closedSet[current] = true;
        const float currentCost = gScore[current];
        for (PathfindingNode* neighbor : current->Neighbors) {
            if (neighbor == nullptr || closedSet.count(neighbor) != 0) continue;
            // From a node with cost 10, a neighbour 5 away gets 15. If it is already open at 14 or
            // 15 it keeps its parent; at 16 it is re-parented.
            const float tentative = currentCost + HeuristicCostEstimate(current, neighbor);
            const bool open = openSet.Contains(neighbor);
            // Being open is tested first, because reading gScore for an unknown node would insert
            // a 0, which no tentative cost can undercut.
            if (!open || tentative < gScore[neighbor]) {
                cameFrom[neighbor] = current;
                gScore[neighbor] = tentative;
                fScore[neighbor] = tentative + HeuristicCostEstimate(neighbor, target);
                if (!open) openSet.Add(neighbor);
            }
        }
    }
    // The open set ran empty, so no chain of directed steps leads from the start to the target.
    return std::nullopt;
}

float PathfindingSystem::HeuristicCostEstimate(const PathfindingNode* node, const PathfindingNode* target) {
    return Distance(node->Position(), target->Position());
}

PathfindingNode* PathfindingSystem::GetLowestFScore(const PathfindingOpenSet& openSet, const Scores& fScore) {
    float best = std::numeric_limits<float>::max();
    PathfindingNode* lowest = nullptr;
    // Visits the whole open set in every round. A node without a score, or with one not below the
    // float maximum, is passed over, so the result can be null for a set that is not empty.
    openSet.ForEach([&](PathfindingNode* node) {
        auto it = fScore.find(node);
        if (it != fScore.end() && it->second < best) {
            best = it->second;
            lowest = node;
        }
    });
    return lowest;
}

PathfindingSystem::Path PathfindingSystem::ReconstructPath(const Predecessors& cameFrom,
                                                           PathfindingNode* current) {
    Path reversed{current};
    // The start is closed in the first round and so has no predecessor, which ends the chain. If C
    // came from B and B from A, the list grows as C, B, A and is returned as A, B, C.
    for (auto it = cameFrom.find(current); it != cameFrom.end(); it = cameFrom.find(it->second)) {
        reversed.push_back(it->second);
        // A predecessor chain is acyclic by construction (each node is parented once it is closed);
        // the bound only guards against a corrupted map.
        if (reversed.size() > cameFrom.size() + 1) break;
    }
    return Path(reversed.rbegin(), reversed.rend());
}

// ---- masks ----

void PathfindingSystem::Start() {
    // The routine runs on the game manager so that it goes on while the city view is inactive.
    Component* host = GameManager::Instance();
    // Without an active game manager the routine runs on this component instead.
    if (host == nullptr || !host->IsActiveAndEnabled()) host = this;
    host->StartRoutine(WaitForUserThenSetSide(Weak<PathfindingSystem>(this)));
}

void PathfindingSystem::SetNorth() {
    SetSide(true);
}

void PathfindingSystem::SetSouth() {
    SetSide(false);
}

void PathfindingSystem::SetSide(bool north) {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources == nullptr) return;
    const SpriteAtlasSource source =
        north ? SpriteAtlasSource::CityMapUnionAtlas : SpriteAtlasSource::CityMapConfederateAtlas;
    SpriteAtlasCacher& cacher = resources->CacherOf(source);
    if (cacher.HasAtlas()) {
        // A subscription left from an earlier call may wait for the other side's atlas, so it is
        // dropped when the masks can be set at once.
        atlasArrival_.Dispose();
        SetCityMasks(&cacher);
        return;
    }
    // The atlas is not there yet: it is asked for by name, and the masks follow when it comes, or
    // when another loader hands it to the cacher first.
    const Weak<PathfindingSystem> self(this);
    const Weak<ResourcesHelper> helper(resources);
    // Subscribed before the load is asked for, so an atlas that arrives during that call is not
    // missed. The assignment also replaces the subscription of an earlier call.
    atlasArrival_ = resources->AtlasLoaded(source).Subscribe([self, helper, source] {
        PathfindingSystem* system = self.Get();
        ResourcesHelper* owner = helper.Get();
        if (system == nullptr || owner == nullptr) return;
        system->SetCityMasks(&owner->CacherOf(source));
    });
    local_atlases::LoadLocalAtlas(north ? "CityMap Union" : "CityMap Confederate",
                                  [self, helper, source](std::shared_ptr<SpriteAtlas> atlas) {
                                      ResourcesHelper* owner = helper.Get();
                                      // A load that brings no atlas leaves the masks as they are.
                                      if (owner == nullptr || !atlas) return;
                                      SpriteAtlasCacher& loaded = owner->CacherOf(source);
                                      // The cacher is filled before the system is looked up, so
                                      // the atlas is kept even if the city view has gone in the
                                      // meantime.
                                      loaded.UpdateAtlas(atlas);
                                      if (PathfindingSystem* system = self.Get())
                                          system->SetCityMasks(&loaded);
                                  });
}

void PathfindingSystem::SetCityMasks(SpriteAtlasCacher* cacher) {
    if (cacher == nullptr) return;
    // Each corner is handled by itself: a missing image or picture does not hold up the other
    // three.
    ShowSprite(_leftTop.Get(), cacher->GetSprite("city_mg_left_top_mask"));
    ShowSprite(_leftBottom.Get(), cacher->GetSprite("city_mg_left_bottom_mask"));
    ShowSprite(_rightTop.Get(), cacher->GetSprite("city_mg_right_top_mask"));
    ShowSprite(_rightBottom.Get(), cacher->GetSprite("city_mg_right_bottom_mask"));
}

void PathfindingSystem::NotifyTileUpdate(int tileId) {
    AgentCityView* city = AgentCityView::Current();
    if (city == nullptr) return;
    // Updates of other tiles end here, so the mask changes with the walls tile alone.
    const std::optional<int> wallsTile = city->GetBuildingTileId(WallsBuildingType);
    if (!wallsTile || *wallsTile != tileId) return;
    SceneObject* tile = city->GetCityTileObject(tileId);
    if (tile == nullptr) return;
    // The level is read from the picture the icon shows, so that picture has to be up to date
    // before this call. "walls_3" gives level 3 and the mask "walls_3_mask"; a missing icon or
    // another picture gives 0 and hides the mask.
    int level = 0;
    if (SceneObject* icon = tile->Find("Building Icon")) {
        if (const Image* picture = icon->GetComponent<Image>())
            level = WallsLevelPicture(picture->spriteName);
    }
    Image* mask = _wallMask.Get();
    if (mask == nullptr) return;
    // Two switches work together: the level turns the object on or off, and ShowSprite turns the
    // image on it on or off. A level without a mask picture thus leaves an active object that
    // draws nothing.
    mask->Object().SetActive(level > 0);
    if (level > 0) {
        ResourcesHelper* resources = ResourcesHelper::Instance();
        if (resources != nullptr) {
            // The level has one digit, so the name takes 12 characters and its end mark, well
            // within the buffer.
            char name[32];
            std::snprintf(name, sizeof name, "walls_%d_mask", level);
            ShowSprite(mask, resources->CityMapBuildings.GetSprite(name));
        }
    }
}

}  // namespace bluegray
