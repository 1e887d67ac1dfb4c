// The send-resources modal as the marches' own screens open it for an ally: its name, its set-up
// interface and its opener. The city's marketplace and the map's castle popup reach the same
// through their ports (CityMarchesPort, MapMarchWindowsPort). Main thread only.
#pragma once

#include <memory>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

namespace marches_screens {
inline constexpr const char* SendResources = "Modal - Send Resources";
}  // namespace marches_screens

class UIModalSendResourcesSetup {
  public:
    virtual ~UIModalSendResourcesSetup() = default;
    virtual void Set(std::shared_ptr<AllianceMember> allianceMember) = 0;
};

namespace marches_windows {

// Loads and shows "Modal - Send Resources" set up for the ally; nobody waits for it.
void OpenSendResourcesModal(std::shared_ptr<AllianceMember> allianceMember);

}  // namespace marches_windows
}  // namespace bluegray
