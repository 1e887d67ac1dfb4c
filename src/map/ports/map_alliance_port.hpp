// What the kingdom map's tile popups ask of the alliance: the members list of the alliance resource
// centre the player tapped, and an alliance's profile from a castle's alliance line. Provided by the
// alliance subsystem; without it neither opens. Main thread only.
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
};

}  // namespace bluegray
