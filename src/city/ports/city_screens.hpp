// The city's screen names: the one spelling of each, for the city's screens themselves and for the
// domains above the city that show one by name (research and troops, the HUD's queues and march
// buttons).
#pragma once

#include <cstdint>

namespace bluegray::city_screens {

inline constexpr const char* BuildingDetails = "Window - Building Details";
inline constexpr const char* UpgradeRequirements = "Upgrade Requirements";
inline constexpr const char* BuildMenu = "Drawer - Build Menu";
inline constexpr const char* Stats = "Modal - Stats";
// The content views of the building details window that the city builds.
inline constexpr const char* BuildingStats = "Content View - Building Stats";
inline constexpr const char* Castle = "Content View - Castle";
inline constexpr const char* Watchtower = "Content View - Watchtower";
inline constexpr const char* Marketplace = "Content View - Marketplace";

// "Window - Building Details" shown (forced) on the active tile and, for a rally type other than 0,
// its rally window on that tab once the window is the building details window; false when there is
// no such screen.
bool ShowBuildingDetailsOnRallyTab(std::int32_t rallyType);

}  // namespace bluegray::city_screens

namespace bluegray {

// The stats modal's set-up as the commanders open it: the selected commander's bonuses, or those
// the selected commander's preset in a slot would give.
class UIModalStatsBonusesSetup {
  public:
    virtual ~UIModalStatsBonusesSetup() = default;
    virtual void SetForBonuses() = 0;
    virtual void SetForPresetBonuses(std::int32_t slot) = 0;
};

// The building details window's rally tabs as the alliance menu chooses one (1 offensive, 2 defensive).
class BuildingDetailsRallyTabs {
  public:
    virtual ~BuildingDetailsRallyTabs() = default;
    virtual void SetRallyWindowActiveTab(std::int32_t rallyType) = 0;
};

}  // namespace bluegray
