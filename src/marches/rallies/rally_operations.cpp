// The rally operations: the rally pushes, the rally list, start timers, seen marks and requests.
#include "marches/rallies/rally_operations.hpp"

#include <algorithm>
#include <deque>
#include <exception>

#include <fmt/format.h>

#include "city/ports/city_watchtower_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "military/ports/military_services_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::rallies {
namespace {

namespace tj = tolerant_json;
using texts::Term;

using RallyTable = std::unordered_map<std::uint64_t, std::shared_ptr<Rally>>;

// The march type number UserIsPartOfRally looks for among the player's marches, compared after a
// cast of MarchType.
constexpr std::uint32_t kRallyJoin = 13;
// Used as keys into the screen manager's table by RallyScreenOpen, so they must equal the names
// those screens are registered under.
constexpr const char* kRallyDetailsScreen = "Window - Rally Details";
constexpr const char* kIncomingMarchScreen = "Modal - Incoming March";
constexpr const char* kRallyBlockSource = "";
// How long ScheduleMarchMenuRefresh waits in real time; schedules that follow each other within
// this span end in one refresh.
constexpr double kMarchMenuDelaySeconds = 0.1;

// A member push for a rally not held yet, with the checks it has failed so far (its own count)
// and the number its own waiting routine knows it by.
struct RallyWaitingMember {
    JsonNode data;
    std::int32_t failedChecks = 1;  // the push's own check on arrival failed
    std::uint64_t ticket = 0;
};
// Member pushes for rallies not held yet, in arrival order.
std::deque<RallyWaitingMember>& RallyPendingMembers() {
    static std::deque<RallyWaitingMember> pending;
    return pending;
}
// The waiting routines that check them: a reset makes the running ones end.
std::uint64_t& RallyWaitGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}
// Counted up before use, so the first ticket is 1 and 0 marks a push that has none yet. A reset
// leaves the counter alone, which keeps an old routine's ticket from matching a newer push.
std::uint64_t& RallyNextTicket() {
    static std::uint64_t ticket = 0;
    return ticket;
}
// The march-menu refresh: a newer schedule makes the waiting one do nothing.
std::uint64_t& RallyMarchMenuGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

std::uint64_t RallyPlayerId() {
    return RallyViewer::OfGame().PlayerId;
}

// Handed to the Rally constructor that merges a push into a held rally, so that the member changes
// it finds are announced through the GameManager events.
RallyMemberEvents RallyGameMemberEvents() {
    return {[](std::uint64_t id, const RallyMember& member) {
                GameManager::OnUpdateRallyMember.Invoke(id, member);
            },
            [](std::uint64_t id, const RallyMember& member) {
                GameManager::OnNewRallyMember.Invoke(id, member);
            }};
}

void RallyToast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

void RallyQueueSeenCheck() {
    GameManager::ScheduleTask([] { CheckRallySeenStatus(); });
}

void RallyRefreshMarker() {
    Ports::Get<CityPort>().SetRallyIndicator();
}

void RallyDisplayTimer(const std::shared_ptr<QueueTimer>& timer) {
    Ports::Get<HudPort>().DisplayTimer(timer);
}

// Runs the routine on the controller's host; without a controller it does not run.
void RallyStartRoutine(Routine routine) {
    if (Component* host = Ports::Get<GameControllerPort>().RoutineHost())
        host->StartRoutine(std::move(routine));
}

// The rally's start timer in the game's list, or none.
std::shared_ptr<StartRallyTimer> RallyFindTimer(std::uint64_t rallyId) {
    for (const auto& timer : Game::Instance().StartRallyTimers()) {
        if (timer && timer->ActiveRally && timer->ActiveRally->ID == rallyId) return timer;
    }
    return nullptr;
}

void RallyDropTimer(std::uint64_t rallyId) {
    auto& timers = Game::Instance().StartRallyTimers();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        // The timer is ended as well as taken off the list, because the HUD was handed the same
        // shared object. Erasing invalidates the iterator, so the loop must be left at once; one
        // timer is dropped per call.
        if (*it && (*it)->ActiveRally && (*it)->ActiveRally->ID == rallyId) {
            (*it)->TimeLeft(0);
            timers.erase(it);
            return;
        }
    }
}

