// The alliance window as the alliance's own screens and the domains above it open it: its name and
// that of the alliance research window, the window's pages, its set-up interface and its opener.
// The domains below the alliance reach the same through AlliancePort (ui/ports/alliance_port.hpp).
// Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

namespace alliance_screens {

inline constexpr const char* Alliance = "Window - Alliance";
inline constexpr const char* AllianceResearch = "Window - Alliance Research";

}  // namespace alliance_screens

// The alliance window's pages and member-list views (UIWindowAlliance::AllianceWindowType): the
// member list's views (Reinforce, Members, MembersStats) and the window's pages.
enum class AllianceWindowType : std::int32_t {
    None = 0,
    Menu = 1,
    Warehouse = 2,
    ChooseAlliance = 3,
    Reinforce = 4,
    Members = 5,
    MembersStats = 6,
    AllianceGifts = 7,
    ManageAlliance = 8,
    AllianceRecruitment = 9,
    AllianceApplicants = 10,
    AllianceInvites = 11,
    OtherAlliances = 12,
    HelpRequests = 13,
    AllianceBuildings = 14
};

class UIWindowAllianceSetup {
  public:
    virtual ~UIWindowAllianceSetup() = default;
    virtual void SetWindowContentType(AllianceWindowType windowType) = 0;
};

namespace alliance_windows {

// "Window - Alliance" on that page.
void OpenAllianceWindow(AllianceWindowType windowType);
// GameManager::GetAlliance: fetches the player's alliance and announces it; does not wait.
void GetAlliance();

}  // namespace alliance_windows
}  // namespace bluegray
