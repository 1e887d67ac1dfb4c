/*
 * Builds the start scene's whole object tree in code and wires it to its controller. Small helpers
 * make the rectangles, labels, buttons and fields; BuildAccountOverlay assembles the sign-in views
 * from them, and BuildStartScene adds the splash, maintenance, ban, switcher and kicked screens.
 * The root stays inactive during all this, and StartSceneManager is added last, given its
 * references and hooks, and then woken by activating the root. Screens other than the splash start
 * inactive themselves, so they stay hidden when the root comes on.
 */
#include "core/start/start_scene.hpp"

#include <optional>

#include "core/net/pomelo_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "core/start/ui_account_overlay.hpp"
#include "core/start/ui_account_switcher.hpp"
#include "core/start/ui_kicked_from_server.hpp"
#include "core/start/ui_user_banned.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/debug_variables.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/canvas_sizing.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/open_url_on_click.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {

namespace {

// Over the main scene's canvases, so the overlays cover whatever scene is open.
constexpr int kStartCanvasSortingOrder = 1000;

// The start scene's colours: its screens are dark with light texts, its buttons a blue and its
// fields light with the dark text the display writes in them (and a grey hint while empty).
constexpr Color kScreenColor{0.08f, 0.1f, 0.14f, 1};
constexpr Color kPanelColor{0.15f, 0.18f, 0.24f, 1};
constexpr Color kButtonColor{0.18f, 0.42f, 0.72f, 1};
constexpr Color kFieldColor{0.92f, 0.93f, 0.95f, 1};
constexpr Color kBarColor{0.3f, 0.62f, 0.95f, 1};
constexpr Color kTextColor{0.95f, 0.96f, 0.98f, 1};
constexpr Color kHintText{0.4f, 0.42f, 0.47f, 1};

// Shows the term's text in `text` and keeps it so: a term table downloaded later (or another
// language) replaces the built-in English text.
Text* Localized(Text* text, std::string_view term) {
    return views::Localize(text, std::string(term));
}

// The returned image usually becomes a control's targetGraphic, which the state colours from Tint
// then act on.
Image* Fill(SceneObject* object, Color color) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    return image;
}

// Stretch is applied after size and position, so it has the last word; the full-screen callers
// leave both at zero. A null parent is used for the scene's root.
SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size = {}, Vector2 at = {},
                      bool stretch = false) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    if (stretch) rect->Stretch();
    return object;
}

Text* Label(const std::string& name, SceneObject* parent, Vector2 at, const std::string& text = {}) {
    Text* label = MakeRect(name, parent, {900, 80}, at)->AddComponent<Text>();
    // A label must not take the taps meant for the button it captions. LinkLabel turns this on
    // again for its links.
    label->raycastTarget = false;
    label->alignment = Text::Alignment::Center;
    label->text = text;
    label->color = kTextColor;
    return label;
}

// A control drawn in `color` (its state colours replace its graphic's): darker while pressed, half
// seen while it cannot be used.
void Tint(Selectable& control, Color color) {
    control.colors.normalColor = control.colors.highlightedColor = control.colors.selectedColor = color;
    // Only the three colour channels are scaled, not the opacity: the button blue 0.18, 0.42, 0.72
    // becomes about 0.14, 0.33, 0.56 while pressed.
    control.colors.pressedColor = {color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, color.a};
    control.colors.disabledColor = {color.r, color.g, color.b, 0.5f};
}

// A button with its caption (the localised text of `captionTerm`) in the child "Text".
Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                   std::string_view captionTerm = {}) {
    SceneObject* object = MakeRect(name, parent, size, at);
    auto* image = Fill(object, kButtonColor);
    auto* button = object->AddComponent<Button>();
    // The image must be the target graphic, or the colours that Tint sets would have nothing to
    // act on.
    button->targetGraphic = Weak<Graphic>(image);
    Tint(*button, kButtonColor);
    // Without a term no "Text" child is made. With one, the caption is kept inside the button's
    // edges: a 600 by 120 button gets a caption of 580 by 110.
    if (!captionTerm.empty()) {
        Text* caption = Label("Text", object, {});
        caption->GetComponent<RectTransform>()->sizeDelta = {size.x - 20, size.y - 10};
        Localized(caption, captionTerm);
    }
    return button;
}

