/*
 * Runs the alliance membership actions: checking names, creating, joining, leaving, kicking,
 * ranking, inviting, applying and loading lists. Apart from the description update, a public
 * operation wraps a coroutine and gives it to MembershipStart, which runs it on the game
 * controller's host; the call returns without waiting for the reply. A server action takes a route
 * and body from one of the request builders, awaits Send, and then changes Game, raises
 * GameManagerEvents or shows a toast or modal. The failure toasts are chosen by separate functions
 * that only read the reply's message. UpdateAllianceDescription is a task its caller awaits
 * instead.
 */
#include "alliance/membership/alliance_membership.hpp"

#include <algorithm>
#include <set>

#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ports/alliance_windows.hpp"
#include "alliance/research/alliance_research_intake.hpp"
#include "alliance/research/alliance_research_operations.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/events_port.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::alliance_membership {
namespace {

namespace json = tolerant_json;

MembershipRequest Make(const char* route, JsonObject body = {}) {
    return {route, std::move(body)};
}

// With no host nothing is started: the log line is the only sign, and a callback inside the
// routine will not report back.
void MembershipStart(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[alliance] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Title and text are term keys, looked up only now, so the toast uses the terms loaded at the
// moment it shows.
void MembershipToast(const ToastTerms& terms) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(terms.title), texts::Term(terms.text), terms.icon);
}

std::string ErrorMessage(const JsonNode& message) {
    return json::Text(json::Member(message, "errorMessage"));
}

// Asks for the key itself, because the text alone cannot tell an absent message from an empty one.
// The invite and player-action toasts stay silent without the key but show a generic error for an
// unknown text.
bool HasErrorMessage(const JsonNode& message) {
    return json::Member(message, "errorMessage") != nullptr;
}

// For these two errors the server's text is itself the key of the title term, so it is passed on
// as the title and only the body text is chosen here.
std::optional<ToastTerms> KingdomToast(const std::string& error) {
    if (error == "JoinAllianceDifferentKingdomErrorTitle")
        return ToastTerms{error, "JoinAllianceDifferentKingdomErrorText", "error_icon"};
    if (error == "LeaveAllianceDifferentKingdomErrorTitle")
        return ToastTerms{error, "LeaveAllianceDifferentKingdomErrorText", "error_icon"};
    return std::nullopt;
}

// Read before the request goes out and kept in a local, since the user's record may have changed
// by the time the reply is handled. Without a user it is false, which leads to the ordinary
// success message.
bool NeverBeenInAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->NeverBeenInAlliance;
}

std::string FirstMembershipNotice() {
    return texts::Term("Notice100Gold");
}

void ShowGeneralModal(const std::string& title, const std::string& subtitle, const std::string& description) {
    InterfaceBlocking::Instance().ShowGeneralModal(title, subtitle, description, true);
}

// Blocks the interface under `source` for the life of the routine's step, lifted on every path.
class MembershipBlock {
  public:
    // The source text is kept because lifting the block needs the same one that set it.
    explicit MembershipBlock(std::string source) : source_(std::move(source)) {
        InterfaceBlocking::Instance().BlockUI(source_);
    }
    // A routine holds this as a local, so the block ends with the coroutine's scope: at its end,
    // on co_return and on an exception alike.
    ~MembershipBlock() { InterfaceBlocking::Instance().UnBlockUI(source_); }
    // A copy would lift the same block a second time, while the first holder still relies on it.
    MembershipBlock(const MembershipBlock&) = delete;
    MembershipBlock& operator=(const MembershipBlock&) = delete;

  private:
    std::string source_;
};

// The id as decimal text when joining by id, the acronym when joining by acronym.
void TrackJoin(const std::string& value) {
    // Both join routines call this before sending, so it records attempts, not successful joins.
    log::Info("[alliance] joinAlliance: {}", value);
    Ports::Get<ServicesPort>().TrackAttributionEvent("joinAlliance", {{"Alliance ID/Acronym", value}});
}

