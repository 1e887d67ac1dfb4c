/*
 * Makes the database folder on construction and turns both forms of Breadcrumb into one line of
 * text for the shared CrashReporter. Attributes set through SetAttribute stay in the client and
 * are not added to breadcrumbs.
 */
#include "platform/standins/backtrace_client.hpp"

#include <filesystem>
#include <system_error>

#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

BacktraceClient::BacktraceClient(BacktraceConfiguration configuration)
    : configuration_(std::move(configuration)) {
    if (configuration_.CreateDatabase && !configuration_.DatabasePath.empty()) {
        std::error_code error;
        // With an error_code a failure to make the folder does not throw: it is logged and the
        // client still starts.
        std::filesystem::create_directories(configuration_.DatabasePath, error);
        if (error)
            log::Warn("crash reports: cannot make {}: {}", configuration_.DatabasePath, error.message());
    }
    log::Info("crash reports: client started ({} log lines kept)", configuration_.NumberOfLogs);
}

void BacktraceClient::Breadcrumb(std::string_view message) {
    CrashReporter::Instance().Breadcrumb(message);
}

void BacktraceClient::Breadcrumb(std::string_view message,
                                 const std::map<std::string, std::string>& attributes) {
    std::string text(message);
    std::string joined;
    // Attributes follow in key order: "msg" with b=2 and a=1 becomes "msg a=1;b=2".
    for (const auto& [key, value] : attributes) joined += (joined.empty() ? "" : ";") + key + "=" + value;
    if (!joined.empty()) text += " " + joined;
    CrashReporter::Instance().Breadcrumb(text);
}

}  // namespace bluegray
