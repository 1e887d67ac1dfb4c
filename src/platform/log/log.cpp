#include "platform/log/log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace bluegray::log {

spdlog::logger& Get() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("bluegray");
        l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

bool SetLevel(std::string_view level) {
    auto parsed = spdlog::level::from_str(std::string(level));
    // from_str answers "off" for any text it does not know.
    if (parsed == spdlog::level::off && level != "off") return false;
    Get().set_level(parsed);
    return true;
}

}  // namespace bluegray::log
