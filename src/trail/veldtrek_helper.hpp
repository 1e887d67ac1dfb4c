// The main scene's part of the trail: the objects it switches off while the trail scene is shown
// over it. Its presence tells the trail that it was loaded over the main game. Main thread only.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::ZOLT::Veldtrek {

class VeldtrekHelper : public Component {
  public:
    // The main scene's helper; none when the trail runs alone.
    static VeldtrekHelper* Instance();

    std::vector<Weak<SceneObject>> _objectsToBeDisabled;

    // Each listed object that still exists.
    void DisableObjects();
    void EnableObjects();
};

}  // namespace bluegray::ZOLT::Veldtrek
