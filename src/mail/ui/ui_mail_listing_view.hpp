// The mail window's thread listing: the tab's threads and system messages as rows of a recycling
// list (flat), or on the Reports tab the reports in four collapsible sections (grouped); older
// threads page by page when a drag ends at the bottom; the selection of threads for the controls'
// selection mode; a row's tap opens its thread in the window. The rows: a thread or system message
// (UIMailListing), a section header (UIMailListingHeader) and a hint (UIMailListingInfo).
//
// Points of attention:
// - A page is asked for only with 10 or more loaded threads, not in selection mode, not while one
//   is on its way, and not again after a page that brought nothing (until the tab changes or the
//   window hides).
// - The rows share the model's thread objects: selecting a row selects the model's thread.
// - A row of the thread the window was asked to open opens it once, then clears the request. A
//   listing that holds that thread below its view scrolls to its row, so the row fills and opens.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mail/ui/mail_box_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Image;
class ScaleButton;
class ScrollRect;
class SceneObject;
class Text;
class UIComponentRedDot;
class UIWindowMail;

class UIMailListingData : public Component {
  public:
    virtual void Set(const std::shared_ptr<MailThreadData>& data, std::int32_t index) = 0;
    Weak<UIWindowMail> window;
};

class UIMailListing final : public UIMailListingData {
  public:
    Weak<Text> _title, _subtitle, _dateLabel, _countLabel;
    // The light plate under the count, whose unread part is red.
    Weak<SceneObject> _countHolder;
    Weak<SceneObject> _selectMessageBg, _readMessageBg, _unreadMessageBg, _multipleMessageBg,
        _checkmarkHolder, _checkmark, _mailIcon, _giftIcon;
    // The sender's portrait in its frame (a conversation's, or the player's side for a system
    // message).
    Weak<SceneObject> _avatarHolder;
    Weak<Image> _playerAvatar, _playerFrame;
    Weak<ScaleButton> _button;
    Weak<UIComponentRedDot> _redDot;
    bool _inEditMode = false;
    bool _isSelected = false;
    std::int32_t _currentThreadIndex = -1;
    std::shared_ptr<MailThreadData> _currentMailThread;

    void Set(const std::shared_ptr<MailThreadData>& data, std::int32_t index) override;
    void OnClick();

    static UIMailListing* Build(SceneObject& parent);
    static constexpr float kHeight = 200;

  protected:
    void Awake() override;

  private:
    void SetDefaults(const MailThread& thread);
    void SetAsSystemMessage(const class MailThreadSystemMessage& message);
    void SetAsConversation(const class MailThreadConversation& conversation);
    void ShowIcon(const std::string& sprite);
    // In selection mode a selected row's checkmark punches its scale.
    void PunchCheckmark();
    void OpenSpecificThread(const std::shared_ptr<MailThreadData>& data);
    // A purchase report's row follows its title and description, which a bundle's asset brings.
    void WatchStorePack(class ReportStorePack& pack);
    // A row's copy watches nothing until it is set.
    struct PackWatch {
        PackWatch() = default;
        PackWatch(const PackWatch&) {}
        PackWatch& operator=(const PackWatch&) {
            list.clear();
            return *this;
        }
        std::vector<Subscription> list;
    } _packWatch;
};

class UIMailListingHeader final : public UIMailListingData {
  public:
    Weak<Text> _title;
    Weak<Text> _toggleIcon;
    Weak<ScaleButton> _toggleButton;
    bool _isExpanded = false;
    mail_box::HeaderType _currentHeaderType = mail_box::HeaderType::PvP;

    void Set(const std::shared_ptr<MailThreadData>& data, std::int32_t index) override;
    void OnToggle();
    // Turns the arrow over 0.3 s: down (-90 degrees) when expanded, right (0) when collapsed.
    void SetExpandedState();

    static UIMailListingHeader* Build(SceneObject& parent);
    static constexpr float kHeight = 100;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    float _toggleAngle = 0;
};

class UIMailListingInfo final : public UIMailListingData {
  public:
    Weak<Text> _title;
    void Set(const std::shared_ptr<MailThreadData>& data, std::int32_t index) override;
    static UIMailListingInfo* Build(SceneObject& parent);
};

// One cell of the recycling list: it holds the three row looks and shows the one its row needs,
// so that a recycled cell serves a row of any kind.
class UIMailListingCell final : public RecyclingCellView {
  public:
    Weak<UIMailListing> thread;
    Weak<UIMailListingHeader> header;
    Weak<UIMailListingInfo> info;

    void Set(const std::shared_ptr<MailThreadData>& data, std::int32_t index,
             const Weak<UIWindowMail>& window);
    static UIMailListingCell* Build(SceneObject& parent);
};

class UIMailListingView final : public Component, public IRecyclingListSource {
  public:
    enum class ReportsViewDefinition : std::int32_t { Default = 0, Group = 1 };

    Weak<RecyclingList> _scroller;
    Weak<ScrollRect> _scrollRect;
    Weak<SceneObject> _noMessages, _showLoadMoreIndicator;
    Weak<UIWindowMail> window;
    ReportsViewDefinition CurrentReportsView = ReportsViewDefinition::Default;
    mail_box::Rows ThreadListData;
    bool BackFromThreadView = false;
    mail_box::HeaderType _currentHeaderType = mail_box::HeaderType::PvP;
    std::int32_t _oldDataCount = 0;
    std::shared_ptr<MailThreadData> _lastThreadData;

    void LoadView();
    void LoadDefaultView();
    void LoadGroupedView(mail_box::HeaderType type, bool isExpanded, bool toggleOnGroup);
    void ReloadData();
    void JumpToDataIndex(const std::shared_ptr<MailThreadData>& last);
    void ResetOldDataCount();
    // Back to the top of the list (when the view is shown).
    void ResetScrollRectContentPosition();
    void OnStartDragShowLoadMoreIndicator();
    void OnEndDragLoadMore();
    void SelectAllThreads(bool isSelected);
    void SelectThread(std::uint32_t threadId, bool isSelected);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> GetAllSelectedThreads() const;
    bool IsEveryThreadSelected() const;
    // Whether a drag may ask for more now (the paging guards).
    bool CanLoadMore() const;

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static UIMailListingView* Build(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool AtBottom() const;
    void ShowNoMessages();
    void ShowThreadToOpen();
    Subscription inbox_;
};

}  // namespace bluegray
