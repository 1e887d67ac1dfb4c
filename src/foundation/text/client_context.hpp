// What the link and mail helpers need from layers above the foundation, handed down once those
// layers exist: the active product's settings, the signed-in player, and the metric sender of the
// main-scene controller. Until set, each answers empty (no product website, no player, no metric).
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bluegray {

struct ProductInfo {
    std::string Website;
    std::string SupportEmail;
    std::string Version;
    std::string BuildNumber;
    // The support web site's address; help articles are paths under it.
    std::string SupportSite;
};

struct PlayerInfo {
    std::string Name;
    std::string Id;
};

using MetricParameters = std::vector<std::pair<std::string, std::string>>;

namespace ClientContext {

void SetProductInfoSource(std::function<ProductInfo()> source);
void SetPlayerInfoSource(std::function<PlayerInfo()> source);
// Empty while the main-scene controller does not exist.
void SetMetricSender(std::function<void(std::string_view name, const MetricParameters& parameters)> sender);

ProductInfo Product();
PlayerInfo Player();
// False (and nothing sent) while no sender is set.
bool SendMetric(std::string_view name, const MetricParameters& parameters);

}  // namespace ClientContext

}  // namespace bluegray
