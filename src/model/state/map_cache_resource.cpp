// The base map record: position, cell and the distances.
#include "model/state/map_cache_resource.hpp"

#include <cmath>

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"

namespace bluegray {

// Floor, not truncation, keeps negative positions out of cell 0: the default (-1, -1) falls in
// cell (-1, -1), while (17, 40) gives (2, 2).
GridVector MapCacheResource::CellOf(GridVector position) {
    return {std::floor(position.x / CellWidth), std::floor(position.y / CellHeight)};
}

// The threshold applies to the squared distance, so positions closer than 0.00001 of a tile count
// as equal and no square root is needed.
bool MapCacheResource::SamePosition(GridVector a, GridVector b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy < 1e-10;
}

void MapCacheResource::ConstructResource(const JsonNode& json) {
    ReadPosition(json);
}

void MapCacheResource::ReadPosition(const JsonNode& json) {
    const JsonNode* x = DictionaryExtensions::GetValue(json, "x");
    const JsonNode* y = DictionaryExtensions::GetValue(json, "y");
    GridPosition = {x ? ConvertJson::ToFloat(x) : -1.0f, y ? ConvertJson::ToFloat(y) : -1.0f};
    // The cell is derived from the position just stored, so the two have to change together; code
    // that sets GridPosition elsewhere must also recompute Cell.
    Cell = CellOf(GridPosition);
}

void MapCacheResource::ReadOutpostRuins(const JsonNode& json) {
    const JsonNode* player = DictionaryExtensions::GetValue(json, "player");
    if (player == nullptr) return;
    const std::string name = ConvertJson::ToString(DictionaryExtensions::GetValue(player, "name"));
    if (name.empty()) return;
    const JsonNode* avatar = DictionaryExtensions::GetValue(player, "avatarId");
    // The whole struct is replaced, so an owner without "avatarId" gets -1 and not the previous
    // owner's avatar.
    OutpostRuins = ArenaOutpostRuinsDetails{name, avatar ? ConvertJson::ToInt32(avatar) : -1};
}

float MapCacheResource::DistanceToPlayer() const {
    const auto& user = Game::Instance().m_User;
    // With no user loaded, the distance is measured from the grid origin.
    if (!user) return DistanceToPosition({0, 0});
    return DistanceToPosition({static_cast<float>(user->X), static_cast<float>(user->Y)});
}

float MapCacheResource::DistanceToPosition(GridVector position) const {
    return std::hypot(GridPosition.x - position.x, GridPosition.y - position.y);
}

}  // namespace bluegray
