// The calls the building details window makes on the content views it hosts, each an interface that
// the content view's component implements beside its own base: the college's tab, the rally point's
// tab, and the castle's skins and leaders. A content view without the interface takes no such call.
// Main thread only.
#pragma once

#include <cstdint>

#include "city/ports/military_screens.hpp"  // UIWindowCollegeContent

namespace bluegray {

class UIWindowRallyContent {
  public:
    virtual ~UIWindowRallyContent() = default;
    // UIWindowRally::SetActiveTab(Rally.RallyType).
    virtual void SetActiveTab(std::int32_t rallyType) = 0;
};

class UIWindowCastleContent {
  public:
    virtual ~UIWindowCastleContent() = default;
    virtual void RefreshLeaders() = 0;
    virtual void ViewSkins() = 0;
};

}  // namespace bluegray
