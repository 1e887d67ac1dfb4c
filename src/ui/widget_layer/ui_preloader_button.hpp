// A widget-layer button that can show a busy spinner in place of its label while a request runs.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class WidgetLabel;

class UIPreloaderButton final : public Component {
  public:
    Weak<WidgetLabel> buttonLabel;
    Weak<SceneObject> preloader;  // the spinner, an object with a widget

    // Label out, spinner in, both over 0.1 s.
    void SetPreloader();
    // Label in, spinner out over 0.1 s; the spinner's object stays active.
    void SetInitialState();
};

}  // namespace bluegray
