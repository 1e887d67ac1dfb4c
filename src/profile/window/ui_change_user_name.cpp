/*
 * Shows a name field, a count of the characters left and a result mark, and sends the entered name
 * to the game manager. Build creates the objects and wires the field's change and the button's
 * click to the component. Enabling fills in the current name and subscribes to the rename result;
 * typing hides the mark and recounts; submitting only sends. The answer comes through the
 * subscription, which shows the accepted or the refused mark, and disabling ends it.
 */
#include "profile/window/ui_change_user_name.hpp"

#include <string_view>

#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "profile/window/profile_text.hpp"

namespace bluegray {
namespace {

// The first object of that name among the descendants, depth first.
SceneObject* Descendant(const SceneObject& root, std::string_view name) {
    for (SceneObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (SceneObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

// Empty when no object has the name or when the first one found lacks a T; later objects of that
// name are not tried.
template <typename T>
Weak<T> ChildPart(const SceneObject& root, std::string_view name) {
    SceneObject* child = Descendant(root, name);
    T* part = child != nullptr ? child->GetComponent<T>() : nullptr;
    return part != nullptr ? Weak<T>(part) : Weak<T>();
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlank);
    // A text of blanks alone ends here, since substr would throw on npos. Otherwise "  Bob " has
    // first 2 and last 4, and three characters are kept.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlank);
    return std::string(text.substr(first, last - first + 1));
}

SceneObject* Place(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

// Dark ink: the widget's texts lie on its light field and plates.
WidgetLabel* Ink(const std::string& name, SceneObject* parent, Vector3 at, int width) {
    auto* label = Place(name, parent, at)->AddComponent<WidgetLabel>();
    label->SetDimensions(width, 40);
    label->color = Color{0.1f, 0.1f, 0.1f, 1};
    return label;
}

}  // namespace

// A part that is not found stays empty, which is why the methods below test their parts before
// using them.
void UIChangeUserName::Awake() {
    if (!typeLabel) typeLabel = ChildPart<WidgetLabel>(Object(), "Type Label");
    if (!charsLeftLabel) charsLeftLabel = ChildPart<WidgetLabel>(Object(), "4. Chars Left Label");
    if (!nameAcceptedSprite)
        nameAcceptedSprite = ChildPart<WidgetSprite>(Object(), "Show Name Accepted Sprite");
}

void UIChangeUserName::OnEnable() {
    // A mark left from an earlier showing would be read as the answer to a name not yet sent.
    HideMark();
    const auto& user = Game::Instance().m_User;
    if (WidgetLabel* label = typeLabel.Get()) label->text = user ? user->Name : std::string();
    // The input keeps the text the label shows, so typing goes on from the current name.
    if (auto* input = typeLabel ? typeLabel->Object().GetComponentInParent<WidgetInput>() : nullptr)
        input->SetValue(user ? user->Name : std::string());
    UpdateCharsLeftLabel();
    // The subscription holds a weak reference instead of `this`, so an answer that comes after the
    // widget is destroyed does nothing.
    const Weak<UIChangeUserName> self(this);
    updateUserName_ = GameManager::UpdateUserName.Subscribe([self](bool ok) {
        if (UIChangeUserName* widget = self.Get()) widget->UpdateShowNameIsCorrect(ok);
    });
}

void UIChangeUserName::OnDisable() {
    HideMark();
    // Assigning an empty subscription drops the old one; OnEnable makes a fresh one.
    updateUserName_ = {};
}

void UIChangeUserName::HideMark() {
    if (WidgetSprite* mark = nameAcceptedSprite.Get()) mark->Object().SetActive(false);
}

void UIChangeUserName::UpdateCharsLeftLabel() {
    WidgetLabel* left = charsLeftLabel.Get();
    if (left == nullptr) return;
    const WidgetLabel* typed = typeLabel.Get();
    // The count is made an int before the subtraction, so a text over the limit gives a negative
    // number instead of wrapping: 5 characters leave 7, 14 leave -2. A missing label counts as 0.
    const auto length =
        static_cast<int>(profile::CharacterCount(typed != nullptr ? typed->text : std::string()));
    left->text = texts::Term("CharsLeft") + ": " + std::to_string(kMaxCharacters - length);
}

void UIChangeUserName::OnValueChanged() {
    // The mark belongs to the last name sent, not to the text now being edited.
    HideMark();
    UpdateCharsLeftLabel();
}

void UIChangeUserName::SubmitName() {
    const WidgetLabel* typed = typeLabel.Get();
    GameManager* controller = GameManager::Instance();
    if (typed == nullptr || controller == nullptr) return;
    // This method shows no result itself; the mark is set when UpdateUserName fires.
    controller->SetUserName(Trimmed(typed->text));
}

void UIChangeUserName::UpdateShowNameIsCorrect(bool ok) {
    if (ok)
        ShowNameAccepted();
    else
        ShowNameRejected();
}

void UIChangeUserName::ShowNameAccepted() {
    if (WidgetSprite* mark = nameAcceptedSprite.Get()) {
        mark->spriteName = "mark_check";
        mark->Object().SetActive(true);
    }
}

void UIChangeUserName::ShowNameRejected() {
    if (WidgetSprite* mark = nameAcceptedSprite.Get()) {
        mark->spriteName = "mark_x";
        mark->Object().SetActive(true);
    }
}

UIChangeUserName* UIChangeUserName::Build(SceneObject& parent) {
    SceneObject* root = Place(kObjectName, &parent, {});
    root->SetActive(false);
    root->AddComponent<WidgetPanel>();

    // The name's field: a frame over its label; a tap selects it for typing.
    SceneObject* field = Place("Input", root, {-90, 120, 0});
    field->AddComponent<WidgetSprite>()->SetDimensions(440, 80);
    auto* input = field->AddComponent<WidgetInput>();
    input->characterLimit = kMaxCharacters;
    input->label = Weak<WidgetLabel>(Ink("Type Label", field, {}, 400));
    // The collider takes the sprite's size, so the dimensions have to be set first.
    field->AddComponent<WidgetCollider>()->ResizeToWidget();

    // Left active here; OnEnable hides it until an answer has chosen its sprite.
    auto* mark = Place("Show Name Accepted Sprite", root, {175, 120, 0})->AddComponent<WidgetSprite>();
    mark->SetDimensions(60, 60);
    // The count lies on the window's dark field: light ink.
    Ink("4. Chars Left Label", root, {-90, 40, 0}, 400)->color = Color{0.92f, 0.92f, 0.92f, 1};

    SceneObject* submit = Place("Submit", root, {0, -60, 0});
    submit->AddComponent<WidgetSprite>()->SetDimensions(240, 80);
    Ink("Label", submit, {}, 220)->text = texts::Term("ChangeName");
    submit->AddComponent<WidgetCollider>()->ResizeToWidget();
    auto* button = submit->AddComponent<WidgetButton>();

    // The layout's wiring: the field's changes and the submit button.
    auto* widget = root->AddComponent<UIChangeUserName>();
    const Weak<UIChangeUserName> self(widget);
    input->onChange.push_back([self] {
        if (UIChangeUserName* w = self.Get()) w->OnValueChanged();
    });
    button->onClick.push_back([self] {
        if (UIChangeUserName* w = self.Get()) w->SubmitName();
    });
    return widget;
}

}  // namespace bluegray
