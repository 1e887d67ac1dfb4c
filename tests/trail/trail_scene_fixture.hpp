// The scene the trail's view tests play in, with frames of 20 ms stepped until a condition holds.
#pragma once

#include "support/scene_fixture.hpp"

namespace bluegray::testing {

class TrailSceneTest : public SceneTest {
  protected:
    // Steps 20 ms frames until `done` holds, at most `seconds` of game time; whether it holds.
    template <typename Condition>
    bool StepUntil(Condition done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02) && !done(); ++frame) Steps(1, 0.02);
        return done();
    }
};

}  // namespace bluegray::testing
