// The neutral answers of the game core's ports that are more than a constant.
#include "core/ports/events_port.hpp"
#include "core/ports/mail_port.hpp"
#include "core/ports/marches_port.hpp"
#include "core/ports/services_port.hpp"
#include "core/ports/start_scene_port.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

namespace {
Task<> Done() {
    co_return;
}
}  // namespace

void StartScenePort::LogMetric(const std::string& name, const JsonObject& parameters) {
    log::Info("start-scene metric {} {}", name, boost::json::serialize(parameters));
}

Task<> MarchesPort::LoadRallies() {
    return Done();
}
Task<> EventsPort::LoadEvents() {
    return Done();
}
Task<> MailPort::ShowMailWindow() {
    return Done();
}

namespace {
Task<bool> False() {
    co_return false;
}
}  // namespace

Task<bool> ServicesPort::WaitForDeferredDeepLink() {
    return False();
}

}  // namespace bluegray