// A screen counts as open only if it is registered, still exists and is active in the scene. Being
// in the table is not enough, since a hidden screen can still be listed there.
bool RallyScreenOpen(const char* name) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return false;
    const auto& list = screens->Screens();
    const auto found = list.find(name);
    if (found == list.end()) return false;
    const BaseScreen* screen = found->second.Get();
    return screen != nullptr && screen->Object().ActiveInHierarchy();
}

void RallyHideAllScreens() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

void ScheduleMarchMenuRefresh() {
    // Each call takes a new number. If calls 5 and 6 come within the delay, routine 5 wakes, finds
    // 6 and does nothing, and routine 6 alone refreshes the menu.
    const std::uint64_t generation = ++RallyMarchMenuGeneration();
    // The number is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while captures live in the lambda object, which is gone by the time the wait
    // ends.
    RallyStartRoutine([](std::uint64_t mine) -> Routine {
        co_await WaitRealtime{kMarchMenuDelaySeconds};
        if (RallyMarchMenuGeneration() == mine) GameManager::UpdateMarchMenu.Invoke();
    }(generation));
}

// The fort is tested first and the wonder is recognised by its missing tag and name, so the order
// matters: a fort with both empty would otherwise be named as a wonder.
std::string RallyEnemyName(const RallyTarget& target) {
    if (target.Type == ReportTargetType::Fort)
        return Ports::Get<MapTargetsPort>().FortTitle(target.TargetSpecificType, target.TargetLevel);
    // A wonder has neither tag nor name.
    if (target.AllianceAcronym.empty() && target.Name.empty())
        return Ports::Get<CityWatchtowerPort>().WonderName(target.TargetSpecificType);
    // A player outside an alliance is shown by name alone, without an empty "<>".
    if (target.AllianceAcronym.empty()) return target.Name;
    return fmt::format("<{}>{}", target.AllianceAcronym, target.Name);
}

void RallyToastNewDefensive(const Rally& rally) {
    if (!rally.Target) return;
    const auto& user = Game::Instance().m_User;
    std::string text;
    // The wording follows the viewer's membership: inside an alliance the message names the target
    // as an ally, outside it the rally is said to be against the viewer.
    if (user && user->IsInAlliance()) {
        text = Utils::ReplaceAll(Term("RallyStartedAgainstAnAllyMessage"), "{PLAYER_NAME}",
                                 fmt::format("<{}>{}", rally.Target->AllianceAcronym, rally.Target->Name));
    } else {
        text = Term("RallyStartedAgainstYouMessage");
    }
    RallyToast(Term("RallyStartedAgainstAnAllyMessageTitle"), text, "rally_icon");
}

// Needs a target for the name; without one the rally is still kept by the caller and only the
// toast is left out.
void RallyToastNewOffensive(const Rally& rally) {
    if (!rally.Target) return;
    const std::string text = Utils::ReplaceAll(Term("RallyStartedAgainstEnemyMessage"), "{ENEMY_NAME}",
                                               RallyEnemyName(*rally.Target));
    RallyToast(Term("RallyStartedAgainstEnemyMessageTitle"), text, "rally_icon");
}

std::shared_ptr<StartRallyTimer> RallyMakeTimer(const std::shared_ptr<Rally>& rally) {
    return std::make_shared<StartRallyTimer>(rally);
}

// Follows the replacement of a held rally by its pushed version. Participants other than the
// leader get their start timer brought up to date and, because of the force flag, shown again.
void RallyMarchingCheck(const std::shared_ptr<Rally>& rally) {
    if (rally->IsMarching()) GameManager::OnRallyStarted.Invoke(rally);
    const bool owned = rally->Owner && rally->Owner->ID == RallyPlayerId();
    if (!owned && UserIsPartOfRally(*rally)) SetStartRallyTimer(RallyMakeTimer(rally), rally->ID, true);
}

// Declared ahead because keeping a push starts its waiting routine, which is defined after the
// checks it uses.
void RallyStartWaiting(std::uint64_t ticket);

