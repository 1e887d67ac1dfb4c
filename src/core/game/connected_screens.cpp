/*
 * Keeps one process-wide list of screen names that Add and Remove change on the main thread and
 * Names hands out by reference.
 */
#include "core/game/connected_screens.hpp"

#include <algorithm>
#include <utility>

#include "platform/loop/main_thread_check.hpp"

namespace bluegray::connected_screens {
namespace {

std::vector<std::string>& List() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void Add(std::string name) {
    BLUEGRAY_MAIN_THREAD_ONLY("connected_screens::Add");
    List().push_back(std::move(name));
}

void Remove(std::string_view name) {
    BLUEGRAY_MAIN_THREAD_ONLY("connected_screens::Remove");
    std::vector<std::string>& names = List();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) names.erase(found);
}

// This is the live list: adding or removing a name while looping over it invalidates the loop.
const std::vector<std::string>& Names() {
    return List();
}

}  // namespace bluegray::connected_screens
