// The figure that stands on a monster, fort or monument tile: its name and level labels, the
// animation it plays with its place and scale on the tile, and the effects of its kind and of the
// game's event theme. The figure is the pool's copy of the grid view's template; its parts are
// found by name:
//   "Name", "Level", "Level Bg"   the labels and the level's ground
//   "Monster Animator"            the animated picture (an Animator), placed and scaled here
//   "FX Holder"                   the effects, all hidden at every set-up before the kind's and
//                                 the theme's are shown: "Ogre FX", "Wraith FX", "Dragon FX",
//                                 "Halloween FX", "Christmas FX", "Chinese FX", "Particles"
// A part the figure lacks is skipped. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/event_theme.hpp"

namespace bluegray {

class SceneObject;

namespace monster_tile_fx {

inline constexpr const char* kAnimator = "Monster Animator";
inline constexpr const char* kFxHolder = "FX Holder";
inline constexpr const char* kOgreFx = "Ogre FX";
inline constexpr const char* kWraithFx = "Wraith FX";
inline constexpr const char* kDragonFx = "Dragon FX";
inline constexpr const char* kHalloweenFx = "Halloween FX";
inline constexpr const char* kChristmasFx = "Christmas FX";
inline constexpr const char* kChineseFx = "Chinese FX";
inline constexpr const char* kParticles = "Particles";
inline constexpr const char* kGuardianAnimation = "guardiansAnimator";
inline constexpr const char* kMonumentAnimation = "monumentAnimator";
inline constexpr const char* kMonumentChristmasAnimation = "monumentChristmasAnimator";

// A monster of `type` (Wraith 1, Ogre 2, Dragon 3; any other shows no kind of its own) under the
// event theme, in the super kingdom or not.
void SetMonster(SceneObject& figure, std::int32_t level, std::int32_t type, const std::string& name,
                bool superKingdom, EventTheme theme);
// A fort: a guardian (a type id other than 0) as its animated figure without a level, any other
// fort by its level over the tile's own picture.
void SetFort(SceneObject& figure, std::int32_t level, const std::string& name, std::int32_t typeId);
// A monument: its name over its animated figure (the Christmas one in this product's Christmas).
void SetMonument(SceneObject& figure, const std::string& name, EventTheme theme, bool brv);

}  // namespace monster_tile_fx
}  // namespace bluegray
