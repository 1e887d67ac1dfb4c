// The alliance's screens as the domains below it open them, until the alliance subsystem exists:
// their names, the send-resources modal's set-up interface and its opener. Without the alliance the
// names get placeholder screens, which the opener shows with its set-up logged. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

namespace alliance_screens {

inline constexpr const char* Alliance = "Window - Alliance";
inline constexpr const char* AllianceResearch = "Window - Alliance Research";
inline constexpr const char* SendResources = "Modal - Send Resources";

}  // namespace alliance_screens

class UIModalSendResourcesSetup {
  public:
    virtual ~UIModalSendResourcesSetup() = default;
    virtual void Set(std::shared_ptr<AllianceMember> allianceMember) = 0;
};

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
void OpenSendResourcesModal(std::shared_ptr<AllianceMember> allianceMember);

}  // namespace alliance_windows
}  // namespace bluegray
