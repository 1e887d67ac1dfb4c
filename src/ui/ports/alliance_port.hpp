// What the interface and the domains below the alliance ask of it: opening an alliance's profile,
// the alliance window and the alliance research window, and the player's loyalty points. Provided
// by the alliance subsystem; without it there is no alliance to show and no points. (The help requests are
// AllianceHelpPort's.) Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/loop/task.hpp"

namespace bluegray {

struct AllianceResearch;

class AlliancePort {
  public:
    virtual ~AlliancePort() = default;

    // Starts opening the profile of the alliance, on its members when `openMembers`; does not wait.
    virtual void OpenAllianceProfile(std::int32_t /*allianceId*/, bool /*openMembers*/) {}
    // The player's loyalty points in the alliance; 0 without an alliance.
    virtual std::uint64_t AllianceLoyaltyPoints() const { return 0; }
    // Starts opening the details of the alliance research; does not wait.
    virtual void OpenAllianceResearchDetails(const std::shared_ptr<AllianceResearch>& /*research*/) {}
    // Loads and shows "Window - Alliance" on the page it opens on; done when it shows (at once
    // without the alliance).
    virtual Task<> ShowAllianceWindow();
    // Shows "Window - Alliance Research" (as ScreenManager::ShowScreen does).
    virtual void OpenAllianceResearchWindow() {}
};

}  // namespace bluegray
