// The neutral answers of the interface layer's ports that are more than a constant.
#include "platform/log/log.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/popup_port.hpp"
#include "ui/ports/quests_port.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace bluegray {

namespace {

// Every pair adds at least its "=", so testing the text for emptiness is enough to place the
// separators: a=1 and b=2 give "a=1;b=2", and no parameters give an empty string.
std::string JoinParameters(const MetricParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        if (!text.empty()) text += ';';
        text += key + "=" + value;
    }
    return text;
}

// Gives the Task-returning defaults below a real coroutine to hand back, so a caller can co_await
// them as it would an actual load; it waits for nothing itself.
Task<> Done() {
    co_return;
}

}  // namespace

void AnalyticsPort::LogEvent(const std::string& name, const MetricParameters& parameters) {
    log::Info("{} > {}", name, JoinParameters(parameters));
}
void AnalyticsPort::StartTrackEvent(const std::string& name) {
    log::Debug("metric timer start: {}", name);
}
void AnalyticsPort::StopTrackEvent(const std::string& name) {
    log::Debug("metric timer stop: {}", name);
}
void AnalyticsPort::LogScreen(const std::string& name) {
    log::Debug("screen shown: {}", name);
}
void AnalyticsPort::LogActionCityView(const std::vector<std::string>& parameters) {
    log::Debug("city view action: {}", fmt::join(parameters, ", "));
}
void AnalyticsPort::LogActionKingdomView(const std::vector<std::string>& parameters) {
    log::Debug("kingdom view action: {}", fmt::join(parameters, ", "));
}

// Neither callback is kept or run, so a caller that continues only from `ok` or `cancel` hears
// nothing; the warning with the header is the sole trace.
void PopupPort::ShowGeneralPopup(std::function<void()>, std::function<void()>, const std::string& header,
                                 const std::string&, bool) {
    log::Warn("the general popup \"{}\" cannot be shown: no popup screen here", header);
}

Task<> QuestsPort::LoadAchievements() {
    return Done();
}

Task<> AlliancePort::ShowAllianceWindow() {
    return Done();
}

}  // namespace bluegray
