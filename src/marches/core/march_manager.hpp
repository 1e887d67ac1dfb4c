// The kingdom map's owner of the march figures: adds or refreshes the figure of each march the map
// hands over, moves them every frame, removes those that arrived (flashing their destination tile)
// or left the subscribed cells, and switches their tap colliders on around the view centre for a
// hit test.
//
// Points of attention:
// - Figures are found by march id through an index, so a burst of refreshes stays cheap.
// - A march that arrives again with the same stamp, or with none, changes nothing; a new stamp
//   restarts its figure from the start.
// - A figure is removed on the frame after it completes.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "marches/core/march_cache_resource.hpp"
#include "model/map/map_cells.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class RectTransform;
struct LineMaterial;

namespace march_figures {

class March;

class MarchManager : public Component {
  public:
    static inline Weak<MarchManager> Instance;
    // The march whose figure was tapped last.
    static inline std::shared_ptr<MarchCacheResource> lastSelectedMarch;

    Weak<RectTransform> kingdomContainer;
    // The figure template's line material: its lines start from it and each takes a copy.
    std::shared_ptr<LineMaterial> figureLineMaterial = DefaultLineMaterial();
    static std::shared_ptr<LineMaterial> DefaultLineMaterial();

    void AddMarch(const JsonNode& json);
    void AddMarch(std::shared_ptr<MarchCacheResource> record);
    void RemoveMarch(March* march);
    void ClearMarches();
    // The figures whose start-and-finish box lies wholly outside the cells' rectangle go.
    void CleanMarchesNotInView(map_cells::CellPoint first, map_cells::CellPoint second);
    // The colliders of the figures within half a screen of the centre (view units) on or off.
    void SetSpriteCollidersState(bool on, Vector3 centre, Vector2 screen);

    const std::vector<March*>& Marches() const { return m_Marches; }
    March* FindMarch(std::uint64_t id) const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    March* MakeFigure(std::uint64_t id);

    std::vector<March*> m_Marches;
    std::unordered_map<std::uint64_t, March*> byId_;
};

}  // namespace march_figures
}  // namespace bluegray
