/*
 * Keeps a tab button's look in step with its toggle. A change arrives through the toggle's
 * listener or through the check in Update; both store it in _toggleState and then call
 * OnValueChanged, which recolours the caption and switches the arrow or the sub-section. The red
 * dot is left to the subsectionRedDot callback, called after a toggle change and on the pack
 * events followed between OnEnable and OnDisable.
 */
#include "store/ui/window/ui_component_store_tab_button.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/text/interface_utils.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {

UIComponentRedDot* UIComponentStoreTabButton::Notification() const {
    return _redDot.Get();
}

Toggle* UIComponentStoreTabButton::GetToggle() const {
    return _toggle.Get();
}

Text* UIComponentStoreTabButton::Label() const {
    return _label.Get();
}

// The palette colours replace the white defaults here. The caption is coloured from _toggleState,
// so a button already on keeps its selected colour.
void UIComponentStoreTabButton::Awake() {
    _defaultLabelColor = Utils::GetProjectColorByKey(kTextColorKey);
    _activeLabelColor = Utils::GetProjectColorByKey(kSelectedTextColorKey);
    if (Text* label = _label.Get()) label->color = _toggleState ? _activeLabelColor : _defaultLabelColor;
}

// Adds the component first and fills in its links afterwards, so code in Awake or OnEnable must
// cope with empty links.
UIComponentStoreTabButton* UIComponentStoreTabButton::Attach(Toggle& toggle, bool isSubTab,
                                                             SceneObject* arrow) {
    auto* button = toggle.Object().AddComponent<UIComponentStoreTabButton>();
    button->_toggle = Weak<Toggle>(&toggle);
    button->_label = Weak<Text>(toggle.Object().GetComponentInChildren<Text>(true));
    button->_arrow = Weak<SceneObject>(arrow);
    button->_isSubTab = isSubTab;
    if (Text* label = button->_label.Get()) label->color = button->_defaultLabelColor;
    if (arrow != nullptr) arrow->SetActive(false);
    // The listener is held by the toggle, so it keeps a weak link and does nothing once the button
    // is gone.
    const Weak<UIComponentStoreTabButton> self(button);
    toggle.onValueChanged.AddPersistentListener([self](bool on) {
        if (auto* tab = self.Get()) {
            tab->_toggleState = on;
            tab->OnValueChanged(on);
        }
    });
    // The listener reports later changes only; the state the toggle already has is applied by
    // hand.
    button->_toggleState = toggle.isOn();
    button->OnValueChanged(button->_toggleState);
    return button;
}

// Comparing with _toggleState keeps a change the listener has handled from being handled twice.
// After SetIsOnWithoutNotify(true) the stored state is still false, so the next Update sees the
// difference and acts once.
void UIComponentStoreTabButton::Update() {
    const Toggle* toggle = _toggle.Get();
    if (toggle == nullptr || toggle->isOn() == _toggleState) return;
    _toggleState = toggle->isOn();
    OnValueChanged(_toggleState);
}

void UIComponentStoreTabButton::Set(StoreTab section, const std::string& label) {
    _storeSection = section;
    SetLabel(label);
}

// Leaves the sub-section's visibility alone; it follows at the next OnValueChanged.
void UIComponentStoreTabButton::Set(const std::string& label, SceneObject* subSection) {
    _subSection = Weak<SceneObject>(subSection);
    SetLabel(label);
}

void UIComponentStoreTabButton::SetLabel(const std::string& label) {
    if (label.empty()) return;
    if (Text* text = _label.Get()) text->text = label;
}

// A sub-tab returns before the arrow is touched. A main tab's content is not switched here: the
// window does that in OnTabChanged.
void UIComponentStoreTabButton::OnValueChanged(bool active) {
    if (Text* label = _label.Get()) label->color = active ? _activeLabelColor : _defaultLabelColor;
    if (_isSubTab) {
        if (SceneObject* subSection = _subSection.Get()) subSection->SetActive(active);
        SetSubsectionRedDot();
        return;
    }
    if (SceneObject* arrow = _arrow.Get()) arrow->SetActive(active);
}

// Does nothing until the callback is set, so a button attached before then gets its dot at a later
// toggle change or pack event.
void UIComponentStoreTabButton::SetSubsectionRedDot() {
    if (!_isSubTab || _subSection.Get() == nullptr || !subsectionRedDot) return;
    subsectionRedDot(*this);
}

void UIComponentStoreTabButton::OnEnable() {
    const Weak<UIComponentStoreTabButton> self(this);
    const auto refresh = [self] {
        if (UIComponentStoreTabButton* button = self.Get()) button->SetSubsectionRedDot();
    };
    packsUpdated_ = GameManager::UpdateStorePacks.Subscribe(refresh);
    // With no GameManager at this moment the button follows UpdateStorePacks alone until it is
    // next enabled.
    if (GameManager* controller = GameManager::Instance())
        packsRefreshed_ = controller->instanceEvents.OnRefreshStorePacks.Subscribe(refresh);
}

void UIComponentStoreTabButton::OnDisable() {
    // The game going down drops its events with everything else.
    if (GameManager::isShuttingDown) return;
    packsUpdated_.Dispose();
    packsRefreshed_.Dispose();
}

}  // namespace bluegray
