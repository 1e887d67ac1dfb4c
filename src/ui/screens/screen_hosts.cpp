#include "ui/screens/screen_hosts.hpp"

namespace bluegray {

ScreenHosts& ScreenHosts::Instance() {
    static ScreenHosts hosts;
    return hosts;
}

void ScreenHosts::Register(std::string screen, Host host) {
    hosts_[std::move(screen)] = std::move(host);
}

void ScreenHosts::Unregister(std::string_view screen) {
    if (auto it = hosts_.find(screen); it != hosts_.end()) hosts_.erase(it);
}

const ScreenHosts::Host* ScreenHosts::Find(std::string_view screen) const {
    const auto it = hosts_.find(screen);
    return it != hosts_.end() ? &it->second : nullptr;
}

}  // namespace bluegray
