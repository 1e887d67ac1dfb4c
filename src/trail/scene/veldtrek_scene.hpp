// The trail scene ("Veldtrek"), built when it loads: its controller, scenery, cameras, party and
// landmarks, its own event system, and a canvas the size of the screen with the trail view under
// the event overlay, the reconnecting cover, the speech bubble and the journey's screens. The
// trail's module registers it; main thread only.
#pragma once

namespace bluegray {
class Scene;
}

namespace bluegray::ZOLT::Veldtrek {

// Builds the scene's objects (the scene's builder).
void BuildVeldtrekScene(Scene& scene);

}  // namespace bluegray::ZOLT::Veldtrek
