// "Window - Mail": the player's mail box in five tabs (personal, reports, alliance, system,
// favourites) with their unread dots, and four views: the thread listing, a conversation, a report
// or system message and a report group, with the strip of controls under the views
// (ui_mail_controls.hpp).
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
#include <memory>
#include <optional>

#include "mail/model/mail_thread.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/ui/ui_mail_controls.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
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
    // The header: the selected tab's name.
    Weak<Text> _title;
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
    // The title reads the selected tab's caption.
    void ShowTitle();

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
