/*
 * Runs the popup in which a player writes a new message: it fills the form for one recipient,
 * rechecks the text as the subject or message changes, and hands the result to MailActions. Build
 * creates the widgets and keeps weak handles to them, Awake hangs the listeners on those handles,
 * and both SetDestinationUser and OnShow go through Fill, which starts the form afresh.
 * CheckIfCanSendMessage leaves two flags that SetPlaceholders and ReplyError rely on, so it has to
 * run first. The sending_ flag spans one send from the press to its answer and keeps the send
 * button disabled meanwhile.
 */
#include "mail/ui/ui_modal_compose_mail.hpp"

#include <string>

#include "mail/mail_actions.hpp"
#include "mail/ui/mail_box_rules.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using mail::MailActions;

// A missing field reads as empty text, so the checks treat it like one nobody has filled.
std::string FieldText(const Weak<InputField>& field) {
    const InputField* f = field.Get();
    return f != nullptr ? f->text() : std::string();
}

void ClearField(const Weak<InputField>& field) {
    if (InputField* f = field.Get()) f->SetText("");
}

}  // namespace

void UIModalComposeMail::Awake() {
    SimpleTweenScreen::Awake();
    // The listeners copy this weak handle instead of the raw pointer, so one that fires after the
    // popup is gone does nothing.
    const Weak<UIModalComposeMail> self(this);
    // The recipient field needs no listener: Fill writes it and runs the check itself. A handle
    // still empty at this point gets no listener, so the widgets must be in place before Awake
    // runs.
    for (const auto* field : {&_subjectField, &_replyField}) {
        if (InputField* f = field->Get())
            f->onValueChanged.AddListener([self](const std::string&) {
                if (UIModalComposeMail* modal = self.Get()) {
                    // The check comes first because SetPlaceholders reads the _isRecipientBlocked
                    // that it stores.
                    modal->CheckIfCanSendMessage();
                    modal->SetPlaceholders();
                }
            });
    }
    if (ScaleButton* send = _sendButton.Get())
        send->SetButtonActions(
            [self] {
                if (UIModalComposeMail* modal = self.Get()) modal->ReplySuccess();
            },
            [self] {
                if (UIModalComposeMail* modal = self.Get()) modal->ReplyError();
            });
    if (ScaleButton* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            UIModalComposeMail* modal = self.Get();
            if (ScreenManager* screens = modal ? modal->screenManager.Get() : nullptr) screens->Hide();
        });
}

// Keeps a copy of the recipient and refills the form, which drops anything typed for an earlier
// one.
void UIModalComposeMail::SetDestinationUser(const bluegray::DestinationUser& destinationUser) {
    DestinationUser = destinationUser;
    Fill();
}

void UIModalComposeMail::OnShow() {
    SimpleTweenScreen::OnShow();
    Fill();
}

// Resets the form. The recipient's name has to be in its field before the check at the end,
// because the check reads the fields and not DestinationUser. A send still on its way is left
// alone, so the button stays disabled until the answer comes.
void UIModalComposeMail::Fill() {
    ClearField(_replyField);
    ClearField(_subjectField);
    ClearField(_toField);
    views::SetText(_title, texts::Term("ComposeNewMessageWindow"));
    views::SetText(_toLabel, texts::Term("ReciepientName") + ":");
    views::SetText(_subjectLabel, texts::Term("SubjectName") + ":");
    if (InputField* to = _toField.Get()) {
        to->interactable = false;
        to->SetText(DestinationUser ? DestinationUser->playerName : std::string());
    }
    CheckIfCanSendMessage();
    SetPlaceholders();
}

// Works out afresh whether the message can go. Without a recipient the block lookup is skipped and
// counts as not blocked. The two stored flags let ReplyError explain a refusal later without
// checking again.
void UIModalComposeMail::CheckIfCanSendMessage() {
    const bool blocked = DestinationUser && MailActions::CheckIfUserIsBlocked(DestinationUser->ownerId);
    const auto state = mail_box::CheckCompose(mail_box::StripMarkup(FieldText(_toField)),
                                              mail_box::StripMarkup(FieldText(_subjectField)),
                                              mail_box::StripMarkup(FieldText(_replyField)), blocked);
    _hasEmptyFields = state.hasEmptyFields;
    _isRecipientBlocked = state.isRecipientBlocked;
    if (ScaleButton* send = _sendButton.Get()) send->SetState(state.canSend && !sending_, false);
}

