// The alliance's member screens as other domains open them: their names, the alliance window's view
// types that choose what the member list shows, the set-up interfaces of the member list and of the
// alliance profile, and their openers. A screen not registered yet is shown as a placeholder with
// its set-up logged. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "alliance/ports/alliance_windows.hpp"
#include "model/state/alliance_records.hpp"

namespace bluegray {

namespace alliance_members_screens {

inline constexpr const char* AllianceMembers = "Modal - Alliance Members";
inline constexpr const char* AllianceProfile = "Alliance Profile";

// UIWindowAlliance::AllianceWindowType: the member list shows Reinforce, Members or MembersStats.
using ::bluegray::AllianceWindowType;
inline constexpr AllianceWindowType kMembers = AllianceWindowType::Members;

}  // namespace alliance_members_screens

class UIModalAllianceMembersSetup {
  public:
    virtual ~UIModalAllianceMembersSetup() = default;
    virtual void SetViewType(alliance_members_screens::AllianceWindowType viewType) = 0;
    virtual void SetViewType(alliance_members_screens::AllianceWindowType viewType,
                             std::int32_t allianceId) = 0;
};

class UIAllianceProfileSetup {
  public:
    virtual ~UIAllianceProfileSetup() = default;
    virtual void SetAlliance(std::shared_ptr<Alliance> alliance) = 0;
};

namespace alliance_members_screens {

// ScreenManager::OpenAllianceMembersModal(type): sets the view unless it is None.
void OpenAllianceMembersModal(AllianceWindowType type);
void OpenAllianceMembersModal(AllianceWindowType type, std::int32_t allianceId);
// Shows "Alliance Profile" with the record.
void ShowAllianceProfile(std::shared_ptr<Alliance> alliance);

}  // namespace alliance_members_screens
}  // namespace bluegray
