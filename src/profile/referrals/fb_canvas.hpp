// FBcanvas: where a host web page hands in its address when the game runs inside a web canvas. It
// only keeps the text (process-wide, empty at start); nothing in this client reads it. Main thread
// only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace bluegray::referrals {

class FBcanvas : public Component {
  public:
    static inline std::string windowLocationHref;

    void SetWindowLocationHref(const std::string& href) { windowLocationHref = href; }
};

}  // namespace bluegray::referrals
