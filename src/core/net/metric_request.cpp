#include "core/net/metric_request.hpp"

#include <algorithm>

#include "core/net/pomelo_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray {
namespace {

// The name as a log line may show it: cut at the longest name, control bytes as '?'.
std::string Printable(std::string_view name) {
    std::string out(name.substr(0, kMaxMetricNameLength));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

bool IsMetricName(std::string_view name) {
    if (name.empty() || name.size() > kMaxMetricNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

Routine SendMetricRequest(std::string name, JsonObject parameters) {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    if (remote != nullptr && !remote->CanSendTrackingEvents) co_return;
    // The name becomes the last segment of a server route, and some names come from content:
    // anything but a plain word would reach another handler or a malformed route.
    if (!IsMetricName(name)) {
        log::Warn("metric \"{}\" dropped: a name is 1 to {} letters, digits or '_' ({} characters)",
                  Printable(name), kMaxMetricNameLength, name.size());
        co_return;
    }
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
    if (session == nullptr || !session->Client()) {
        log::Debug("metric {} dropped for the server: there is no connection", name);
        co_return;
    }
    Response response;
    co_await RequestManager::Instance().Send("city.trackingHandler." + name, std::move(parameters), response);
}

}  // namespace bluegray
