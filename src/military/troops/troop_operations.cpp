/*
 * Sends the player's troop actions to the server and folds the server's pushes back into the
 * shared Game state. An action starts a routine on the controller's host, awaits one TroopRequests
 * call and reacts to the response code; it stores no timer or count itself. Those arrive through
 * the OnRefresh and OnFinish methods, which store into Game, set the GameManager flags, and notify
 * windows and city indicators. The flags also decide in StoreTimer whether a held timer is moved
 * or replaced, so each refresh stores its timer before it writes its own in-progress flag.
 */
#include "military/troops/troop_operations.hpp"

#include "city/ports/military_city_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "military/military_json.hpp"
#include "military/ports/military_services_port.hpp"
#include "military/ports/military_tutorial_port.hpp"
#include "military/troops/troop_requests.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::military {
namespace {

// Looked up at each call, so no reference to the port is kept between calls.
MilitaryServicesPort& TroopServices() {
    return Ports::Get<MilitaryServicesPort>();
}
MilitaryCityPort& City() {
    return Ports::Get<MilitaryCityPort>();
}

// `what` serves only the log line. Without a host the routine is dropped and the caller is not
// told, so code after this call runs either way.
void StartTroopRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[troops] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Title and text are term keys, translated here; the icon name is passed on as it is. With no
// notification widget the toast is dropped silently.
void TroopToast(const std::string& titleTerm, const std::string& textTerm, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(titleTerm), texts::Term(textTerm), icon);
}

// The held timer of a kind keeps its identity while its action runs; otherwise the new timer
// replaces it (the old one expires, so its queue display row goes) and is shown.
template <typename Timer>
bool StoreTimer(bool inProgress, std::shared_ptr<Timer>& held, const std::shared_ptr<Timer>& timer) {
    // Both conditions are needed: a set flag with nothing held still has to store the new timer,
    // and a held timer whose flag is clear is a finished one to be replaced.
    if (inProgress && held) {
        // Only the two times are taken over; the new timer object is then let go. False tells the
        // caller that the held object is still the same one.
        held->TimeLeft(timer->TimeLeft());
        held->RealTime(timer->RealTime());
        return false;
    }
    // Expired before the assignment, because afterwards this field no longer leads to the old
    // timer.
    if (held) held->ExpireTimer();
    held = timer;
    Ports::Get<HudPort>().DisplayTimer(timer);
    return true;
}

std::string HelpText(std::int32_t value) {
    return std::to_string(value);
}

// A player id as the help entries carry it, as text or as a number.
std::string IdText(const JsonNode& id) {
    // Serializing a string would add quotes, so text is taken directly: the text "42" and the
    // number 42 both give 42 and compare equal to the user's id.
    return id.is_string() ? std::string(id.as_string()) : boost::json::serialize(id);
}

}  // namespace

void TroopOperations::StartTrain(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                                 std::uint32_t goldCost, std::uint32_t upgradeFrom) {
    StartTroopRoutine(IStartTrain(tier, type, amount, goldCost, upgradeFrom), "StartTrain");
}

void TroopOperations::StartHeal(const JsonObject& troops, bool instantHeal) {
    StartTroopRoutine(IStartHeal(troops, instantHeal), "StartHeal");
    // Logged whatever becomes of the request, even when no host was there to run it; the success
    // counter is raised in IStartHeal.
    TroopServices().LogActionCityView({"Start Heal"});
}

void TroopOperations::StartLiberate(const JsonObject& troops, bool instantHeal) {
    StartTroopRoutine(IStartLiberate(troops, instantHeal), "StartLiberate");
}

Routine TroopOperations::IStartTrain(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                                     std::uint32_t goldCost, std::uint32_t upgradeFrom) {
    // Lives in the coroutine frame, so the reference handed to the request stays valid while this
    // routine is suspended.
    Response response;
    // Sent before the request, so a training that the server refuses is reported as well.
    TroopServices().SendAttributionEvent(
        "trainTroops",
        {{"Tier", std::to_string(tier)}, {"Type", std::to_string(type)}, {"Amount", std::to_string(amount)}});
    co_await TroopRequests::Train(tier, type, amount, response, goldCost, upgradeFrom);
    if (response.Code() != Response::OK) {
        TroopToast("Error", "ActionNotCompleted", "error_icon");
        co_return;
    }
    TroopServices().CountValuePlayerEvent("startTrain");
    GameManagerEvents::OnUpdateBarracksWindow.Invoke();
    // Counted on top of "startTrain": a training with goldCost 250 raises both counters, one with
    // goldCost 0 only the first.
    if (goldCost != 0) TroopServices().CountValuePlayerEvent("instantTrain");
}

