// "Modal - Compose Mail": a new message to a player or to the whole alliance. The recipient is set by
// the opener (MailActions::ComposeMessage) before the popup shows; the send button is enabled while
// subject, body and recipient are filled and the recipient is not blocked; pressed while disabled
// it says why. A confirmed send empties the body and closes the popup; a refused one keeps it open
// with its text.
//
// Points of attention:
// - The typed texts are stripped of markup before they are checked and sent.
// - Shown without a recipient (the screen tour) it shows its fields and sends nothing.
// Main thread only.
#pragma once

#include <optional>

#include "mail/model/mail_thread.hpp"
#include "mail/ports/mail_windows.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class InputField;
class ScaleButton;
class SceneObject;
class Text;

class UIModalComposeMail : public SimpleTweenScreen, public UIModalComposeMailSetup {
  public:
    static constexpr const char* kScreenName = mail_screens::ComposeMail;

    Weak<Text> _title, _toLabel, _subjectLabel;
    Weak<ScaleButton> _sendButton, _closeButton;
    Weak<InputField> _toField, _subjectField, _replyField;
    Weak<Text> _subjectPlaceholder, _replyPlaceholder;
    bool _isRecipientBlocked = false;
    bool _hasEmptyFields = false;
    std::optional<bluegray::DestinationUser> DestinationUser;

    void SetDestinationUser(const bluegray::DestinationUser& destinationUser) override;
    void CheckIfCanSendMessage();
    void SetPlaceholders();
    void ReplySuccess();
    void ReplyError();
    // A send is on its way (the button waits for its answer).
    bool Sending() const { return sending_; }

    void OnShow() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void Fill();
    bool sending_ = false;
};

}  // namespace bluegray