// Member pushes kept for a rally not held yet; the oldest go when the list is full.
void RallyKeepMemberPush(RallyWaitingMember waiting) {
    auto& pending = RallyPendingMembers();
    // Making room before adding keeps the list at no more than kMaxPendingMemberPushes. The
    // routine of a dropped push finds its ticket missing at its next check and ends.
    if (pending.size() >= kMaxPendingMemberPushes) pending.pop_front();
    waiting.ticket = ++RallyNextTicket();
    // Copied out before the push is moved into the list, as the routine needs the ticket
    // afterwards.
    const std::uint64_t ticket = waiting.ticket;
    pending.push_back(std::move(waiting));
    RallyStartWaiting(ticket);
}

// Stores a member in a held rally and raises either the update or the new-member event. The rally
// must have its Members map; offensive and defensive pushes both end here.
void RallyApplyMember(const std::shared_ptr<Rally>& rally, std::uint64_t rallyId, RallyMember member) {
    auto& members = *rally->Members;
    const std::uint64_t id = member.ID;
    if (auto found = members.find(id); found != members.end()) {
        // The member's march goes on under the same queue timer (the speed-up window may be
        // showing it), which takes the new time left.
        const auto& before = found->second.March;
        if (before && member.March && before->Id == member.March->Id && before->MarchTimer &&
            member.March->MarchTimer) {
            // The new times are written to the old timer first, and that timer then replaces the
            // one in the new record. Whoever holds the old object goes on seeing the right times
            // after the record is overwritten.
            before->MarchTimer->RealTime(member.March->MarchTimer->RealTime());
            before->MarchTimer->TimeLeft(member.March->MarchTimer->TimeLeft());
            member.March->MarchTimer = before->MarchTimer;
        }
        found->second = std::move(member);
        GameManager::OnUpdateRallyMember.Invoke(rallyId, found->second);
        if (found->second.March) {
            reinforcements::ForceUpdateWindowSpeedUps(found->second.March->MarchTimer);
            // Without force this acts only once the rally's start time has passed while it still
            // waits for members; the time of a late march then moves the start timer.
            RefreshStartRallyTimer(*rally, false);
        }
        return;
    }
    // Refers to the entry inside the map, because the parameter has been moved from and the event
    // below needs the stored member.
    const RallyMember& stored = members[id] = std::move(member);
    // The player's own joining sets the timer and the march flag before the event, so listeners
    // already see the rally counted as a march.
    if (id == RallyPlayerId()) {
        SetStartRallyTimer(RallyMakeTimer(rally), rally->ID, false);
        rally->CountsAsMarch = true;
    }
    GameManager::OnNewRallyMember.Invoke(rallyId, stored);
}

// Applies one member push; false when its rally is not held.
bool RallyApplyOffensiveMember(const JsonNode& data) {
    const JsonNode* idNode = tj::Member(data, "rallyId");
    if (idNode == nullptr) {
        CrashReporter::Instance().Log(fmt::format("Rally ID not found. {}", boost::json::serialize(data)));
        // A push without a rally number can never be matched, so it counts as dealt with and is
        // not kept waiting.
        return true;
    }
    const std::uint64_t rallyId = tj::Id64(idNode, "rallyId");
    const JsonNode* memberNode = tj::Member(data, "member");
    // A member that is not an object is treated like a missing one, so the RallyMember constructor
    // is not given it.
    if (memberNode != nullptr && !memberNode->is_object()) memberNode = nullptr;
    auto& table = Game::Instance().OffensiveRallies();
    const auto found = table.find(rallyId);
    // Checked before the member is looked at: false tells the caller to keep the push, while true
    // means there is nothing more to do with it, even if it changed nothing.
    if (found == table.end() || !found->second) return false;
    const std::shared_ptr<Rally> rally = found->second;
    if (memberNode == nullptr) return true;
    RallyMember member(*memberNode);
    // The presence of the key decides, whatever value it carries.
    if (tj::Member(data, "isRemoved")) {
        // A speed-up window open on the member's march would work on a timer that has gone.
        if (const auto held = rally->Members->find(member.ID);
            held != rally->Members->end() && held->second.March)
            reinforcements::ForceUpdateWindowSpeedUps(nullptr);
        // Erasing a member that is not held does nothing, so a repeated removal is harmless to the
        // map; the count and removal events are still raised.
        rally->Members->erase(member.ID);
        if (member.ID == RallyPlayerId()) rally->CountsAsMarch = false;
        GameManager::UpdateMarchCount.Invoke();
        GameManager::OnRemoveRallyMember.Invoke(rally);
        return true;
    }
    RallyApplyMember(rally, rallyId, std::move(member));
    return true;
}

