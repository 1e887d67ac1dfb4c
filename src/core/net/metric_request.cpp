#include "core/net/metric_request.hpp"

#include "core/net/pomelo_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray {

Routine SendMetricRequest(std::string name, JsonObject parameters) {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    if (remote != nullptr && !remote->CanSendTrackingEvents) co_return;
    MetricParameters texts;
    for (const auto& [key, value] : parameters) {
        texts.emplace_back(std::string(key), value.is_string() ? std::string(value.get_string())
                                                               : boost::json::serialize(value));
    }
    try {
        Ports::Get<AnalyticsPort>().LogEvent(name, texts);
    } catch (const std::exception& e) {
        log::Error("metric {}: analytics event failed: {}", name, e.what());
    }
    PomeloManager* session = PomeloManager::Instance();
    if (session == nullptr || !session->Client()) co_return;
    Response response;
    co_await RequestManager::Instance().Send("city.trackingHandler." + name, std::move(parameters), response);
}

}  // namespace bluegray