// `troops` is taken by value so that the coroutine frame owns a copy. A reference parameter could
// outlive the caller's object once the routine is suspended, since StartHeal returns without
// waiting for it.
Routine TroopOperations::IStartHeal(JsonObject troops, bool instantHeal) {
    Response response;
    co_await TroopRequests::StartHeal(response, troops, instantHeal);
    if (response.Code() != Response::OK) co_return;
    UIWindow::ShowClean(nullptr, true, true);
    TroopServices().CountValuePlayerEvent("startHeal");
}

// Takes its own copy of the selection for the same reason as IStartHeal, and like it ends silently
// on a refusal, before the windows are closed and the counter is raised.
Routine TroopOperations::IStartLiberate(JsonObject troops, bool instantHeal) {
    Response response;
    co_await TroopRequests::StartLiberate(response, troops, instantHeal);
    if (response.Code() != Response::OK) co_return;
    UIWindow::ShowClean(nullptr, true, true);
    TroopServices().CountValuePlayerEvent("startLiberate");
}

void TroopOperations::HealAvATroops(const JsonObject& troops, bool instantHeal) {
    StartTroopRoutine(IHealAvATroops(troops, instantHeal), "HealAvATroops");
}

// Unlike the ordinary heal, a refusal is shown to the player here, and a success raises no
// player-event counter.
Routine TroopOperations::IHealAvATroops(JsonObject troops, bool instantHeal) {
    Response response;
    co_await TroopRequests::StartBattlefieldHeal(response, troops, instantHeal);
    if (response.Code() != Response::OK) {
        TroopToast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
        co_return;
    }
    UIWindow::ShowClean(nullptr, true, true);
}

void TroopOperations::SetTrainTimer(const std::shared_ptr<TrainTroopsTimer>& timer) {
    if (!timer) return;
    // The flag is passed as it stood before this timer, which is what StoreTimer needs to tell a
    // running timer from a finished one.
    StoreTimer(GameManager::isTrainingTroopsInProgress, Game::Instance().m_TrainTimer, timer);
}

void TroopOperations::SetHealTroopsTimer(const std::shared_ptr<HealTroopsTimer>& timer) {
    if (!timer) return;
    // The event is raised only when a new timer object was stored; moving the held timer's times
    // does not raise it here.
    if (StoreTimer(GameManager::isHealingTroopsInProgress, Game::Instance().m_HealTroopsTimer, timer)) {
        GameManagerEvents::UpdateHealTroopsTimer.Invoke();
    }
}

void TroopOperations::SetLiberateTroopsTimer(const std::shared_ptr<LiberateTroopsTimer>& timer) {
    if (!timer) return;
    if (StoreTimer(GameManager::isLiberatingTroopsInProgress, Game::Instance().LiberateTroopsTimer, timer)) {
        GameManagerEvents::UpdateLiberatedTroopsTimer.Invoke();
    }
}

// This and the three Fire methods after it only raise an event. They change no flag, timer or
// count, so a caller with new data has to store it separately.
void TroopOperations::FireOnBarracksWindowUpdate() {
    GameManagerEvents::OnUpdateBarracksWindow.Invoke();
}
void TroopOperations::FireOnUpdateHospitalTroops() {
    GameManagerEvents::OnUpdateHospitalTroops.Invoke();
}
void TroopOperations::FireOnUpdatePrisonCampTroops(std::uint32_t prisoners) {
    GameManagerEvents::OnUpdatePrisonCampTroops.Invoke(prisoners);
}
void TroopOperations::FireOnUpdatePrisonCampCapacity(std::uint32_t selectedTroops) {
    GameManagerEvents::OnUpdatePrisonCampCapacity.Invoke(selectedTroops);
}