// The hint of an empty field (what to type into it), hidden while the field holds text.
class FieldHint final : public Component {
  public:
    Weak<InputField> field;
    Weak<SceneObject> hint;

  protected:
    // Compares the field with the hint on each update rather than listening for edits, so text set
    // by code hides the hint as well. The component sits on the field's object, so hiding the hint
    // does not switch off the component that must show it again.
    void Update() override {
        const InputField* live = field.Get();
        SceneObject* shown = hint.Get();
        // Both references are weak: if the field or the hint is destroyed, the update does
        // nothing.
        if (live == nullptr || shown == nullptr) return;
        const bool empty = live->text().empty();
        // SetActive is called only when the state has to change, not on each update.
        if (shown->ActiveSelf() != empty) shown->SetActive(empty);
    }
};

// Makes the field, its hint and the component that ties them together. The hint is a child of the
// field, so it moves and hides with it.
InputField* MakeField(const std::string& name, SceneObject* parent, Vector2 at, std::string_view hintTerm,
                      const std::string& selectMetric = {}) {
    SceneObject* object = MakeRect(name, parent, {800, 100}, at);
    auto* image = Fill(object, kFieldColor);
    auto* field = object->AddComponent<InputField>();
    field->targetGraphic = Weak<Graphic>(image);
    // Only fields given a key report their selection; here those are the sign-in form's email and
    // password.
    if (!selectMetric.empty()) object->AddComponent<UISelectMetric>()->key = selectMetric;
    // The hint is 760 by 90 in a field of 800 by 100, which leaves 20 units at each side and 5
    // above and below.
    Text* hint = MakeRect("Hint", object, {760, 90})->AddComponent<Text>();
    hint->raycastTarget = false;
    hint->alignment = Text::Alignment::Left;
    hint->color = kHintText;
    Localized(hint, hintTerm);
    auto* hints = object->AddComponent<FieldHint>();
    hints->field = Weak<InputField>(field);
    hints->hint = Weak<SceneObject>(&hint->Object());
    return field;
}

// Differs from MakeButton in that the label is made even without a term, because the ScaleButton
// keeps a reference to it. The account switcher's row uses it this way, with an empty label.
ScaleButton* MakeScaleButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                             std::string_view captionTerm = {}) {
    SceneObject* object = MakeRect(name, parent, size, at);
    auto* image = Fill(object, kButtonColor);
    auto* button = object->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(image);
    Tint(*button, kButtonColor);
    Text* label = Label("Label", object, {});
    label->GetComponent<RectTransform>()->sizeDelta = {size.x - 20, size.y - 10};
    if (!captionTerm.empty()) Localized(label, captionTerm);
    button->Label = label;
    SceneObject* spinner = MakeRect("Loading", object, {80, 80});
    // The spinner starts hidden; the button gets it as its LoadingIndicator.
    spinner->SetActive(false);
    button->LoadingIndicator = spinner;
    return button;
}

// A rich-text label whose web links open on a tap (the terms of service, the privacy policy).
Text* LinkLabel(const std::string& name, SceneObject* parent, Vector2 at) {
    Text* label = Label(name, parent, at);
    // Label switched this off; without it the taps would pass the text by and OpenURLOnClick would
    // never see them.
    label->raycastTarget = true;
    label->Object().AddComponent<OpenURLOnClick>();
    return label;
}

