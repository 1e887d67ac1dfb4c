// The troop selector's overlay and its two notes.
#include "marches/ui/ui_troop_selector_overlay.hpp"

#include <string>

#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {
namespace {

// A handle that was never filled, or whose button is gone, is passed over, so the overlay also
// works without its buttons.
void OverlaySetEnabled(const Weak<WidgetButton>& button, bool enabled) {
    if (WidgetButton* b = button.Get()) b->isEnabled = enabled;
}

// The note is created hidden and SetState decides when it shows. Its text is looked up once, here,
// from the term key.
SceneObject* OverlayNote(const std::string& name, SceneObject& parent, const char* term) {
    SceneObject* note = SceneObject::Create(name, &parent);
    auto* label = note->AddComponent<WidgetLabel>();
    label->SetDimensions(800, 120);
    label->text = texts::Term(term);
    note->SetActive(false);
    return note;
}

}  // namespace

// Each call starts from the same base: overlay on, both notes off, both buttons disabled. The
// switch then changes only what its state needs, so states can follow one another in any order.
void UITroopSelectorOverlay::SetState(State state) {
    Object().SetActive(true);
    if (SceneObject* note = noTroops.Get()) note->SetActive(false);
    if (SceneObject* note = noReinforcements.Get()) note->SetActive(false);
    OverlaySetEnabled(startMarchButton, false);
    OverlaySetEnabled(autoSelectTroopsButton, false);
    switch (state) {
        case State::NoEmbassy:
            if (SceneObject* note = noReinforcements.Get()) note->SetActive(true);
            break;
        case State::NoTroops:
            if (SceneObject* note = noTroops.Get()) note->SetActive(true);
            break;
        // Nothing to report, so this undoes the base set above: the overlay goes and both buttons
        // work again.
        case State::None:
            Object().SetActive(false);
            OverlaySetEnabled(startMarchButton, true);
            OverlaySetEnabled(autoSelectTroopsButton, true);
            break;
    }
}

// The two button handles stay empty here; until the caller fills them, SetState changes only the
// overlay and its notes.
UITroopSelectorOverlay* UITroopSelectorOverlay::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create("Troop Selector Overlay", &parent);
    root->AddComponent<WidgetSprite>()->SetDimensions(1000, 900);
    auto* overlay = root->AddComponent<UITroopSelectorOverlay>();
    overlay->noTroops = Weak<SceneObject>(OverlayNote("No Troops", *root, "NoTroopsToSend"));
    overlay->noReinforcements =
        Weak<SceneObject>(OverlayNote("No Reinforcements", *root, "EmbassyNoBuildingMessage"));
    root->SetActive(false);
    return overlay;
}

}  // namespace bluegray
