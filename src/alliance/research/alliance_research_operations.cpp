/*
 * Carries out the player's alliance research actions and takes in the server's research pushes. An
 * action hands its coroutine to Start, which runs it on the main-scene host; the coroutine awaits
 * the request, and depending on the action applies the reply, shows a toast and raises the refresh
 * events. Pushes are written into Game, largely through the intake functions, before any event is
 * raised, so listeners read the new state. Donations, their pushes and the refill timer share the
 * one record in Game::AllianceResearchDonated.
 */
#include "alliance/research/alliance_research_operations.hpp"

#include <algorithm>
#include <string>

#include "alliance/research/alliance_research_intake.hpp"
#include "alliance/research/alliance_research_requests.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::alliance_research {
namespace {

namespace json = tolerant_json;

// Without a host the routine is not started and the player sees nothing; `what` names the action
// in the log.
void Start(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[alliance] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Without a notification widget the message is dropped.
void Toast(const std::string& title, const std::string& text) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, "_empty");
}

void ErrorToast() {
    Toast(texts::Term("Error"), texts::Term("GoldMineErrorMessage"));
}

// The level a donation or a start is for: the next one, the last once every level is done.
std::int32_t NextLevel(const AllianceResearch& research) {
    // With a MaxLevel of 10, a CurrentLevel of 4 gives 5, and a CurrentLevel of 10 gives 10 rather
    // than 11.
    return std::min(research.Config.MaxLevel, research.Player.CurrentLevel + 1);
}

// Creates the record on first use, so callers need no null check. Do not keep the reference across
// a co_await: a push may replace the record in Game and free the one it points to.
AllianceResearchDonated& Donated() {
    Game& game = Game::Instance();
    if (!game.AllianceResearchDonated)
        game.AllianceResearchDonated = std::make_shared<AllianceResearchDonated>();
    return *game.AllianceResearchDonated;
}

// A successful donation reply: the chance and gold price to fall back on, and the points.
std::vector<std::int32_t> ApplyDonationReply(const JsonNode& reply) {
    AllianceResearchDonated& donated = Donated();
    const JsonNode* donations = json::Member(reply, "donations");
    // A reply without a count stands for one donation.
    const std::int32_t count = donations != nullptr ? json::Int(donations, "donations") : 1;
    if (const JsonNode* chance = json::Member(reply, "chance")) {
        // The raw chance object is kept for SetValidatedAllianceResearchDonated to rebuild from
        // after a later failure; for now only its amount is applied.
        donated.ChanceReceived = *chance;
        if (const JsonNode* amount = json::Member(chance, "amount"))
            donated.DonateChances.UpdateServerChance(json::Int(amount, "chance amount"));
    }
    if (const JsonNode* gold = json::Member(reply, "goldAmount")) {
        // Stored twice on purpose: GoldReceived is the fallback, GoldAmount the current price.
        donated.GoldReceived = json::Int(gold, "goldAmount");
        donated.GoldAmount = donated.GoldReceived;
    }
    std::vector<std::int32_t> critical;
    // A missing member or one that is not an array leaves the list empty, and the points are then
    // updated from the count alone with no multipliers.
    if (const JsonNode* list = json::Member(reply, "criticalChances"); list != nullptr && list->is_array()) {
        for (const JsonNode& multiplier : list->get_array())
            critical.push_back(json::Int(&multiplier, "critical"));
    }
    donated.UpdateDonatedPoints(critical, count);
    return critical;
}

}  // namespace

void AllianceResearchOperations::DonateToAlliance(std::shared_ptr<AllianceResearch> allianceResearch,
                                                  CritCallback animateCritCallback, bool isExpertise,
                                                  bool spendGold, bool allChancesAvailable) {
    // A null record ends the call here because the coroutine reads its Config without a check.
    if (!allianceResearch) return;
    Start(IDonateToAlliance(std::move(allianceResearch), std::move(animateCritCallback), isExpertise,
                            spendGold, allChancesAvailable),
          "DonateToAlliance");
}

