// The stand-in for a screen whose subsystem is not built yet: a plain full-screen card that says the
// screen is not available in this version, with a button that closes it. Every screen name of the
// game without a builder gets one, so that opening it shows something and its name is logged, and
// the real screen replaces it when its builder is registered. Main thread only.
#pragma once

#include <string>

#include "ui/screens/base_screen.hpp"

namespace bluegray {

class PlaceholderScreen final : public BaseScreen {
  public:
    // The screen name it stands in for.
    std::string screenName;

    void OnShow() override;

    // A builder for each screen name that has none: the on-demand names get a builder, the main
    // scene's names are built under `screens` (once each; a name with a builder is built by it).
    static void RegisterMissing();
    static void PlaceInMainScene(SceneObject& screens);
    // Builds the placeholder of `name` under `parent`.
    static SceneObject* Build(const std::string& name, SceneObject& parent);
};

}  // namespace bluegray
