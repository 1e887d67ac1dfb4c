/*
 * Sends the duel's requests to the server and brings the local record in line with the answers.
 * Most operations start a routine on the main-scene host and return at once; the routine awaits
 * the response, changes Game's event only on success, and reports by toast. SetUserAvailableSlot
 * instead is a task whose caller awaits the result. Picking members sends nothing: it edits
 * Game::RegisteredUsers and Game::MembersPower, which must change together, and RegisterToAvA
 * later sends the picked ids.
 */
#include "ava/ava_operations.hpp"

#include <algorithm>

#include "ava/ava_pushes.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::ava {
namespace {

namespace tj = tolerant_json;

// Searched for inside the server's refusal text, so it must match that wording exactly, or the age
// refusal shows no toast.
constexpr const char* kAgeError = "Alliance does not meet the creation date requirements";

bool AvASucceeded(const Response& response) {
    return response.Code() == static_cast<std::int32_t>(ResponseCode::Success);
}

// Takes the keys of texts, not the texts themselves. Without a notification layer the message is
// dropped.
void AvAToast(const std::string& titleTerm, const std::string& textTerm, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(titleTerm), texts::Term(textTerm), icon);
}

void FailureToast() {
    AvAToast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
}

// Without a host the routine is never run, so its request is not sent and the player sees no
// toast; the log line, completed by `what`, is the one trace.
void StartAvARoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[ava] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

void FireOnUpdateAvARegistration() {
    if (GameManager::OnUpdateAvAMembers.HasSubscribers()) GameManager::OnUpdateAvAMembers.Invoke(true);
}

// The players are taken by value because the routine outlives the call that started it. An
// allianceId of 0 means an update of the members of a registered alliance; it changes the toast
// here and leaves the id out of the body.
Routine IRegisterAllianceToAvA(JsonArray players, std::uint32_t slot, std::uint32_t allianceId) {
    Response response;
    co_await RequestManager::Instance().Send(
        AvAOperations::RegisterRoute, AvAOperations::RegisterBody(players, slot, allianceId), response);
    if (AvASucceeded(response)) {
        if (allianceId != 0)
            AvAToast("AvAEventRegisterSuccessNotificationTitle", "AvAEventRegisterSuccessNotificationText",
                     "_empty");
        else
            AvAToast("AvAEventUpdateMembersNotificationTitle", "AvAEventUpdateMembersNotificationText",
                     "_empty");
        if (const auto& event = Game::Instance().AvAEvent) event->SelectSlot(slot);
        co_return;
    }
    // A refusal without an errorMessage gets the general toast; one with a message is logged and
    // then matched against the age text.
    const JsonNode* error = tj::Member(response.Message(), "errorMessage");
    if (error == nullptr) {
        AvAToast("Error", "PleaseTryAgainLater", "error_icon");
        co_return;
    }
    const std::string text = tj::Text(error);
    log::Warn("[ava] the registration was refused: {}", text);
    // Only the alliance's age has a message of its own; other refusals show nothing.
    if (text.find(kAgeError) != std::string::npos)
        AvAToast("AvaEventRegisterAgeErrorTitle", "AvaEventRegisterAgeErrorText", "error_icon");
}

Routine IUnregisterAllianceFromAvA(std::uint32_t allianceId) {
    Response response;
    JsonObject body;
    body["allianceId"] = allianceId;
    co_await RequestManager::Instance().Send(AvAOperations::UnregisterRoute, std::move(body), response);
    if (AvASucceeded(response))
        AvAToast("AvAEventUnregisterNotificationTitle", "AvAEventUnregisterNotificationTitle", "_empty");
    else
        FailureToast();
}

Routine AfterEnteringBattlefield() {
    co_await WaitSeconds{AvAOperations::kEnterDelaySeconds};
    // From the city the map opens laid out afresh; on the map it centres on the player's castle.
    if (GameManager::inCityView) {
        // Set before the view opens, because the grid looks at it when it is enabled.
        Ports::Get<MapPort>().SetKingdomGridRefreshOnEnable(true);
        if (GameManager* controller = GameManager::Instance()) controller->OpenKingdomView();
    } else {
        if (const auto& user = Game::Instance().m_User)
            Ports::Get<HudMapPort>().CenterGridPosition(static_cast<float>(user->X),
                                                        static_cast<float>(user->Y));
        Ports::Get<HudPort>().MapSetButtonStates();
    }
    Game::Instance().CheckAvAKingdomPass();
    UIWindow::ShowClean(nullptr, true, true);
}