void RallyReportMissing(const JsonNode& data) {
    CrashReporter::Instance().Log(fmt::format("Rally {} doesn't exist or it's not loaded yet.",
                                              tj::Id64(tj::Member(data, "rallyId"), "rallyId")));
}

// Tries the kept pushes in arrival order. With final unset, those whose rally is still unknown go
// back with their tickets, so their routines continue; with final set, they are reported and
// dropped.
void RallyReplayPending(bool final) {
    std::deque<RallyWaitingMember> pending;
    // The list is emptied by the swap before the loop, so pushes put back during it, or added by
    // event listeners, do not disturb the iteration.
    pending.swap(RallyPendingMembers());
    for (RallyWaitingMember& waiting : pending) {
        if (RallyApplyOffensiveMember(waiting.data)) continue;
        if (!final) {
            RallyPendingMembers().push_back(std::move(waiting));
            continue;
        }
        RallyReportMissing(waiting.data);
    }
}

// A push without a rally number answers true, which ends its wait instead of repeating checks that
// cannot succeed. Both tables count here, although only the offensive one can take the member.
bool RallyHeldAnywhere(const JsonNode& data) {
    const JsonNode* idNode = tj::Member(data, "rallyId");
    if (idNode == nullptr) return true;
    const std::uint64_t id = tj::Id64(idNode, "rallyId");
    const Game& game = Game::Instance();
    return game.OffensiveRallies().contains(id) || game.DefensiveRallies().contains(id);
}

// One check of the waiting push `ticket`: once either table holds its rally, or after it failed
// kMaxRallyChecks checks, it is handed to the member update once; a rally still not among the
// offensive rallies then is reported and the push dropped (it never waits again). False while it
// keeps waiting; true once it is gone (handed over here, or earlier by a rally push, the list or
// the limit of kept pushes).
bool RallyCheckWaiting(std::uint64_t ticket) {
    auto& pending = RallyPendingMembers();
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [ticket](const RallyWaitingMember& w) { return w.ticket == ticket; });
    if (found == pending.end()) return true;
    // The count starts at 1 for the check on arrival and rises with each failed look, so a push
    // whose rally stays unknown is handed over at look number kMaxRallyChecks.
    if (!RallyHeldAnywhere(found->data) && found->failedChecks < kMaxRallyChecks) {
        ++found->failedChecks;
        return false;
    }
    // The data is taken out and the entry erased before it is applied, because the events raised
    // there may change the list and would leave the iterator invalid.
    const JsonNode data = std::move(found->data);
    pending.erase(found);
    if (!RallyApplyOffensiveMember(data)) RallyReportMissing(data);
    return true;
}

// Each kept push is looked at every kRallyCheckSeconds of game time from its own first look, so
// its twelfth check, 2.75 s after it arrived, hands it over whatever the other pushes do.
Routine RallyWaitForRally(std::uint64_t generation, std::uint64_t ticket) {
    while (true) {
        co_await WaitSeconds{kRallyCheckSeconds};
        // The generation is compared first, so a routine from before a reset ends without looking
        // at the new list.
        if (RallyWaitGeneration() != generation || RallyCheckWaiting(ticket)) co_return;
    }
}

void RallyStartWaiting(std::uint64_t ticket) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) return;  // without a controller the pushes wait for the list
    host->StartRoutine(RallyWaitForRally(RallyWaitGeneration(), ticket));
}

// Adds each listed rally on its own: one that cannot be read is logged and the others still load.
bool RallyLoadInto(const JsonNode& list, RallyTable& table) {
    if (!list.is_array()) {
        log::Warn("[rallies] the rally list holds no array ({}); nothing was loaded from it",
                  boost::json::serialize(list));
        return false;
    }
    // An empty list changes nothing, so neither the rally event nor the seen check is triggered.
    if (list.as_array().empty()) return false;
    const RallyViewer viewer = RallyViewer::OfGame();
    for (const JsonNode& element : list.as_array()) {
        try {
            auto rally = std::make_shared<Rally>(element, viewer);
            // A rally already held keeps its object and its members; the list only adds those not
            // known yet.
            if (table.contains(rally->ID)) continue;
            table[rally->ID] = rally;
            // The player's own rallies get a start timer at once. Without force, a timer already
            // listed is updated but not displayed again.
            if (rally->Members->contains(viewer.PlayerId))
                SetStartRallyTimer(RallyMakeTimer(rally), rally->ID, false);
        } catch (const std::exception& error) {
            log::Warn("[rallies] a listed rally was left out: {}", error.what());
        }
    }
    GameManager::UpdateRally.Invoke();
    RallyQueueSeenCheck();
    return true;
}

}  // namespace

