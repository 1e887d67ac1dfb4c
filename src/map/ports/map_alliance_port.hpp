// What the kingdom map's tile popups ask of the alliance: the members list of the alliance resource
// centre the player tapped, an alliance's profile from a castle's alliance line, and the invitation
// of a castle's owner. Provided by the alliance subsystem; without it nothing opens. Main thread
// only.
#pragma once

#include <cstdint>

namespace bluegray {

class MapAlliancePort {
  public:
    // The alliance's screen the first call opens (the map's screen tour shows it over the popup).
    static constexpr const char* kResourceCenterMembersScreen = "Modal - Resource Center Members";

    virtual ~MapAlliancePort() = default;
    // "Modal - Resource Center Members" over the tile popup, for the tapped centre.
    virtual void OpenResourceCenterMembers() {}
    // The profile of the alliance with that id.
    virtual void OpenAllianceProfile(std::int32_t /*allianceId*/) {}
    // GameManager::AllianceMemberActions("invite", userId): the player's alliance invites the
    // castle's owner; the alliance tells how it went.
    virtual void InviteToAlliance(std::uint64_t /*userId*/) {}
};

}  // namespace bluegray
