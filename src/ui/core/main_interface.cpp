#include "ui/core/main_interface.hpp"

#include <string>

#include "foundation/engine/ports.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/canvas_sizing.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/interface_layers.hpp"
#include "ui/core/interface_terms.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/refusal_notice.hpp"
#include "ui/core/single_client_manager.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/general_popup_screens.hpp"
#include "ui/widgets/rewards_modal_screen.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

using views::MakeRect;
using views::Stretched;

// A root canvas the size of the screen; with `widgetAware` its hit tester also refuses what lies
// under a visible widget panel of higher sorting order.
SceneObject* RootCanvas(const std::string& name, SceneObject* parent, int sortingOrder, bool widgetAware) {
    SceneObject* root = SceneObject::Create(name, parent);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->FitScreen(ScreenSize());
    if (widgetAware) {
        root->AddComponent<GraphicRaycasterWidget>()->m_BlockingObjects =
            GraphicRaycasterWidget::BlockingObjects::Widget;
    } else {
        root->AddComponent<GraphicRaycaster>();
    }
    return root;
}

// An invisible full-screen blocker of the widget layer, on top of every widget window.
SceneObject* WidgetBlocker(const std::string& name, SceneObject* parent, float bottom) {
    const Vector2 screen = ScreenSize();
    SceneObject* blocker = SceneObject::Create(name, parent);
    auto* panel = blocker->AddComponent<WidgetPanel>();
    panel->depth = 1000;
    panel->alpha = 0;
    WidgetTransform::Of(*blocker).localPosition = {screen.x / 2, bottom + (screen.y - bottom) / 2, 0};
    auto* box = blocker->AddComponent<WidgetCollider>();
    box->size = {screen.x, screen.y - bottom, 1};
    blocker->SetActive(false);
    return blocker;
}

// The canvas toast template: a card with an accent, a title, a description, an icon and the
// rewards container holding the (inactive) reward entry template.
SceneObject* ToastTemplate(SceneObject& parent) {
    SceneObject* toast = MakeRect("Toast", &parent, {1000, 200});
    auto* rect = toast->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    toast->AddComponent<CanvasGroup>()->alpha = 0;
    toast->AddComponent<Image>()->spriteName = "toast_background";
    auto* view = toast->AddComponent<UIComponentNotification>();
    view->_button = Weak<Button>(toast->AddComponent<Button>());
    auto text = [](const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
        Text* t = MakeRect(name, parent, size, at)->AddComponent<Text>();
        t->raycastTarget = false;
        return t;
    };
    view->_title = Weak<Text>(text("Title", toast, {700, 60}, {60, 50}));
    view->_description = Weak<Text>(text("Description", toast, {700, 80}, {60, -30}));
    auto* icon = MakeRect("Icon", toast, {120, 120}, {-400, 0})->AddComponent<Image>();
    icon->raycastTarget = false;
    view->_icon = Weak<Image>(icon);
    auto* accent = MakeRect("Accent", toast, {16, 200}, {-492, 0})->AddComponent<Image>();
    accent->raycastTarget = false;
    view->_accent = Weak<Image>(accent);
    SceneObject* rewards = MakeRect("Rewards", toast, {700, 110}, {60, -30});
    view->_rewards = Weak<SceneObject>(rewards);
    SceneObject* entry = MakeRect("Reward", rewards, {110, 110});
    auto* reward = entry->AddComponent<UIComponentNotificationReward>();
    Text* amount = text("Amount", entry, {110, 30}, {0, -40});
    // A long amount ("2x1,000") shrinks to its cell instead of running into the next reward.
    amount->enableAutoSizing = true;
    amount->fontSizeMax = 28;
    reward->_title = Weak<Text>(amount);
    auto* rewardIcon = MakeRect("Icon", entry, {80, 80}, {0, 10})->AddComponent<Image>();
    rewardIcon->raycastTarget = false;
    reward->_icon = Weak<Image>(rewardIcon);
    entry->SetActive(false);
    view->_rewardPrefab = Weak<SceneObject>(entry);
    return toast;
}

ErrorDisplay* Strip(const std::string& name, SceneObject* parent) {
    SceneObject* strip = MakeRect(name, parent, {1080, 120});
    auto* rect = strip->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    auto* group = strip->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* display = strip->AddComponent<ErrorDisplay>();
    display->_canvasGroup = Weak<CanvasGroup>(group);
    Text* text = MakeRect("Text", strip, {1000, 100})->AddComponent<Text>();
    text->raycastTarget = false;
    display->_errorText = Weak<Text>(text);
    return display;
}

}  // namespace