// ---- pushes

void OnRefreshRallyPush(const JsonNode& data) {
    // The rally tables must be up to date before the menu and the march count are told to read
    // them.
    RefreshRally(data);
    GameManager::UpdateMarchMenu.Invoke();
    GameManager::UpdateMarchCount.Invoke();
}

// Handles three cases: a cancelled rally is removed, a held one is replaced by a version merged
// with the push, and an unknown one is added with a toast. Each path ends by refreshing the rally
// marker.
void RefreshRally(const JsonNode& data) {
    Game& game = Game::Instance();
    if (tj::Member(data, "cancelled")) {
        // Without an owner object the cancellation cannot be tied to a rally through RallyBase, so
        // only the marker is refreshed.
        if (const JsonNode* owner = tj::Member(data, "owner"); owner != nullptr && owner->is_object()) {
            const std::uint64_t id = RallyBase(data, RallyViewer::OfGame()).Id;
            // A cancellation is looked for in both tables, the defensive one only when the
            // offensive one held nothing under the number.
            if (game.OffensiveRallies().erase(id) == 0) game.DefensiveRallies().erase(id);
            RallyDropTimer(id);
            GameManager::UpdateRally.Invoke();
            RallyQueueSeenCheck();
            // Any open details or incoming-march screen is closed, whichever rally it shows, since
            // it may be showing the one just removed.
            if (RallyScreenOpen(kRallyDetailsScreen)) RallyHideAllScreens();
            if (RallyScreenOpen(kIncomingMarchScreen)) RallyHideAllScreens();
        }
        RallyRefreshMarker();
        return;
    }
    const RallyViewer viewer = RallyViewer::OfGame();
    // Only the base is read first, because its kind and number decide which table is searched and
    // whether the full rally is built fresh or merged.
    const RallyBase base(data, viewer);
    std::shared_ptr<Rally> rally;
    try {
        RallyTable& table = base.IsOffensive ? game.OffensiveRallies() : game.DefensiveRallies();
        const auto found = table.find(base.Id);
        if (found != table.end() && found->second) {
            // Builds a new object from the held rally and the push instead of changing the old
            // one, so pointers kept elsewhere still see the earlier state. If construction throws,
            // the table still holds the old rally.
            rally = std::make_shared<Rally>(*found->second, data, base.IsOffensive, viewer,
                                            RallyGameMemberEvents());
            table[rally->ID] = rally;
            RallyMarchingCheck(rally);
        } else {
            rally = std::make_shared<Rally>(data, viewer);
            table[base.IsOffensive ? base.Id : rally->ID] = rally;
            if (base.IsOffensive) {
                RallyToastNewOffensive(*rally);
            } else {
                RallyToastNewDefensive(*rally);
            }
        }
    } catch (const std::exception& error) {
        log::Warn("[rallies] a rally push was dropped: {}", error.what());
        RallyRefreshMarker();
        return;
    }
    GameManager::UpdateRally.Invoke();
    RallyQueueSeenCheck();
    // Raised after the table holds the new object, and with that object, so listeners should take
    // it over in place of any pointer they kept.
    GameManager::OnUpdateRally.Invoke(rally);
    ScheduleMarchMenuRefresh();
    // Member pushes that came before this rally apply now.
    if (!RallyPendingMembers().empty()) RallyReplayPending(false);
    RallyRefreshMarker();
}

void RefreshOffensiveRallyMember(const JsonNode& data) {
    if (RallyApplyOffensiveMember(data)) return;
    // The rally list has not brought this rally yet: it waits for it.
    RallyKeepMemberPush({data});
}