void AllianceResearchOperations::RecommendAllianceResearch(std::shared_ptr<AllianceResearch> allianceResearch,
                                                           bool isExpertise) {
    if (!allianceResearch) return;
    Start(IRecommendAllianceResearch(std::move(allianceResearch), isExpertise), "RecommendAllianceResearch");
}

void AllianceResearchOperations::StartResearch(std::shared_ptr<AllianceResearch> allianceResearch) {
    if (!allianceResearch) return;
    Start(IStartResearch(std::move(allianceResearch)), "StartResearch");
}

void AllianceResearchOperations::ActivateExpertise(std::int32_t researchId, std::int32_t resourceId) {
    Start(IActivateExpertise(researchId, resourceId), "ActivateExpertise");
}

void AllianceResearchOperations::SetAllianceRecommendedResearch(AllianceResearchType type, bool isExpertise) {
    Start(ISetAllianceRecommendedResearch(type, isExpertise), "SetAllianceRecommendedResearch");
}

// The record and the callback are taken by value, so the coroutine's frame keeps them alive while
// the request is pending, even if the screen that asked has closed.
Routine AllianceResearchOperations::IDonateToAlliance(std::shared_ptr<AllianceResearch> allianceResearch,
                                                      CritCallback animateCritCallback, bool isExpertise,
                                                      bool spendGold, bool allChancesAvailable) {
    const auto type = static_cast<std::int32_t>(allianceResearch->Config.Type);
    Response response;
    // An expertise donation is sent without a level; a research donation names the level it counts
    // towards.
    if (isExpertise) {
        co_await AllianceResearchRequests::DonateToExpertise(type, spendGold, allChancesAvailable, response);
    } else {
        co_await AllianceResearchRequests::DonateToAlliance(type, NextLevel(*allianceResearch), spendGold,
                                                            allChancesAvailable, response);
    }
    if (response.Code() == Response::OK) {
        // The reply is applied before the callback runs, so an animation that looks at the
        // donation state finds it updated. The callback also runs with an empty list when nothing
        // was critical.
        const std::vector<std::int32_t> critical = ApplyDonationReply(response.Message());
        if (animateCritCallback) animateCritCallback(critical);
        Ports::Get<ServicesPort>().TrackAttributionEvent("donateToResearch");
    } else {
        // Puts back the chance and price of the last successful reply before the toast is shown.
        SetValidatedAllianceResearchDonated();
        ErrorToast();
    }
    // Raised after success and failure alike, so the screens redraw in both cases.
    InvokeDonationsRefresh();
    InvokeOnRefreshAllianceResearch();
}

Routine AllianceResearchOperations::IRecommendAllianceResearch(
    std::shared_ptr<AllianceResearch> allianceResearch, bool isExpertise) {
    Response response;
    co_await AllianceResearchRequests::RecommendAllianceResearch(
        static_cast<std::int32_t>(allianceResearch->Config.Type), isExpertise, response);
    // A success writes nothing to Game here; the recommendation changes when research data
    // carrying "recommended" is read by the intake.
    if (response.Code() != Response::OK) ErrorToast();
    InvokeOnRefreshAllianceResearch();
}

// The running research is not set from this reply; OnStartUnlockAllianceResearch stores it when
// the push brings the timer.
Routine AllianceResearchOperations::IStartResearch(std::shared_ptr<AllianceResearch> allianceResearch) {
    Response response;
    co_await AllianceResearchRequests::StartResearch(static_cast<std::int32_t>(allianceResearch->Config.Type),
                                                     NextLevel(*allianceResearch), response);
    if (response.Code() != Response::OK) ErrorToast();
    InvokeOnRefreshAllianceResearch();
}

Routine AllianceResearchOperations::IActivateExpertise(std::int32_t researchId, std::int32_t resourceId) {
    Response response;
    co_await AllianceResearchRequests::ActivateExpertise(researchId, resourceId, response);
    // Only this one failure is explained to the player. Any other result goes straight to the
    // refresh event.
    if (response.Code() == Response::FAIL &&
        json::Text(json::Member(response.Message(), "errorMessage")) == kResourceCenterLocationError) {
        std::string text = texts::Term("AllianceExpertiseResourceCenterLocationError");
        // Without a text for the term, the server's own message is shown instead.
        if (text.empty()) text = kResourceCenterLocationError;
        Toast(texts::Term("Error"), text);
    }
    InvokeOnRefreshAllianceResearch();
}

