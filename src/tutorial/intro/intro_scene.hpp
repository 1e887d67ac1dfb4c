// The intro scene, "Tutorial": its controller, the drawn field with the castle tile and the armies,
// the castle's details window and the side window, built when the scene loads. The tutorial's
// module registers it through InstallIntro; the start-up flow loads it in place of the main scene
// when the executable is started with --intro. Main thread only.
#pragma once

#include "core/game/domain_module.hpp"

namespace bluegray {

class Scene;

namespace tutorial::intro {

inline constexpr const char* kIntroSceneName = "Tutorial";

// Builds the scene's objects (the scene's builder).
void BuildIntroScene(Scene& scene);
// Registers the scene with the engine.
void InstallIntro(DomainContext& context);

}  // namespace tutorial::intro
}  // namespace bluegray