void TroopOperations::OnRefreshTrainTimer(const JsonNode& body) {
    GameManager::isTrainingTroopsInProgressFlag = true;
    // Has to come before isTrainingTroopsInProgress is written below. If that were set to true
    // first, StoreTimer would move a finished held timer instead of replacing it, and the new one
    // would never be displayed.
    SetTrainTimer(std::make_shared<TrainTroopsTimer>(body));
    const auto& held = Game::Instance().m_TrainTimer;
    // A push may bring a time that has already run out: with 0 left the flag is cleared and the
    // barracks window is told, just as if nothing were in training.
    if (!held || held->TimeLeft() < 1) {
        GameManager::isTrainingTroopsInProgress = false;
        GameManagerEvents::OnUpdateBarracksWindow.Invoke();
    } else {
        GameManager::isTrainingTroopsInProgress = true;
    }
    // Called after both branches, when the flag has its final value for this push.
    City().SetBarracksIndicatorForTroopTraining();
    GameManagerEvents::UpdateSpeedupWindow.Invoke();
}

void TroopOperations::OnFinishTrainTimer() {
    // Cleared so that the next training timer replaces the held one. The expired timer itself
    // stays in Game until then.
    GameManager::isTrainingTroopsInProgress = false;
    const auto& held = Game::Instance().m_TrainTimer;
    // Without a held timer (a finish that arrives before any timer) there is nothing to expire and
    // the plain training toast is shown.
    const bool isUpgrade = held && held->IsUpgrade;
    if (held) held->ExpireTimer();
    if (isUpgrade) {
        TroopToast("UpgradeTroopsMenuTitle", "UpgradeTroopCompleted", "upgrade_troops_icon");
    } else {
        TroopToast("Train", "TrainCompleted", "train_icon");
    }
    GameManagerEvents::UpdateSpeedupWindow.Invoke();
    City().SetBarracksIndicatorForTroopTraining();
    MilitaryTutorialPort& tutorial = Ports::Get<MilitaryTutorialPort>();
    // The tutorial hears of the finish last, after the flag, the toast and the indicator, and only
    // while it is active.
    if (tutorial.IsGameTutorialActive()) tutorial.SendEventForOnFinishTrainTimer();
}

void TroopOperations::OnRefreshHealTroopsTimer(const JsonNode& body) {
    Game& game = Game::Instance();
    // Stored while the flag still describes the previous heal; the flag is recomputed from the
    // held timer further down.
    SetHealTroopsTimer(std::make_shared<HealTroopsTimer>(body));
    const JsonNode* requestedNode = json::Member(body, "helps_requested");
    const JsonNode* receivedNode = json::Member(body, "helps_received");
    // A push without the help fields counts as 1 requested and 0 received, so it still creates an
    // entry. Explicit zeros for both do not create one, though they do overwrite an existing
    // entry.
    const std::int32_t requested = requestedNode ? json::Int(requestedNode, "helps_requested") : 1;
    const std::int32_t received = receivedNode ? json::Int(receivedNode, "helps_received") : 0;

    const std::string userId = game.m_User ? std::to_string(game.m_User->Id) : std::string();
    // Points into m_UserHelpRequests, so it must not be used after the list grows. The branch that
    // appends is taken only when it is null.
    JsonObject* entry = nullptr;
    for (JsonNode& help : game.m_UserHelpRequests) {
        if (!help.is_object()) continue;
        const JsonNode* id = help.as_object().if_contains("userId");
        const JsonNode* type = help.as_object().if_contains("type");
        // Matching needs both an id and a signed-in user; the type check below then keeps the
        // player's other help entries untouched.
        const bool same = id && game.m_User && IdText(*id) == userId;
        if (same && type && type->is_string() && type->as_string() == "healTroops") {
            entry = &help.as_object();
            break;
        }
    }
    bool written = false;
    if (entry != nullptr) {
        (*entry)["helps_requested"] = HelpText(requested);
        (*entry)["helps_received"] = HelpText(received);
        written = true;
    } else if (requested != 0 || received != 0) {
        JsonObject added;
        added["helps_requested"] = HelpText(requested);
        added["helps_received"] = HelpText(received);
        added["playerName"] = game.m_User ? game.m_User->Name : std::string();
        added["type"] = "healTroops";
        added["userId"] = userId;
        game.m_UserHelpRequests.push_back(std::move(added));
        written = true;
    }
    // The view is refreshed only if an entry was changed or added; zeros with no existing entry
    // leave it alone.
    if (written) GameManagerEvents::UpdateHelpRequestsView.Invoke();

    const auto& held = game.m_HealTroopsTimer;
    // Read from the held timer rather than the push, so it holds whether StoreTimer moved or
    // replaced it. A time of 0 clears the flag.
    GameManager::isHealingTroopsInProgress = held && held->TimeLeft() > 0;
    City().SetHospitalIndicatorForInjuredTroops();
    GameManagerEvents::UpdateSpeedupWindow.Invoke();
}

