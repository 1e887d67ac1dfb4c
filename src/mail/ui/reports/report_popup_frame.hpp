// The frame the battle report's two popups share: a dimmed backdrop, the popup's body, its title
// and its close button, laid out alike so that one opened after the other sits where it did.
#pragma once

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// A new popup of kind `Modal` under `parent`, over the current screen, with its title and close
// button set; its body, 1000 x 1500, is where the caller lays out the rest.
template <typename Modal>
Modal* BuildReportPopupFrame(SceneObject& parent, SceneObject*& body) {
    using namespace views;
    auto* modal = BuildPopupFrame<Modal>(parent, body);
    Text* title = Label("Title", body, {760, 90}, {0, 680}, 44);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    modal->_closeButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 680}, "X"));
    return modal;
}

}  // namespace bluegray
