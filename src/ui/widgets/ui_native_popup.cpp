/*
 * Draws the first open entry of NativePopups and sends the player's answer back to it. Build
 * creates the object tree inactive, fills in the references and then activates it, upon which
 * Awake registers the modal as the current one. Update compares the popups' version with the one
 * last drawn and calls Refresh when they differ. Button presses and the back key change nothing on
 * screen directly: they answer NativePopups, and the display follows through the version.
 */
#include "ui/widgets/ui_native_popup.hpp"

#include <string>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {

namespace {

// The panel's look: light texts on a dark card, the buttons a lighter blue, so every text keeps a
// contrast well above 3:1 whatever scene lies beneath.
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kPanel{0.11f, 0.12f, 0.16f, 1};
constexpr Color kButton{0.2f, 0.36f, 0.62f, 1};
constexpr Color kButtonPressed{0.14f, 0.25f, 0.45f, 1};
constexpr Color kText{1, 1, 1, 1};
constexpr float kPanelWidth = 920;
constexpr float kPanelHeight = 760;
constexpr float kButtonHeight = 130;
constexpr float kButtonGap = 40;

// Held weakly, so the registration does not keep the modal alive and Current gives null once it is
// gone.
Weak<UINativePopupModal>& CurrentModal() {
    static Weak<UINativePopupModal> current;
    return current;
}

SceneObject* PopupRect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return object;
}

Text* MakeText(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize) {
    Text* text = PopupRect(name, parent, size, at)->AddComponent<Text>();
    // Otherwise the label could catch the touch meant for the button beneath it.
    text->raycastTarget = false;
    // Titles, messages and captions come from the popup's caller; markup in them is shown as plain
    // characters.
    text->richText = false;
    text->color = kText;
    text->fontSize = fontSize;
    text->alignment = Text::Alignment::Center;
    return text;
}

}  // namespace

UINativePopupModal* UINativePopupModal::Current() {
    return CurrentModal().Get();
}

UINativePopupModal* UINativePopupModal::Build() {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    SceneObject* root = SceneObject::Create(kObjectName);
    DontDestroyOnLoad(root);
    root->SetActive(false);  // the references first, then the creation hook

    SceneObject* canvasObject = SceneObject::Create("Canvas", root);
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->FitScreen(screen);
    canvasObject->AddComponent<GraphicRaycaster>();

    SceneObject* view = PopupRect("Popup", canvasObject, {}, {});
    view->GetComponent<RectTransform>()->Stretch();
    // The dim takes every touch of the canvas layer beneath the popup.
    view->AddComponent<Image>()->color = kDim;
    SceneObject* panel = PopupRect("Panel", view, {kPanelWidth, kPanelHeight}, {});
    panel->AddComponent<Image>()->color = kPanel;
    // Heights count from the panel's centre, with its edges at 380 and -380. The title covers 345
    // down to 235, the message 235 to -155 and the button row -210 to -340, which leaves 40 below
    // the row.
    Text* title = MakeText("Title", panel, {kPanelWidth - 80, 110}, {0, kPanelHeight / 2 - 90}, 44);
    Text* message = MakeText("Message", panel, {kPanelWidth - 80, 390}, {0, 40}, 34);
    message->enableAutoSizing = true;
    message->fontSizeMin = 22;
    message->fontSizeMax = 34;
    SceneObject* row = PopupRect("Buttons", panel, {kPanelWidth - 80, kButtonHeight},
                                 {0, -kPanelHeight / 2 + 40 + kButtonHeight / 2});
    // Only the view and the blocker are switched on and off. The root stays active, as Update has
    // to run to notice the next popup.
    view->SetActive(false);

    // Above every widget window (the widget layer's own blockers lie at depth 1000), invisible.
    SceneObject* blocker = SceneObject::Create("Widget Blocker", root);
    auto* blockerPanel = blocker->AddComponent<WidgetPanel>();
    blockerPanel->depth = 100000;
    blockerPanel->alpha = 0;
    // Half the screen in each direction is the collider's centre, so with the full screen as its
    // size it reaches from 0 to the screen's width and height.
    WidgetTransform::Of(*blocker).localPosition = {screen.x / 2, screen.y / 2, 0};
    blocker->AddComponent<WidgetCollider>()->size = {screen.x, screen.y, 1};
    blocker->SetActive(false);

    auto* modal = root->AddComponent<UINativePopupModal>();
    modal->view = Weak<SceneObject>(view);
    modal->widgetBlocker = Weak<SceneObject>(blocker);
    modal->title = Weak<Text>(title);
    modal->message = Weak<Text>(message);
    modal->buttonRow = Weak<SceneObject>(row);
    root->SetActive(true);
    return modal;
}