// Treats the value as taken unless a successful reply says otherwise. Code 200 with the key false
// gives false; code 200 without the key, or any other code, gives true, so a failed check cannot
// let a name through as free.
Routine ICheck(MembershipRequest request, std::string key, std::function<void(bool)> callback) {
    Response response;
    co_await Send(std::move(request), response);
    const JsonNode* taken = json::Member(response.Message(), key);
    const bool answer = response.Code() == Response::OK && taken != nullptr ? json::Bool(taken) : true;
    if (callback) callback(answer);
}

// The callback gets a null pointer on success and the reply's message on failure, along with
// whether the player had never been in an alliance. The message belongs to this routine's local
// response, so the pointer must not be kept after the callback returns. The interface is still
// blocked while the callback runs.
Routine ICreateAlliance(std::string name, std::string acronym,
                        std::function<void(const JsonNode*, bool)> callback) {
    MembershipBlock block("alliance.createAlliance");
    const bool never = NeverBeenInAlliance();
    Response response;
    co_await Send(CreateAllianceRequest(name, acronym), response);
    if (callback) callback(response.Code() == Response::OK ? nullptr : &response.Message(), never);
}

// Waits one frame before touching the screens, so whatever the calling frame still does to them
// comes first.
Routine ILaunchJoinAllianceOrAllianceWindow() {
    co_await NextFrame{};
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    UIWindow::ShowClean(nullptr, true, true);
    screen_opener::Open(alliance_screens::Alliance, false);
}

// A first-time member gets the modal about the gold, anyone else a toast. The interface is not
// blocked during the wait, unlike in the join by acronym.
Routine IJoinAlliance(std::int32_t id) {
    TrackJoin(std::to_string(id));
    const bool never = NeverBeenInAlliance();
    Response response;
    co_await Send(RequestJoinAlliance(id), response);
    if (response.Code() == Response::OK) {
        if (never)
            ShowGeneralModal(texts::Term("JoinAlliance"), texts::Term("FreeGold"), FirstMembershipNotice());
        else
            MembershipToast({"JoinAlliance", "JoinAllianceSuccess", "advisor_circle"});
    } else {
        MembershipToast(JoinFailureToast(response.Message()));
    }
    // Runs after success and failure alike.
    UIWindow::ShowClean(nullptr, false, true);
}

// The join by acronym reports every outcome in a modal, not a toast, and blocks the interface
// until its reply has been handled.
Routine IJointAlliance(std::string acronym) {
    MembershipBlock block("alliance.joinByAcronym");
    TrackJoin(acronym);
    const bool never = NeverBeenInAlliance();
    Response response;
    co_await Send(RequestJoinAlliance(acronym), response);
    if (response.Code() == Response::OK) {
        if (never)
            ShowGeneralModal(texts::Term("JoinAlliance"), texts::Term("FreeGold"), FirstMembershipNotice());
        else
            ShowGeneralModal(texts::Term("JoinAlliance"), "", texts::Term("JoinAllianceSuccess"));
    } else {
        // The server's reason is added only when there is one: the failure term alone, or the term
        // followed by ": " and the reason. It is shown as sent, without a term lookup.
        std::string text = texts::Term("JoinAllianceFailed");
        if (const std::string error = ErrorMessage(response.Message()); !error.empty()) text += ": " + error;
        ShowGeneralModal(texts::Term("JoinAlliance"), "", text);
    }
}

// A refusal ends the routine before any state is touched, so the player keeps everything tied to
// the alliance.
Routine ILeaveAlliance() {
    Response response;
    co_await Send(LeaveAllianceRequest(), response);
    if (response.Code() != Response::OK) {
        MembershipToast(LeaveFailureToast(response.Message()));
        co_return;
    }
    // The gifts are emptied here and not in ApplyLeftAlliance, so other callers of that function
    // have to deal with the gifts themselves.
    Game::Instance().PlayerAllianceGifts = {};
    MembershipToast({"LeaveAlliance", "LeaveAllianceSuccess", "advisor_circle"});
    ApplyLeftAlliance();
}

