#include "map/map_target_answers.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "model/state/texts.hpp"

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
        if (const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(record.get()))
            target.fortTitle = FortTitle(fort->TypeId, fort->Level);
    }
    return target;
}

std::string MapTargetAnswers::FortTitle(std::int32_t typeId, std::int32_t level) const {
    constexpr std::int32_t kGuardian = 4;
    const std::int32_t type = MonsterFortCacheResource::GetFortType(typeId);
    const EventTheme theme =
        GameManager::HasInstance() ? GameManager::Instance()->EventTheme.Value() : EventTheme::Generic;
    const std::string name = MonsterFortCacheResource::GetFortName(type, level, theme, typeId);
    if (type == kGuardian) return name;
    std::string title = Utils::ReplaceAll(texts::Term("FortLevelTitlePopUp"), "{FORT}", name);
    return Utils::ReplaceAll(std::move(title), "{LEVEL}", std::to_string(level));
}

bool MapTargetAnswers::IsUserAllowedInSuperKingdom() const {
    return SuperKingdomHelper::IsUserAllowed();
}

}  // namespace bluegray
