// Where the program shows the screens it never shows on their own: a building's content view lives
// inside the building details window, a timer's speed-ups open on one of the player's timers. The
// domain that owns the container registers, per hosted screen name, the container's name and how
// to show the screen there as the program does; whatever walks every registered screen (the screen
// tour) opens a hosted one through its host and every other one by its name. Main thread only.
//
// Points of attention:
// - A host's opener answers false when the player's data holds nothing to show the screen with (no
//   building of that kind in the city); it then shows nothing.
// - A later registration of the same screen replaces the earlier one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bluegray {

class ScreenHosts {
  public:
    struct Host {
        std::string container;        // the screen it is shown in; empty: it shows on its own
        std::function<bool()> open;   // shows it there; false: nothing to show it with
        std::function<bool()> shown;  // whether it shows there now (its loads and transitions done)
    };
    // A hosted screen's name and its host, as a domain registers them.
    struct Hosted {
        std::string screen;
        Host host;
    };

    static ScreenHosts& Instance();

    void Register(std::string screen, Host host);
    void Unregister(std::string_view screen);
    // The host of a screen, or none (the screen is shown by its name).
    const Host* Find(std::string_view screen) const;
    void Clear() { hosts_.clear(); }

  private:
    std::map<std::string, Host, std::less<>> hosts_;
};

}  // namespace bluegray