// Only a confirmed kick changes anything. Listeners get the member's id at once, before the
// alliance is loaded again.
Routine IKickAllianceUser(std::uint64_t userId) {
    Response response;
    co_await Send(KickAllianceMember(userId), response);
    if (response.Code() != Response::OK) {
        MembershipToast(KickFailureToast(response.Message()));
        co_return;
    }
    GameManagerEvents::OnKickAllianceMember.Invoke(userId);
    // Starts a routine of its own, so the screen is hidden and the toast shown without waiting for
    // the fresh alliance.
    GetAlliance();
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    MembershipToast({"Kick", "KickSuccess", "_empty"});
}

// Only reports whether the server accepted the rank. No member record is changed here, so a caller
// that shows ranks has to update or reload them.
Routine ISetAllianceUserRank(std::uint64_t userId, std::int32_t newRank, std::function<void(bool)> callback) {
    Response response;
    co_await Send(SetAllianceUserRankRequest(userId, newRank), response);
    if (callback) callback(response.Code() == Response::OK);
}

// The code is not looked at: whatever the reply, the event is raised, with a null alliance when
// the message holds no "alliance" object. Listeners must accept null.
Routine IGetAlliance() {
    Response response;
    co_await Send(RequestGetAlliance(), response);
    std::shared_ptr<Alliance> alliance;
    if (const JsonNode* node = json::Member(response.Message(), "alliance");
        node != nullptr && node->is_object())
        alliance = std::make_shared<Alliance>(*node);
    GameManagerEvents::UpdateAlliance.Invoke(alliance);
}

// An empty key asks for the general list, any other text searches by name.
Routine IGetJoinAlliances(std::string searchKey) {
    Response response;
    // Chosen before the co_await: g++ 12 destroys a conditional's temporary twice inside one.
    MembershipRequest request =
        searchKey.empty() ? RequestGetJoinAlliances() : RequestGetJoinAlliancesByName(searchKey);
    co_await Send(std::move(request), response);
    // Filled only from an "alliances" array, so a failed request leaves it empty. That empty list
    // still replaces the stored one and goes to the listeners, which clears the results of an
    // earlier search.
    Game::List<Alliance> list;
    if (const JsonNode* alliances = json::Member(response.Message(), "alliances");
        alliances != nullptr && alliances->is_array()) {
        for (const JsonNode& element : alliances->get_array())
            list.push_back(std::make_shared<Alliance>(element));
    }
    Game::Instance().m_Alliances = list;
    GameManagerEvents::UpdateJoinAlliances.Invoke(list);
}

// Joins two parts of the reply: the member records and the separate list of ids that are online.
// The finished list is not stored in Game; it exists only for the listeners of the event, who get
// an empty one when the reply has no members.
Routine IGetAllianceMembers(std::int32_t allianceId, std::int32_t eventId) {
    Response response;
    co_await Send(RequestAllianceMembers(allianceId, eventId), response);
    // Collected before the members are read, so each member needs just one lookup; an id listed
    // twice counts once.
    std::set<std::uint64_t> online;
    if (const JsonNode* ids = json::Member(response.Message(), "onlineMembers");
        ids != nullptr && ids->is_array()) {
        for (const JsonNode& id : ids->get_array()) online.insert(json::Id64(&id, "online member"));
    }
    Game& game = Game::Instance();
    const std::uint64_t own = game.m_User ? game.m_User->Id : 0;
    Game::List<AllianceMember> result;
    if (const JsonNode* members = json::Member(response.Message(), "members");
        members != nullptr && members->is_array()) {
        for (const JsonNode& element : members->get_array()) {
            auto member = std::make_shared<AllianceMember>(element);
            // Marks the player's own row by comparing ids.
            member->IsHighlighted = member->UserId == own;
            if (member->AvARegistered) game.RegisteredUsers.push_back(member->UserId);
            member->IsOnline = online.contains(member->UserId);
            result.push_back(member);
        }
    }
    GameManagerEvents::UpdateAllianceMembers.Invoke(result);
}

