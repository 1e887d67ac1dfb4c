/*
 * Fills list rows with texts and sprite names and switches their buttons. The header uses a single
 * button for both a plain action and the claim, and each use clears the earlier listeners first,
 * so a reused header does not pile up actions. The images and the header's button are weak
 * references that are skipped when empty. Each RetargetCopiedReferences passes the row's
 * references, with both roots, to RetargetToCopy, one call per reference.
 */
#include "ui/widget_layer/ui_list_rows.hpp"

#include <utility>

#include "foundation/engine/ports.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/ports/event_rankings_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// The name is written as given, so an empty one replaces the previous name too.
void SetSprite(const Weak<Image>& image, const std::string& sprite) {
    if (Image* i = image.Get()) i->spriteName = sprite;
}

}  // namespace

void UIComponentListHeader::HideButton() {
    // Deactivates the button's whole object; its listeners stay until an action or claim is set.
    if (ScaleButton* button = _button.Get()) button->Object().SetActive(false);
}

// Touches the title and button only; the icon keeps its present state.
void UIComponentListHeader::Set(const std::string& text) {
    views::SetText(_title, text);
    HideButton();
}

void UIComponentListHeader::Set(const std::string& text, const std::string& iconSprite) {
    views::SetText(_title, text);
    HideButton();
    if (Image* icon = _icon.Get()) {
        // The icon's object may be inactive, so it is shown as well as given its sprite.
        icon->Object().SetActive(true);
        icon->spriteName = iconSprite;
    }
}

void UIComponentListHeader::Set(const std::string& text, std::function<void()> buttonAction) {
    views::SetText(_title, text);
    ScaleButton* button = _button.Get();
    // An empty action still gets the title set, but the button stays as it was, shown or hidden.
    if (!buttonAction || button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->Object().SetActive(true);
    button->onClick.AddListener(std::move(buttonAction));
}

void UIComponentListHeader::SetClaimButton(bool show, const std::string& kvkScope) {
    ScaleButton* button = _button.Get();
    if (button == nullptr) return;
    button->Object().SetActive(true);
    // The flag decides whether the button can be pressed, not whether it is seen: with false it is
    // shown but not interactable.
    button->interactable = show;
    button->onClick.RemoveAllListeners();
    button->Object().SetName(kvkScope);
    Weak<ScaleButton> self(button);
    // The scope is captured by copy because the listener outlives this call and its reference
    // parameter. The button is held weakly, so the port gets null instead of a dangling object if
    // it is gone.
    button->onClick.AddListener([self, kvkScope] {
        ScaleButton* pressed = self.Get();
        Ports::Get<EventRankingsPort>().ClaimEventLeaderBoard(
            kvkScope, pressed != nullptr ? &pressed->Object() : nullptr);
    });
}

void UIRowListing::Set(const std::string& leftText, const std::string& rightText,
                       const std::string& spriteName) {
    views::SetText(leftLabel, leftText);
    views::SetText(rightLabel, rightText);
    SetSprite(icon, spriteName);
}

void UIRowListing::Set(const std::string& leftText, const std::string& rightText,
                       const std::string& spriteName, const std::string& atlas) {
    // Only this overload sets the atlas; the shorter one keeps whichever the image already has.
    if (Image* i = icon.Get()) i->atlasName = atlas;
    Set(leftText, rightText, spriteName);
}

// SetSelected and SetNormal write both marks in opposite ways, so either can follow any earlier
// state of the row.
void UIRankDisplay::SetSelected() {
    views::Show(check, true);
    views::Show(darkOverlay, false);
}

void UIRankDisplay::SetNormal() {
    views::Show(check, false);
    views::Show(darkOverlay, true);
}

// Overwrites all five parts on each call, so nothing of an item shown earlier in them remains.
void UIDisplayAmountItem::SetItem(const std::string& name, const std::string& quantity,
                                  const std::string& iconName, const std::string& iconBackgroundName,
                                  const std::string& borderName) {
    views::SetText(label, name);
    views::SetText(amount, quantity);
    SetSprite(icon, iconName);
    SetSprite(iconBackground, iconBackgroundName);
    SetSprite(iconBorder, borderName);
}

// A reference field added to the header needs its own line here to be retargeted as well.
void UIComponentListHeader::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                     const SceneObject& copyRoot) {
    RetargetToCopy(_title, originalRoot, copyRoot);
    RetargetToCopy(_icon, originalRoot, copyRoot);
    RetargetToCopy(_button, originalRoot, copyRoot);
}

void UIRowListing::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(leftLabel, originalRoot, copyRoot);
    RetargetToCopy(rightLabel, originalRoot, copyRoot);
    RetargetToCopy(icon, originalRoot, copyRoot);
}

void UIRankDisplay::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(check, originalRoot, copyRoot);
    RetargetToCopy(darkOverlay, originalRoot, copyRoot);
}

void UIDetailRow::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(leftValue, originalRoot, copyRoot);
    // By reference, so that the call works on the entries held by the row and not on copies of
    // them.
    for (auto& value : rightValues) RetargetToCopy(value, originalRoot, copyRoot);
    RetargetToCopy(separator, originalRoot, copyRoot);
    RetargetToCopy(background, originalRoot, copyRoot);
}

void UIDisplayAmountItem::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                   const SceneObject& copyRoot) {
    RetargetToCopy(label, originalRoot, copyRoot);
    RetargetToCopy(amount, originalRoot, copyRoot);
    RetargetToCopy(icon, originalRoot, copyRoot);
    RetargetToCopy(iconBackground, originalRoot, copyRoot);
    RetargetToCopy(iconBorder, originalRoot, copyRoot);
}

}  // namespace bluegray
