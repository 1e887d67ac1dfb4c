// The server operations on alliance membership: the request bodies of each route, and the
// operations the alliance screens start (check a name or acronym, create, join, leave, kick, change
// a rank, read the player's alliance, the joinable alliances and the members, the invitations, the
// actions on players and on alliances, an alliance's profile, the description). Each operation
// starts its routine on the main-scene controller and returns at once; results come back through
// the callbacks, the GameManager events and the model. Main thread only.
//
// Points of attention:
// - Only code 200 is success, for the profile too (any other code, 0 after a lost connection
//   included, shows the error toast and no profile).
// - Ids and ranks travel as JSON numbers; the members request leaves out a key that is 0.
// - An operation that blocks the interface does so under a source of its own and lifts that block
//   on every path, so two running operations never lift each other's block.
// - The player's own membership fields change only by the server's player-record push.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/net/response.hpp"
#include "model/state/alliance_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

namespace bluegray::alliance_membership {

// ---- the requests: route and body
struct MembershipRequest {
    std::string route;
    JsonObject body;
};
MembershipRequest CheckAllianceName(const std::string& name);
MembershipRequest CheckAllianceAcronym(const std::string& acronym);
MembershipRequest CreateAllianceRequest(const std::string& name, const std::string& acronym);
MembershipRequest RequestJoinAlliance(std::int32_t id);
MembershipRequest RequestJoinAlliance(const std::string& allianceAcronym);
MembershipRequest LeaveAllianceRequest();
MembershipRequest KickAllianceMember(std::uint64_t memberId);
MembershipRequest SetAllianceUserRankRequest(std::uint64_t memberId, std::int32_t newRank);
MembershipRequest SetAllianceStatus(Alliance::AllianceStatus status);
MembershipRequest RequestGetAlliance();
MembershipRequest RequestGetJoinAlliances();
MembershipRequest RequestGetJoinAlliancesByName(const std::string& key);
MembershipRequest RequestAllianceMembers(std::int32_t allianceId, std::int32_t eventId);
MembershipRequest CheckAllianceMemberInfo(std::uint32_t x, std::uint32_t y);
MembershipRequest GetAllianceInvitesRequest();
MembershipRequest GetAllianceApplications();
MembershipRequest AllianceMemberManagement(const std::string& action, std::uint64_t userId);
MembershipRequest AlliancePlayerManagement(const std::string& action, std::int32_t allianceId);
MembershipRequest GetAllianceProfileDetails(std::int32_t allianceId);
MembershipRequest UpdateAllianceDescriptionRequest(const std::string& description);

// Sends the request and waits for the reply (frame-stepped).
Routine Send(MembershipRequest request, Response& response);

// ---- the operations
void CheckAllianceNameTaken(const std::string& name, std::function<void(bool taken)> callback);
void CheckAllianceAcronymTaken(const std::string& acronym, std::function<void(bool taken)> callback);
void CreateAlliance(const std::string& name, const std::string& acronym,
                    std::function<void(const JsonNode* error, bool userHasNeverBeenInAlliance)> callback);
void JoinAlliance(std::int32_t id);
void JointAlliance(const std::string& acronym);
void LeaveAlliance();
void KickAllianceUser(std::uint64_t userId);
void SetAllianceUserRank(std::uint64_t userId, std::int32_t newRank,
                         std::function<void(bool success)> callback);
void GetAlliance();
void GetJoinAlliances(const std::string& searchKey);
void GetAllianceMembers(std::int32_t allianceId, std::int32_t eventId);
void GetAllianceInvites();
void AllianceMemberActions(const std::string& action, std::uint64_t userId);
void PlayerAllianceActions(const std::string& action, std::int32_t allianceId);
void OpenAllianceProfile(std::int32_t allianceId, bool openMembers);
// A frame later: hides every screen and older window, then loads and shows the alliance window as
// the one screen on view (it shows the choosing page or the menu by the player's membership).
void LaunchJoinAllianceOrAllianceWindow();
// Yields (success, the stored description).
Task<std::pair<bool, std::string>> UpdateAllianceDescription(std::string description);

// The toasts chosen from a failure's "errorMessage" (title term, text term, icon); exposed for the
// tables of the tests.
struct ToastTerms {
    std::string title, text, icon;
};
ToastTerms JoinFailureToast(const JsonNode& message);
ToastTerms LeaveFailureToast(const JsonNode& message);
ToastTerms KickFailureToast(const JsonNode& message);
std::optional<ToastTerms> InviteFailureToast(const JsonNode& message);
std::optional<ToastTerms> PlayerActionFailureToast(const std::string& action, const JsonNode& message);

// What leaving does to the model once the server agreed, in the order the game needs.
void ApplyLeftAlliance();

}  // namespace bluegray::alliance_membership