void UIModalComposeMail::SetPlaceholders() {
    // Uses the block result of the last check instead of looking it up again, so it must follow
    // CheckIfCanSendMessage.
    const auto state = mail_box::CheckCompose(
        mail_box::StripMarkup(FieldText(_toField)), mail_box::StripMarkup(FieldText(_subjectField)),
        mail_box::StripMarkup(FieldText(_replyField)), _isRecipientBlocked);
    // A placeholder shows only over an empty field.
    const auto place = [](const Weak<Text>& label, const std::string& term, const std::string& typed) {
        // The test is on the raw text, not the stripped one: text made up of markup alone still
        // hides the hint, which would otherwise lie over it.
        views::Show(label, !term.empty() && typed.empty());
        if (!term.empty()) views::SetText(label, texts::Term(term));
    };
    place(_subjectPlaceholder, state.subjectPlaceholder, FieldText(_subjectField));
    place(_replyPlaceholder, state.bodyPlaceholder, FieldText(_replyField));
}

void UIModalComposeMail::ReplySuccess() {
    if (!DestinationUser || sending_) return;
    const std::string body = mail_box::StripMarkup(FieldText(_replyField));
    const std::string name = mail_box::StripMarkup(FieldText(_toField));
    const std::string subject = mail_box::StripMarkup(FieldText(_subjectField));
    // Only the message body is tested again here; the subject relies on the button having been
    // enabled by the check.
    if (mail_box::IsBlank(body)) return;
    // One send at a time: a second press while the first is on its way would write twice.
    sending_ = true;
    // Runs after the flag is set, so that the button goes dark at once.
    CheckIfCanSendMessage();
    const Weak<UIModalComposeMail> self(this);
    // The answer may arrive after the popup is gone, hence the weak handle. The flag is cleared
    // before the result is looked at, so a refused send gives the button back with the text still
    // in place.
    MailActions::StartNewMailConversation(DestinationUser->ownerId, name, subject, body, [self](bool ok) {
        UIModalComposeMail* modal = self.Get();
        if (modal == nullptr) return;
        modal->sending_ = false;
        modal->CheckIfCanSendMessage();
        if (!ok) return;
        ClearField(modal->_replyField);
        if (ScreenManager* screens = modal->screenManager.Get()) screens->Hide();
    });
}

void UIModalComposeMail::ReplyError() {
    // A block is reported ahead of empty fields, as filling them would not help. With neither flag
    // set, as during a send of a complete message, the press stays silent.
    if (_isRecipientBlocked)
        MailActions::Toast(texts::Term("Error"), texts::Term("BlockedUserFeedbackInMail"), "_empty");
    else if (_hasEmptyFields)
        MailActions::Toast(texts::Term("PleaseFillBodyAndSubjectTitle"),
                           texts::Term("PleaseFillBodyAndSubjectDescription"), "_empty");
}

SceneObject* UIModalComposeMail::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalComposeMail>(parent, body, {980, 1300});
    Text* title = Label("Title", body, {760, 90}, {0, 570}, 44);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    modal->_closeButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Close", body, {100, 100}, {420, 570}, "X"));

    // Makes one input box and, when given a slot, a hint inside it that is stored through the
    // pointer. The hint is 30 narrower and 20 lower than its box: the subject's 860 by 80 gives
    // 830 by 60.
    const auto field = [body](const char* name, Vector2 size, Vector2 at, Weak<Text>* placeholder) {
        SceneObject* object = MakeRect(name, body, size, at);
        object->AddComponent<Image>()->color = Color{0.96f, 0.95f, 0.9f, 1};
        auto* input = object->AddComponent<InputField>();
        // The hint over the empty field; the field draws what is typed.
        if (placeholder != nullptr) {
            Text* hint =
                Label("Placeholder", object, {size.x - 30, size.y - 20}, {}, 28, Color{0.3f, 0.3f, 0.3f, 1});
            hint->alignment = Text::Alignment::TopLeft;
            // Hidden until SetPlaceholders decides whether it is needed.
            hint->Object().SetActive(false);
            *placeholder = Weak<Text>(hint);
        }
        return Weak<InputField>(input);
    };
    // The recipient box passes no hint slot, since the player cannot type in it.
    modal->_toLabel = Weak<Text>(Label("To Label", body, {860, 50}, {0, 460}, 30));
    modal->_toField = field("To", {860, 80}, {0, 390}, nullptr);
    modal->_subjectLabel = Weak<Text>(Label("Subject Label", body, {860, 50}, {0, 300}, 30));
    modal->_subjectField = field("Subject", {860, 80}, {0, 230}, &modal->_subjectPlaceholder);
    modal->_replyField = field("Message", {860, 620}, {0, -170}, &modal->_replyPlaceholder);
    modal->_sendButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Send", body, {400, 120}, {0, -560}, TermKey{"Send"}));
    return &modal->Object();
}

}  // namespace bluegray
