// The journey's parts of the trail scene, placed into the trail view once it is built: the header's
// pace and ration buttons and the journey window over the view's modals; the message modal and
// the full-screen video over the whole scene.
// Main thread only.
#pragma once

namespace bluegray {
class SceneObject;
}

namespace bluegray::ZOLT::Veldtrek {

struct JourneyScreens {
    // Places the parts under the trail scene's canvas `canvas`; nothing when the trail view is not there.
    static void AttachTo(SceneObject& canvas);
};

}  // namespace bluegray::ZOLT::Veldtrek