// Has three outcomes. A failed request raises UpdateAllianceInvites with an empty object and keeps
// the stored list, a success without an "invites" array changes and raises nothing, and a proper
// reply rebuilds the list and raises OnUpdateAllianceInvites, which is a different event.
Routine IGetAllianceInvites() {
    Response response;
    co_await Send(GetAllianceInvitesRequest(), response);
    if (response.Code() != Response::OK) {
        GameManagerEvents::UpdateAllianceInvites.Invoke(JsonNode(JsonObject()));
        co_return;
    }
    const JsonNode* invites = json::Member(response.Message(), "invites");
    if (invites == nullptr || !invites->is_array()) co_return;
    auto& list = Game::Instance().AllianceInvites;
    // Cleared only once the array is known to be there, so an unusable reply does not cost the old
    // invites.
    list.clear();
    for (const JsonNode& element : invites->get_array())
        list.push_back(std::make_shared<AllianceRecruitmentUser>(element));
    GameManagerEvents::OnUpdateAllianceInvites.Invoke();
}

// Handles the officers' side: "invite" and "cancel" act on invitations, "accept" and "reject" on
// applications. Success is announced only for an invite; a successful accept or reject ends here
// without toast or event.
Routine IAllianceMemberActions(std::string action, std::uint64_t userId) {
    MembershipBlock block("alliance.allianceManagement");
    Response response;
    co_await Send(AllianceMemberManagement(action, userId), response);
    const bool ok = response.Code() == Response::OK;
    if (action == "invite") {
        if (ok) {
            MembershipToast(
                {"AllianceInviteSuccessfulTitle", "AllianceInviteSuccessfulText", "advisor_circle"});
        } else {
            // The reload runs as its own routine, so the event on the next line does not wait for
            // it and shows the list as stored. IGetAllianceInvites raises the event again once the
            // new list is in.
            GetAllianceInvites();
            GameManagerEvents::OnUpdateAllianceInvites.Invoke();
            if (const auto toast = InviteFailureToast(response.Message())) MembershipToast(*toast);
        }
    } else if (action == "cancel") {
        if (!ok)
            MembershipToast({"AllianceAcceptApplicationGenericErrorTitle",
                             "AllianceAcceptApplicationGenericErrorText", "advisor_circle"});
        // A cancel reloads the invites whether it worked or not, since after a refusal the shown
        // list may be out of date.
        GetAllianceInvites();
        GameManagerEvents::OnUpdateAllianceInvites.Invoke();
    } else if (!ok && (action == "accept" || action == "reject")) {
        MembershipToast({"AllianceAcceptApplicationGenericErrorTitle",
                         "AllianceAcceptApplicationGenericErrorText", "advisor_circle"});
        // Raised only after a failed accept or reject, so the view can bring its rows back in line
        // with the stored applications.
        GameManagerEvents::UpdateAllianceApplications.Invoke();
    }
}

// Handles the player's side, such as "apply" and "accept". Success closes the open screens; a
// failure leaves them, and shows a toast only if PlayerActionFailureToast finds one for it.
Routine IPlayerAllianceActions(std::string action, std::int32_t allianceId) {
    MembershipBlock block("alliance.playerManagement");
    const bool never = NeverBeenInAlliance();
    Response response;
    co_await Send(AlliancePlayerManagement(action, allianceId), response);
    if (response.Code() == Response::OK) {
        // Only an accepted invitation makes the player a member right away, so the notice for
        // first-time members is tied to "accept" and not to "apply".
        if (action == "accept" && never)
            ShowGeneralModal(texts::Term("Alliance"), texts::Term("FreeGold"), FirstMembershipNotice());
        if (action == "apply")
            MembershipToast({"AllianceApplicationSuccessfulTitle", "AllianceApplicationSuccessfulText",
                             "advisor_circle"});
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    } else if (const auto toast = PlayerActionFailureToast(action, response.Message())) {
        MembershipToast(*toast);
    }
}

