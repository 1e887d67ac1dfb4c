/*
 * Turns the server's march, gathering and battle pushes into work on the GameManager's task queue.
 * Most handlers copy the JSON body into their task, because the task may run after the caller's
 * body is gone; the others read what they need first and queue only that. A list-changing task
 * looks the controller up, changes its march and gathering lists, then invokes GameManager's
 * static events, so listeners see the new state. The march-menu refresh stays outside the queue,
 * in one shared delayed subscription.
 */
#include "marches/core/march_pushes.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_records.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "marches/core/player_marches.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "model/state/rally.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::march_pushes {
namespace {

namespace tj = tolerant_json;
using Type = March::Type;
using IncomingList = std::vector<std::shared_ptr<IncomingMarch>>;

// In seconds. It is measured in unscaled time, so a paused or slowed game does not stretch it.
constexpr double kUpdateMarchMenuDelay = 0.1;
// Compared with the current screen's object name; if that object is renamed,
// ReinforcementsListShown simply reads false.
constexpr const char* kReinforcementsList = "Reinforcements List";

// The single slot that ScheduleUpdateMarchMenu and CancelUpdateMarchMenu share. It is a
// function-local static, so it is built on first use and does not depend on the order in which
// other statics start.
Subscription& PendingMarchMenu() {
    static Subscription pending;
    return pending;
}

GameManager* MarchPushController() {
    return GameManager::Instance();
}

// 0 stands for "no user"; ReadFinishAttack relies on this and gives no report for it.
std::uint64_t PlayerId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

// Runs the push's work on the controller's task queue; without a controller it is dropped, logged.
template <typename Work>
void MarchPushTask(const char* route, Work work) {
    // The controller is looked up when the task runs, not when the push arrives, so the task never
    // holds a pointer to a controller destroyed in between. Only the pointer of route is kept, so
    // pass a string literal. The captured work is const inside the lambda and must be callable as
    // such.
    GameManager::ScheduleTask([route, work = std::move(work)] {
        GameManager* controller = MarchPushController();
        if (controller == nullptr) {
            log::Warn("[marches] \"{}\" dropped: no game controller", route);
            return;
        }
        work(*controller);
    });
}

// An id that may be missing (read as 0 without a word).
std::uint64_t MarchPushId(const JsonNode* node, std::string_view key, std::string_view what) {
    const JsonNode* value = tj::Member(node, key);
    return value != nullptr ? tj::Id64(value, what) : 0;
}

// With no screen manager or no current screen, the list counts as not shown.
bool ReinforcementsListShown() {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    return current != nullptr && current->Object().Name() == kReinforcementsList;
}

// Null entries go along with the match, and an id that is not listed leaves the other marches
// untouched.
void RemoveIncoming(IncomingList& list, std::uint64_t id) {
    std::erase_if(list, [id](const std::shared_ptr<IncomingMarch>& m) { return !m || m->Id == id; });
}

// The order matters: the gathered tile comes from the gathering's record, so the record is looked
// up and used before the calls at the end take it out of the controller.
void FinishGathering(GameManager& controller, std::uint64_t gatheringId, bool alliance) {
    auto& gatherings = controller.PlayerGatheringsInfo();
    // An alliance finish matches only a record marked as an alliance gathering; an own finish
    // matches on the id alone.
    const auto found = std::find_if(gatherings.begin(), gatherings.end(), [&](const auto& g) {
        return g && g->GatheringId == gatheringId && (!alliance || g->IsAllianceGathering);
    });
    if (found != gatherings.end() && !controller.PlayerMarchesInfo().empty()) {
        // The marches coming at the gathered tile end with the gathering.
        const GridVector tile = (*found)->GridPosition();
        // The ids are collected first and removed afterwards, because RemoveIncoming erases from
        // the very list this loop walks and would invalidate its iterators.
        std::vector<std::uint64_t> aimed;
        for (const auto& incoming : controller.PlayerIncomingMarches()) {
            if (!incoming) continue;
            const float dx = incoming->TargetCoordinates.x - tile.x;
            const float dy = incoming->TargetCoordinates.y - tile.y;
            // Equality of float coordinates with a tiny tolerance, on the squared distance. A
            // march aimed at (12, 7) has distance 0 from tile (12, 7) and matches; one aimed at
            // (13, 7) has 1 and does not.
            if (dx * dx + dy * dy < 1e-10f) aimed.push_back(incoming->Id);
        }
        for (std::uint64_t id : aimed) RemoveIncoming(controller.PlayerIncomingMarches(), id);
        if (!aimed.empty()) GameManager::UpdateIncomingMarches.Invoke();
    }
    if (alliance)
        player_marches::RemoveAllianceGatheringInfo(controller, gatheringId);
    else
        player_marches::RemovePlayerGatheringInfo(controller, gatheringId);
    GameManager::UpdateActiveMarchesViews.Invoke();
}

// The menu refresh is asked for outside the task, so it is scheduled even when the task is later
// dropped for want of a controller.
void StartGathering(const JsonNode& body, bool alliance) {
    MarchPushTask(alliance ? "onStartAllianceGathering" : "onStartGathering",
                  [json = body, alliance](GameManager& controller) {
                      player_marches::AddPlayerGatheringInfo(controller, json, alliance);
                  });
    ScheduleUpdateMarchMenu();
}

// The id is read before queueing, so the task carries a number instead of a copy of the body.
void FinishGatheringPush(const JsonNode& body, bool alliance) {
    const std::uint64_t id = MarchPushId(&body, "gatheringId", "gathering id");
    MarchPushTask(alliance ? "onFinishAllianceGathering" : "onFinishGathering",
                  [id, alliance](GameManager& controller) { FinishGathering(controller, id, alliance); });
}

// The switch has no default: Draw leaves it by break and shares the final return with values
// outside the enum.
const char* AttackResultName(AttackResult result) {
    switch (result) {
        case AttackResult::Win:
            return "Win";
        case AttackResult::Lost:
            return "Lost";
        case AttackResult::Draw:
            break;
    }
    return "Draw";
}

}  // namespace

