// Console and file logging for every layer. Any thread may log.
// Secrets (tokens, passwords, keys) are never passed here.
#pragma once

#include <spdlog/spdlog.h>

#include <string_view>

namespace bluegray::log {

// The shared logger; created on first use, writing to the terminal's standard error.
spdlog::logger& Get();

// "trace", "debug", "info", "warn", "error", "critical" or "off"; false for any other text.
bool SetLevel(std::string_view level);

template <typename... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Get().debug(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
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

}  // namespace bluegray::log
