// Where the program shows the screens it never shows on their own: a building's content view lives
// inside the building details window, a resource centre's members list over the map's tile popup.
// The domain that builds such a screen names its container when it registers the screen
// (DomainContext::Screen::host); whatever walks every registered screen (the screen tour) knows
// from it that the screen cannot be opened by its name alone. Main thread only.
//
// Points of attention:
// - One screen has one host: a second owner naming a container for it stops the start
//   (OwnershipClash, naming both); its owner may name another.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bluegray {

class ScreenHosts {
  public:
    struct Host {
        std::string container;  // the screen (or view) it is shown in
        std::string owner;      // the domain that named it
    };

    static ScreenHosts& Instance();

    // OwnershipClash when another owner hosts the screen already.
    void Register(std::string screen, std::string container, std::string owner);
    // Removes the screen's host when `owner` named it.
    void Unregister(std::string_view screen, std::string_view owner);
    // The host of a screen, or none (the screen is shown by its name).
    const Host* Find(std::string_view screen) const;
    void Clear() { hosts_.clear(); }

  private:
    std::map<std::string, Host, std::less<>> hosts_;
};

}  // namespace bluegray
