// The reinforcement pushes, the player data's reinforcement parts and the reinforcement requests.
#include "marches/reinforcements/reinforcement_operations.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "marches/core/march_pushes.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "marches/reinforcements/ui_window_wonder_reinforcements.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::reinforcements {
namespace {

namespace tj = tolerant_json;
using texts::Term;

// Turns pushes, player data and request replies into changes of the embassy details and the
// reinforcement lists held by Game. Embassy pushes replace EmbassyDetails as a whole, while list
// pushes merge record by record through ApplySentRecord or ApplyStationedRecord. The records
// change inside the handler; the totals are recomputed and the listeners told later, in a task
// queued on GameManager, so a listener meets the finished lists. ViewedWonderId is shared state
// that decides whether a wonder push applies. Requests pair a body builder with a route, and both
// send-home paths end in ApplySendReinforcementsHome.
ReinforcementsManager& ReinforcementsOfGame() {
    return *Game::Instance().Reinforcements;
}

void ReinforcementsToast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

void ReinforcementsFailedToast() {
    ReinforcementsToast(Term("ActionNotCompleted"), Term("PleaseTryAgainLater"), "error_icon");
}

// Without a routine host the routine is not started, and the caller is not told.
void ReinforcementsStartRoutine(Routine routine) {
    if (Component* host = Ports::Get<GameControllerPort>().RoutineHost())
        host->StartRoutine(std::move(routine));
}

void ReinforcementsHideTop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// A record of the list without a player matches nothing.
std::uint64_t ReinforcementsPlayerOf(const std::shared_ptr<Reinforcements>& record) {
    return record ? record->PlayerDetails.Id : 0;
}

// Each element of an array body as a record; anything but an array reads as no record.
template <typename Apply>
void EachReinforcement(const JsonNode* body, const char* route, Apply apply) {
    // The pointer is null when the caller looked up a key the push does not carry, as with
    // "players" of a wonder push. The list then stays as it was.
    if (body == nullptr || !body->is_array()) {
        log::Warn("[reinforcements] \"{}\" without a list of reinforcements", route);
        return;
    }
    for (const JsonNode& element : body->get_array()) apply(ReadReinforcements(element));
}

}  // namespace

// Handing out a reference lets the code that loads a wonder's view set the id in place. It starts
// at 0, which stands for no viewed wonder, and ResetReinforcementOperations puts it back there.
std::uint64_t& ViewedWonderId() {
    static std::uint64_t wonderId = 0;
    return wonderId;
}

// ---- list edits

void ApplySentRecord(ReinforcementsManager::List& sent, std::shared_ptr<Reinforcements> record) {
    if (!record) return;
    if (record->AreReleased) {
        // Both parts must be set for a match by wonder. A release with wonder id 5 and type 2
        // removes the entry for (5, 2) and leaves one for (5, 1); a release with id 5 and type 0
        // is matched by its player instead.
        const bool byWonder = record->WonderId != 0 && record->WonderType != 0;
        const auto found = std::find_if(sent.begin(), sent.end(), [&](const auto& x) {
            if (!x) return false;
            if (byWonder) return x->WonderId == record->WonderId && x->WonderType == record->WonderType;
            return x->PlayerDetails.Id == record->PlayerDetails.Id;
        });
        // At most one entry goes per release, the first that matches; the stationed lists drop
        // every entry of the player instead.
        if (found != sent.end()) sent.erase(found);
        return;
    }
    const auto found = std::find_if(sent.begin(), sent.end(), [&](const auto& x) {
        if (!x) return false;
        if (x->WonderId == 0) return x->PlayerDetails.Id == record->PlayerDetails.Id;
        return x->WonderId == record->WonderId && x->WonderType == record->WonderType;
    });
    // An update hands over the troops and their count only. The listed entry keeps its own
    // commander and coordinates, and it stays the same object for whoever holds a pointer to it.
    if (found != sent.end()) {
        (*found)->UpdateTroops(record->TroopsData, record->TroopsCount);
    } else {
        sent.push_back(std::move(record));
    }
}

