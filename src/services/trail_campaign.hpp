// The trail campaign's identifier, the remote flag "CampaignId": what the attribution data and the
// install referrer are compared with. Main thread only.
#pragma once

#include <string>

namespace bluegray::services {

// The flag's value; empty while the remote values are unknown or the flag is unset.
std::string TrailCampaignId();

}  // namespace bluegray::services