// The sign-in overlay's three views, inactive until the overlay opens one.
void BuildAccountOverlay(SceneObject& overlayObject) {
    auto* overlay = overlayObject.AddComponent<UIAccountOverlay>();
    // Its forms stay inside the screen's safe area (the part no notch or system bar covers).
    overlayObject.AddComponent<SetCanvasBounds>();

    // Positions are offsets of the centres, with y growing upwards. The fields are 100 high and
    // 120 apart, which leaves 20 between them; the provider buttons are 110 high at the same
    // distance, which leaves 10. A control added in between means moving those below it.
    SceneObject* signIn = MakeRect("Sign In", &overlayObject, {}, {}, true);
    auto* signInView = signIn->AddComponent<UIAccountSignIn>();
    signInView->email = MakeField("Email", signIn, {0, 500}, "EmailAddress", "emailInput");
    signInView->password = MakeField("Password", signIn, {0, 380}, "Password", "passwordInput");
    signInView->_loginButton = MakeScaleButton("Login Button", signIn, {600, 120}, {0, 240}, "Login");
    signInView->_facebookButton =
        MakeButton("Facebook Button", signIn, {600, 110}, {0, 80}, "SignInWithFacebook");
    signInView->_googlePlayButton =
        MakeButton("Google Play Button", signIn, {600, 110}, {0, -40}, "SignInWithGooglePlay");
    signInView->_appleButton = MakeButton("Apple Button", signIn, {600, 110}, {0, -160}, "SignInWithApple");
    signInView->_newAccountButton =
        MakeButton("New Account Button", signIn, {600, 110}, {0, -280}, "StartNewAccount");
    // Kept in a local variable, not in the view, because its click is wired at the end of this
    // function, once the overlay knows its views.
    Button* forgot = MakeButton("Forgot Password Button", signIn, {600, 90}, {0, -400}, "ForgotPassword");
    signInView->termsLabel = LinkLabel("Terms", signIn, {0, -520});
    // Covers the whole sign-in view, not just the form, and is handed to the view, which decides
    // when it shows.
    SceneObject* loading = MakeRect("Loading Overlay", signIn, {}, {}, true);
    Fill(loading, Color{0, 0, 0, 0.7f});
    loading->SetActive(false);
    signInView->_loadingOverlay = loading;
    signIn->SetActive(false);

    SceneObject* forgotView = MakeRect("Forgot Password", &overlayObject, {}, {}, true);
    auto* reset = forgotView->AddComponent<UIResetPassword>();
    reset->account = MakeField("Account", forgotView, {0, 300}, "EmailAddress");
    reset->actionButton = MakeButton("Send Button", forgotView, {600, 120}, {0, 150}, "ResetPassword");
    Button* forgotBack = MakeButton("Back Button", forgotView, {600, 110}, {0, 0}, "Back");
    forgotView->SetActive(false);

    SceneObject* secure = MakeRect("Secure Account", &overlayObject, {}, {}, true);
    auto* form = secure->AddComponent<UINewAccount>();
    form->description = Label("Description", secure, {0, 650});
    form->email = MakeField("Email", secure, {0, 500}, "EmailAddress");
    form->password = MakeField("Password", secure, {0, 380}, "Password");
    form->passwordRetype = MakeField("Password Again", secure, {0, 260}, "RepeatPassword");
    form->termsToggleLabel = LinkLabel("Terms", secure, {0, 140});
    form->submitButton = MakeButton("Submit Button", secure, {600, 120}, {0, 0}, "SecureAccount");
    // Unlike the back button of the reset view, this one gets no listener here; it is handed to
    // the form.
    form->backButton = MakeButton("Back Button", secure, {600, 110}, {0, -140}, "Back");
    secure->SetActive(false);

    overlay->signIn = signIn;
    overlay->forgotPassword = forgotView;
    overlay->secureAccount = secure;
    // The view is looked up at the click, not now, so a later change of the overlay's reference is
    // followed. The overlay itself is captured as a plain pointer, which relies on it living as
    // long as the buttons beneath its object.
    forgot->onClick.AddPersistentListener([overlay] { overlay->OpenView(overlay->forgotPassword.Get()); });
    forgotBack->onClick.AddPersistentListener([overlay] { overlay->OpenView(overlay->signIn.Get()); });
}

}  // namespace