void ApplyStationedRecord(ReinforcementsManager::List& list, std::shared_ptr<Reinforcements> record) {
    if (!record) return;
    // Taken before the record is moved into the list, because the moved-from pointer is null
    // afterwards.
    const std::uint64_t player = record->PlayerDetails.Id;
    if (record->AreReleased) {
        // Null entries are kept: they read as player 0, and the test on x stops a release with
        // player id 0 from removing them.
        std::erase_if(list, [player](const auto& x) { return x && ReinforcementsPlayerOf(x) == player; });
        return;
    }
    const auto found = std::find_if(list.begin(), list.end(),
                                    [player](const auto& x) { return x && x->PlayerDetails.Id == player; });
    if (found != list.end()) {
        (*found)->UpdateTroops(record->TroopsData, record->TroopsCount);
    } else {
        list.push_back(std::move(record));
    }
}

// ---- pushes

void OnReinforcementsReceived(const JsonNode& body) {
    Game& game = Game::Instance();
    // The old total has to be read before the details are replaced, since it decides on the toast
    // below. With no embassy details yet it counts as 0, so a first push with 500 troops is
    // announced.
    const std::uint32_t before = game.EmbassyDetails ? game.EmbassyDetails->TotalReinforcementsReceived : 0u;
    game.EmbassyDetails = reinforcements::ReadEmbassyDetails(body);
    const std::uint32_t now = game.EmbassyDetails->TotalReinforcementsReceived;
    // The totals are captured by value, so the toast compares the numbers of this push even if
    // another push replaces the details before the task runs. A total that fell or stayed equal,
    // say 500 to 500, refreshes the listeners without a toast.
    GameManager::ScheduleTask([before, now] {
        if (before < now)
            ReinforcementsToast(Term("ReinforcementReceivedMessageTitle"),
                                Term("ReinforcementReceivedMessage"), "reinforce_icon");
        GameManager::UpdateReinforcements.Invoke();
    });
}

void OnReinforcementsReleased(const JsonNode& body) {
    Game::Instance().EmbassyDetails = reinforcements::ReadEmbassyDetails(body);
    // Unlike the received push, this one shows its toast without comparing totals.
    GameManager::ScheduleTask([] {
        ReinforcementsToast(Term("ReinforcementsSentHomeTitle"), Term("ReinforcementsSentHomeMessage"),
                            "reinforce_icon");
        GameManager::UpdateReinforcements.Invoke();
    });
}

void OnRefreshEmbassy(const JsonNode& body) {
    Game::Instance().EmbassyDetails = reinforcements::ReadEmbassyDetails(body);
    GameManager::ScheduleTask([] { GameManager::UpdateReinforcements.Invoke(); });
}

void OnUpdateReinforcementsSent(const JsonNode& body) {
    ReinforcementsManager& manager = ReinforcementsOfGame();
    EachReinforcement(&body, kOnUpdateReinforcementsSent, [&](std::shared_ptr<Reinforcements> r) {
        ApplySentRecord(manager.ReinforcementsSent, std::move(r));
    });
    GameManager::ScheduleTask([] {
        // The totals come first because the events that follow may make listeners read them. One
        // task serves the whole push, however many records it listed.
        ReinforcementsOfGame().GetAggregatedPlayerReinforcements();
        GameManager::OnUpdateReinforcements.Invoke();
        GameManager::UpdateMarchMenu.Invoke();
    });
}

void OnUpdateReinforcementsReceived(const JsonNode& body) {
    ReinforcementsManager& manager = ReinforcementsOfGame();
    EachReinforcement(&body, kOnUpdateReinforcementsReceived, [&](std::shared_ptr<Reinforcements> r) {
        ApplyStationedRecord(manager.ReinforcementsReceived, std::move(r));
    });
    GameManager::ScheduleTask([] {
        // The totals are rebuilt before the garrison indicator and the event, so both follow the
        // new list. The march menu is left to the shared delayed refresh below, not invoked in
        // this task.
        ReinforcementsOfGame().GetAggregatedPlayerReinforcements();
        Ports::Get<CityPort>().SetGarrisonIndicator();
        GameManager::OnUpdateReinforcements.Invoke();
    });
    march_pushes::ScheduleUpdateMarchMenu();
}