// The full chat window, when it shows, steps aside for the profile. It is a screen of the screen
// manager: hidden under a modal (the chat's user menu), it keeps its place in the queue and comes
// back once the screens above it have closed.
void HideFullChatWindow() {
    SceneObject* chat = Ports::Get<ChatPort>().FullWindow();
    if (chat == nullptr || !chat->ActiveInHierarchy()) return;
    ScreenManager* screens = ScreenManager::Find();
    // The window is hidden through the screen manager and not switched off directly; if it has no
    // BaseScreen, or there is no manager, it stays as it is.
    if (auto* window = chat->GetComponent<BaseScreen>(); window != nullptr && screens != nullptr)
        screens->Hide(window);
}

Routine IOpenAllianceProfile(std::int32_t allianceId, bool openMembers) {
    Response response;
    co_await Send(GetAllianceProfileDetails(allianceId), response);
    // Only a server error stops here: a reply of any other code still shows the profile, built of
    // what its message holds. A request whose connection was replaced has no reply at all (code 0,
    // no message): there is nothing to build a profile of, so it stops too.
    const bool noReply = response.Code() == 0 && !response.HasMessage();
    if (response.Code() == Response::FAIL || noReply) {
        MembershipToast({"Error", "PleaseTryAgainLater", "_empty"});
        co_return;
    }
    // Done after the reply has passed the check, so a failed request leaves the player in the
    // chat.
    HideFullChatWindow();
    // Here the message itself is the alliance record, while IGetAlliance finds it under
    // "alliance".
    auto alliance = std::make_shared<Alliance>(response.Message());
    alliance_members_screens::ShowAllianceProfile(alliance);
    // The member list is opened with the id from the reply, not with the one that was asked for.
    if (openMembers)
        alliance_members_screens::OpenAllianceMembersModal(alliance_members_screens::kMembers, alliance->ID);
    Ports::Get<ServicesPort>().TrackAttributionEvent("getAllianceDetails");
}

}  // namespace

// ---- requests