// The order matters in three places: the root is switched off before anything is added, the remote
// configuration is built before the manager that receives it, and the root is switched on only
// after the last reference is set.
StartSceneObjects BuildStartScene(const StartSceneSetup& setup) {
    StartSceneObjects built;

    // Built inactive: the controller wakes once its references are in place.
    SceneObject* root = MakeRect("Start Scene", nullptr);
    root->SetActive(false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kStartCanvasSortingOrder;
    // Takes the screen's size as it is at this moment, so the screen has to be known before the
    // scene is built.
    canvas->FitScreen({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    root->AddComponent<GraphicRaycaster>();

    if (setup.remoteConfig != nullptr) {
        RemoteConfigManager::Hooks hooks;
        // The analytics port is looked up at each event, not while building, so it need not be
        // provided yet when this function runs.
        hooks.StartTrackEvent = [](std::string_view name) {
            Ports::Get<AnalyticsPort>().StartTrackEvent(std::string(name));
        };
        hooks.StopTrackEvent = [](std::string_view name) {
            Ports::Get<AnalyticsPort>().StopTrackEvent(std::string(name));
        };
        // Gives an empty text while no session manager exists. It is asked at each call, so an id
        // that arrives later is picked up.
        hooks.UserId = [] {
            PomeloManager* session = PomeloManager::Instance();
            return session != nullptr ? session->UserId : std::string();
        };
        // A debug build's console replaces four flags while its override switch is on.
        hooks.Override = []() -> std::optional<RemoteConfigManager::ConsoleOverride> {
            // Both conditions must hold: a release build ignores the switch even if it is set. An
            // empty result means that no override applies.
            if (!DeviceInfo::Instance().IsDebugBuild() ||
                !DebugVariables::Flag(DebugVariables::OverwriteRemoteConfig))
                return std::nullopt;
            RemoteConfigManager::ConsoleOverride values;
            values.WebShopEnabled = DebugVariables::Flag(DebugVariables::WebShopEnabled);
            values.RedeemCoupon = DebugVariables::Flag(DebugVariables::RedeemCoupon);
            values.VeldtrekEnabled = DebugVariables::Flag(DebugVariables::VeldtrekEnabled);
            values.ParallelMapSubscribeRequests =
                static_cast<float>(DebugVariables::Number(DebugVariables::ParallelMapSubscribeRequests));
            return values;
        };
        SceneObject* flags = SceneObject::Create("RemoteConfigManager", root);
        built.remoteConfig = flags->AddComponent<RemoteConfigManager>(*setup.remoteConfig, std::move(hooks));
    } else {
        log::Warn("start scene: no remote-configuration service; the flags keep their built-in values");
    }

    // Adds an event system only when none is current, so building this scene beside one that has
    // its own does not create a second.
    if (EventSystem::current() == nullptr)
        SceneObject::Create("EventSystem", root)->AddComponent<EventSystem>();

    // The splash screen: a tappable background with the loading bar and its text, and the build
    // line, which goes with the splash so that it never lies over the main scene.
    SceneObject* splash = MakeRect("Splash Screen", root, {}, {}, true);
    splash->AddComponent<CanvasGroup>();
    auto* background = Fill(splash, kScreenColor);
    auto* backgroundButton = splash->AddComponent<Button>();
    backgroundButton->targetGraphic = Weak<Graphic>(background);
    Tint(*backgroundButton, kScreenColor);
    auto* bar = MakeRect("Loading Bar", splash, {800, 40}, {0, -700})->AddComponent<Image>();
    // A filled image draws only the share given by fillAmount, so 0 shows an empty bar until
    // progress is reported.
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0;
    // The bar lies over the tappable background; this lets a tap on it reach the button behind.
    bar->raycastTarget = false;
    bar->color = kBarColor;
    Text* loadingText = Label("Loading Text", splash, {0, -640});
    Text* version = Label("Build Version", splash, {0, -900});

    // The maintenance screen.
    SceneObject* maintenance = MakeRect("Maintenance Screen", root, {}, {}, true);
    Fill(maintenance, kScreenColor);
    Label("Title", maintenance, {0, 200}, "Maintenance");
    Text* maintenanceDate = Label("Date", maintenance, {0, 100});
    Button* maintenanceButton = MakeButton("Button", maintenance, {500, 120}, {0, -200}, "JoinCommunity");
    maintenance->SetActive(false);

    // The sign-in overlay's object (its views are the sign-in screens).
    SceneObject* account = MakeRect("Account Overlay", root, {}, {}, true);
    // Switched off before its components are added. With the root inactive they could not wake yet
    // anyway; this keeps them asleep after the root is activated too.
    account->SetActive(false);
    Fill(account, kScreenColor);
    BuildAccountOverlay(*account);

    // The ban overlay.
    SceneObject* banned = MakeRect("Banned Overlay", root, {}, {}, true);
    Fill(banned, kScreenColor);
    auto* bannedOverlay = banned->AddComponent<UIUserBanned>();
    bannedOverlay->_timerText = Label("Timer", banned, {0, 100});
    bannedOverlay->_reasonText = Label("Reason", banned, {0, 0});
    Button* support = MakeButton("Support Button", banned, {500, 120}, {0, -300}, "ContactSupport");
    // The listener holds a plain pointer to the overlay, which sits on the parent of this button.
    // Moving the button to another parent would remove that tie between their lifetimes.
    support->onClick.AddPersistentListener([bannedOverlay] { bannedOverlay->SendBannedSupportMail(); });
    banned->SetActive(false);

    // The account switcher with its row template.
    SceneObject* switcherObject = MakeRect("Account Switcher", root, {}, {}, true);
    switcherObject->SetActive(false);
    auto* switcher = switcherObject->AddComponent<UIAccountSwitcher>();
    SceneObject* rows = MakeRect("Content", switcherObject, {1000, 1400});
    SceneObject* row = MakeRect("Row", rows, {1000, 200});
    for (const char* part : {"Username", "Email", "Details"}) Label(part, row, {});
    Fill(MakeRect("Avatar", row, {160, 160}), kPanelColor);
    MakeScaleButton("Button", row, {1000, 200}, {});
    auto* selector = row->AddComponent<UIComponentAccountSelector>();
    // Called only after the row's text parts, avatar and button exist; a new part of the row
    // belongs above this call.
    selector->BindChildren();
    // The row is only a pattern for the switcher, so it stays inactive and does not appear as an
    // account of its own.
    row->SetActive(false);
    switcher->_template = selector;
    switcher->_content = rows;

    // The kicked-from-server overlay.
    SceneObject* kicked = MakeRect("Kicked Overlay", root, {}, {}, true);
    auto* kickedOverlay = kicked->AddComponent<UIKickedFromServer>();
    SceneObject* panel = MakeRect("Panel", kicked, {900, 600});
    Fill(panel, kPanelColor);
    Button* tryAgain = MakeButton("Try Again", panel, {500, 120}, {0, -150}, "TryAgain");
    tryAgain->onClick.AddPersistentListener([kickedOverlay] { kickedOverlay->TryAgain(); });
    kickedOverlay->actualPanel = panel;
    // The panel and the overlay around it are both inactive, so both have to be activated before
    // the message can be seen.
    panel->SetActive(false);
    kicked->SetActive(false);

    // Added last so that everything it refers to already exists. A reference missed below would
    // still be unset when the manager wakes.
    auto* manager = root->AddComponent<StartSceneManager>();
    manager->_gameVersionText = version;
    manager->_progressBarText = loadingText;
    manager->_progressSprite = bar;
    manager->_splashScreen = splash;
    manager->_backgroundImageButton = backgroundButton;
    manager->_maintenanceScreen = maintenance;
    manager->_maintenanceDate = maintenanceDate;
    manager->_maintenanceButton = maintenanceButton;
    manager->AccountOverlay = account;
    manager->userBanned = bannedOverlay;
    // Without a remote-configuration service nothing was assigned to this member above, so the
    // manager gets whatever it held from the start.
    manager->remoteConfig = built.remoteConfig;
    // The hooks have to be in place before the activation below, since the manager may use them as
    // soon as it wakes.
    manager->hooks.StartClockOffsetQuery = setup.startClockOffsetQuery;
    manager->hooks.FirstScene = setup.firstScene;
    // Wakes the manager and the splash; the screens that were switched off one by one stay hidden
    // until something opens them.
    root->SetActive(true);
    built.manager = manager;
    return built;
}

}  // namespace bluegray