// Assigning to the slot replaces the firing still waiting there. Calls at 0, 50 and 90 ms
// therefore give one event, at about 190 ms.
void ScheduleUpdateMarchMenu() {
    PendingMarchMenu() = After(kUpdateMarchMenuDelay, [] { GameManager::UpdateMarchMenu.Invoke(); },
                               {.time = TimeMode::Unscaled});
}

void CancelUpdateMarchMenu() {
    PendingMarchMenu().Dispose();
}

// One push serves both the refresh and the end of a march, told apart by the time left.
void OnRefreshMarch(const JsonNode& body) {
    MarchPushTask("onRefreshMarch", [json = body](GameManager& controller) {
        const std::uint64_t id = MarchPushId(&json, "id", "march id");
        const std::int32_t timeLeft = tj::Int(tj::Member(json, "time_left"), "march time left");
        const auto type = static_cast<Type>(tj::Byte(tj::Member(json, "type"), "march type"));
        // 0 ends the march and 1 still refreshes it. A body without "time_left" reads as 0 and so
        // ends it too.
        if (timeLeft < 1) {
            // The loop does not stop at the first match, so several timers carrying the same march
            // id are set to zero together.
            for (const auto& timer : Game::Instance().MarchTimers())
                if (timer && timer->m_MarchID == id) timer->TimeLeft(0);
            player_marches::RemovePlayerMarchInfo(controller, id);
        } else {
            player_marches::AddPlayerMarchInfo(controller, json);
        }
        // A march on its way home changes no count.
        if (timeLeft < 1 || type != Type::Return) GameManager::UpdateMarchCount.Invoke();
    });
    ScheduleUpdateMarchMenu();
}

void OnRefreshIncomingMarch(const JsonNode& body) {
    MarchPushTask("onRefreshIncomingMarch", [json = body](GameManager& controller) {
        if (SoundManager* sounds = SoundManager::Existing()) sounds->PlayOngoingAttackSound();
        // A record is built even for a march already listed, because IsMarchOnPlayer, the type and
        // the timer used below are read from it.
        auto incoming = std::make_shared<IncomingMarch>(json);
        IncomingList& list = incoming->IsMarchOnPlayer(PlayerId()) ? controller.PlayerIncomingMarches()
                                                                   : controller.WonderIncomingMarches;
        // A listed march is updated in place rather than swapped, so holders of its shared pointer
        // see the new data and the list keeps its order.
        const auto listed =
            std::find_if(list.begin(), list.end(), [&](const auto& m) { return m && m->Id == incoming->Id; });
        if (listed != list.end())
            (*listed)->UpdateObject(json);
        else
            list.push_back(incoming);
        if (incoming->MarchType == Type::Reinforce) {
            // Read before the event below, so a listener that changes the screen cannot alter the
            // choice. With the list on screen only the incoming event fires; otherwise the general
            // reinforcement event follows.
            const bool listShown = ReinforcementsListShown();
            GameManager::OnUpdateIncomingReinforcements.Invoke(std::make_shared<BaseIncomingMarch>(json));
            if (!listShown) GameManager::OnUpdateReinforcements.Invoke();
            // A march without a timer leaves the window as it is (no timer would close it).
            if (incoming->MarchTimer) reinforcements::ForceUpdateWindowSpeedUps(incoming->MarchTimer);
        }
        GameManager::UpdateIncomingMarches.Invoke();
    });
}

