// Parts of the main scene's interface that the shared widgets need and no screen owns: the tooltip
// layer (the tooltip system's manager with the game's countdown step, its default style and the
// area whose tap closes a tooltip) and the two guide arrows (the canvas arrow's template and the
// widget-layer arrow, placed by the interface registry). MainInterface::Build makes them. Main
// thread only.
#pragma once

namespace bluegray {

class SceneObject;
class UIManager;
struct UIComponents;

namespace InterfaceLayers {

// The tooltips' own canvas at `sortingOrder` under `root`, with the default style under `templates`.
void BuildTooltips(SceneObject& root, SceneObject& templates, int sortingOrder);
// The canvas arrow's template under `templates` (set on `registry`) and the widget arrow under
// `widgetLayer` (set on `components`), with the widget kit's positioning of the latter.
void BuildGuideArrows(UIManager& registry, UIComponents& components, SceneObject& templates,
                      SceneObject& widgetLayer);

}  // namespace InterfaceLayers
}  // namespace bluegray
