#include "profile/settings/ui_widget_panel_screens.hpp"

#include <algorithm>
#include <string>

#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "profile/settings/ui_coupon.hpp"
#include "profile/settings/ui_modal_game_options.hpp"
#include "profile/settings/ui_options.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::profile_settings {
namespace {

constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 1300;

SceneObject* WidgetPlace(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

// The screen on the canvas layer: a shade that takes the touches outside its window.
template <typename T>
SceneObject* BuildHost(SceneObject& parent, const char* name) {
    SceneObject* root = SceneObject::Create(name, &parent);
    root->SetActive(false);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<T>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    return root;
}

}  // namespace

// ---- RaisedWidgetPanels

void RaisedWidgetPanels::Raise() {
    for (WidgetPanel* panel : Object().GetComponentsInChildren<WidgetPanel>(true)) {
        if (panel->depth < kDepth) panel->depth += kDepth;
        panel->sortingOrder = std::max(panel->sortingOrder, kSortingOrder);
    }
}

void RaisedWidgetPanels::LateUpdate() {
    // A panel added since (a reward row, say) is raised before it is drawn or touched.
    Raise();
}

// ---- UIWidgetPanelScreen

void UIWidgetPanelScreen::MakeWindow() {
    MainInterface* ui = MainInterface::Current();
    SceneObject* holder = ui != nullptr ? ui->uiWindows.overCanvasWindowHolder.Get() : nullptr;
    if (holder == nullptr) return;
    SceneObject* window = SceneObject::Create(WindowName(), holder);
    window->SetActive(false);
    window->AddComponent<WidgetPanel>();
    // The backdrop takes the touches on the window that no control of it takes.
    SceneObject* backdrop = WidgetPlace("Backdrop", window, {});
    auto* plate = backdrop->AddComponent<WidgetSprite>();
    plate->spriteName = "popup_background";
    plate->color = Color{0.12f, 0.12f, 0.14f, 1};
    plate->SetDimensions(kWindowWidth, kWindowHeight);
    backdrop->AddComponent<WidgetCollider>()->ResizeToWidget();

    SceneObject* close = WidgetPlace("Close", window, {kWindowWidth / 2.f - 70, kWindowHeight / 2.f - 70, 0});
    close->AddComponent<WidgetSprite>()->SetDimensions(100, 100);
    auto* cross = WidgetPlace("Label", close, {})->AddComponent<WidgetLabel>();
    cross->SetDimensions(80, 60);
    cross->color = Color{0, 0, 0, 1};
    cross->text = "X";
    close->AddComponent<WidgetCollider>()->ResizeToWidget();
    auto* closeButton = close->AddComponent<WidgetButton>();
    const Weak<UIWidgetPanelScreen> self(this);
    closeButton->onClick.push_back([self] {
        if (ScreenManager* screens = ScreenManager::Find(); screens != nullptr && self)
            screens->Hide(self.Get());
    });
    close_ = Weak<WidgetButton>(closeButton);

    BuildPanel(*window);
    window->AddComponent<RaisedWidgetPanels>()->Raise();
    window_ = Weak<SceneObject>(window);
}

void UIWidgetPanelScreen::OnEnable() {
    if (!window_) MakeWindow();
    SceneObject* window = window_.Get();
    if (window == nullptr) return;
    WidgetTransform::Of(*window).localPosition = {static_cast<float>(Screen::width()) / 2,
                                                  static_cast<float>(Screen::height()) / 2, 0};
    ShowWindow(true);
}

void UIWidgetPanelScreen::ShowWindow(bool shown) {
    SceneObject* window = window_.Get();
    if (window == nullptr || window->ActiveSelf() == shown) return;
    window->SetActive(shown);
    // While the window shows, the canvas layer's blocker keeps every canvas control (the HUD's
    // own canvases too) from the touches, as for any widget window over the canvas layer.
    if (EventLayerHandler* layering = EventLayerHandler::Instance()) {
        if (shown)
            layering->OnOpenOverCanvasUi();
        else
            layering->OnCloseOverCanvasUi();
    }
}

void UIWidgetPanelScreen::Update() {
    // Another screen shown over this one (a popup that keeps it below) is not covered by the
    // window: the window waits until this screen is current again.
    const ScreenManager* screens = screenManager.Get();
    if (!window_ || screens == nullptr) return;
    const BaseScreen* current = screens->Current.Get();
    ShowWindow(current == nullptr || current == this);
}

void UIWidgetPanelScreen::OnDisable() {
    ShowWindow(false);
}

void UIWidgetPanelScreen::OnDestroy() {
    if (SceneObject* window = window_.Get()) Destroy(window);
}

// ---- the two screens

void UIOptionsScreen::BuildPanel(SceneObject& window) {
    UIOptions* options = UIOptions::Build(window);
    // This layout's actions for the three option buttons: the game options' view of that name.
    struct Action {
        Weak<WidgetButton> UIOptions::OptionButtons::*button;
        UIModalGameOptions::View view;
    };
    static constexpr Action kActions[] = {
        {&UIOptions::OptionButtons::blockedUsersButton, UIModalGameOptions::View::BlockedUsers},
        {&UIOptions::OptionButtons::chatSettingsButton, UIModalGameOptions::View::ChatBubbles},
        {&UIOptions::OptionButtons::pushNotificationsButton, UIModalGameOptions::View::PushNotifications},
    };
    for (const Action& action : kActions) {
        if (WidgetButton* button = (options->optionButtons.*action.button).Get())
            button->onClick.push_back([view = action.view] { UIModalGameOptions::OpenOn(view); });
    }
    options->Object().SetActive(true);
    panel_ = Weak<UIOptions>(options);
}

SceneObject* UIOptionsScreen::Build(SceneObject& parent) {
    return BuildHost<UIOptionsScreen>(parent, kScreenName);
}

void UICouponScreen::BuildPanel(SceneObject& window) {
    UICoupon* coupon = UICoupon::Build(window);
    coupon->Object().SetActive(true);
    panel_ = Weak<UICoupon>(coupon);
}

SceneObject* UICouponScreen::Build(SceneObject& parent) {
    return BuildHost<UICouponScreen>(parent, kScreenName);
}

}  // namespace bluegray::profile_settings
