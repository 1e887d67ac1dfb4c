// The information panel of an event's action area (the tasks and grind events): it fades in over
// the actions, taking touches, while its info button hides, and fades out giving the button back.
// Main thread only.
#pragma once

#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;

namespace event_information_panel {

void Show(const Weak<CanvasGroup>& holder, const Weak<Button>& infoButton);
void Hide(const Weak<CanvasGroup>& holder, const Weak<Button>& infoButton);

}  // namespace event_information_panel
}  // namespace bluegray