Routine IEnterBattlefield() {
    Response response;
    co_await RequestManager::Instance().Send(AvAOperations::EnterBattlefieldRoute, JsonObject{}, response);
    // Runs as a routine of its own, so this one ends with the response and does not sit through
    // the delay.
    if (AvASucceeded(response))
        StartAvARoutine(AfterEnteringBattlefield(), "the battlefield's opening");
    else
        FailureToast();
}

Routine ILeaveBattlefield() {
    Response response;
    co_await RequestManager::Instance().Send(AvAOperations::LeaveBattlefieldRoute, JsonObject{}, response);
    if (!AvASucceeded(response)) {
        // The button event fires on refusal too, so its listeners hear of an outcome either way.
        GameManager::OnUpdateAvABattlefieldButton.Invoke();
        FailureToast();
        co_return;
    }
    // The record leaves the battlefield before the button event and the HUD calls below, so
    // whatever they read from it is already up to date.
    if (const auto& event = Game::Instance().AvAEvent) event->LeaveBattlefield();
    AvAPushes::HideHospitalButton();
    GameManager::OnUpdateAvABattlefieldButton.Invoke();
    Ports::Get<HudPort>().UpdateSwitchViewLabelForAva();
    AvAToast("AvaEventLeaveBattlefieldNotificationTitle", "AvaEventLeaveBattlefieldNotificationText",
             "error_icon");
    Ports::Get<HudPort>().MapSetButtonStates();
}

Routine ISetAvATimeSlot(std::uint32_t slot) {
    Response response;
    JsonObject body;
    body["slot"] = slot;
    co_await RequestManager::Instance().Send(AvAOperations::ChooseTimeSlotRoute, std::move(body), response);
    if (!AvASucceeded(response)) {
        FailureToast();
        co_return;
    }
    if (const auto& event = Game::Instance().AvAEvent) event->SelectSlot(slot);
    AvAToast("AvAUpdateBattleTimeslotSuccessTitle", "AvAUpdateBattleTimeslotSuccessText", "_empty");
}

// A request routine run from a task, stopped with it.
class AvARequestRun {
  public:
    // The routine starts here and runs beside the task; the destructor stops it if the task is
    // dropped while still waiting.
    explicit AvARequestRun(Routine routine)
        : handle_(Engine::Current().StartRoutine(std::move(routine), {})) {}
    ~AvARequestRun() { handle_.Stop(); }
    // A copy would stop the shared routine when it was destroyed, while the original still waits
    // on it.
    AvARequestRun(const AvARequestRun&) = delete;
    AvARequestRun& operator=(const AvARequestRun&) = delete;
    // The condition captures this object, so the run must outlive the wait.
    WaitUntil Finished() const {
        return WaitUntil{[this] { return !handle_.IsRunning(); }};
    }

  private:
    RoutineHandle handle_;
};

}  // namespace

void AvAAllianceAnswers::RegisterUserToAvA(std::uint64_t userId, std::uint64_t power) {
    AvAOperations::RegisterUserToAvA(userId, power);
}

void AvAAllianceAnswers::UnRegisterUserFromAva(std::uint64_t userId, std::uint64_t power) {
    AvAOperations::UnRegisterUserFromAva(userId, power);
}

void AvAOperations::RegisterUserToAvA(std::uint64_t userId, std::uint64_t power) {
    Game& game = Game::Instance();
    auto& picked = game.RegisteredUsers;
    // A member picked again (a toggle's repeated event) counts its power once.
    if (std::find(picked.begin(), picked.end(), userId) == picked.end()) {
        picked.push_back(userId);
        game.MembersPower += power;
    }
    // Fires for a repeated pick too, though the list and the power stay the same.
    FireOnUpdateAvARegistration();
}

