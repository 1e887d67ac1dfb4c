// Console and file logging for every layer. Any thread may log.
//
// Points of attention:
// - Levels, most severe first: error, warning, info, verbose (written at the info level, so the
//   default level shows it), debug and trace. An exception entry is an error entry that starts
//   with "Exception: " and carries the error's text.
// - Every entry passes the secret filter before any sink sees it: the values of fields that hold a
//   token, a password, a key or the device code ("password": "..", accessToken=.., Bearer ..) are
//   replaced by "***". Callers still never pass secrets on purpose; the filter catches the JSON
//   bodies and addresses that slip through.
// - Sinks: the terminal's standard error from the start; tests and tools may add their own (they
//   receive filtered entries too).
#pragma once

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

namespace bluegray::log {

// The shared logger; created on first use, writing to the terminal's standard error.
spdlog::logger& Get();

// "trace", "debug", "info", "warn", "error", "critical" or "off"; false for any other text.
bool SetLevel(std::string_view level);

// The text with every secret value replaced by "***" (what the filter does to each entry).
std::string Redact(std::string_view text);

template <typename... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Get().debug(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Get().info(fmt, std::forward<Args>(args)...);
}
// Verbose entries are written at the info level.
template <typename... Args>
void Verbose(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Get().info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Get().warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Get().error(fmt, std::forward<Args>(args)...);
}
// An exception entry: "Exception: " + `what` (the error's type and message, and its stack when known).
void Exception(std::string_view what);

}  // namespace bluegray::log