MembershipRequest CheckAllianceName(const std::string& name) {
    return Make("city.allianceHandler.checkName", {{"name", name}});
}
MembershipRequest CheckAllianceAcronym(const std::string& acronym) {
    return Make("city.allianceHandler.checkAcronym", {{"acronym", acronym}});
}
MembershipRequest CreateAllianceRequest(const std::string& name, const std::string& acronym) {
    return Make("city.allianceHandler.createAlliance", {{"name", name}, {"acronym", acronym}});
}
// Both joins use the same route; the key in the body, "id" or "allianceAcronym", tells the server
// which way the alliance is named.
MembershipRequest RequestJoinAlliance(std::int32_t id) {
    return Make("city.allianceHandler.join", {{"id", id}});
}
MembershipRequest RequestJoinAlliance(const std::string& allianceAcronym) {
    return Make("city.allianceHandler.join", {{"allianceAcronym", allianceAcronym}});
}
MembershipRequest LeaveAllianceRequest() {
    return Make("city.allianceHandler.leave");
}
MembershipRequest KickAllianceMember(std::uint64_t memberId) {
    return Make("city.allianceHandler.kick", {{"memberId", memberId}});
}
MembershipRequest SetAllianceUserRankRequest(std::uint64_t memberId, std::int32_t newRank) {
    return Make("city.allianceHandler.setUserRank", {{"memberId", memberId}, {"newRank", newRank}});
}
// The status travels as its name, not as the number of the enum value.
MembershipRequest SetAllianceStatus(Alliance::AllianceStatus status) {
    return Make("city.allianceHandler.setStatus", {{"status", AllianceStatusName(status)}});
}
MembershipRequest RequestGetAlliance() {
    return Make("city.cityHandler.getAlliance");
}
MembershipRequest RequestGetJoinAlliances() {
    return Make("city.cityHandler.getAlliances");
}
MembershipRequest RequestGetJoinAlliancesByName(const std::string& key) {
    return Make("city.allianceHandler.getByName", {{"name", key}});
}
// Zero stands for "not given" and is left out of the body: (0, 7) sends only "eventId" 7, and (0,
// 0) sends an empty body.
MembershipRequest RequestAllianceMembers(std::int32_t allianceId, std::int32_t eventId) {
    JsonObject body;
    if (allianceId != 0) body["allianceId"] = allianceId;
    if (eventId != 0) body["eventId"] = eventId;
    return Make("city.cityHandler.getAllianceMembers", std::move(body));
}
MembershipRequest CheckAllianceMemberInfo(std::uint32_t x, std::uint32_t y) {
    return Make("city.cityHandler.getAllianceMemberInfo", {{"x", x}, {"y", y}});
}
MembershipRequest GetAllianceInvitesRequest() {
    return Make("city.allianceHandler.invites");
}
MembershipRequest GetAllianceApplications() {
    return Make("city.allianceHandler.applications");
}
// The action is sent as it is given, without a check. IAllianceMemberActions reacts to "invite",
// "cancel", "accept" and "reject"; any other text would be sent but its reply would show nothing.
MembershipRequest AllianceMemberManagement(const std::string& action, std::uint64_t userId) {
    return Make("city.allianceHandler.allianceManagement", {{"action", action}, {"userId", userId}});
}
MembershipRequest AlliancePlayerManagement(const std::string& action, std::int32_t allianceId) {
    return Make("city.allianceHandler.playerManagement", {{"action", action}, {"allianceId", allianceId}});
}
// This route names the alliance "id", where the member and player-management routes use
// "allianceId".
MembershipRequest GetAllianceProfileDetails(std::int32_t allianceId) {
    return Make("city.allianceHandler.getAllianceDetails", {{"id", allianceId}});
}
MembershipRequest UpdateAllianceDescriptionRequest(const std::string& description) {
    return Make("city.allianceHandler.updateDescription", {{"description", description}});
}

// The reply is written through the reference, so the response must live until the await is over.
// The routines keep it as a local, which stays in the coroutine's frame while it is suspended.
Routine Send(MembershipRequest request, Response& response) {
    return RequestManager::Instance().Send(std::move(request.route), std::move(request.body), response);
}

// ---- failure toasts

ToastTerms JoinFailureToast(const JsonNode& message) {
    // The kingdom errors have texts of their own and are tried first; any other reason, or none,
    // falls back to the general failure.
    if (auto toast = KingdomToast(ErrorMessage(message))) return *toast;
    return {"JoinAlliance", "JoinAllianceFailed", "error_icon"};
}

// The king's case is recognised by the exact server text, so any change in its wording leads to
// the general toast.
ToastTerms LeaveFailureToast(const JsonNode& message) {
    if (ErrorMessage(message) == "King cannot leave alliance")
        return {"LeaveAlliance", "ErrorWonderKingCannotLeaveAlliance", "advisor_circle"};
    return {"LeaveAlliance", "LeaveAllianceFailed", "advisor_circle"};
}

ToastTerms KickFailureToast(const JsonNode& message) {
    if (ErrorMessage(message) == "Player cannot leave alliance while in a battlefield")
        return {"Kick", "AvABattlefieldKickMember", "_empty"};
    return {"Kick", "KickFailed", "_empty"};
}