void AvAOperations::UnRegisterUserFromAva(std::uint64_t userId, std::uint64_t power) {
    Game& game = Game::Instance();
    auto& picked = game.RegisteredUsers;
    const auto found = std::find(picked.begin(), picked.end(), userId);
    // A member who was not picked changes nothing and fires no event, so power is taken off once
    // per pick.
    if (found == picked.end()) return;
    picked.erase(found);
    // Held at zero instead of wrapping below it: 500 less 700 gives 0, 500 less 200 gives 300.
    game.MembersPower = game.MembersPower > power ? game.MembersPower - power : 0;
    FireOnUpdateAvARegistration();
}

// The same duplicate rule as RegisterUserToAvA, but silent: listeners of the registration event
// are not told.
void AvAOperations::AddRegisteredMember(std::uint64_t userId, std::uint64_t power) {
    Game& game = Game::Instance();
    auto& picked = game.RegisteredUsers;
    if (std::find(picked.begin(), picked.end(), userId) != picked.end()) return;
    picked.push_back(userId);
    game.MembersPower += power;
}

JsonObject AvAOperations::RegisterBody(const JsonArray& players, std::uint32_t slot,
                                       std::uint32_t allianceId) {
    JsonObject body;
    body["registeredPlayers"] = players;
    body["slot"] = slot;
    // Left out when 0, the value that marks a members update.
    if (allianceId != 0) body["allianceId"] = allianceId;
    return body;
}

JsonObject AvAOperations::AvailableSlotBody(std::uint32_t slot, bool shouldDelete) {
    JsonObject body;
    body["slot"] = slot;
    // The key is present only for a removal; marking a slot sends the slot alone.
    if (shouldDelete) body["toDelete"] = true;
    return body;
}

void AvAOperations::RegisterToAvA(std::uint32_t selectedSlot, std::uint32_t allianceId) {
    JsonArray players;
    for (const std::uint64_t id : Game::Instance().RegisteredUsers) players.emplace_back(id);
    StartAvARoutine(IRegisterAllianceToAvA(std::move(players), selectedSlot, allianceId), "the registration");
}

void AvAOperations::UnregisterFromAvA() {
    const auto& user = Game::Instance().m_User;
    const auto allianceId = user ? static_cast<std::uint32_t>(user->AllianceId) : 0u;
    StartAvARoutine(IUnregisterAllianceFromAvA(allianceId), "the withdrawal");
}

void AvAOperations::EnterBattlefield() {
    StartAvARoutine(IEnterBattlefield(), "entering the battlefield");
}

void AvAOperations::LeaveBattlefield() {
    StartAvARoutine(ILeaveBattlefield(), "leaving the battlefield");
}

void AvAOperations::SetAvATimeSlot(std::uint32_t selectedSlot) {
    StartAvARoutine(ISetAvATimeSlot(selectedSlot), "the time slot");
}

Task<bool> AvAOperations::SetUserAvailableSlot(std::uint32_t selectedSlot, bool shouldDelete) {
    // Declared before the run that writes into it: locals are destroyed in reverse order, so the
    // routine is stopped before its response goes away.
    Response response;
    const AvARequestRun request(RequestManager::Instance().Send(
        MakeMeAvailableRoute, AvailableSlotBody(selectedSlot, shouldDelete), response));
    co_await request.Finished();
    if (!AvASucceeded(response)) {
        FailureToast();
        co_return false;
    }
    // The local list follows only after the server agreed. From {3, 5}, removing 5 leaves {3} and
    // removing 7 changes nothing. Without an event there is no list to edit, and the result is
    // still true.
    if (const auto& event = Game::Instance().AvAEvent) {
        auto& slots = event->UserSelectedSlots;
        const auto found = std::find(slots.begin(), slots.end(), selectedSlot);
        if (shouldDelete && found != slots.end()) slots.erase(found);
        // A slot marked twice is kept once.
        if (!shouldDelete && found == slots.end()) slots.push_back(selectedSlot);
    }
    co_return true;
}

}  // namespace bluegray::ava
