// The stand-in for a screen that is not built yet: a plain full-screen card that says the screen is
// not available in this version, with a button that closes it. Every name of the list of screens
// not built yet (ui/screens/screen_names.hpp) without a builder gets one, so that opening it shows
// something and its name is logged, and the real screen replaces it when its builder is
// registered. Main thread only.
#pragma once

#include <string>

#include "ui/screens/base_screen.hpp"

namespace bluegray {

class PlaceholderScreen final : public BaseScreen {
  public:
    // The screen name it stands in for.
    std::string screenName;

    void OnShow() override;

    // A placeholder's builder for each listed name that has none: the on-demand names get a
    // builder, the main scene's names are built under `screens` with the screens the domains place
    // there (once each; a name with a builder is built by it).
    static void RegisterMissing();
    static void PlaceInMainScene(SceneObject& screens);
    // Builds the placeholder of `name` under `parent`.
    static SceneObject* Build(const std::string& name, SceneObject& parent);
};

}  // namespace bluegray
