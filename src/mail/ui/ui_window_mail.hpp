// "Window - Mail": the player's mail box in five tabs (personal, reports, alliance, system,
// favourites) with their unread dots, and four views: the thread listing, a conversation, a report
// or system message and a report group. UIMailControls is the strip of buttons under the views; it
// changes with the view and with the listing's selection mode and carries out the thread actions
// (select, mark as read, delete, favourite, group the reports, reply, block, unblock, leave).
//
// Points of attention:
// - The window is registered in the service locator (as itself and as MailWindowView) while it
//   lives, so that the pushes and the other mail views find it.
// - Showing it picks the tab with the most unread threads (Reports before Alliance on a tie,
//   Personal when nothing is unread) unless a forced tab is set; the forced tab and the thread to
//   open stay until the listing opened that thread.
// - Every failed action shows the error toast with a fixed text and changes nothing else.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mail/model/mail_thread.hpp"
#include "mail/ports/mail_windows.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class MailThreadConversation;
class ScaleButton;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
class UIComponentRedDot;
class UIMailConversationView;
class UIMailListingView;
class UIMailReportsView;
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

class UIWindowMail : public BaseScreen, public UIWindowMailSetup, public MailWindowView {
  public:
    using MailCategory = MailThread::ThreadCategoryDefinition;
    enum class MailViewType : std::int32_t {
        Listing = 0,
        ConversationView = 1,
        ReportView = 2,
        GroupView = 3
    };
    static constexpr const char* kScreenName = mail_screens::Mail;

    Weak<UIMailControls> MailControls;
    Weak<UIMailListingView> MailListingView;
    Weak<UIMailConversationView> MailConversationView;
    Weak<UIMailReportsView> MailReportView;
    Weak<ToggleGroup> _toggleGroup;
    // In the order of the categories, Personal first.
    std::array<Weak<Toggle>, 5> _tabs;
    std::array<Weak<UIComponentRedDot>, 5> _tabDots;
    Weak<SceneObject> _listingCanvas, _mailConversationCanvas, _reportCanvas, _groupCanvas;
    Weak<ScaleButton> _backButton;
    bool ForceTab = false;
    std::optional<std::uint32_t> ThreadIdToOpen;
    MailCategory _selectedCategory = MailCategory::Personal;
    MailViewType SelectedView = MailViewType::Listing;
    std::shared_ptr<MailThreadData> CurrentThreadData;

    // The shown window, or none.
    static UIWindowMail* Find();

    void ForceAndSetTab(MailCategory category, std::optional<std::uint32_t> threadId) override;
    MailCategory SelectedCategory() const override { return _selectedCategory; }
    void ResetThreadIdToOpen();
    void GetData();
    void SetView(MailViewType view);
    void SetCurrentThreadData(std::shared_ptr<MailThreadData> data);
    void LoadThread(const std::shared_ptr<MailThreadData>& thread, std::int32_t index);
    void SetRedDotNotifications();
    void OnSelectTab(bool isOn);

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SelectTabToggles();
    Subscription unreadThreads_;
    bool registered_ = false;
};

}  // namespace bluegray
