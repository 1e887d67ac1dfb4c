// What the kingdom map's tools ask of the map HUD: its search button object ("Search Map"), the
// layer the search bar is built in, and the coordinates strip (none before the map HUD is built);
// and the kingdom minimap's set-up as the map HUD fills it (the map's window implements it).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class SceneObject;

class UIWindowMiniMapSetup {
  public:
    virtual ~UIWindowMiniMapSetup() = default;
    virtual void SetKingdomId(std::int32_t displayKingdom) = 0;
};

namespace hud_map_tools {

SceneObject* SearchMapButton();
SceneObject* MapLayer();
// The strip that shows where the view went (UIComponentCoordinatesNotification).
void ShowCoordinatesNotification(const std::string& k, const std::string& x, const std::string& y);

}  // namespace hud_map_tools
}  // namespace bluegray
