// The player's alliance-versus-alliance operations: the members picked for the registration, the
// alliance's registration and its withdrawal, the battle time slot, the player's own available
// slots, and entering and leaving the battlefield kingdom. Requests and bodies (keys in order):
//   "city.allianceHandler.registerAllianceToAvA"     {"registeredPlayers": ids in pick order,
//                                                     "slot", "allianceId" only when not 0}
//   "city.allianceHandler.unregisterAllianceFromAvA" {"allianceId"}
//   "city.battlefieldHandler.enterBattlefield", "city.battlefieldHandler.leaveBattlefield" {}
//   "city.avaRegistrationHandler.chooseAvATimeSlot"  {"slot"}
//   "city.avaRegistrationHandler.makeMeAvailable"    {"slot", "toDelete": true only when deleting}
//
// Points of attention:
// - Only code 200 is a success; any other code (0 included) shows the failure toast and changes
//   nothing, but a failed leave still refreshes the battlefield button.
// - A member picked twice counts its power once; a slot marked available twice is kept once.
// - The member limit and the ranks allowed to register are gates of the client's windows; the
//   server refuses what they let through.
// - The routines run on the main-scene controller's object; without one nothing is sent (logged).
// Main thread only.
#pragma once

#include "alliance/ports/alliance_member_rows.hpp"

#include <cstdint>
#include <string>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

namespace bluegray::ava {

// The registration toggles of the alliance's member rows, answered by the picked members above.
class AvAAllianceAnswers final : public AllianceAvARegistrationPort {
  public:
    void RegisterUserToAvA(std::uint64_t userId, std::uint64_t power) override;
    void UnRegisterUserFromAva(std::uint64_t userId, std::uint64_t power) override;
};

class AvAOperations {
  public:
    static constexpr const char* RegisterRoute = "city.allianceHandler.registerAllianceToAvA";
    static constexpr const char* UnregisterRoute = "city.allianceHandler.unregisterAllianceFromAvA";
    static constexpr const char* EnterBattlefieldRoute = "city.battlefieldHandler.enterBattlefield";
    static constexpr const char* LeaveBattlefieldRoute = "city.battlefieldHandler.leaveBattlefield";
    static constexpr const char* ChooseTimeSlotRoute = "city.avaRegistrationHandler.chooseAvATimeSlot";
    static constexpr const char* MakeMeAvailableRoute = "city.avaRegistrationHandler.makeMeAvailable";
    // How long after the enter reply the map opens (the server's position pushes come first).
    static constexpr float kEnterDelaySeconds = 0.5f;

    // ---- the picked members (Game::RegisteredUsers, Game::MembersPower)
    static void RegisterUserToAvA(std::uint64_t userId, std::uint64_t power);
    static void UnRegisterUserFromAva(std::uint64_t userId, std::uint64_t power);
    static void AddRegisteredMember(std::uint64_t userId, std::uint64_t power);

    // ---- the requests
    // Registers the picked members for `selectedSlot`; `allianceId` 0 replaces the members of an
    // alliance already registered.
    static void RegisterToAvA(std::uint32_t selectedSlot, std::uint32_t allianceId);
    static void UnregisterFromAvA();
    static void EnterBattlefield();
    static void LeaveBattlefield();
    static void SetAvATimeSlot(std::uint32_t selectedSlot);
    // True when the server took the change.
    static Task<bool> SetUserAvailableSlot(std::uint32_t selectedSlot, bool shouldDelete);

    static JsonObject RegisterBody(const JsonArray& players, std::uint32_t slot, std::uint32_t allianceId);
    static JsonObject AvailableSlotBody(std::uint32_t slot, bool shouldDelete);
};

}  // namespace bluegray::ava
