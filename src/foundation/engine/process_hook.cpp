/*
 * Keeps one list of the living hooks: constructing an Entry adds its address, destroying it takes
 * the address out, and Held and ResetAll walk the list in construction order.
 */
#include "foundation/engine/process_hook.hpp"

#include <algorithm>

namespace bluegray {

ProcessHooks::Entry::Entry(std::string name) : name_(std::move(name)) {
    // This call completes the static list before the hook's own construction ends, so at exit a
    // static hook goes first and its destructor still finds the list.
    Entries().push_back(this);
}

ProcessHooks::Entry::~Entry() {
    std::erase(Entries(), this);
}

std::vector<ProcessHooks::Entry*>& ProcessHooks::Entries() {
    static std::vector<Entry*> entries;
    return entries;
}

std::vector<std::string> ProcessHooks::Held() {
    std::vector<std::string> held;
    for (const Entry* entry : Entries()) {
        if (entry->Held()) held.push_back(entry->Name());
    }
    return held;
}

void ProcessHooks::ResetAll() {
    for (Entry* entry : Entries()) entry->Reset();
}

}  // namespace bluegray
