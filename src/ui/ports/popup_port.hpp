// The general two-button popup of the canvas layer ("General Popup"), for code that cannot reach
// the screens itself. Provided where the popup's screen can be built; without it nothing is shown
// and that is logged. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace bluegray {

class PopupPort {
  public:
    virtual ~PopupPort() = default;
    // `ok` and `cancel` run before the popup closes.
    virtual void ShowGeneralPopup(std::function<void()> ok, std::function<void()> cancel,
                                  const std::string& header, const std::string& content, bool showFromSelf);
};

}  // namespace bluegray
