// Keeps a walking figure in front of or behind the nearest building footprint: the figure moves under
// that footprint's tile, drawn after the building when it is in front of it and before it when it is
// behind. The footprints of the city are collected once, after the game has loaded, by the first
// figure that gets there, and rebuilt when one has been destroyed. Main thread only.
//
// Points of attention:
// - Only x and y count. A footprint's distance is measured to where the line from the figure to the
//   footprint's centre crosses its edges (0 inside it), and equal distances keep the earlier
//   footprint (urban tiles first, then rural, in child order).
// - The edges are tried in order 0 to 3 (left, top, right, bottom of the rectangle's own axes): the
//   first one crossed decides, edges 0 and 3 meaning "in front".
// - Runs only in frames in which the figure moved by more than 0.0001.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class MaskLayer;
class RectTransform;
class SceneObject;

class AgentDrawSorting : public Component {
  public:
    Weak<RectTransform> objectToMove;
    Weak<MaskLayer> _maskLayer;
    Vector3 previousPosition{};
    Weak<RectTransform> fortParent, wallParent;
    std::vector<Weak<RectTransform>> buildingsView;
    Weak<RectTransform> nearest;
    std::vector<Weak<RectTransform>> closestBuildings;

    static bool isGameLoaded;
    static bool initialized;
    static Weak<SceneObject> urbanTiles, ruralTiles;
    static std::vector<Weak<RectTransform>> buildings;
    // Forgets the shared footprints (a new city scene, tests).
    static void ResetShared();

    void Bake();
    void ExtractAllBuildings();
    std::vector<Weak<RectTransform>> ExtractBuildings(SceneObject* tileGroup);
    void UpdateDrawOrder();
    RectTransform* FindClosestBuilding(Vector2 position);
    std::vector<Weak<RectTransform>> FindFourClosestBuildings(std::vector<Weak<RectTransform>>& list,
                                                              Vector2 position);
    static Vector2 ReturnIntersection(const RectTransform& footprint, Vector2 position);
    static bool IsAbove(Vector2 position, const RectTransform& footprint);
    void SortToBuilding(RectTransform& footprint, bool isAbove);
    static bool HasIntersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2);
    static std::optional<Vector2> GetIntersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2);
    static float DistancePointToLine(Vector2 point, Vector2 lineStart, Vector2 lineEnd);

  protected:
    void Start() override;
    void Update() override;

  private:
    void TakeSharedList();
};

}  // namespace bluegray