void TroopOperations::OnFinishHealTroopsTimer() {
    GameManager::isHealingTroopsInProgress = false;
    // Expiring does not empty the field: the timer stays held, and the cleared flag is what lets
    // the next refresh replace it.
    if (const auto& held = Game::Instance().m_HealTroopsTimer) held->ExpireTimer();
    City().SetHospitalIndicatorForInjuredTroops();
    TroopToast("HealCompleted", "HealCompletedNotificationDescription", "heal_icon");
}

void TroopOperations::OnRefreshLiberateTroopsTimer(const JsonNode& body) {
    SetLiberateTroopsTimer(std::make_shared<LiberateTroopsTimer>(body));
    const auto& held = Game::Instance().LiberateTroopsTimer;
    GameManager::isLiberatingTroopsInProgress = held && held->TimeLeft() > 0;
    // Needed even though SetLiberateTroopsTimer may already have raised it: that call came before
    // the flag was written, and does not happen at all when only the held timer's times moved.
    GameManagerEvents::UpdateLiberatedTroopsTimer.Invoke();
    City().SetPrisonCampIndicator();
}

void TroopOperations::OnFinishLiberatedTroopsTimer() {
    // The flag and the timer are settled before the event and the indicator, so whatever follows
    // them finds the liberation ended.
    GameManager::isLiberatingTroopsInProgress = false;
    if (const auto& held = Game::Instance().LiberateTroopsTimer) held->ExpireTimer();
    GameManagerEvents::UpdateLiberatedTroopsTimer.Invoke();
    City().SetPrisonCampIndicator();
    TroopToast("LiberateCompleted", "LiberateCompletedNotificationDescription", "_empty");
}

void TroopOperations::OnRefreshTroops(const JsonNode& body) {
    // A push without the member leaves the earlier counts in place; it does not mean zero troops.
    const JsonNode* troops = json::Member(body, "troops");
    if (troops == nullptr) return;
    Game& game = Game::Instance();
    // The counts are read from the stored object: it is in place before the observable tells the
    // windows that follow it, so that what they redraw is the new count.
    game.UserTroopsJson = std::make_shared<JsonNode>(*troops);
    game.UserTroops.SetValue(*troops);
}

void TroopOperations::OnRefreshTroopsInjured(const JsonNode& body) {
    const JsonNode* injured = json::Member(body, "troopsInjured");
    if (injured == nullptr) return;
    // A fresh copy replaces the stored object instead of changing it, so a reader still holding
    // the old pointer keeps consistent counts. It is stored before the event and the indicator.
    Game::Instance().m_UserInjuredTroops = std::make_shared<JsonNode>(*injured);
    GameManagerEvents::UpdateInjuredTroops.Invoke();
    City().SetHospitalIndicatorForInjuredTroops();
}

void TroopOperations::OnRefreshTroopsImprisoned(const JsonNode& body) {
    // The member is named "troops" here too, as in OnRefreshTroops, so the body alone does not
    // tell the two pushes apart. Handing one to the other method would mix prisoners with the
    // player's own troops.
    const JsonNode* imprisoned = json::Member(body, "troops");
    if (imprisoned == nullptr) return;
    Game::Instance().UserImprisonedTroops = std::make_shared<JsonNode>(*imprisoned);
    City().SetPrisonCampIndicator();
    GameManagerEvents::UpdateImprisonedTroops.Invoke();
}

}  // namespace bluegray::military
