/*
 * Builds a hidden text panel over an action area and switches it on and off against its info
 * button. Build hands out weak handles, which the caller keeps and passes to Show and Hide; no tap
 * handler is attached here, so the caller wires the background button.
 */
#include "events/ui/event_information_panel.hpp"

#include "foundation/text/interface_utils.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::event_information_panel {

Parts Build(SceneObject* parent, float labelHeight) {
    SceneObject* information = views::Stretched("Information", parent);
    auto* group = information->AddComponent<CanvasGroup>();
    group->alpha = 0;
    Image* pane = information->AddComponent<Image>();
    pane->color = Utils::HexToColor("14110D");
    Parts parts;
    parts.background = Weak<Button>(information->AddComponent<Button>());
    Text* label = views::Label("Text", information, {980, labelHeight}, {}, 22);
    label->enableAutoSizing = true;
    label->fontSizeMin = 12;
    label->fontSizeMax = 22;
    parts.label = Weak<Text>(label);
    information->SetActive(false);
    parts.holder = Weak<CanvasGroup>(group);
    return parts;
}

// If the panel has been destroyed, nothing happens and the info button stays as it is. The object
// must be active before the fade starts, and touches are taken at once, during the 0.1 second
// delay too.
void Show(const Weak<CanvasGroup>& holder, const Weak<Button>& infoButton) {
    CanvasGroup* panel = holder.Get();
    if (panel == nullptr) return;
    panel->Object().SetActive(true);
    Fade(*panel, 1, 0.3f)->SetDelay(0.1f);
    views::Show(infoButton, false);
    panel->interactable = true;
    panel->blocksRaycasts = true;
}

void Hide(const Weak<CanvasGroup>& holder, const Weak<Button>& infoButton) {
    CanvasGroup* panel = holder.Get();
    if (panel == nullptr) return;
    Fade(*panel, 0, 0.2f);
    panel->interactable = false;
    panel->blocksRaycasts = false;
    panel->Object().SetActive(false);
    views::Show(infoButton, true);
}

}  // namespace bluegray::event_information_panel
