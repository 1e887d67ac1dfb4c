// The base record of every object the kingdom map caches per grid position (castles, wonders,
// resource fields, gatherings, monsters, forts, resource centres, wagons). The kinds live with the
// map (map/cache/); the base is here because the player's model, the marches and the tile view all
// read it.
//
// Points of attention:
// - A kind is built through MapCacheResource::Create<Kind>(json), which runs the kind's own
//   ConstructResource (a C++ constructor cannot reach the derived slot).
// - ConstructResource reads a key only when present, so an update keeps the fields whose keys are
//   absent. A value of the wrong form throws the model's conversion error to the caller.
// - "x" and "y" are -1 when absent; the cell is (floor(x / 8), floor(y / 16)).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/state/event_theme.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The owner of an arena outpost's ruins.
struct ArenaOutpostRuinsDetails {
    std::string OwnerName;
    std::int32_t OwnerAvatarId = -1;
};

class MapCacheResource {
  public:
    enum class ResourceType : std::int32_t {
        Empty = 0,
        Stone = 1,
        Wood = 2,
        Iron = 3,
        Food = 4,
        Silver = 5,
        GoldKvK = 6,
        Arena = 7,
        Monster = 8,
        Fort = 9,
        Monument = 10,
        Wagon = 27,
    };

    // A cell is 8 tiles wide and 16 tall.
    static constexpr float CellWidth = 8;
    static constexpr float CellHeight = 16;
    // The subscription cell of a global grid position.
    static GridVector CellOf(GridVector position);
    // Two positions are the same when the squared distance between them is below 1e-10.
    static bool SamePosition(GridVector a, GridVector b);

    // A bare record of a plain terrain tile: type Empty, no JSON, never cached.
    MapCacheResource() = default;
    MapCacheResource(GridVector position, GridVector cell) : GridPosition(position), Cell(cell) {}
    virtual ~MapCacheResource() = default;

    // A kind built from a JSON object: OwnerName empty, then the kind's ConstructResource.
    template <typename Kind>
    static std::shared_ptr<Kind> Create(const JsonNode& json) {
        auto record = std::make_shared<Kind>();
        record->OwnerName.clear();
        record->ConstructResource(json);
        return record;
    }

    // Fills the record from a JSON object; the base reads "x" and "y".
    virtual void ConstructResource(const JsonNode& json);
    // Refreshes the record from a later object: the kind's ConstructResource again.
    virtual void UpdateCacheResource(const JsonNode& json) { ConstructResource(json); }
    virtual std::string GetSpriteName() const { return {}; }
    virtual std::string GetSpecificThemeSpriteName(EventTheme /*theme*/) const { return {}; }

    // Euclidean distance to the player's castle (the user's x and y).
    float DistanceToPlayer() const;
    float DistanceToPosition(GridVector position) const;

    ResourceType MapResourceType = ResourceType::Empty;
    std::int32_t MapResourceId = 0;
    GridVector GridPosition{-1, -1};
    GridVector Cell = CellOf({-1, -1});
    std::uint64_t OwnerID = 0;
    std::string OwnerName;
    std::int32_t Level = 0;
    std::optional<ArenaOutpostRuinsDetails> OutpostRuins;

  protected:
    // "x" and "y", -1 each when absent, and the cell.
    void ReadPosition(const JsonNode& json);
    // "player": a named owner of ruins replaces OutpostRuins; otherwise it is kept.
    void ReadOutpostRuins(const JsonNode& json);
};

}  // namespace bluegray