void OnUpdateWonderReinforcements(const JsonNode& body) {
    std::uint64_t wonderId = 0;
    if (const JsonNode* wonder = tj::Member(body, "wonder"))
        wonderId = tj::Id64(tj::Member(*wonder, "id"), "wonder id");
    // The check comes before any edit because WonderReinforcements holds one wonder's rows: a push
    // for wonder 7 while 9 is viewed would mix two garrisons. A body without a "wonder" object
    // reads as id 0 and is dropped while a wonder is viewed.
    if (wonderId != ViewedWonderId()) return;
    ReinforcementsManager& manager = ReinforcementsOfGame();
    EachReinforcement(tj::Member(body, "players"), kOnUpdateWonderReinforcements,
                      [&](std::shared_ptr<Reinforcements> r) {
                          ApplyStationedRecord(manager.WonderReinforcements, std::move(r));
                      });
    GameManager::ScheduleTask([] {
        ReinforcementsOfGame().GetAggregatedWonderReinforcements();
        GameManager::OnUpdateReinforcements.Invoke();
    });
}

// ---- the player data

void ReadPlayerEmbassy(const JsonNode& json) {
    Game::Instance().EmbassyDetails = reinforcements::ReadEmbassyDetails(json);
}

// Starts a reload of the sent list: clear, add each record, then AggregatePlayerReinforcements
// once. The received list is reloaded the same way.
void ClearReinforcementsSent() {
    ReinforcementsOfGame().ReinforcementsSent.clear();
}

void AddReinforcementSent(const JsonNode& json) {
    // Appends without looking for an earlier entry, so a reload that skips the clear would list
    // the same reinforcement twice.
    ReinforcementsOfGame().ReinforcementsSent.push_back(ReadReinforcements(json));
}

void ClearReinforcementsReceived() {
    ReinforcementsOfGame().ReinforcementsReceived.clear();
}

void AddReinforcementReceived(const JsonNode& json) {
    ReinforcementsOfGame().ReinforcementsReceived.push_back(ReadReinforcements(json));
}

void AggregatePlayerReinforcements() {
    ReinforcementsOfGame().GetAggregatedPlayerReinforcements();
}

// ---- requests

JsonObject ReleaseReinforcementsBody(std::uint64_t wonderId) {
    JsonObject body;
    // Id 0 means the player's own city and is left out of the body, so the key appears only for a
    // wonder.
    if (wonderId != 0) body["wonderId"] = wonderId;
    return body;
}

JsonObject ReleaseReinforcingMemberBody(std::uint64_t memberId, std::int32_t wonderId) {
    JsonObject body;
    body["fromUserId"] = memberId;
    if (wonderId != 0) body["wonderId"] = wonderId;
    return body;
}

JsonObject RecallReinforcementsBody(std::uint64_t playerId, std::int32_t wonderId) {
    JsonObject body;
    // The body names either the wonder or the player, not both. With player 42, wonder id 3 sends
    // only wonderId 3, while 0 or a negative id sends only playerId 42.
    if (wonderId >= 1) {
        body["wonderId"] = wonderId;
    } else {
        body["playerId"] = playerId;
    }
    return body;
}

// The coordinates go as whole numbers: the server reads tile positions as integers.
JsonObject TargetEmbassyBody(std::uint32_t x, std::uint32_t y) {
    JsonObject body;
    body["x"] = x;
    body["y"] = y;
    return body;
}

void SendReinforcementsHome(std::uint64_t wonderId) {
    UIWindowGeneralPopup::ShowGeneral(
        [wonderId] {
            ReinforcementsStartRoutine(ISendReinforcementsHome(wonderId));
            ReinforcementsHideTop();
        },
        [] { ReinforcementsHideTop(); }, Term("Notice"), Term("SendReinforcementsHomePopUpMessage"));
}

