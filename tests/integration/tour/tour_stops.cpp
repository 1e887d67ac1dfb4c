// The tour's stops gathered from the domains' registrations, one screen one stop.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/ownership_clash.hpp"
#include "integration/tour/tour_stops.hpp"

namespace bluegray::integration::tour {
namespace {

using TourStopList = std::vector<ScreenStops> (*)();

// Every registration, as the program's start made them (made on first use, so that a registration
// in another file's start finds it).
std::vector<std::pair<std::string, TourStopList>>& TourStopRegistrations() {
    static std::vector<std::pair<std::string, TourStopList>> registered;
    return registered;
}

}  // namespace

StopsRegistration::StopsRegistration(const char* domain, std::vector<ScreenStops> (*stops)()) {
    TourStopRegistrations().emplace_back(domain, stops);
}

const std::map<std::string, ScreenStops, std::less<>>& All() {
    static const std::map<std::string, ScreenStops, std::less<>> all = [] {
        // By domain, so that a clash names its two domains the same way in every build.
        std::vector<std::pair<std::string, TourStopList>> domains = TourStopRegistrations();
        std::stable_sort(domains.begin(), domains.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::map<std::string, ScreenStops, std::less<>> stops;
        std::map<std::string, std::string, std::less<>> owners;
        for (const auto& [domain, list] : domains) {
            for (ScreenStops& stop : list()) {
                if (const auto it = owners.find(stop.screen); it != owners.end())
                    throw OwnershipClash("tour stop", stop.screen, it->second, domain);
                owners.emplace(stop.screen, domain);
                std::string screen = stop.screen;
                stops.emplace(std::move(screen), std::move(stop));
            }
        }
        return stops;
    }();
    return all;
}

}  // namespace bluegray::integration::tour
