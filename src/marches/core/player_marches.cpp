/*
 * Keeps the player's marches and gatherings and their queue timers in step with JSON nodes. An add
 * builds a record and a timer from the same node, drops the old entry of that id, sets the timer,
 * appends the record and then tells the views. The records live in the controller's lists and the
 * timers in Game, so emptying a list leaves its timers running until the next add refreshes them.
 */
#include "marches/core/player_marches.hpp"

#include <algorithm>
#include <utility>

#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "platform/log/log.hpp"

namespace bluegray::player_marches {

namespace {

// The first timer of `timers` with `id`, refreshed from `timer`; otherwise `timer` joins the list
// and the queue display.
template <typename Timer, typename IdOf>
void SetTimer(GameManager& controller, std::vector<std::shared_ptr<Timer>>& timers,
              std::shared_ptr<Timer> timer, std::uint64_t id, IdOf idOf) {
    if (!timer) return;
    // Null entries are skipped before idOf dereferences them.
    const auto found = std::find_if(timers.begin(), timers.end(),
                                    [&](const std::shared_ptr<Timer>& t) { return t && idOf(*t) == id; });
    if (found != timers.end()) {
        (*found)->RealTime(timer->RealTime());
        (*found)->TimeLeft(timer->TimeLeft());
        (*found)->Description(timer->Description());
        // The new timer object is dropped here; the listed one stays, because others may hold it.
        return;
    }
    // The list takes its copy of the pointer before the move; the other order could append a null.
    // List and display then share one timer, so a later refresh reaches both.
    timers.push_back(timer);
    controller.DisplayTimer(std::move(timer));
}

// Ends all timers of the id, not just the first, and leaves them in the list.
void EndGatheringTimers(std::uint64_t gatheringId) {
    for (const auto& timer : Game::Instance().GatheringTimers()) {
        if (timer && timer->GatheringId == gatheringId) timer->TimeLeft(0);
    }
}

// The argument only fills the log line; callers skip their work on null.
GameManager* Controller(const char* what) {
    if (GameManager::HasInstance()) return GameManager::Instance();
    log::Warn("[marches] no main-scene controller for the player's {}", what);
    return nullptr;
}

}  // namespace

void AddPlayerMarchInfo(GameManager& controller, const JsonNode& node) {
    auto record = std::make_shared<PlayerMarchCacheResource>(node);
    // Needs no test for a listed id, unlike the gathering add, because this removal touches no
    // timer.
    RemovePlayerMarchInfo(controller, record->MarchID());
    SetMarchTimer(controller, std::make_shared<MarchTimer>(node), record->MarchID());
    controller.PlayerMarchesInfo().push_back(std::move(record));
    // Comes after the append, so a handler that reads the list finds the new march.
    GameManager::UpdateActiveMarchesViews.Invoke();
}

void RemovePlayerMarchInfo(GameManager& controller, std::uint64_t marchId) {
    std::erase_if(controller.PlayerMarchesInfo(), [&](const std::shared_ptr<PlayerMarchCacheResource>& m) {
        return !m || m->MarchID() == marchId;
    });
}

void SetMarchTimer(GameManager& controller, std::shared_ptr<MarchTimer> timer, std::uint64_t marchId) {
    SetTimer(controller, Game::Instance().MarchTimers(), std::move(timer), marchId,
             [](const MarchTimer& t) { return t.m_MarchID; });
}

// Own and alliance gatherings share one list and are matched by id alone, so a new entry replaces
// an old one of either kind.
void AddPlayerGatheringInfo(GameManager& controller, const JsonNode& node, bool isAllianceGathering) {
    auto record = std::make_shared<PlayerGatheringCacheResource>(node, isAllianceGathering);
    const auto& list = controller.PlayerGatheringsInfo();
    const bool listed = std::any_of(
        list.begin(), list.end(), [&](const auto& g) { return g && g->GatheringId == record->GatheringId; });
    // The removal also sets the id's timers to 0, so it must run before SetGatheringTimer, which
    // gives the time back. For an id not listed, as after ClearPlayerGatherings, it is skipped and
    // a running timer is refreshed without dropping to 0.
    if (listed) RemovePlayerGatheringInfo(controller, record->GatheringId);
    SetGatheringTimer(controller, std::make_shared<GatheringTimer>(node), record->GatheringId);
    controller.PlayerGatheringsInfo().push_back(std::move(record));
    GameManager::UpdateActiveMarchesViews.Invoke();
}

void RemovePlayerGatheringInfo(GameManager& controller, std::uint64_t gatheringId) {
    std::erase_if(controller.PlayerGatheringsInfo(),
                  [&](const std::shared_ptr<PlayerGatheringCacheResource>& g) {
                      return !g || g->GatheringId == gatheringId;
                  });
    EndGatheringTimers(gatheringId);
}

void RemoveAllianceGatheringInfo(GameManager& controller, std::uint64_t gatheringId) {
    std::erase_if(controller.PlayerGatheringsInfo(),
                  [&](const std::shared_ptr<PlayerGatheringCacheResource>& g) {
                      // An own gathering with the same id stays listed; null entries go as well.
                      return !g || (g->GatheringId == gatheringId && g->IsAllianceGathering);
                  });
    EndGatheringTimers(gatheringId);
}

void SetGatheringTimer(GameManager& controller, std::shared_ptr<GatheringTimer> timer,
                       std::uint64_t gatheringId) {
    SetTimer(controller, Game::Instance().GatheringTimers(), std::move(timer), gatheringId,
             [](const GatheringTimer& t) { return t.GatheringId; });
}

void ClearPlayerMarches() {
    if (GameManager* controller = Controller("marches")) controller->PlayerMarchesInfo().clear();
}

void ReadPlayerMarch(const JsonNode& node) {
    if (GameManager* controller = Controller("marches")) AddPlayerMarchInfo(*controller, node);
}

// Empties the alliance gatherings too, since they share the list, so it has to run before
// ReadAllianceGathering or that entry is lost.
void ClearPlayerGatherings() {
    if (GameManager* controller = Controller("gatherings")) controller->PlayerGatheringsInfo().clear();
}

void ReadPlayerGathering(const JsonNode& node) {
    if (GameManager* controller = Controller("gatherings")) AddPlayerGatheringInfo(*controller, node, false);
}

void ReadAllianceGathering(const JsonNode& node) {
    if (GameManager* controller = Controller("alliance gathering"))
        AddPlayerGatheringInfo(*controller, node, true);
}

}  // namespace bluegray::player_marches
