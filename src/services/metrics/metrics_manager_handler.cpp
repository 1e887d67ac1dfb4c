/*
 * Passes each call straight to the analytics service on the calling thread, without asking whether
 * a MetricsManager lives; the three-argument form sends its name and value as the event's single
 * parameter.
 */
#include "services/metrics/metrics_manager_handler.hpp"

#include "platform/standins/analytics_service.hpp"

namespace bluegray::services {

void MetricsManagerHandler::Log(const std::string& message) {
    AnalyticsService::Instance().LogEvent(message);
}

void MetricsManagerHandler::LogScreen(const std::string& screen) {
    AnalyticsService::Instance().LogScreenView(screen);
}

void MetricsManagerHandler::Log(const std::string& message, const std::string& paramName,
                                const std::string& paramValue) {
    AnalyticsService::Instance().LogEvent(message, {{paramName, paramValue}});
}

}  // namespace bluegray::services