// One push can concern several rallies against the same target, so each member is applied to every
// defensive rally whose target has that ID.
void RefreshDefensiveRallyMembers(const JsonNode& data) {
    const JsonNode* target = tj::Member(data, "target");
    const JsonNode* members = tj::Member(data, "members");
    if (target == nullptr || !target->is_object() || members == nullptr || !members->is_array()) return;
    const RallySideLeader leader(*target);
    // The numbers are collected before any member is applied: the updates raise events, and a
    // listener that changes the table would break a loop running over it.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, rally] : Game::Instance().DefensiveRallies()) {
        if (rally && rally->Target && rally->Target->ID == leader.ID) ids.push_back(id);
    }
    for (const std::uint64_t id : ids) {
        for (const JsonNode& element : members->as_array()) RefreshDefensiveRallyMember(element, id);
    }
}

// Looks the rally up again for each member, so one that has gone since the numbers were collected
// is passed over.
void RefreshDefensiveRallyMember(const JsonNode& rallyMemberData, std::uint64_t rallyId) {
    auto& table = Game::Instance().DefensiveRallies();
    const auto found = table.find(rallyId);
    if (found == table.end() || !found->second || !rallyMemberData.is_object()) return;
    const std::shared_ptr<Rally> rally = found->second;
    RallyMember member(rallyMemberData);
    if (tj::Member(rallyMemberData, "remove")) {
        rally->Members->erase(member.ID);
        // If the removed member was also the defender, the defender is cleared too and its own
        // event raised, or the target would go on showing a player who has left.
        if (rally->Target && rally->Target->Defender && rally->Target->Defender->Id == member.ID) {
            rally->Target->UpdateDefender(nullptr);
            GameManager::OnRefreshRallyDefender.Invoke(rallyId);
        }
        if (member.ID == RallyPlayerId()) rally->CountsAsMarch = false;
        RallyDropTimer(rally->ID);
        GameManager::UpdateMarchCount.Invoke();
        GameManager::OnRemoveRallyMember.Invoke(rally);
    } else {
        RallyApplyMember(rally, rallyId, std::move(member));
    }
    // Sent after a removal as well as after an update, because both change the defending troops.
    GameManager::OnUpdateDefensiveTroopsCount.Invoke();
}

void RefreshRallyDefender(const JsonNode& data) {
    const JsonNode* target = tj::Member(data, "target");
    if (target == nullptr || !target->is_object()) return;
    const RallySideLeader leader(*target);
    std::vector<std::uint64_t> ids;
    for (const auto& [id, rally] : Game::Instance().DefensiveRallies()) {
        if (rally && rally->Target && rally->Target->ID == leader.ID) rally->Target->UpdateDefender(&data);
        ids.push_back(id);
    }
    // Raised only after the loop over the table has ended, so a listener may change the table
    // without breaking the iteration.
    for (const std::uint64_t id : ids) GameManager::OnRefreshRallyDefender.Invoke(id);
}

// ---- taking part, timers and seen marks

bool UserIsPartOfRally(const Rally& rally) {
    // Membership settles the question at once; the marches are searched for a player who is on the
    // way to the rally but not yet listed as a member.
    if (rally.Members->contains(RallyPlayerId())) return true;
    if (!rally.Owner) return false;
    if (!GameManager::HasInstance()) return false;
    for (const auto& march : GameManager::Instance()->PlayerMarchesInfo()) {
        if (!march || static_cast<std::uint32_t>(march->MarchType()) != kRallyJoin) continue;
        const GridVector a = march->CoordFinish();
        const GridVector b = rally.Owner->Coordinates;
        // Compares squared distance with a tiny tolerance instead of testing for equality. The
        // same coordinates give 0 and match; a neighbouring tile gives 1 and does not.
        if ((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) < 1e-10f) return true;
    }
    return false;
}

void SetStartRallyTimer(const std::shared_ptr<StartRallyTimer>& rallyTimer, std::uint64_t rallyID,
                        bool force) {
    if (!rallyTimer) return;
    // A rally has one timer in the list. A known one takes the new times in place, because the HUD
    // may be showing that very object, and is displayed again only with force.
    if (const auto found = RallyFindTimer(rallyID)) {
        found->RealTime(rallyTimer->RealTime());
        found->TimeLeft(rallyTimer->TimeLeft());
        if (force) RallyDisplayTimer(found);
        return;
    }
    Game::Instance().StartRallyTimers().push_back(rallyTimer);
    // A timer that was not listed yet is displayed whatever force says.
    RallyDisplayTimer(rallyTimer);
}

