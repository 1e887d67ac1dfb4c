// The screen names of research and troops: the one spelling of each, for their screens themselves
// and for the city's building details window, which hosts their content views; and the college
// view's tab call that the window makes on it. Declared here, beside the ports research and troops
// answer for the city, since the city sits below them.
#pragma once

#include <cstdint>

namespace bluegray::military_screens {

// The content views of the building details window.
inline constexpr const char* Barracks = "Content View - Barracks";
inline constexpr const char* College = "Content View - College";
inline constexpr const char* Hospital = "Content View - Hospital";
inline constexpr const char* PrisonCamp = "Content View - Prison Camp";
// The barracks' modals.
inline constexpr const char* TroopStats = "Modal - Troop Stats";
inline constexpr const char* UpgradeTroops = "Modal - Upgrade Troops";

}  // namespace bluegray::military_screens

namespace bluegray {

// The college content view, as the building details window switches its research category.
class UIWindowCollegeContent {
  public:
    virtual ~UIWindowCollegeContent() = default;
    // UIWindowCollege::SetTab(ResearchTypes.Category, isGuide).
    virtual void SetTab(std::int32_t viewType, bool isGuide) = 0;
};

}  // namespace bluegray
