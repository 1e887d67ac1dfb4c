#include "platform/standins/device_info.hpp"

#include <sys/utsname.h>

namespace bluegray {

DeviceInfo& DeviceInfo::Instance() {
    static DeviceInfo instance;
    return instance;
}

std::string DeviceInfo::DeviceModel() const {
    if (!model_.empty()) return model_;
    utsname name{};
    if (uname(&name) != 0) return "headless";
    return std::string(name.sysname) + " " + name.machine + " (headless)";
}

std::string DeviceInfo::OperatingSystem() const {
    if (!os_.empty()) return os_;
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    return std::string(name.sysname) + " " + name.release + " " + name.version;
}

}  // namespace bluegray
