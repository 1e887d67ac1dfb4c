// The native one-button popups of the connection monitor (no internet, lost connection). The popup
// screens belong to the interface framework, which is built later; until then RecordingPopups is
// the stand-in: it writes each popup to the log, keeps it, and lets a test press its button.
// Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bluegray {

struct NativePopup {
    std::string titleTerm;
    std::string messageTerm;
    std::string buttonTerm;
    std::function<void()> onButton;
};

class ConnectionPopups {
  public:
    virtual ~ConnectionPopups() = default;
    virtual void Show(NativePopup popup) = 0;
};

class RecordingPopups final : public ConnectionPopups {
  public:
    void Show(NativePopup popup) override;

    const std::vector<NativePopup>& Shown() const { return shown_; }
    // Presses the button of the `index`-th popup shown (the last one by default); the popup closes.
    void Press(std::size_t index);
    void PressLast() { Press(shown_.size() - 1); }
    std::size_t Count(const std::string& titleTerm) const;

  private:
    std::vector<NativePopup> shown_;
};

}  // namespace bluegray
