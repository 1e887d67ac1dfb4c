// Stand-in for the platform's native message popups (a title, a message and one or two buttons):
// each popup is logged by its title and kept open until answered. The interface draws the oldest
// open one as a modal over every scene (ui/widgets/ui_native_popup.hpp), where the player answers
// it with a tap or the back key; tests may answer here. Main thread only.
//
// Points of attention:
// - Answer closes the oldest open popup with the index of its button (0: the first, the "yes" of a
//   two-button dialog) and then runs its close action.
// - The back key answers with the last button: the "no" of a two-button dialog, the only button of
//   a message (closing a native message runs its close action).
#pragma once

#include <cstdint>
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
    // The back key's answer to the oldest open popup (see above); false when none is open.
    bool AnswerBack();
    void Clear() {
        open_.clear();
        ++version_;
    }
    // Changes with every popup shown, answered or cleared.
    std::uint64_t Version() const { return version_; }

  private:
    std::vector<Popup> open_;
    std::uint64_t version_ = 0;
};

}  // namespace bluegray
