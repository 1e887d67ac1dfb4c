// Builds the queue panel's objects: the panel with its collapse button, arrow, glow and red dot,
// the two tabs in their toggle group with the city tab's red dot, the scroll list whose content
// holds the rows, and the row template the pool makes rows from. Main thread only.
#pragma once

namespace bluegray {

class SceneObject;
class UIComponentNewQueueDisplay;
class UIComponentNewQueueDisplayItem;

// A new row object under `parent`, with its widgets wired to the row component.
UIComponentNewQueueDisplayItem* BuildQueueDisplayRow(SceneObject& parent);
// The panel under `parent` (the HUD's canvas), awake and registered.
UIComponentNewQueueDisplay* BuildQueueDisplay(SceneObject& parent);

}  // namespace bluegray
