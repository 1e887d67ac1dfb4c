/*
 * Walks the event list to the first kingdom-versus-kingdom entry and answers from that one alone:
 * if it has another type, or is no kill event when one is asked for, the result is empty and later
 * events are not tried.
 */
#include "map/geometry/map_kingdoms.hpp"

#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/neighbour_records.hpp"

namespace bluegray::map_kingdoms {

std::vector<std::int32_t> KvKOtherKingdoms(bool killEventOnly) {
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (!event || event->GameEventScope != GameEvent::EventScope::KVKEvent) continue;
        const auto* kvk = dynamic_cast<const KvKGameEvent*>(event.get());
        if (kvk == nullptr || (killEventOnly && !kvk->IsKillEvent())) return {};
        return kvk->OtherKingdoms();
    }
    return {};
}

}  // namespace bluegray::map_kingdoms
