// The mail window's controls: the strip of buttons under the views of "Window - Mail". It changes
// with the view and with the listing's selection mode and carries out the thread actions (select,
// mark as read, delete, favourite, group the reports, reply, block, unblock, leave); every failed
// action shows the error toast with a fixed text and changes nothing else. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "mail/model/mail_thread.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class InputField;
class MailThreadConversation;
class ScaleButton;
class SceneObject;
class Text;
class UIWindowMail;

class UIMailControls : public Component {
  public:
    enum class ListingStatus : std::int32_t { List = 0, Selection = 1 };

    Weak<SceneObject> _listingArea, _mailViewArea, _replyArea;
    Weak<ScaleButton> _selectButton, _groupButton, _backFromSelectionButton, _selectAllButton,
        _markAsReadButton, _deleteAllButton;
    Weak<ScaleButton> _backFromThreadButton, _leaveConversationButton, _blockConversationButton,
        _unblockConversationButton, _translateButton, _addToFavoriteButton, _deleteThreadButton;
    Weak<ScaleButton> _replyInThreadButton;
    Weak<InputField> _replyField;
    Weak<Text> _replyPlaceholder;
    Weak<SceneObject> _selectAllCheckmark, _groupAllCheckmark;
    Weak<UIWindowMail> window;
    bool _allThreadsSelected = false;
    bool _threadsGrouped = false;
    ListingStatus EmailListingStatus = ListingStatus::List;

    void SetAsDefaultListing(MailThread::ThreadCategoryDefinition category);
    void SetAsEditListing();
    void SetAsReplyOnThread(bool canReply);
    void EnableOrDisableReplyField();
    void SetupReplyOnThreadButtons();
    void SetAsReportView();
    void SetAsGroupView();
    void Hide();
    void HideAllViews();
    void OnGroupThreads();
    void OnSelectAll();
    void DeselectAllThreads();
    void ShowHideSelectAllCheckmark(bool shown);
    void OnTranslate();
    void OnReplyToConversation();
    void OnBlockUser();
    void OnUnBlockUser();
    void OnLeaveConversation();
    void OnAddThreadToFavorites();
    void OnDeleteThread();
    void OnDeleteMultipleThreads();
    void OnMarkThreadsAsRead();
    void ClearReplyField();

    static UIMailControls* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    std::shared_ptr<MailThreadConversation> OpenConversation() const;
    // The tab's threads again, then the listing; `Reload` of the action table.
    void Reload();
    // The answer of a thread action that changes the listing: on success the controls (if still
    // there) reload and the action's toast shows ("<toastKey>Title", "<toastKey>Text"); on failure
    // the error toast with `error`.
    // The block's or the unblock's answer: the result shown, or the error toast naming the player.
    static std::function<void(bool)> BlockResult(Weak<UIMailControls> self, bool block, std::string fullName);
    static std::function<void(bool)> ReloadAfter(Weak<UIMailControls> self, std::string error,
                                                 std::string toastKey);
    void HideListingButtons();
    void HideThreadButtons();
    void ShowBlockedResult(bool blocked, const std::string& fullName);
};

}  // namespace bluegray