// No "errorMessage" means no toast at all, while a message that is not recognised still gets the
// generic one. The caller has already started reloading the invites by then.
std::optional<ToastTerms> InviteFailureToast(const JsonNode& message) {
    if (!HasErrorMessage(message)) return std::nullopt;
    const std::string error = ErrorMessage(message);
    if (auto toast = KingdomToast(error)) return toast;
    // Searched for inside the message, so text around it does not matter; the two "already full"
    // errors must match in full.
    if (error.find("invite fail due to user has blocked you") != std::string::npos)
        return ToastTerms{"AllianceInviteErrorBlockedTitle", "AllianceInviteErrorBlockedText",
                          "advisor_circle"};
    if (error == "invite fail due to alliance invitation list is already full")
        return ToastTerms{"AllianceInviteErrorListFullTitle", "AllianceInviteErrorListFullText",
                          "advisor_circle"};
    if (error == "invite fail due to alliance list is already full")
        return ToastTerms{"AllianceMaximumMembersReachedTitle", "AllianceMaximumMembersReachedText",
                          "advisor_circle"};
    return ToastTerms{"AllianceInviteGenericErrorTitle", "AllianceInviteGenericErrorText", "advisor_circle"};
}

// Searches the whole message as serialized text, so the phrases are found in whichever field the
// server puts them. They hold no quotes or backslashes, so JSON escaping does not alter them.
std::optional<ToastTerms> PlayerActionFailureToast(const std::string& action, const JsonNode& message) {
    const std::string whole = boost::json::serialize(message);
    const bool inAlliance = whole.find("Player is already in an alliance") != std::string::npos;
    // An application always gets a toast, with the generic one as last resort. A full application
    // list is tested before membership and wins if both phrases occur.
    if (action == "apply") {
        if (whole.find("cannot apply due to alliance applications list full") != std::string::npos)
            return ToastTerms{"AllianceApplicationListFullErrorTitle", "AllianceApplicationListFullErrorText",
                              "advisor_circle"};
        if (inAlliance)
            return ToastTerms{"AllianceInvitationAlreayInAllianceErrorTitle",
                              "AllianceInvitationAlreayInAllianceErrorText", "advisor_circle"};
        return ToastTerms{"AllianceApplicationGenericErrorTitle", "AllianceApplicationGenericErrorText",
                          "advisor_circle"};
    }
    if (inAlliance)
        return ToastTerms{"AllianceInvitationAlreayInAllianceErrorTitle",
                          "AllianceInvitationAlreayInAllianceErrorText", "advisor_circle"};
    // Reached by actions other than "apply": a failure that gives no reason stays silent, and a
    // reason not known here gets the generic invitation error.
    if (!HasErrorMessage(message)) return std::nullopt;
    if (auto toast = KingdomToast(ErrorMessage(message))) return toast;
    return ToastTerms{"AllianceInvitationGenericErrorTitle", "AllianceInvitationGenericErrorText",
                      "advisor_circle"};
}

// Drops the state that only made sense inside the alliance. All of it is cleared before the two
// refreshes at the end, so what they redraw is already empty.
void ApplyLeftAlliance() {
    Game& game = Game::Instance();
    // Only events of alliance scope go; null entries are kept, as the test needs an event to read.
    std::erase_if(game.m_GameEvents, [](const auto& e) {
        return e && e->GameEventScope == GameEvent::EventScope::AllianceEvent;
    });
    // The definitions stay, since they describe the research itself; only the player's progress in
    // each is reset.
    for (auto& [type, research] : game.AllianceResearchDefinitions) {
        if (research) research->Player = AllianceResearchPlayer();
    }
    // Gets a fresh empty record, not null, while the research in progress and the donation timer
    // become null. Readers of those two have to expect null.
    game.AllianceResearchDonated = std::make_shared<bluegray::AllianceResearchDonated>();
    game.AllianceResearchInProgress = nullptr;
    game.m_AllianceResearchDonationsTimer = nullptr;
    game.OffensiveRallies() = {};
    game.DefensiveRallies() = {};
    alliance_research::InvokeDonationsRefresh();
    Ports::Get<EventsPort>().UpdateEventsInterface();
}