void UINativePopupModal::Awake() {
    CurrentModal() = Weak<UINativePopupModal>(this);
}

void UINativePopupModal::OnDestroy() {
    // Building another modal moves the registration to the newer one; the older one's destruction
    // must then leave it alone.
    if (CurrentModal().Get() == this) CurrentModal().Reset();
}

void UINativePopupModal::Update() {
    NativePopups& popups = NativePopups::Instance();
    // The back key answers the popup and nothing beneath it.
    if (!popups.Open().empty() && KeyInput::GetKeyDown(Key::Escape) && !KeyInput::IsUsed(Key::Escape)) {
        KeyInput::Use(Key::Escape);
        popups.AnswerBack();
    }
    // Checked after the back key, so an answer that changes the version is drawn in the same
    // frame.
    if (popups.Version() != shownVersion_) Refresh();
}

void UINativePopupModal::MakeButtons(std::size_t count) {
    SceneObject* row = buttonRow.Get();
    if (row == nullptr) return;
    for (const Weak<Button>& old : buttons) {
        // Removed at once, so the old buttons do not share the row with the new ones, which reuse
        // the same names.
        if (Button* button = old.Get()) DestroyImmediate(&button->Object());
    }
    buttons.clear();
    // Also guards the arithmetic below, where a zero count would wrap in count - 1 and divide by
    // zero.
    if (count == 0) return;
    const float rowWidth = kPanelWidth - 80;
    // Two buttons in the 840 wide row get (840 - 40) / 2 = 400 each, centred at -220 and 220: they
    // cover -420 to -20 and 20 to 420, with the gap of 40 between them.
    const float width = (rowWidth - kButtonGap * static_cast<float>(count - 1)) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = -rowWidth / 2 + width / 2 + static_cast<float>(i) * (width + kButtonGap);
        SceneObject* object =
            PopupRect("Button " + std::to_string(i + 1), row, {width, kButtonHeight}, {x, 0});
        auto* image = object->AddComponent<Image>();
        image->color = kButton;
        auto* button = object->AddComponent<Button>();
        button->targetGraphic = Weak<Graphic>(image);
        // The button's states tint its picture: its own blue, darker while pressed.
        button->colors.normalColor = button->colors.highlightedColor = button->colors.selectedColor = kButton;
        button->colors.pressedColor = kButtonPressed;
        MakeText("Text", object, {width - 20, kButtonHeight - 20}, {}, 36);
        const int answer = static_cast<int>(i);
        // The answer is the button's position in the popup's list, counted from 0.
        button->onClick.AddListener([answer] { NativePopups::Instance().Answer(answer); });
        buttons.emplace_back(button);
    }
}

void UINativePopupModal::Refresh() {
    NativePopups& popups = NativePopups::Instance();
    // Recorded before drawing, so a later change of version, even one during this call, leads to
    // another Refresh.
    shownVersion_ = popups.Version();
    SceneObject* shown = view.Get();
    SceneObject* blocker = widgetBlocker.Get();
    if (popups.Open().empty()) {
        if (shown != nullptr) shown->SetActive(false);
        if (blocker != nullptr) blocker->SetActive(false);
        MakeButtons(0);
        return;
    }
    // Later popups wait; they are drawn when they have moved to the front and the version has
    // changed.
    const NativePopups::Popup& popup = popups.Open().front();
    if (Text* t = title.Get()) t->text = popup.title;
    if (Text* m = message.Get()) m->text = popup.message;
    // A popup without buttons still closes: one button answers it.
    std::vector<std::string> captions = popup.buttons;
    // Added to a copy, so the popup's own list stays empty; a press on this button answers 0.
    if (captions.empty()) captions.emplace_back("OK");
    MakeButtons(captions.size());
    // Both bounds are needed: MakeButtons leaves the list empty when the button row is gone.
    for (std::size_t i = 0; i < buttons.size() && i < captions.size(); ++i) {
        Button* button = buttons[i].Get();
        if (button == nullptr) continue;
        // Has to match the name MakeButtons gives the caption object, or the button stays blank.
        if (SceneObject* label = button->Object().Find("Text")) {
            if (Text* text = label->GetComponent<Text>()) text->text = captions[i];
        }
    }
    // Switched on after the texts and buttons are in place, so the previous popup's content does
    // not appear.
    if (shown != nullptr) shown->SetActive(true);
    if (blocker != nullptr) blocker->SetActive(true);
    // The popup takes the focus from a field or button beneath it.
    if (EventSystem* system = EventSystem::current()) system->SetSelectedSceneObject(nullptr);
    log::Info("native popup shown: {}", popup.title);
}

}  // namespace bluegray
