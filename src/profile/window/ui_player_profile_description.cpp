/*
 * Shows a player's description and lets it be edited in place, switching one panel between an idle
 * and an edit state. The text is read from the static UIWindowPlayerProfile::PlayerProfile each
 * time a state is entered through Set or EditDescription, so the panel follows whatever profile
 * the window holds. While editing, each change redraws a separate label and the character count.
 * Saving sends the stripped text through ProfileOperations; a success writes the profile and
 * returns to idle, while a failure leaves the editor open.
 */
#include "profile/window/ui_player_profile_description.hpp"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/record/profile_operations.hpp"
#include "profile/window/profile_text.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIPlayerProfileDescription::Awake() {
    Weak<UIPlayerProfileDescription> self(this);
    if (Button* edit = _editButton.Get()) {
        edit->onClick.AddListener([self] {
            if (UIPlayerProfileDescription* panel = self.Get()) panel->EditDescription();
        });
    }
    if (Button* save = _saveButton.Get()) {
        save->onClick.AddListener([self] {
            UIPlayerProfileDescription* panel = self.Get();
            // The button sends what the field holds at the tap; submitting from the field below
            // takes the same path through SaveDescription.
            if (panel != nullptr && panel->_inputField) panel->SaveDescription(panel->_inputField->text());
        });
    }
    if (InputField* input = _inputField.Get()) {
        input->characterLimit = kCharacterLimit;
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (UIPlayerProfileDescription* panel = self.Get()) {
                // The typed text is drawn by the label _inputShown, so each change must be passed
                // on to it or the player would not see it.
                panel->ShowInput(text);
                panel->OnUpdateCharacterCount(text);
            }
        });
        input->onSubmit.AddListener([self](const std::string& text) {
            if (UIPlayerProfileDescription* panel = self.Get()) panel->SaveDescription(text);
        });
    }
}

// Looks at the viewer's own record, not at the profile on show. Castle level 10 is the first that
// may edit, and a user or record not loaded yet counts as not allowed.
bool UIPlayerProfileDescription::CanEdit() {
    if (UIWindowPlayerProfile::IsGuest) return false;
    const auto& user = Game::Instance().m_User;
    return user && user->PlayerProfile && user->PlayerProfile->CastleLevel > 9;
}

void UIPlayerProfileDescription::Set() {
    SetInputFieldState(InputFieldState::Idle);
    // Entering idle does not touch the edit button, which the edit state hides, so it is shown
    // again here, and only to someone who may edit.
    views::Show(_editButton, CanEdit());
}

void UIPlayerProfileDescription::SetInputFieldState(InputFieldState state) {
    _state = state;
    if (state == InputFieldState::Idle) {
        const auto& profile = UIWindowPlayerProfile::PlayerProfile;
        // A missing profile is treated like an empty description, and both show the placeholder
        // term.
        const std::string description = profile ? profile->Description : std::string();
        views::SetText(_descriptionLabel, description.empty() ? texts::Term("UserNoDescriptionPlaceholder")
                                                              : Utils::EscapeRichText(description));
    }
    views::Show(_idleState, state == InputFieldState::Idle);
    views::Show(_editState, state == InputFieldState::Edit);
    views::Show(_saveButton, state == InputFieldState::Edit);
    if (state == InputFieldState::Edit) views::Show(_editButton, false);
}

void UIPlayerProfileDescription::EditDescription() {
    Ports::Get<GameControllerPort>().LogMetric("tapOnEditDescriptionPlayerProfile", {});
    const auto& profile = UIWindowPlayerProfile::PlayerProfile;
    const std::string text = profile ? profile->Description : std::string();
    // Kept so that ShowInput can go on showing the old description once the field is emptied.
    _placeholder = text;
    SetInputFieldState(InputFieldState::Edit);
    if (InputField* input = _inputField.Get()) {
        // Set without notification, so onValueChanged does not run; the label and the count are
        // therefore refreshed by hand below.
        input->SetTextWithoutNotify(text);
        input->ActivateInputField();
    }
    ShowInput(text);
    OnUpdateCharacterCount(text);
}

void UIPlayerProfileDescription::OnUpdateCharacterCount(const std::string& text) {
    if (text.empty()) return;  // the count keeps its last value
    const InputField* input = _inputField.Get();
    // Counts the text after stripping, as SaveDescription sends it, so inline codes do not add to
    // the number. The limit is read from the field itself, with the constant as a fallback when
    // the field is gone.
    views::SetText(_characterCountLabel,
                   fmt::format("{} / {}", profile::CharacterCount(profile::StripInlineCodes(text)),
                               input != nullptr ? input->characterLimit : kCharacterLimit));
}

