// The main scene's module tutorial: its manager with the overlay canvas, and the main tutorial's
// modules. The scene holds it for the onboarding variants that name the hand (AnimatedHand,
// StaticHand); its entry (TutorialManagerGame::PlayMainTutorial) is left for a binding in the
// scene, and no operation of the game calls it: every variant is led by the city tutorial.
//
// The content: a welcome from the side's adviser (a tap anywhere goes on), the Items button of
// the HUD lifted above the overlay, then the inventory's Close found once the window is open. The
// modules past these are empty and pass at once, so the tutorial finishes after its last.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace bluegray {

class SceneObject;

namespace tutorial {

class TutorialManagerGame;

inline constexpr const char* kMainTutorialObjectName = "Main Tutorial";
inline constexpr const char* kItemsButtonPath = "Interface/Main UI/Bottom Menu/Items";
inline constexpr const char* kInventoryPath = "Interface/Canvas/Safe Area/Screens/Window - Inventory";
inline constexpr const char* kCityScrollViewPath = "Interface/Widget Layer/Windows/City View/Scroll View";
inline constexpr const char* kCityCameraPath =
    "Interface/Widget Layer/Windows/City View/City Camera Mount/City Camera";

// The scene holds the main tutorial for the onboarding variant.
bool HoldsMainTutorial(std::optional<std::int32_t> variant);

// Builds the manager, its overlay and the main tutorial under `root` (once; the one built before
// is returned again). Only a player of those variants has them in the scene.
TutorialManagerGame* PlaceMainTutorial(SceneObject& root, std::optional<std::int32_t> variant);

}  // namespace tutorial
}  // namespace bluegray