// ---- operations

void CheckAllianceNameTaken(const std::string& name, std::function<void(bool)> callback) {
    // The operations take references but the routines take their strings by value, so the text
    // lives in the coroutine and the caller's string may go away before the reply comes.
    MembershipStart(ICheck(CheckAllianceName(name), "nameTaken", std::move(callback)), "CheckAllianceName");
}
void CheckAllianceAcronymTaken(const std::string& acronym, std::function<void(bool)> callback) {
    MembershipStart(ICheck(CheckAllianceAcronym(acronym), "acronymTaken", std::move(callback)),
                    "CheckAllianceAcronym");
}
void CreateAlliance(const std::string& name, const std::string& acronym,
                    std::function<void(const JsonNode*, bool)> callback) {
    MembershipStart(ICreateAlliance(name, acronym, std::move(callback)), "CreateAlliance");
}
void JoinAlliance(std::int32_t id) {
    MembershipStart(IJoinAlliance(id), "JoinAlliance");
}
void JointAlliance(const std::string& acronym) {
    MembershipStart(IJointAlliance(acronym), "JointAlliance");
}
void LeaveAlliance() {
    MembershipStart(ILeaveAlliance(), "LeaveAlliance");
}
void KickAllianceUser(std::uint64_t userId) {
    MembershipStart(IKickAllianceUser(userId), "KickAllianceUser");
}
void SetAllianceUserRank(std::uint64_t userId, std::int32_t newRank, std::function<void(bool)> callback) {
    MembershipStart(ISetAllianceUserRank(userId, newRank, std::move(callback)), "SetAllianceUserRank");
}
// Also called after a kick, to load the alliance without the removed member. The result arrives
// only through UpdateAlliance.
void GetAlliance() {
    MembershipStart(IGetAlliance(), "GetAlliance");
}
void GetJoinAlliances(const std::string& searchKey) {
    MembershipStart(IGetJoinAlliances(searchKey), "GetJoinAlliances");
}
void GetAllianceMembers(std::int32_t allianceId, std::int32_t eventId) {
    MembershipStart(IGetAllianceMembers(allianceId, eventId), "GetAllianceMembers");
}
void GetAllianceInvites() {
    MembershipStart(IGetAllianceInvites(), "GetAllianceInvites");
}
void AllianceMemberActions(const std::string& action, std::uint64_t userId) {
    MembershipStart(IAllianceMemberActions(action, userId), "AllianceMemberActions");
}
void PlayerAllianceActions(const std::string& action, std::int32_t allianceId) {
    MembershipStart(IPlayerAllianceActions(action, allianceId), "PlayerAllianceActions");
}
void OpenAllianceProfile(std::int32_t allianceId, bool openMembers) {
    MembershipStart(IOpenAllianceProfile(allianceId, openMembers), "OpenAllianceProfile");
}

// Awaited by its caller and not started on the routine host, so it also works without a main-scene
// controller. On success the text is the description from the reply, which is what should be
// shown, as the server may not keep the sent text unchanged; on failure the result is false and an
// empty text.
Task<std::pair<bool, std::string>> UpdateAllianceDescription(std::string description) {
    // A named local keeps route and body alive for the whole await.
    MembershipRequest request = UpdateAllianceDescriptionRequest(description);
    const Response response = co_await RequestManager::Instance().Request(request.route, request.body);
    if (response.Code() != Response::OK) co_return std::pair<bool, std::string>{false, ""};
    co_return std::pair<bool, std::string>{true, json::Text(json::Member(response.Message(), "description"))};
}

void LaunchJoinAllianceOrAllianceWindow() {
    MembershipStart(ILaunchJoinAllianceOrAllianceWindow(), "alliance window launch");
}

}  // namespace bluegray::alliance_membership
