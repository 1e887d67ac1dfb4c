#include "map/map_target_answers.hpp"

#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/geometry/super_kingdom_helper.hpp"

namespace bluegray {

std::optional<MapTargetsPort::Target> MapTargetAnswers::ActiveTarget() const {
    if (!active_) return std::nullopt;
    Target target;
    target.position = *active_;
    const auto record = MapCacheStore::GetMapCachedResourceForGridPosition(*active_);
    if (!record) return target;
    if (const auto* castle = dynamic_cast<const CastleCacheResource*>(record.get())) {
        target.kind = Target::Kind::Castle;
        target.castleLevel = castle->Level;
        target.castleHasShield = castle->HasShield;
    } else if (const auto* wonder = dynamic_cast<const WonderCacheResource*>(record.get())) {
        target.kind = Target::Kind::Wonder;
        target.wonderStatus = static_cast<std::int32_t>(wonder->Status);
        target.wonderTypeId = wonder->TypeId;
        target.wonderName = wonder->GetName();
    } else {
        target.kind = Target::Kind::Other;
    }
    return target;
}

bool MapTargetAnswers::IsUserAllowedInSuperKingdom() const {
    return SuperKingdomHelper::IsUserAllowed();
}

}  // namespace bluegray
