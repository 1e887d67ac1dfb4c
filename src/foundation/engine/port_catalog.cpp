// The catalog of the program's ports and their providers.
#include "foundation/engine/port_catalog.hpp"

#include "platform/scene/type_name.hpp"

#include <algorithm>
#include <map>
#include <string_view>
#include <typeindex>

namespace bluegray {

namespace {

// What the catalog knows of one port type. Declare and SetDomain may come in either order, each
// filling its own fields, so an entry made by SetDomain alone has a null port and probe.
struct Declared {
    const std::type_info* port = nullptr;
    PortCatalog::Probe probe = nullptr;
    std::string domain;
};

// Function-local, so that a Declare during another library's static initialisation finds it made.
std::map<std::type_index, Declared>& Catalog() {
    static std::map<std::type_index, Declared> catalog;
    return catalog;
}

// Removes every occurrence of the prefix, also inside template arguments: "Box<bluegray::Item>"
// becomes "Box<Item>". After an erase the search goes on from the same position, where the
// following text has moved up.
std::string ShortName(std::string name) {
    constexpr std::string_view prefix = "bluegray::";
    std::string::size_type at = 0;
    while ((at = name.find(prefix, at)) != std::string::npos) name.erase(at, prefix.size());
    return name;
}

}  // namespace

bool PortCatalog::Declare(const std::type_info& port, Probe probe) {
    // Finds or makes the entry, so declaring a type again adds no second one and keeps a domain
    // set earlier.
    Declared& declared = Catalog()[std::type_index(port)];
    declared.port = &port;
    declared.probe = probe;
    return true;
}

void PortCatalog::SetDomain(const std::type_info& port, const std::string& domain) {
    Catalog()[std::type_index(port)].domain = domain;
}

std::vector<PortCatalog::Entry> PortCatalog::List() {
    std::vector<Entry> entries;
    for (const auto& [type, declared] : Catalog()) {
        if (declared.probe == nullptr) continue;  // a domain named for a port no code asks for
        // The probe runs on each call, so the list shows the provider of this moment. Port and
        // probe are set together, so the check above covers this dereference of port too.
        Entry entry{ShortName(TypeName(*declared.port)), ShortName(declared.probe()), {}};
        // A domain can stay recorded while nobody provides the port; it is shown only beside a
        // provider.
        if (!entry.provider.empty()) entry.domain = declared.domain;
        entries.push_back(std::move(entry));
    }
    // The map is ordered by type_index, which says nothing about names, hence the sort.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.port < b.port; });
    return entries;
}

std::vector<std::string> PortCatalog::Lines() {
    std::vector<std::string> lines;
    for (const Entry& entry : List()) {
        std::string answer = "neutral";
        if (!entry.provider.empty())
            answer = entry.domain.empty() ? entry.provider : entry.domain + " (" + entry.provider + ")";
        lines.push_back(entry.port + "  " + answer);
    }
    return lines;
}

}  // namespace bluegray
