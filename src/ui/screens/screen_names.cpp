#include "ui/screens/screen_names.hpp"

#include <algorithm>

#include "ui/screens/screen_builders.hpp"

namespace bluegray::ScreenNames {

const std::vector<std::string>& LoadedOnDemand() {
    // One name a line, as below.
    // clang-format off
    static const std::vector<std::string> names = {
    };
    // clang-format on
    return names;
}

const std::vector<std::string>& PlacedInMainScene() {
    // One name a line, so that a domain taking its screen off the list changes its line alone.
    // clang-format off
    static const std::vector<std::string> names = {
    };
    // clang-format on
    return names;
}

bool IsListed(std::string_view name) {
    const auto in = [name](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    return in(LoadedOnDemand()) || in(PlacedInMainScene());
}

std::vector<std::string> Placeholders() {
    const ScreenBuilders& builders = ScreenBuilders::Instance();
    std::vector<std::string> names;
    for (const auto* group : {&LoadedOnDemand(), &PlacedInMainScene()}) {
        for (const std::string& name : *group) {
            if (!builders.Has(name) || builders.IsPlaceholder(name)) names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace bluegray::ScreenNames