// Unlike IRecommendAllianceResearch, this one does not look at the response: it shows no toast and
// raises no event.
Routine AllianceResearchOperations::ISetAllianceRecommendedResearch(AllianceResearchType type,
                                                                    bool isExpertise) {
    Response response;
    co_await AllianceResearchRequests::RecommendAllianceResearch(static_cast<std::int32_t>(type), isExpertise,
                                                                 response);
}

void AllianceResearchOperations::SetDonationsTimer() {
    Game& game = Game::Instance();
    const AllianceResearchDonated::Chance& chance = Donated().DonateChances;
    // The countdown is for a player who has run out of chances. With 2 left, for example, a
    // running timer is dropped; with 0, a new one replaces it.
    if (chance.ChanceAmount() != 0) {
        CancelDonationsTimer();
        return;
    }
    // Takes the seconds still to wait and the full refill period.
    game.m_AllianceResearchDonationsTimer = std::make_shared<AllianceResearchDonationsTimer>(
        chance.RemainingSeconds(), AllianceResearchDonated::kRefillSeconds);
    SetAllianceResearchDonationTimer(game.m_AllianceResearchDonationsTimer);
}

// Releases Game's reference to the timer; the HUD is not called here.
void AllianceResearchOperations::CancelDonationsTimer() {
    Game::Instance().m_AllianceResearchDonationsTimer = nullptr;
}

void AllianceResearchOperations::SetAllianceResearchDonationTimer(
    const std::shared_ptr<AllianceResearchDonationsTimer>& timer) {
    if (timer) Ports::Get<HudPort>().DisplayTimer(timer);
}

// ---- Pushes

void AllianceResearchOperations::OnStartUnlockAllianceResearch(const JsonNode& body) {
    // The new record is in place before the event, so listeners read the research that has just
    // started. A body without the timer raises only the general refresh.
    if (const JsonNode* timer = json::Member(body, "allianceResearchTimer")) {
        Game::Instance().AllianceResearchInProgress = std::make_shared<AllianceResearchInProgress>(*timer);
        GameManagerEvents::UpdateAllianceResearchCurrentResearch.Invoke();
    }
    InvokeOnRefreshAllianceResearch();
}

// Updates the stored resources without raising an event here; a body without them changes nothing.
void AllianceResearchOperations::OnRefreshAllianceStorage(const JsonNode& body) {
    if (const JsonNode* storage = json::Member(body, "allianceResources"))
        Game::Instance().SetAllianceStorageResources(*storage);
}

// The body itself is the object of types and levels, with no wrapping member.
void AllianceResearchOperations::OnRefreshAllianceResearch(const JsonNode& body) {
    SetAllianceResearchInfo(body);
    InvokeOnRefreshAllianceResearch();
}

void AllianceResearchOperations::OnRefreshAllianceExpertise(const JsonNode& body) {
    SetAllianceExpertiseInfo(body);
    InvokeOnRefreshAllianceResearch();
}

void AllianceResearchOperations::OnResetAllianceResearch(const JsonNode& body) {
    // Raises the donations event itself when the body holds the day's donation state.
    SetAllianceResearchData(body);
}

void AllianceResearchOperations::OnRefreshAllianceResearchDonations(const JsonNode& body) {
    // Donated() creates the record if needed, so this push can arrive before the day's donation
    // state.
    Donated().UpdateChance(body);
    InvokeDonationsRefresh();
}

void AllianceResearchOperations::OnRefreshAllianceBonuses(const JsonNode& body) {
    RefreshAllianceBonuses(body);
}

// Uses the same intake as OnRefreshAllianceExpertise but does not raise the refresh event.
void AllianceResearchOperations::OnResetAllianceExpertises(const JsonNode& body) {
    SetAllianceExpertiseInfo(body);
}

}  // namespace bluegray::alliance_research