void MainInterface::RegisterScreenBuilders() {
    GeneralPopupScreens::RegisterBuilders();
    RewardsModalScreen::RegisterBuilder();
    // Every other screen name of the game opens at least its placeholder until its screen exists.
    PlaceholderScreen::RegisterMissing();
}

MainInterface* MainInterface::Current() {
    return current_.Get();
}

MainInterface* MainInterface::Build() {
    RegisterScreenBuilders();
    InterfaceTerms::AddMissing();
    SceneObject* root = SceneObject::Create(kObjectName);
    auto* ui = root->AddComponent<MainInterface>();
    // The named colours of this build, for the widgets that look them up by key.
    SingleClientManager::Create(root, BuildColorLibrary());

    // The input: the canvas layer's event system and the module that feeds both layers.
    SceneObject* events = SceneObject::Create("EventSystem", root);
    ui->eventSystem = Weak<EventSystem>(events->AddComponent<EventSystem>());
    events->AddComponent<InterfaceInput>();

    // The widget layer: its camera, the window holders and, above every window, the two blockers
    // the input layering switches while a canvas screen is current.
    SceneObject* camera = SceneObject::Create("Widget Camera", root);
    auto* widgetCamera = camera->AddComponent<WidgetCameraInput>();
    widgetCamera->depth = 10;
    ui->widgetCamera = Weak<WidgetCameraInput>(widgetCamera);
    SceneObject* widgets = SceneObject::Create("Widget Layer", root);
    ui->uiWindows.windowHolder = Weak<SceneObject>(SceneObject::Create("Windows", widgets));
    ui->uiWindows.overCanvasWindowHolder =
        Weak<SceneObject>(SceneObject::Create("Over Canvas Windows", widgets));
    SceneObject* blockers = SceneObject::Create("Widget Blockers", widgets);
    SceneObject* fullBlocker = WidgetBlocker("Full Window Blocker", blockers, 0);
    // The chat preview strip stays usable below this one; the chat brings its strip's height.
    SceneObject* chatBlocker = WidgetBlocker("Blocker Show Chat", blockers, 0);
    ui->modals = Weak<UIModal>(SceneObject::Create("UIModal", widgets)->AddComponent<UIModal>());
    UIWindow::CreateInstance();

    // The HUD container on its own canvas, with the blocker that covers it while a widget window
    // is open.
    SceneObject* hudCanvas = RootCanvas("Main UI", root, kHudSorting, true);
    SceneObject* hudBlocker = Stretched("HUD Blocker", hudCanvas);
    hudBlocker->AddComponent<Image>()->color = Color{0, 0, 0, 0};
    hudBlocker->SetActive(false);
    auto* hud = hudCanvas->AddComponent<MainUIView>();
    hud->Blocker = Weak<SceneObject>(hudBlocker);
    ui->hud = Weak<MainUIView>(hud);

    // The screens: the registry on the safe area, the screen manager with the screens the main
    // scene places and the dark overlay behind popups.
    SceneObject* screensCanvas = RootCanvas("Canvas", root, kScreensSorting, true);
    SceneObject* safeArea = Stretched("Safe Area", screensCanvas);
    // The screens follow the screen's safe area (the part no notch or system bar covers).
    safeArea->AddComponent<SetCanvasBounds>();
    auto* registry = safeArea->AddComponent<UIManager>();
    registry->WidgetCamera = Weak<WidgetCameraInput>(widgetCamera);
    registry->uiComponents = &ui->uiComponents;
    ui->registry = Weak<UIManager>(registry);
    SceneObject* screens = Stretched("Screens", safeArea);
    SceneObject* overlay = Stretched("Overlay", screens);
    overlay->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    auto* overlayGroup = overlay->AddComponent<CanvasGroup>();
    overlayGroup->alpha = 0;
    overlayGroup->blocksRaycasts = false;
    overlayGroup->interactable = false;
    overlay->SetActive(false);
    for (const std::string& name : GeneralPopupScreens::Names())
        ScreenBuilders::Instance().Build(name, *screens);
    PlaceholderScreen::PlaceInMainScene(*screens);
    auto* manager = screens->AddComponent<ScreenManager>();
    manager->overlay = Weak<CanvasGroup>(overlayGroup);
    ui->screenManager = Weak<ScreenManager>(manager);

    // The blocking canvas, over every canvas screen while a widget window lies over the canvas layer
    // or a widget modal's overlay is up.
    SceneObject* blockingCanvas = RootCanvas("Blocking Canvas", root, kBlockingSorting, false);
    SceneObject* blocking = Stretched("Blocker", blockingCanvas);
    blocking->AddComponent<Image>()->color = Color{0, 0, 0, 0};
    blocking->SetActive(false);
    registry->BlockingCanvas = Weak<SceneObject>(blocking);

    // Toasts at the top of the screen, and the two message strips.
    SceneObject* toastsCanvas = RootCanvas("Notifications Canvas", root, kToastsSorting, false);
    SceneObject* service = Stretched("Notifications", toastsCanvas);
    SceneObject* holder = MakeRect("Holder", service, {ScreenSize().x, 320});
    auto* holderRect = holder->GetComponent<RectTransform>();
    holderRect->anchorMin = holderRect->anchorMax = {0.5f, 1};
    holderRect->pivot = {0.5f, 1};
    holderRect->anchoredPosition = {0, -60};
    SceneObject* templates = SceneObject::Create("[Templates]", root);
    templates->SetActive(false);
    InterfaceLayers::BuildTooltips(*root, *templates, kTooltipsSorting);
    InterfaceLayers::BuildGuideArrows(*registry, ui->uiComponents, *templates, *widgets);
    auto* toasts = service->AddComponent<UINotification>();
    toasts->_notificationsHolder = Weak<SceneObject>(holder);
    // A refused action of the player's that its caller answers with nothing gets the general toast.
    service->AddComponent<RefusalNotice>();
    toasts->_notificationPrefab = Weak<SceneObject>(ToastTemplate(*templates));
    ui->notifications = Weak<UINotification>(toasts);
    ui->uiComponents.notificationHolder = Weak<SceneObject>(holder);
    SceneObject* strips = Stretched("Message Strips", toastsCanvas);
    strips->SetActive(false);  // the manager lives with the main scene: set before it wakes
    auto* messages = strips->AddComponent<LocalNotificationsManager>();
    messages->dontDestroyOnLoad = false;
    messages->_errorDisplay = Weak<ErrorDisplay>(Strip("Error Strip", strips));
    messages->_infoDisplay = Weak<ErrorDisplay>(Strip("Info Strip", strips));
    strips->SetActive(true);

    // The full-screen loading overlay that blocks every touch while the game loads or a request
    // must not be interrupted.
    SceneObject* loadingCanvas = RootCanvas("Loading Canvas", root, kLoadingSorting, false);
    SceneObject* loading = Stretched("Loading Screen", loadingCanvas);
    loading->SetActive(false);
    loading->AddComponent<Image>()->color = Color{0, 0, 0, 0.8f};
    SceneObject* spinner = MakeRect("Spinner", loading, {160, 160});
    auto* spinnerImage = spinner->AddComponent<Image>();
    spinnerImage->raycastTarget = false;
    auto* animator = spinner->AddComponent<UIImageAnimator>();
    animator->sprites = {"loader_1", "loader_2", "loader_3", "loader_4"};
    animator->image = Weak<Image>(spinnerImage);
    Text* caption = MakeRect("Text", loading, {900, 80}, {0, -160})->AddComponent<Text>();
    caption->raycastTarget = false;
    caption->text =
        Localization::Instance().Has("LoadingGame") ? Localization::Instance().Get("LoadingGame") : "";
    loading->AddComponent<UIOverlayLoader>()->_loadingAnimator = Weak<UIImageAnimator>(animator);
    ui->loadingScreen = Weak<SceneObject>(loading);
    ui->uiComponents.canvasUILoadingScreen = Weak<SceneObject>(loading);
    InterfaceBlocking::Instance().canvasUILoadingScreen = Weak<SceneObject>(loading);
    // A block raised before the interface existed shows at once.
    loading->SetActive(InterfaceBlocking::Instance().BlockUIActive);

    // The input layering between the two layers.
    SceneObject* layeringObject = SceneObject::Create("EventLayerHandler", root);
    auto* layering = layeringObject->AddComponent<EventLayerHandler>();
    layering->widgetFullWindowBlocker = Weak<SceneObject>(fullBlocker);
    layering->widgetWindowBlockerShowChat = Weak<SceneObject>(chatBlocker);
    ui->layering = Weak<EventLayerHandler>(layering);
    return ui;
}

void MainInterface::Awake() {
    current_ = Weak<MainInterface>(this);
    Ports::Provide<PopupPort>(*this);
}

void MainInterface::OnDestroy() {
    Ports::Withdraw<PopupPort>(*this);
    if (current_.Get() == this) current_.Reset();
}

void MainInterface::ShowGeneralPopup(std::function<void()> ok, std::function<void()> cancel,
                                     const std::string& header, const std::string& content,
                                     bool showFromSelf) {
    UIWindowGeneralPopup::ShowGeneral(std::move(ok), std::move(cancel), header, content, showFromSelf);
}

}  // namespace bluegray
