/*
 * Builds four popup screens as trees of scene objects and leaves weak references to their parts in
 * each screen's component. Screen makes the root, background and card; GeneralScreen adds the
 * texts and two buttons shared by the general, toggle and timer popups, while BuildInput starts
 * from Screen directly. RegisterBuilders puts one builder per entry of Names into the shared
 * registry, each leading to BuildNamed. Build goes through that registry, so RegisterBuilders has
 * to run before it.
 */
#include "ui/widgets/general_popup_screens.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_modal_text_input_confirmation.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::GeneralPopupScreens {
namespace {

constexpr Vector2 kCardSize{860, 640};
constexpr Vector2 kButtonSize{320, 110};
// Black at 60 percent opacity, so the screen below still shows through, darkened.
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kInk{0.07f, 0.07f, 0.07f, 1};

using views::MakeRect;

Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize) {
    return views::Label(name, parent, size, at, fontSize, kInk);
}

// A button with its caption in the child "Text": the term `caption` until a show sets another.
template <typename B = Button>
B* MakeButton(const std::string& name, SceneObject* parent, Vector2 at, const std::string& caption) {
    return views::MakeButton<B>(name, parent, kButtonSize, at, views::TermKey{caption}, 40);
}

using views::Caption;

// The full-screen root with its canvas group, the background and the card.
template <typename T>
T* Screen(const std::string& name, SceneObject& parent, SceneObject*& body) {
    // The card comes back through `body`, so that callers can hang their own content under it.
    SceneObject* root = SceneObject::Create(name, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    // Made before the card so that it lies beneath it and takes only the touches that miss the
    // card.
    SceneObject* background = SceneObject::Create("Background", root);
    background->AddComponent<RectTransform>()->Stretch();
    background->AddComponent<Image>()->color = kDim;
    body = MakeRect("Body", root, kCardSize);
    body->AddComponent<Image>()->spriteName = "popup_background";
    T* screen = root->AddComponent<T>();
    screen->layerPriority = LayerPriority::Popup;
    screen->hideCurrent = false;
    return screen;
}

// Header, content and the OK and cancel buttons of the general popup and its variants.
template <typename T>
T* GeneralScreen(const std::string& name, SceneObject& parent) {
    SceneObject* body = nullptr;
    T* screen = Screen<T>(name, parent, body);
    screen->header = Weak<Text>(Label("Header", body, {780, 90}, {0, 240}, 52));
    screen->content = Weak<Text>(Label("Content", body, {780, 260}, {0, 40}, 40));
    // The two buttons share a parent of their own, which lets BuildToggle hand the whole row to
    // its screen as one object.
    SceneObject* buttons = MakeRect("Buttons", body, {780, 120}, {0, -230});
    // Centres at -190 and 190 are 380 apart; with buttons 320 wide that leaves a gap of 60 between
    // them.
    Button* ok = MakeButton("Ok", buttons, {-190, 0}, "Ok");
    Button* cancel = MakeButton("Cancel", buttons, {190, 0}, "Cancel");
    screen->okButton = Weak<Button>(ok);
    screen->okText = Weak<Text>(Caption(ok));
    screen->cancelButton = Weak<Button>(cancel);
    screen->cancelText = Weak<Text>(Caption(cancel));
    // Refers to the same object as cancelButton, seen as a Selectable.
    screen->cancelSelection = Weak<Selectable>(cancel);
    return screen;
}

SceneObject* BuildGeneral(SceneObject& parent) {
    return &GeneralScreen<UIWindowGeneralPopup>(UIWindowGeneralPopup::kScreenName, parent)->Object();
}

SceneObject* BuildToggle(SceneObject& parent) {
    auto* screen = GeneralScreen<UIWindowGeneralPopupToggle>(UIWindowGeneralPopupToggle::kScreenName, parent);
    // These lookups rely on the names "Body" and "Buttons" given in Screen and GeneralScreen, so a
    // rename there has to be repeated here. BuildTimer depends on "Body" in the same way.
    SceneObject* body = screen->Object().Find("Body");
    screen->_normalButtons = Weak<SceneObject>(body->Find("Buttons"));
    // The inverse layout: OK on the right, cancel on the left.
    SceneObject* inverse = MakeRect("Inverse Buttons", body, {780, 120}, {0, -230});
    Button* ok = MakeButton("Ok", inverse, {190, 0}, "Ok");
    Button* cancel = MakeButton("Cancel", inverse, {-190, 0}, "Cancel");
    // This row has the same size and place as "Buttons", so it starts inactive; with both active
    // the two pairs would lie on top of each other.
    inverse->SetActive(false);
    screen->_inverseButtons = Weak<SceneObject>(inverse);
    screen->_inverseOkButton = Weak<Button>(ok);
    screen->_inverseOkText = Weak<Text>(Caption(ok));
    screen->_inverseCancelButton = Weak<Button>(cancel);
    screen->_inverseCancelText = Weak<Text>(Caption(cancel));
    // Measured from the centres, the box spans x from -365 to -295 and its label from -250 to 370,
    // which leaves 45 between them.
    SceneObject* toggleObject = MakeRect("Toggle", body, {70, 70}, {-330, -110});
    auto* box = toggleObject->AddComponent<Image>();
    box->spriteName = "checkbox";
    SceneObject* check = MakeRect("Checkmark", toggleObject, {60, 60});
    check->AddComponent<Image>()->spriteName = "checkmark";
    auto* toggle = toggleObject->AddComponent<Toggle>();
    // The box is the toggle's target graphic, while the separate checkmark object is what stands
    // for the on state.
    toggle->targetGraphic = Weak<Graphic>(box);
    toggle->graphic = Weak<SceneObject>(check);
    // Hidden at first, so the box starts out empty.
    check->SetActive(false);
    screen->_toggle = Weak<Toggle>(toggle);
    screen->_toggleText = Weak<Text>(Label("Toggle Text", body, {620, 70}, {60, -110}, 36));
    return &screen->Object();
}

SceneObject* BuildTimer(SceneObject& parent) {
    auto* screen = GeneralScreen<UIWindowGeneralPopupTimer>(UIWindowGeneralPopupTimer::kScreenName, parent);
    // At y -110 the timer sits between the content (40) and the buttons (-230), the height the
    // toggle row uses in the toggle variant.
    screen->timer = Weak<Text>(Label("Timer", screen->Object().Find("Body"), {400, 70}, {0, -110}, 44));
    return &screen->Object();
}

SceneObject* BuildInput(SceneObject& parent) {
    SceneObject* body = nullptr;
    // GeneralScreen does not fit here: this modal has its own title, description and input fields,
    // and its OK button is a ScaleButton.
    auto* screen =
        Screen<UIModalTextInputConfirmation>(UIModalTextInputConfirmation::kScreenName, parent, body);
    screen->_title = Weak<Text>(Label("Title", body, {780, 90}, {0, 240}, 52));
    screen->_description = Weak<Text>(Label("Description", body, {780, 180}, {0, 90}, 38));
    SceneObject* input = MakeRect("Input", body, {700, 100}, {0, -70});
    input->AddComponent<Image>()->spriteName = "input_background";
    screen->_inputField = Weak<InputField>(input->AddComponent<InputField>());
    // Both buttons hang directly under the card, so the -230 that the general popups give to their
    // button row is part of each button's own position.
    auto* ok = MakeButton<ScaleButton>("Ok", body, {-190, -230}, "Ok");
    // A ScaleButton holds its own references to its caption and background image, so both are
    // filled in here, unlike for the plain cancel button.
    ok->Label = Weak<Text>(Caption(ok));
    ok->BackgroundImage = Weak<Image>(ok->Object().GetComponent<Image>());
    screen->_okButton = Weak<ScaleButton>(ok);
    Button* cancel = MakeButton("Cancel", body, {190, -230}, "Cancel");
    screen->_cancelButton = Weak<Button>(cancel);
    screen->cancelSelection = Weak<Selectable>(cancel);
    return &screen->Object();
}

// This chain has to agree with the list in Names: a name added only there would get a builder that
// returns null.
SceneObject* BuildNamed(const std::string& name, SceneObject& parent) {
    if (name == UIWindowGeneralPopup::kScreenName) return BuildGeneral(parent);
    if (name == UIWindowGeneralPopupToggle::kScreenName) return BuildToggle(parent);
    if (name == UIWindowGeneralPopupTimer::kScreenName) return BuildTimer(parent);
    if (name == UIModalTextInputConfirmation::kScreenName) return BuildInput(parent);
    return nullptr;
}

}  // namespace

const std::vector<std::string>& Names() {
    // Made on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<std::string> names = {
        UIWindowGeneralPopup::kScreenName, UIWindowGeneralPopupToggle::kScreenName,
        UIWindowGeneralPopupTimer::kScreenName, UIModalTextInputConfirmation::kScreenName};
    return names;
}

void RegisterBuilders() {
    for (const std::string& name : Names()) {
        // The lambda keeps its own copy of the name, so the stored builder does not depend on the
        // loop's reference.
        ScreenBuilders::Instance().Register(name,
                                            [name](SceneObject& parent) { return BuildNamed(name, parent); });
    }
}

SceneObject* Build(const std::string& name, SceneObject& parent) {
    // Has is asked first, so a name with no registered builder gives null without reaching the
    // registry's Build.
    return ScreenBuilders::Instance().Has(name) ? ScreenBuilders::Instance().Build(name, parent) : nullptr;
}

}  // namespace bluegray::GeneralPopupScreens
