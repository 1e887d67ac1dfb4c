// The catalog of the program's ports: every port type some linked code asks for, provides or
// checks, with the provider answering it now and the domain that provided it, so that what a
// player cannot reach yet (a port nobody answers) can be listed (`bluegray --ports`). Main thread
// only, apart from Declare.
//
// Points of attention:
// - Ports declares a port type during static initialisation of the library that uses it, so the
//   catalog holds a port before anything is provided; Declare may run before main and on no
//   particular thread, but only during that initialisation.
// - A provider that did not come through a domain module (a scene object of the core or the
//   interface) is listed with its type alone.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace bluegray {

class PortCatalog {
  public:
    // The type name of the port's current provider, empty when nobody provides it.
    using Probe = std::string (*)();
    struct Entry {
        std::string port;      // "CityPort" (the program's namespace left out)
        std::string provider;  // the provider's type name; empty: the neutral answers
        std::string domain;    // the domain module that provided it; empty: not a module
    };

    // Records a port type once; always true (it initialises a static flag).
    static bool Declare(const std::type_info& port, Probe probe);
    // The domain whose module provides `port`; an empty name clears it.
    static void SetDomain(const std::type_info& port, const std::string& domain);
    // Every declared port, sorted by name.
    static std::vector<Entry> List();
    // One line per port: "CityPort  city (CityAnswers)" or "ItemWindowsPort  neutral".
    static std::vector<std::string> Lines();
};

}  // namespace bluegray