void RefreshStartRallyTimer(const Rally& rally, bool force) {
    // True once the start time has passed while the rally still waits for members, which is when
    // the timer must switch from the planned start to the last march.
    const bool waitOver = Clock::ServerNow() > rally.StartTime && rally.WaitingForMembers;
    if (!force && !waitOver) return;
    const auto timer = RallyFindTimer(rally.ID);
    if (!timer) return;
    // Takes the longest time left among the members' marches, as the rally waits for the slowest.
    // Marches with 40 and 95 seconds left give 95; members without a march do not count, and with
    // none the result is 0.
    std::int32_t timeLeft = 0;
    for (const auto& [id, member] : *rally.Members) {
        if (member.March) timeLeft = std::max(timeLeft, member.March->TimeLeft());
    }
    const bool owned = rally.Owner && rally.Owner->ID == RallyPlayerId();
    timer->Description(Term(owned ? "RallyTimerEndedWaitingMessage" : "RallyJoinWaitingForPlayersMessage"));
    timer->TimeLeft(timeLeft);
    // The full length stays the rally's own waiting time in seconds, so 5 minutes give 300, even
    // while the time left follows a march.
    timer->RealTime(static_cast<std::int32_t>(rally.Minutes * 60));
    if (force) RallyDisplayTimer(timer);
}

// Clears the seen marks of rallies that are no longer held. Slots are overwritten with -1 and not
// removed, so the stored array keeps its length.
void CheckRallySeenStatus() {
    Settings& settings = Settings::Instance();
    std::vector<int> seen = Utils::GetPrefsIntArray(settings, Constants::RALLIES_SEEN_ARRAY);
    const Game& game = Game::Instance();
    const auto held = [&game](int value) {
        // The settings hold signed integers, so the value is first read as unsigned 32 bits. A
        // stored -2 thus stands for 4294967294 and not for the huge number a direct widening would
        // give.
        const auto id = static_cast<std::uint64_t>(static_cast<unsigned int>(value));
        return game.OffensiveRallies().contains(id) || game.DefensiveRallies().contains(id);
    };
    for (int& slot : seen) {
        if (slot != -1 && !held(slot)) slot = -1;
    }
    Utils::SetPrefsIntArray(settings, Constants::RALLIES_SEEN_ARRAY, seen);
}

// ---- the rally list

Task<> LoadRallies() {
    Response response;
    try {
        response = co_await RequestManager::Instance().Request(kGetRallies, JsonObject());
    } catch (const std::exception& error) {
        log::Warn("[rallies] the rally list failed: {}", error.what());
        // A failed list still closes the wait: the kept pushes get one last try, and those for
        // unknown rallies are reported and dropped.
        RallyReplayPending(true);
        co_return;
    }
    if (response.Code() != Response::OK) {
        CrashReporter::Instance().Log(
            fmt::format("Could not load rallies {}", boost::json::serialize(response.Message())));
        RallyReplayPending(true);
        co_return;
    }
    Game& game = Game::Instance();
    const JsonNode& message = response.Message();
    // Either table may be missing from the answer, in which case it is left as it is.
    if (const JsonNode* offensive = tj::Member(message, "rallies")) {
        RallyLoadInto(*offensive, game.OffensiveRallies());
        RallyRefreshMarker();
    }
    if (const JsonNode* defensive = tj::Member(message, "defensiveRallies")) {
        RallyLoadInto(*defensive, game.DefensiveRallies());
        RallyRefreshMarker();
        GameManager::UpdateMarchMenu.Invoke();
    }
    // Member pushes that came before the list apply now; the ones for unknown rallies are dropped.
    RallyReplayPending(true);
}

// ---- requests

JsonObject StartRallyBody(const StartRallyArgs& args) {
    // Translates between two structures with different field names: usedQueueMax becomes
    // usedAutoSelect, lordInMarch becomes useHero and coordFinished the target.
    march_requests::StartRallyArgs body;
    body.minutes = args.minutes;
    body.troops = args.troopsJson;
    body.target = args.coordFinished;
    body.usedAutoSelect = args.usedQueueMax;
    body.useHero = args.lordInMarch;
    body.extra = args.extraParams;
    return march_requests::StartRallyBody(body);
}