void UIPlayerProfileDescription::SaveDescription(const std::string& text) {
    _lastTextSent = profile::StripInlineCodes(text);
    // Text that is empty, or that stripping leaves empty, sends nothing and keeps the editor open.
    if (_lastTextSent.empty()) return;
    const Weak<UIPlayerProfileDescription> self(this);
    // The profile shown when the save was sent takes the text, whatever the window shows by then.
    const std::shared_ptr<PlayerProfile> shown = UIWindowPlayerProfile::PlayerProfile;
    profile::ProfileOperations::ChangePublicProfileDescription(
        _lastTextSent, [self, shown](std::pair<bool, std::string> result) {
            // The answer may come after the panel is destroyed, so it is looked up again here and
            // checked before each use.
            UIPlayerProfileDescription* panel = self.Get();
            if (!result.first) {
                if (panel != nullptr) {
                    // After a failure the text sent becomes the placeholder. If the field was
                    // emptied meanwhile, that text is shown again instead of the older
                    // description.
                    panel->_placeholder = panel->_lastTextSent;
                    if (panel->_inputField && panel->_inputField->text().empty())
                        panel->ShowInput(panel->_lastTextSent);
                }
                return;
            }
            const std::string saved = !result.second.empty()
                                          ? result.second
                                          : (panel != nullptr ? panel->_lastTextSent : std::string());
            if (shown) shown->SetDescription(saved);
            // Comes after SetDescription, since Set redraws from the window's current profile and
            // would otherwise show the old text when that is still the same profile.
            if (panel != nullptr) panel->Set();
        });
}

// Empty input falls back to _placeholder, so clearing the field shows the earlier text, not a
// blank. Escaping keeps typed tags visible as characters.
void UIPlayerProfileDescription::ShowInput(const std::string& text) {
    views::SetText(_inputShown, Utils::EscapeRichText(text.empty() ? _placeholder : text));
}

UIPlayerProfileDescription* UIPlayerProfileDescription::Build(SceneObject& parent, float width,
                                                              float height) {
    using namespace views;
    SceneObject* root = MakeRect("Description", &parent, {width, height});
    auto* panel = root->AddComponent<UIPlayerProfileDescription>();
    // The 130 units taken off make room for the button below. At height 500 the text area is 370
    // high around y 65, from -120 to 250, the panel's top edge, and the button spans -250 to -150.
    const float textHeight = height - 130;
    SceneObject* idle = MakeRect("Idle", root, {width, textHeight}, {0, 65});
    Text* label = Label("Text", idle, {width - 20, textHeight - 20}, {}, 28);
    label->enableAutoSizing = true;
    label->fontSizeMin = 18;
    label->fontSizeMax = 28;
    panel->_descriptionLabel = Weak<Text>(label);
    panel->_idleState = Weak<SceneObject>(idle);
    // Covers the same area as the idle object; SetInputFieldState shows one of the two at a time.
    SceneObject* edit = MakeRect("Editor", root, {width, textHeight}, {0, 65});
    SceneObject* inputObject = MakeRect("Input", edit, {width - 20, textHeight - 60}, {0, 25});
    inputObject->AddComponent<Image>()->spriteName = "input_background";
    panel->_inputField = Weak<InputField>(inputObject->AddComponent<InputField>());
    Text* shown = Label("Text", inputObject, {width - 40, textHeight - 80}, {}, 26);
    shown->color = Color{0.1f, 0.1f, 0.1f, 1.0f};
    panel->_inputShown = Weak<Text>(shown);
    panel->_characterCountLabel =
        Weak<Text>(Label("Count", edit, {300, 40}, {width / 2 - 160, -textHeight / 2 + 20}, 22));
    panel->_editState = Weak<SceneObject>(edit);
    edit->SetActive(false);
    panel->_editButton = Weak<Button>(
        MakeButton("Edit", root, {280, 100}, {0, -height / 2 + 50}, TermKey{"EditDescription"}, 28));
    // Save takes the very place of Edit, so the two must not show together: the edit state hides
    // Edit, and idle hides Save.
    panel->_saveButton = Weak<Button>(
        MakeButton("Save", root, {280, 100}, {0, -height / 2 + 50}, TermKey{"SaveDescription"}, 28));
    // Starts hidden, like the editor above, so a new panel looks idle even before its first Set.
    panel->_saveButton.Get()->Object().SetActive(false);
    return panel;
}

}  // namespace bluegray
