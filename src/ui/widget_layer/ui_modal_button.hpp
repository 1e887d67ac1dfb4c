// The modal button: shows, hides or replaces a widget modal (or acts on a canvas screen when no view
// is set), then runs its callbacks. It also sits on every kingdom-map tile, where the map clicks it
// when the tile is tapped and the modal manager clicks it to re-open the tile's popup. Main thread
// only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"

#include <string>
#include <vector>

namespace bluegray {

class SceneObject;

class UIModalButton final : public Component, public WidgetClickReceiver {
  public:
    enum class ModalAction { Show = 0, Hide = 1, HideExistingAndShow = 2 };

    ModalAction mAction = ModalAction::Show;
    float delayModal = 0.6f;
    bool darkOverlay = false;
    Weak<SceneObject> view;
    std::string screenName;
    std::vector<WidgetCallback> onClick;

    void OnClick() override;
};

}  // namespace bluegray
