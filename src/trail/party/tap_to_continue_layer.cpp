/*
 * Builds a hidden, screen-wide button that counts its clicks, and keeps the layer registered in
 * the service locator from Awake to OnDestroy.
 */
#include "trail/party/tap_to_continue_layer.hpp"

#include "foundation/engine/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

void TapToContinueLayer::Awake() {
    // The first layer keeps the registration; a second one leaves it alone.
    if (!ServiceLocator::Has<TapToContinueLayer>()) ServiceLocator::Register<TapToContinueLayer>(this);
}

void TapToContinueLayer::OnDestroy() {
    // Only the registered layer removes the entry, so destroying another one does not unregister
    // it.
    if (ServiceLocator::Has<TapToContinueLayer>() && ServiceLocator::Get<TapToContinueLayer>() == this)
        ServiceLocator::Unregister<TapToContinueLayer>();
}

void TapToContinueLayer::Show() {
    Object().SetActive(true);
}

void TapToContinueLayer::Hide() {
    Object().SetActive(false);
}

TapToContinueLayer* TapToContinueLayer::Build(SceneObject& canvas) {
    using namespace views;
    SceneObject* root = Stretched("Tap To Continue", &canvas);
    auto* layer = root->AddComponent<TapToContinueLayer>();
    // A clear picture over the whole screen takes the tap.
    auto* image = root->AddComponent<Image>();
    image->color = Color{0, 0, 0, 0};
    auto* button = root->AddComponent<Button>();
    layer->ContinueButton = Weak<Button>(button);
    // The listener holds a weak reference, so a click after the layer is gone counts nothing.
    const Weak<TapToContinueLayer> self(layer);
    button->onClick.AddListener([self] {
        if (TapToContinueLayer* l = self.Get()) ++l->clicks_;
    });
    root->SetActive(false);
    return layer;
}

}  // namespace bluegray::ZOLT::Veldtrek