void StartRally(StartRallyArgs args) {
    log::Info("StartRally()");
    Game& game = Game::Instance();
    // The peace shield is taken off locally when the rally is sent, before the server answers.
    if (!args.canKeepShield) game.RemoveActiveBooster(Booster::Name(Booster::CustomBoosters::peaceShield));
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    // The body is built here and moved into the routine, so nothing in it depends on the
    // arguments, which end with this call.
    RallyStartRoutine(IStartRally(StartRallyBody(args), args.canKeepShield));
}

RallyStartFailure DescribeRallyStartFailure() {
    // The text depends on the map target active when the refusal arrives. One with a fort title
    // gets the message about one rally per player and fort, anything else the general retry
    // message.
    const auto target = Ports::Get<MapTargetsPort>().ActiveTarget();
    if (target && !target->fortTitle.empty()) {
        return {Term("Notice"), Utils::ReplaceAll(Term("OneRallyPerPlayerPerAllianceMessageMonsterFort"),
                                                  "{MONSTER_FORT}", target->fortTitle)};
    }
    return {Term("ActionNotCompleted"), Term("PleaseTryAgainLater")};
}

Routine IStartRally(JsonObject body, bool canKeepShield) {
    InterfaceBlocking::Instance().BlockUI(kRallyBlockSource);
    log::Info("IStartRally json: {}", boost::json::serialize(body));
    auto response = std::make_shared<Response>();
    co_await march_requests::StartRally(std::move(body), *response);
    Game& game = Game::Instance();
    // Looked up after the wait, as the manager may have gone while the request ran.
    GameManager* manager = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (response->Code() == Response::OK) {
        // War frenzy starts only if it is switched on, the rally was not one that keeps the
        // shield, and building slot 0 is filled, since that building's level picks the duration.
        if (manager != nullptr && manager->IsWarFrenzyOn.Value() && !canKeepShield && game.m_Buildings[0]) {
            const auto level = static_cast<std::uint32_t>(game.m_Buildings[0]->Level());
            // A level without an entry in the duration table simply gives no booster.
            if (const auto found = game.WarFrenzyDurations.find(level);
                found != game.WarFrenzyDurations.end()) {
                game.AddActiveBoostWarFrenzy(std::make_shared<Booster>(
                    found->second, game.WarFrenzyBonusValue,
                    std::string(Booster::Name(Booster::CustomBoosters::warFrenzyBooster)), false));
            }
        }
        Ports::Get<military::MilitaryServicesPort>().SendAttributionEvent("startRally", {});
    } else {
        log::Warn("[rallies] the rally start was refused: {}", ResponseCodeName(response->Code()));
        const RallyStartFailure failure = DescribeRallyStartFailure();
        RallyToast(failure.title, failure.text, "error_icon");
    }
    // The block is held one frame beyond the handling of the answer, on success and refusal alike,
    // and is then lifted with the same source it was set with.
    co_await NextFrame{};
    InterfaceBlocking::Instance().UnBlockUI(kRallyBlockSource);
}

void ReleaseRallyMember(std::uint64_t memberId) {
    RallyStartRoutine(IReleaseRallyMember(memberId));
}

// Only a failure is handled here. On success no member is removed locally; the tables change when
// a member push reports the removal.
Routine IReleaseRallyMember(std::uint64_t memberId) {
    JsonObject body;
    body["fromUserId"] = memberId;
    auto response = std::make_shared<Response>();
    co_await RequestManager::Instance().Send(kReleaseRallyMember, std::move(body), *response);
    if (response->Code() != Response::OK)
        RallyToast(Term("ActionNotCompleted"), Term("PleaseTryAgainLater"), "error_icon");
}

void ResetRallyOperations() {
    // Clearing the list alone would leave the routines running, so both generations are raised
    // too: the waiting checks end at their next look, and a delayed march-menu refresh does
    // nothing.
    RallyPendingMembers().clear();
    ++RallyWaitGeneration();
    ++RallyMarchMenuGeneration();
}

std::size_t PendingMemberPushes() {
    return RallyPendingMembers().size();
}

}  // namespace bluegray::rallies
