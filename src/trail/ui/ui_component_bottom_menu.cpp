#include "trail/ui/ui_component_bottom_menu.hpp"

#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/secure_preferences.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

void UIComponentBottomMenu::Awake() {
    if (!ServiceLocator::Has<UIComponentBottomMenu>()) ServiceLocator::Register<UIComponentBottomMenu>(this);
    if (ScaleButton* fort = _fortButton.Get()) fort->onClick.AddListener([this] { LoadMainGame(); });
}

void UIComponentBottomMenu::OnDestroy() {
    if (ServiceLocator::Has<UIComponentBottomMenu>() && ServiceLocator::Get<UIComponentBottomMenu>() == this)
        ServiceLocator::Unregister<UIComponentBottomMenu>();
}

void UIComponentBottomMenu::CheckIfVeldTransitionEnabled() {
    ToggleFortButton(SecurePreferences::Instance().HasKey("VeldTransitionEnabled"));
}

void UIComponentBottomMenu::ToggleFortButton(bool shown) {
    views::Show(_fortButton, shown);
}

void UIComponentBottomMenu::LoadMainGame() {
    JsonObject parameters;
    parameters["action"] = "tap";
    if (StartSceneManager* start = FindObjectOfType<StartSceneManager>(true))
        start->LogMetric("veldtrekFortButton", parameters);
    if (ServiceLocator::Has<VeldtrekManager>()) ServiceLocator::Get<VeldtrekManager>()->ExitTrail(false);
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayInGameMusic();
}

SceneObject* UIComponentBottomMenu::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Bottom Menu", &parent, {1080, 200});
    AnchorToBottom(*root, 100);
    auto* menu = root->AddComponent<UIComponentBottomMenu>();
    auto* fort = MakeButton<ScaleButton>("Fort", root, {360, 140}, {-300, 0}, TermKey{"VeldtrekFortButton"});
    if (Image* image = fort->Object().GetComponent<Image>()) image->color = Color{0.36f, 0.2f, 0.1f, 1};
    if (Text* caption = Caption(fort)) caption->color = Color::White();
    menu->_fortButton = Weak<ScaleButton>(fort);
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