void OnFinishIncomingMarch(const JsonNode& body) {
    MarchPushTask("onFinishIncomingMarch", [json = body](GameManager& controller) {
        const std::uint64_t id = MarchPushId(&json, "id", "incoming march id");
        const auto type = static_cast<Type>(tj::Int(tj::Member(json, "type"), "incoming march type"));
        // The push does not say which list holds the march, so both are searched. The type is read
        // from the push, as the record is gone by the time it is needed.
        RemoveIncoming(controller.PlayerIncomingMarches(), id);
        RemoveIncoming(controller.WonderIncomingMarches, id);
        if (type == Type::Reinforce) {
            GameManager::OnUpdateReinforcements.Invoke();
            reinforcements::ForceUpdateWindowSpeedUps(nullptr);
        }
        GameManager::UpdateIncomingMarches.Invoke();
    });
}

void OnStartGathering(const JsonNode& body) {
    StartGathering(body, false);
}

void OnFinishGathering(const JsonNode& body) {
    FinishGatheringPush(body, false);
}

void OnStartAllianceGathering(const JsonNode& body) {
    StartGathering(body, true);
}

void OnFinishAllianceGathering(const JsonNode& body) {
    FinishGatheringPush(body, true);
}

// Gives the battle as seen by the player, with that side's own losses. With winner "defender", a
// player who attacked gets an offensive Lost and a player who defended gets a defensive Win.
std::optional<AttackReport> ReadFinishAttack(const JsonNode& body, std::uint64_t playerId) {
    if (playerId == 0) return std::nullopt;  // no player signed in: neither side is the player
    const std::string winner = tj::Text(tj::Member(body, "winner"));
    struct Side {
        std::uint64_t id = 0;
        std::int32_t troopsLost = 0, powerLost = 0;
    };
    // A missing, non-object or empty side keeps id 0. That can never match the player, since a
    // player id of 0 has already returned.
    const auto side = [&body](const char* key) {
        Side s;
        const JsonNode* node = tj::Member(body, key);
        if (node == nullptr || !node->is_object() || node->as_object().empty()) return s;
        s.id = MarchPushId(node, "id", "battle side id");
        s.troopsLost = tj::Int(tj::Member(node, "troopsLostAmount"), "troops lost");
        s.powerLost = tj::Int(tj::Member(node, "powerLost"), "power lost");
        return s;
    };
    const Side attacker = side("attacker");
    const Side defender = side("defender");
    if (attacker.id == playerId) {
        const AttackResult result = winner == "defender"   ? AttackResult::Lost
                                    : winner == "attacker" ? AttackResult::Win
                                                           : AttackResult::Draw;
        return AttackReport{true, result, attacker.troopsLost, attacker.powerLost};
    }
    if (defender.id == playerId) {
        return AttackReport{false, winner == "defender" ? AttackResult::Win : AttackResult::Lost,
                            defender.troopsLost, defender.powerLost};
    }
    return std::nullopt;
}

// The report is worked out on arrival, with the player signed in at that moment, and only the
// finished report is queued. The task needs no controller, so it goes to ScheduleTask directly.
void OnFinishAttack(const JsonNode& body) {
    const std::optional<AttackReport> report = ReadFinishAttack(body, PlayerId());
    if (!report) return;
    GameManager::ScheduleTask([report = *report] {
        log::Debug("[marches] {} battle: {}, {} troops and {} power lost",
                   report.offensive ? "offensive" : "defensive", AttackResultName(report.result),
                   report.troopsLost, report.powerLost);
    });
}

}  // namespace bluegray::march_pushes
