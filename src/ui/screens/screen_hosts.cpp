/*
 * Keeps one container and owner per screen name, and lets the owner alone replace or unregister
 * that entry.
 */
#include "ui/screens/screen_hosts.hpp"

#include "foundation/engine/ownership_clash.hpp"

namespace bluegray {

ScreenHosts& ScreenHosts::Instance() {
    static ScreenHosts hosts;
    return hosts;
}

void ScreenHosts::Register(std::string screen, std::string container, std::string owner) {
    if (const auto it = hosts_.find(screen); it != hosts_.end() && it->second.owner != owner)
        throw OwnershipClash("host of the screen", screen, it->second.owner, owner);
    hosts_[std::move(screen)] = Host{std::move(container), std::move(owner)};
}

void ScreenHosts::Unregister(std::string_view screen, std::string_view owner) {
    // Another owner's call is ignored without an error.
    if (auto it = hosts_.find(screen); it != hosts_.end() && it->second.owner == owner) hosts_.erase(it);
}

// The pointer leads into the map: it dangles once the entry is removed, and a later Register by
// the owner changes what it shows.
const ScreenHosts::Host* ScreenHosts::Find(std::string_view screen) const {
    const auto it = hosts_.find(screen);
    return it != hosts_.end() ? &it->second : nullptr;
}

}  // namespace bluegray
