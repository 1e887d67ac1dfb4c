// The alliance's member row (UIComponentUserDisplay, the row of the member list) as other domains'
// screens fill it through their own setters: the alliance-versus-alliance members modal lists the
// members with a registration toggle each and their availability for the alliance's battle slot;
// the mail's alliance-match report lists the registered members by name.
// The registration itself is the duel's: the row asks AllianceAvARegistrationPort. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/state/alliance_records.hpp"

namespace bluegray {

class SceneObject;

class AllianceMemberRow {
  public:
    virtual ~AllianceMemberRow() = default;
    // The row's scene object (for its place in a list).
    virtual SceneObject& RowObject() = 0;
    // The member with the registration toggle (on when the member is registered); with
    // `canRegister` an officer (rank 4 or 5) may switch it while the duel runs; the member's
    // availability for the alliance's chosen slot.
    virtual void SetAvARegistration(std::shared_ptr<AllianceMember> member, bool canRegister) = 0;
    // The availability line: the slot's availability term, coloured half a second later.
    virtual void SetAvAAvailability(bool isAvailable) = 0;
    virtual const std::shared_ptr<AllianceMember>& RowMember() const = 0;
    // A registered member of an alliance match: its place from 1 and its name (no points); the
    // own-row highlight when the name is the player's.
    virtual void SetAvAMatchmakingReport(int rank, const std::string& memberName) = 0;
};

// What the member row's registration toggle asks of the duel (Game::RegisterUserToAvA and
// Game::UnRegisterUserFromAva of the registration in progress). Provided by the ava domain;
// without it a toggle changes nothing (logged).
class AllianceAvARegistrationPort {
  public:
    virtual ~AllianceAvARegistrationPort() = default;
    virtual void RegisterUserToAvA(std::uint64_t userId, std::uint64_t power);
    virtual void UnRegisterUserFromAva(std::uint64_t userId, std::uint64_t power);
};

namespace alliance_member_rows {

// The alliance's row template filled by the setters above: a row of the member list's size (1000
// by 120) under `parent`, hidden parts reset.
AllianceMemberRow* BuildMemberRow(SceneObject& parent);
inline constexpr float kRowHeight = 120;
inline constexpr float kRowWidth = 1000;

}  // namespace alliance_member_rows
}  // namespace bluegray
