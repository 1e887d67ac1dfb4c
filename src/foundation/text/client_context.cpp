/*
 * Holds three replaceable callbacks in one shared Sources object; the setters install them and the
 * queries call through at each request, so answers are not cached here.
 */
#include "foundation/text/client_context.hpp"

namespace bluegray::ClientContext {

namespace {

struct Sources {
    std::function<ProductInfo()> product;
    std::function<PlayerInfo()> player;
    std::function<void(std::string_view, const MetricParameters&)> metric;
};

// Built on first use, so a setter may run even during static initialisation.
Sources& Current() {
    static Sources sources;
    return sources;
}

}  // namespace

void SetProductInfoSource(std::function<ProductInfo()> source) {
    Current().product = std::move(source);
}
void SetPlayerInfoSource(std::function<PlayerInfo()> source) {
    Current().player = std::move(source);
}
void SetMetricSender(std::function<void(std::string_view, const MetricParameters&)> sender) {
    Current().metric = std::move(sender);
}

ProductInfo Product() {
    return Current().product ? Current().product() : ProductInfo{};
}
PlayerInfo Player() {
    return Current().player ? Current().player() : PlayerInfo{};
}

bool SendMetric(std::string_view name, const MetricParameters& parameters) {
    if (!Current().metric) return false;
    // The sender runs in place, so it must not replace itself through SetMetricSender during this
    // call.
    Current().metric(name, parameters);
    return true;
}

}  // namespace bluegray::ClientContext
