/*
 * Turns the player's commander actions into server requests and applies the outcome to the shared
 * commander model. An action is wrapped in a routine, handed to the main-scene controller's
 * routine host, and suspended at the send until the reply has filled its Response. The code then
 * splits accepted from refused: success reaches the caller's callback or an attribution event,
 * refusal reaches a toast. Refreshed commander state goes through CommandersHandler first and is
 * announced by the CommanderRefreshed event afterwards.
 */
#include "commanders/commander_operations.hpp"

#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "military/ports/military_services_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::commander_operations {
namespace {

// Takes ownership of the routine and passes it to the host. With no host it is only logged under
// `what`, and since nothing is returned, the caller cannot tell that its request was not started.
void StartCommanderRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[commanders] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Shows nothing when there is no notification widget, so callers need no check of their own. The
// text is passed on unescaped; server wording has to be escaped before it gets here.
void CommanderErrorToast(const std::string& text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), text, "error_icon");
}

// The server's message (the reply's text, or its "errorMessage"), else the generic failure.
void ReplyErrorToast(const Response& response) {
    // The message may be a bare string or an object. {"errorMessage": "Busy"} and "Busy" both give
    // the text Busy, while a missing or non-string value leaves it empty and selects the generic
    // term.
    const JsonNode& message = response.Message();
    const JsonNode* error = message.is_string() ? &message : tolerant_json::Member(message, "errorMessage");
    const std::string text = error != nullptr && error->is_string() ? tolerant_json::Text(error) : "";
    // The toast shows rich text: the server's words are shown as they stand.
    CommanderErrorToast(text.empty() ? texts::Term("ActionNotCompleted") : Utils::EscapeRichText(text));
}

}  // namespace

JsonObject TalentBody(std::uint64_t commanderId, std::int32_t talentSlotIndex) {
    JsonObject body;
    body["commanderId"] = commanderId;
    body["talent"] = talentSlotIndex;
    return body;
}

// The points stay nested under their own key: {"12": "3"} for commander 7 becomes {"skills":
// {"12": "3"}, "commanderId": 7}.
JsonObject SkillPointsBody(const JsonObject& skillPoints, std::uint32_t commanderId) {
    JsonObject body;
    body["skills"] = skillPoints;
    body["commanderId"] = commanderId;
    return body;
}

JsonObject RoleBody(std::uint32_t role, std::uint32_t commanderId) {
    JsonObject body;
    body["role"] = role;
    body["commanderId"] = commanderId;
    return body;
}

void RecruitCommander(std::uint64_t commanderId, std::int32_t talentSlotIndex, ResultCallback onResult) {
    StartCommanderRoutine(IRecruitCommander(commanderId, talentSlotIndex, std::move(onResult)), "create");
}

Routine IRecruitCommander(std::uint64_t commanderId, std::int32_t talentSlotIndex, ResultCallback onResult) {
    // Must be paired with the UnBlockUI at the end. The routine therefore has one way out; an
    // early co_return in between would leave the interface blocked.
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    co_await RequestManager::Instance().Send(kCreate, TalentBody(commanderId, talentSlotIndex), response);
    // Every refusal is told, not only a 500: a refused recruitment must not pass for one under way.
    if (response.Code() != Response::OK) ReplyErrorToast(response);
    // Runs for refusals as well, after the toast and while the interface is still blocked. The
    // test matters because calling an empty std::function throws.
    if (onResult) onResult(response.Code());
    InterfaceBlocking::Instance().UnBlockUI("");
}

void UpgradeCommanderTalent(std::uint64_t commanderId, std::int32_t talentSlotIndex,
                            ResultCallback onResult) {
    StartCommanderRoutine(IUpgradeCommanderTalent(commanderId, talentSlotIndex, std::move(onResult)),
                          "upgradeTalent");
}

Routine IUpgradeCommanderTalent(std::uint64_t commanderId, std::int32_t talentSlotIndex,
                                ResultCallback onResult) {
    Response response;
    co_await RequestManager::Instance().Send(kUpgradeTalent, TalentBody(commanderId, talentSlotIndex),
                                             response);
    // Only an accepted upgrade is counted; any refusal is told, so none is counted as an upgrade.
    if (response.Code() == Response::OK)
        Ports::Get<military::MilitaryServicesPort>().SendAttributionEvent("commanderUpgradeTalent", {});
    else
        ReplyErrorToast(response);
    // Called for accepted and refused upgrades alike, so the receiver has to look at the code
    // itself.
    if (onResult) onResult(response.Code());
}

void AddCommanderSkillPoints(JsonObject skillPoints, std::uint32_t commanderId) {
    StartCommanderRoutine(IAddCommanderSkillPoints(std::move(skillPoints), commanderId),
                          "useHeroSkillPoints");
}

// The points are taken by value so that they live in the routine's own frame; a reference could
// outlive the caller's object once the routine is suspended.
Routine IAddCommanderSkillPoints(JsonObject skillPoints, std::uint32_t commanderId) {
    Response response;
    co_await RequestManager::Instance().Send(kUseSkillPoints, SkillPointsBody(skillPoints, commanderId),
                                             response);
    if (response.Code() == Response::OK) {
        Ports::Get<military::MilitaryServicesPort>().SendAttributionEvent("useHeroSkillPoints", {});
        co_return;
    }
    CommanderErrorToast(texts::Term("HeroSkillsGenericErrorTitle"));
    // The server kept its levels: the commander takes them back as the server last sent them.
    if (const auto commander = CommandersHandler::Instance().GetCommander(commanderId)) {
        // Example: the server has level 2 with 4 free points and the player assigned 3, so the
        // window shows level 5 with 1 left. After a refusal the copies bring back level 2 and 4
        // points. Levels and points must be restored together, and before the event, because its
        // listeners may read both.
        commander->playerData.SkillsCurrentLevel = commander->playerData.SkillsServerLevel;
        commander->playerData.AvailableSkillPoints = commander->playerData.AvailableServerSkillPoints;
        GameManagerEvents::CommanderRefreshed.Invoke(commanderId);
    }
}

void SetCommanderRole(std::uint32_t role, std::uint32_t commanderId, std::function<void()> callback) {
    StartCommanderRoutine(ISetCommanderRole(role, commanderId, std::move(callback)), "setRole");
}

Routine ISetCommanderRole(std::uint32_t role, std::uint32_t commanderId, std::function<void()> callback) {
    Response response;
    co_await RequestManager::Instance().Send(kSetRole, RoleBody(role, commanderId), response);
    // The callback signals acceptance only; a caller waiting on it hears nothing about a refusal.
    if (response.Code() == Response::OK) {
        if (callback) callback();
        co_return;
    }
    // The roles stay as they were; the player is told the change did not happen.
    log::Warn("[commanders] commander {} did not take role {}: code {}", commanderId, role, response.Code());
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
}

void LogCommanderWindowAction(const JsonObject& /*extraParams*/) {}

void OnRefreshCommander(const JsonNode& body) {
    // The state is applied before the event fires, so a listener that looks the commander up by id
    // finds the new values.
    const std::uint32_t id = CommandersHandler::Instance().UpdateCommander(body);
    GameManagerEvents::CommanderRefreshed.Invoke(id);
}

}  // namespace bluegray::commander_operations
