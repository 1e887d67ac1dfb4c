// Stand-in for the platform's native message popups (a title, a message and one or two buttons):
// each popup is logged by its title and kept open until answered. A headless device has nobody to
// press a button, so popups stay open in the program; tests answer them. Main thread only.
//
// Points of attention:
// - Answer closes the oldest open popup with the index of its button (0: the first, the "yes" of a
//   two-button dialog) and then runs its close action.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bluegray {

class NativePopups {
  public:
    struct Popup {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(int button)> onClose;
    };

    static NativePopups& Instance();

    void Show(std::string title, std::string message, std::vector<std::string> buttons,
              std::function<void(int button)> onClose = {});
    const std::vector<Popup>& Open() const { return open_; }
    // Answers the oldest open popup; false when none is open.
    bool Answer(int button);
    void Clear() { open_.clear(); }

  private:
    std::vector<Popup> open_;
};

}  // namespace bluegray