void ApplySendReinforcementsHome(std::int32_t code, std::uint64_t wonderId) {
    // This also catches the 0 that SendReinforcementsHomeAndWait passes when its request threw, so
    // a failed connection shows the same toast as a refusal.
    if (code != Response::OK) {
        log::Warn("[reinforcements] sending home was refused: {}", ResponseCodeName(code));
        ReinforcementsFailedToast();
        return;
    }
    // A wonder's troops going home leave the player's own embassy as it is; its screen drops its rows.
    Game& game = Game::Instance();
    if (wonderId == 0 && game.EmbassyDetails) game.EmbassyDetails->ReleaseTroops();
    // The null test must precede HasScreen, and HasScreen must precede the lookup with at(), which
    // expects the screen to be registered.
    if (ScreenManager* screens = ScreenManager::Find();
        wonderId != 0 && screens != nullptr &&
        screens->HasScreen(UIWindowWonderReinforcements::kScreenName)) {
        // A registered screen can still have no live object behind it, and then there are no rows
        // to drop.
        if (const BaseScreen* screen =
                screens->Screens().at(UIWindowWonderReinforcements::kScreenName).Get()) {
            if (auto* wonder = screen->Object().GetComponent<UIWindowWonderReinforcements>())
                wonder->RemoveListedReinforcements();
        }
    }
}

Routine ISendReinforcementsHome(std::uint64_t wonderId) {
    // The reply is written through a reference while the routine is suspended, so the response
    // must outlive the wait. The pointer held by the routine keeps it alive until the code is
    // read.
    auto response = std::make_shared<Response>();
    co_await RequestManager::Instance().Send(kReleaseReinforcements, ReleaseReinforcementsBody(wonderId),
                                             *response);
    ApplySendReinforcementsHome(response->Code(), wonderId);
}

Task<> SendReinforcementsHomeAndWait(std::uint64_t wonderId) {
    // Stays 0 when the request throws. The exception is logged and goes no further, so a task
    // waiting on this one continues after a failure too.
    std::int32_t code = 0;
    try {
        const Response response = co_await RequestManager::Instance().Request(
            kReleaseReinforcements, ReleaseReinforcementsBody(wonderId));
        code = response.Code();
    } catch (const std::exception& error) {
        log::Warn("[reinforcements] sending home failed: {}", error.what());
    }
    ApplySendReinforcementsHome(code, wonderId);
}

void ReleaseReinforcingMember(std::uint64_t memberId, std::int32_t wonderId) {
    ReinforcementsStartRoutine(IReleaseReinforcingMember(memberId, wonderId));
}

Routine IReleaseReinforcingMember(std::uint64_t memberId, std::int32_t wonderId) {
    auto response = std::make_shared<Response>();
    co_await RequestManager::Instance().Send(kReleaseReinforcingMember,
                                             ReleaseReinforcingMemberBody(memberId, wonderId), *response);
    // Success changes no list here; it only tells the listeners to refresh.
    if (response->Code() == Response::OK) {
        FireOnUpdateReinforcements();
    } else {
        ReinforcementsFailedToast();
    }
}

// Not a coroutine itself: it returns the request's routine, which goes on using `response`. The
// caller must keep that object alive until the routine has finished, and judges the reply code
// itself.
Routine RecallReinforcements(std::uint64_t playerId, std::int32_t wonderId, Response& response) {
    return RequestManager::Instance().Send(kRecallReinforcements,
                                           RecallReinforcementsBody(playerId, wonderId), response);
}

Routine CheckTargetEmbassy(std::uint32_t x, std::uint32_t y, Response& response) {
    return RequestManager::Instance().Send(kGetTargetEmbassy, TargetEmbassyBody(x, y), response);
}

void ForceUpdateWindowSpeedUps(std::shared_ptr<QueueTimer> timer) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    const auto found = screens->Screens().find(items_screens::SpeedUps);
    if (found == screens->Screens().end()) return;
    BaseScreen* window = found->second.Get();
    // A window that is registered but not showing is left alone, even when the timer is gone.
    if (window == nullptr || !window->IsActiveAndEnabled()) return;
    if (!timer) {
        screens->Hide(window);
        return;
    }
    // The timer is set before the event so that a window refreshing on it finds the new timer.
    Ports::Get<ItemsPort>().SetSpeedupTimer(std::move(timer));
    GameManager::UpdateSpeedupWindow.Invoke();
}

void FireOnUpdateReinforcements() {
    GameManager::OnUpdateReinforcements.Invoke();
}

void ResetReinforcementOperations() {
    ViewedWonderId() = 0;
}

}  // namespace bluegray::reinforcements
