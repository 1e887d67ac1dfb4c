/*
 * Looks the remote configuration up on each call and caches nothing, so values arriving later are
 * seen by the next call.
 */
#include "services/trail_campaign.hpp"

#include "model/config/remote_config_manager.hpp"
#include "platform/scene/scene_manager.hpp"

namespace bluegray::services {

std::string TrailCampaignId() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote != nullptr && remote->CampaignId ? *remote->CampaignId : std::string();
}

}  // namespace bluegray::services
