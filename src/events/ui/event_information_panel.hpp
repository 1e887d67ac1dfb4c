// The information panel of an event's action area (the tasks and grind events): it fades in over
// the actions, taking touches, while its info button hides, and fades out giving the button back.
// Main thread only.
#pragma once

#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class SceneObject;
class Text;

namespace event_information_panel {

// The panel stretched over `parent`, hidden: a dark pane whose tap hides it, and the description's
// label of `labelHeight`, its text shrinking to fit.
struct Parts {
    Weak<CanvasGroup> holder;
    Weak<Button> background;
    Weak<Text> label;
};
Parts Build(SceneObject* parent, float labelHeight);

void Show(const Weak<CanvasGroup>& holder, const Weak<Button>& infoButton);
void Hide(const Weak<CanvasGroup>& holder, const Weak<Button>& infoButton);

}  // namespace event_information_panel
}  // namespace bluegray
