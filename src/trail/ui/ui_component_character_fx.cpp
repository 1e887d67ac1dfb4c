/*
 * Switches a figure's effect objects through one path: Play clears the figure, then sets a single
 * list. Ending healing or waking also reaches the whole party through a static hook.
 */
#include "trail/ui/ui_component_character_fx.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray::ZOLT::Veldtrek {

void UIComponentCharacterFX::SetActive(const FxList& list, bool isActive) {
    for (const Weak<SceneObject>& fx : list)
        if (SceneObject* object = fx.Get()) object->SetActive(isActive);
}

void UIComponentCharacterFX::HideAllFx() {
    for (SceneObject* child : Object().Children())
        if (child->ActiveSelf()) child->SetActive(false);
}

void UIComponentCharacterFX::Play(const FxList& list, bool isActive) {
    HideAllFx();
    SetActive(list, isActive);
}

void UIComponentCharacterFX::PlayHealFx(bool isActive) {
    Play(_healingFxList, isActive);
    // The hook may be unset, and calling an empty std::function throws.
    if (isActive || !PartyCharacterFx) return;
    for (UIComponentCharacterFX* figure : PartyCharacterFx()) {
        if (figure == nullptr) continue;
        // Uses SetActive rather than Play, so the figures' other effects, such as eating, keep
        // showing.
        SetActive(figure->_painFxList, false);
        SetActive(figure->_sickFxList, false);
    }
}

void UIComponentCharacterFX::PlayWakeUpFx(bool isActive) {
    Play(_wakeUpFxList, isActive);
    if (isActive || !PartyCharacterFx) return;
    for (UIComponentCharacterFX* figure : PartyCharacterFx())
        if (figure != nullptr) SetActive(figure->_sleepFxList, false);
}

}  // namespace bluegray::ZOLT::Veldtrek
